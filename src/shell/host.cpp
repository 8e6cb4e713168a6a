// The current host, and the one that stands in until a program installs its own.
#include "shell/host.h"

namespace pek {

namespace {

// No window: a clock that stands still, and cursor and repaint requests ignored.
class NoHost final : public Host {
public:
    std::uint32_t TickCount() override { return 0; }
    void CaptureCursor() override {}
    void ReleaseCursor() override {}
    void CentreCursor() override {}
    void Invalidate() override {}
};

NoHost Fallback;
Host* Current = &Fallback;

}  // namespace

Host& CurrentHost() { return *Current; }
void SetHost(Host* host) { Current = host ? host : &Fallback; }

}  // namespace pek
