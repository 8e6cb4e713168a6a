// Test helper for the file writers (settings, high scores): a full disk,
// played by the file size limit.
#pragma once
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace pek::testing {

// Runs `write` with the file size limit at `bytes` and SIGXFSZ ignored, so a
// write past the limit fails as on a full disk; returns what `write` returned.
template <typename Write>
bool WithFileSizeLimit(rlim_t bytes, Write write) {
    rlimit old{};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = bytes;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool result = write();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

}  // namespace pek::testing
