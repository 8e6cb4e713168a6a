// SIGTERM, SIGINT and SIGHUP end the programs the same orderly way as 終了:
// the handler only wakes the event loop, which then runs the route given.
#pragma once
#include <functional>

namespace pek {

// Installs the handlers (once; the application object must exist). From then
// on a signal no longer ends the program by its default action: it waits,
// until an event loop runs, for the route.
void HoldTerminationSignals();

// Sends each held signal from now on (and one that waited) to `onSignal`, on
// the event loop's thread, in place of an earlier route; an empty route lets
// them wait again. Without HoldTerminationSignals the signals keep their
// default action (as in the tests that make a main window).
void RouteTerminationSignals(std::function<void()> onSignal);

}  // namespace pek
