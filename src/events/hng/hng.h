// Event hng, the person throw: what the rest of the program knows of it, its export.
#pragma once
#include "loop/event_export.h"

namespace pek {

extern const EventExport HngEvent;

}  // namespace pek
