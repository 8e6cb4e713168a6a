// The event kit: a tick's power and button states through the real input
// path, instruction scripts, the three-attempt series, the result's leaving
// rule and the challenge run's successor.
#include <array>
#include <limits>

#include "event_fixture.h"
#include "title/title.h"
