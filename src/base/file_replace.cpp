// Crash-safe file replacement: temporary file, fsync, rename, folder fsync;
// the start-up clean-up of stale temporary files and keeping a damaged file
// aside (a copy of its bytes, or the file itself moved). Called by the settings and high-score files and the start-up.
#include "base/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace pek {

namespace {

constexpr int MaxAttempts = 100;

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Creates a temporary file beside `path` that no one else has; -1 on failure.
int CreateTemporary(const std::string& path, std::string& temp) {
    const std::string stem = path + ".tmp" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        temp = stem + std::to_string(attempt);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(std::string_view s) {
    if (s.empty() || s.size() > 9) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// True for "<pid>-<n>" with no process <pid> running, and for "" (the older
// fixed name, written by no running program).
bool StaleSuffix(std::string_view rest) {
    if (rest.empty()) return true;
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return false;
    const std::string_view pid = rest.substr(0, dash);
    if (!AllDigits(pid) || !AllDigits(rest.substr(dash + 1))) return false;
    const pid_t owner = static_cast<pid_t>(std::stol(std::string(pid)));
    return owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// rename() that fails with EEXIST instead of replacing `to`.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: look first (the program runs alone here).
    if (Exists(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Makes a rename in the folder durable; the file is in place even if this fails.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const void* data, std::size_t size) {
    std::string temp;
    const int fd = CreateTemporary(path, temp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, static_cast<const unsigned char*>(data), size);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string prefix = NameOf(path) + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || !StaleSuffix(name.substr(prefix.size()))) continue;
        const std::string stale = folder + "/" + std::string(name);
        struct stat st {};
        if (::lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(stale.c_str());
    }
    ::closedir(dir);
}

std::string WriteAside(const std::string& path, const std::string& suffix, const void* data, std::size_t size) {
    for (int n = 1; n <= MaxAttempts; ++n) {
        const std::string target = path + suffix + (n == 1 ? "" : std::to_string(n));
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return {};
        bool ok = WriteAll(fd, static_cast<const unsigned char*>(data), size);
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            ::unlink(target.c_str());
            return {};
        }
        SyncFolder(FolderOf(path));
        return target;
    }
    return {};
}

std::string MoveAside(const std::string& path, const std::string& suffix) {
    for (int n = 1; n <= MaxAttempts; ++n) {
        const std::string target = path + suffix + (n == 1 ? "" : std::to_string(n));
        if (RenameNoReplace(path, target)) {
            SyncFolder(FolderOf(path));
            return target;
        }
        if (errno != EEXIST && errno != ENOTEMPTY) return {};
    }
    return {};
}

}  // namespace pek
