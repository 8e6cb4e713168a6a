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

// A broken promise of the code under test: stop with a crash libFuzzer records.
inline void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace pek::fuzz
