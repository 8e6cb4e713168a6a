// Event tob, the vaulting box: what the rest of the program knows of it, its export.
#pragma once
#include "loop/event_export.h"

namespace pek {

extern const EventExport TobEvent;

}  // namespace pek
