// Fuzz target: pek.cfg. The input is loaded as the settings file: the result
// is what the file stores (its first 16 bytes, when the size they give is
// sane) or else the defaults, never a mix; it saves as one 16-byte record
// with no temporary file left, and loads back unchanged.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "base/le32.h"
#include "fuzz_files.h"
#include "program/settings.h"

using namespace pek;

namespace {

bool Same(const WindowSettings& a, const WindowSettings& b) {
    return a.Left == b.Left && a.Top == b.Top && a.ClientWidth == b.ClientWidth && a.ClientHeight == b.ClientHeight;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    fuzz::EmptyFolder();
    const std::string path = fuzz::WriteInput("pek.cfg", data, size);
    Settings = {1, 2, 3, 4};
    const SettingsLoad load = LoadSettings(path);
    fuzz::Check(!load.Unreadable);
    const WindowSettings loaded = Settings;
    WindowSettings stored = WindowSettings{};
    if (size >= 16) {
        const WindowSettings inFile{ReadLe32(data), ReadLe32(data + 4), ReadLe32(data + 8), ReadLe32(data + 12)};
        const auto sane = [](i32 side) { return side >= 1 && side <= 16384; };
        if (sane(inFile.ClientWidth) && sane(inFile.ClientHeight)) stored = inFile;
    }
    fuzz::Check(Same(loaded, stored));
    fuzz::Check(SaveSettings(path));
    fuzz::Check(fs::file_size(path) == 16);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fuzz::Folder())) ++files;
    fuzz::Check(files == 1);
    Settings = WindowSettings{};
    LoadSettings(path);
    fuzz::Check(Same(Settings, loaded));
    return 0;
}
