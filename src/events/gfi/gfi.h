// Event gfi, the fire escape: what the rest of the program knows of it, its export.
#pragma once
#include "loop/event_export.h"

namespace pek {

extern const EventExport GfiEvent;

}  // namespace pek
