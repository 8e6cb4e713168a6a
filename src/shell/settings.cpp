// pek.cfg: the window's position and client size, four little-endian int32.
// Start-up loads it (defaults when missing, short or absurd); shutdown saves it
// through a temporary file so that a failed write never damages the old one.
#include "shell/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace pek {

WindowSettings Settings;

namespace {

constexpr std::size_t RecordSize = 16;
// Larger than any display; a size outside 1..MaxClientSide means the file is
// not one we wrote.
constexpr i32 MaxClientSide = 16384;

i32 ReadLe32(const unsigned char* p) {
    return static_cast<i32>(static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 |
                            static_cast<u32>(p[2]) << 16 | static_cast<u32>(p[3]) << 24);
}

void WriteLe32(unsigned char* p, i32 value) {
    const u32 v = static_cast<u32>(value);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

bool SaneClientSide(i32 side) { return side >= 1 && side <= MaxClientSide; }

// Writes all of `data` to a new file at `path` and forces it to the disk.
bool WriteWholeFile(const std::string& path, const unsigned char* data, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            ok = false;
        }
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace

void LoadSettings(const std::string& path) {
    Settings = WindowSettings{};
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::array<unsigned char, RecordSize> record{};
    in.read(reinterpret_cast<char*>(record.data()), RecordSize);
    if (in.gcount() != static_cast<std::streamsize>(RecordSize)) return;

    WindowSettings read;
    read.Left = ReadLe32(record.data());
    read.Top = ReadLe32(record.data() + 4);
    read.ClientWidth = ReadLe32(record.data() + 8);
    read.ClientHeight = ReadLe32(record.data() + 12);
    if (!SaneClientSide(read.ClientWidth) || !SaneClientSide(read.ClientHeight)) return;
    Settings = read;
}

bool SaveSettings(const std::string& path) {
    std::array<unsigned char, RecordSize> record{};
    WriteLe32(record.data(), Settings.Left);
    WriteLe32(record.data() + 4, Settings.Top);
    WriteLe32(record.data() + 8, Settings.ClientWidth);
    WriteLe32(record.data() + 12, Settings.ClientHeight);

    const std::string temp = path + ".tmp";
    if (!WriteWholeFile(temp, record.data(), record.size()) ||
        std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace pek
