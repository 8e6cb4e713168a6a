// ReadSmallFile: opens without blocking, refuses what is not a regular file,
// then reads up to a limit; a failure other than a missing name keeps its
// reason. Called by the drawing-data, settings and high-score loaders.
#include "base/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pek {

namespace {

// Reads until `limit` bytes or the end of the file; false with errno set on
// a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& bytes) {
    bytes.assign(limit, '\0');
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, bytes.data() + got, limit - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

FileRead Failed(FileRead result, int reason, int* error) {
    if (error) *error = reason;
    return result;
}

}  // namespace

FileRead ReadSmallFile(const std::string& path, std::size_t limit, std::string& bytes, int* error) {
    bytes.clear();
    if (error) *error = 0;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int reason = errno;
        if (reason == ENOENT || reason == ENOTDIR) return FileRead::Missing;
        // A socket or a device without its driver cannot be opened at all.
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return Failed(FileRead::NotRegular, NotARegularFile, error);
        return Failed(FileRead::Unreadable, reason, error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int reason = errno;
        ::close(fd);
        return Failed(FileRead::Unreadable, reason, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Failed(FileRead::NotRegular, NotARegularFile, error);
    }
    const bool ok = ReadUpTo(fd, limit, bytes);
    const int reason = errno;
    ::close(fd);
    if (ok) return FileRead::Ok;
    bytes.clear();
    return Failed(FileRead::Unreadable, reason, error);
}

std::string ReadErrorText(int error) {
    if (error == NotARegularFile) return "通常のﾌｧｲﾙではありません";
    return std::strerror(error);
}

}  // namespace pek
