// SIGTERM, SIGINT and SIGHUP end the game the same orderly way as 終了: the
// handler only wakes the event loop, which then closes the main window.
#pragma once
#include <functional>

namespace pek {

// Installs the handlers; `onSignal` runs on the event loop's thread.
void RouteTerminationSignals(std::function<void()> onSignal);

}  // namespace pek
