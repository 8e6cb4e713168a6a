// What the file-reading fuzz targets share: a private folder in memory (or
// /tmp), removed at exit, where each input is written as the file the loader
// reads.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace pek::fuzz {

// The folder, made once per process (removed when it ends) and emptied for
// every input.
struct ScratchFolder {
    std::string Path;
    ScratchFolder() {
        namespace fs = std::filesystem;
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        Path = (base / ("pek_fuzz_" + std::to_string(::getpid()))).string();
        fs::create_directories(Path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

inline const std::string& Folder() {
    static const ScratchFolder folder;
    return folder.Path;
}

inline void EmptyFolder() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
}

inline std::string WriteInput(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = Folder() + "/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// UTF-8 as a window system takes it: every sequence whole, no stray
// continuation byte, no overlong form, no surrogate, nothing past U+10FFFF.
inline bool ValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >> 4) == 0xE ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        std::uint32_t code = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        if ((n == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += n;
    }
    return true;
}

// A broken promise of the code under test: stop with a crash libFuzzer records.
inline void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace pek::fuzz
