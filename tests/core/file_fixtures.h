// Test helpers for the file readers and writers (settings, high scores,
// start-up, drawing files): a full disk played by the file size limit, the id
// of a process that has ended, the names in a folder, a file that no user can
// read, and a check run as an ordinary user who owns the files.
#pragma once
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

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

// The id of a child process that has already ended.
inline pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// The names in `dir`, sorted.
inline std::vector<std::string> NamesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file that is there but that no one can read, not even root: a symbolic
// link to itself (opening it fails with ELOOP).
inline void MakeUnreadableForEveryone(const std::string& path) {
    std::filesystem::remove_all(path);
    ASSERT_EQ(::symlink(std::filesystem::path(path).filename().c_str(), path.c_str()), 0);
}

// Runs `check` (which returns what it found, as text) as an ordinary user who
// owns `folder` and everything in it, so that `chmod 000` on a file there
// really keeps it from being read. For an ordinary user that is this process;
// as root (which reads any file) a child process that gives the folder to
// "nobody" (65534) and becomes that user. Returns "!" and the reason when that
// cannot be done here.
template <typename Check>
std::string AsOrdinaryUser(const std::string& folder, Check check) {
    if (::geteuid() != 0) return check();
    constexpr uid_t Nobody = 65534;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (::lchown(entry.path().c_str(), Nobody, Nobody) != 0) return "!cannot give the files to nobody";
    if (::lchown(folder.c_str(), Nobody, Nobody) != 0) return "!cannot give the folder to nobody";
    int pipe[2];
    if (::pipe(pipe) != 0) return "!no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "!cannot fork";
    if (child == 0) {
        ::close(pipe[0]);
        std::string found;
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0 || ::geteuid() == 0)
            found = "!cannot become nobody";
        else
            found = check();
        [[maybe_unused]] const auto written = ::write(pipe[1], found.data(), found.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string found;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) found.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return found;
}

}  // namespace pek::testing
