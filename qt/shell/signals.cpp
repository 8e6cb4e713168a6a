// Self-pipe: the async-signal-safe handler writes one byte, a socket notifier
// on the other end runs the route on the GUI thread. A signal that arrives
// before there is a route waits for one.
#include "qt/shell/signals.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

namespace pek {

namespace {

int SignalPipe[2] = {-1, -1};
std::function<void()> Route;
bool Waiting = false;  // a signal came before any route

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(SignalPipe[0], &byte, 1);
}

void Deliver() {
    if (!Route) {
        Waiting = true;
        return;
    }
    // A copy: the route may set a new one.
    const std::function<void()> route = Route;
    route();
}

}  // namespace

void HoldTerminationSignals() {
    if (SignalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[16];
        [[maybe_unused]] const auto got = ::read(SignalPipe[1], buffer, sizeof buffer);
        Deliver();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

void RouteTerminationSignals(std::function<void()> onSignal) {
    Route = std::move(onSignal);
    if (Waiting && Route) {
        Waiting = false;
        QTimer::singleShot(0, QCoreApplication::instance(), [] { Deliver(); });
    }
}

}  // namespace pek
