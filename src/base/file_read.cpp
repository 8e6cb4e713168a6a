// ReadSmallFile: opens without blocking, refuses what is not a regular file,
// then reads up to a limit. Called by the drawing-data, settings and
// high-score loaders.
#include "base/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pek {

namespace {

// Reads until `limit` bytes or the end of the file.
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

}  // namespace

FileRead ReadSmallFile(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return FileRead::Missing;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileRead::NotRegular;
    }
    const bool ok = ReadUpTo(fd, limit, bytes);
    ::close(fd);
    if (!ok) bytes.clear();
    return ok ? FileRead::Ok : FileRead::Missing;
}

}  // namespace pek
