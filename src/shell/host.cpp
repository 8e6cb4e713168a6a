#include "shell/host.h"

#include "shell/headless_host.h"

namespace pek {

namespace {
HeadlessHost FallbackHost;  // until a program installs its own
Host* Current = &FallbackHost;
}  // namespace

Host& CurrentHost() { return *Current; }
void SetHost(Host* host) { Current = host ? host : &FallbackHost; }

}  // namespace pek
