// Fuzz target: pek.cfg. The input is loaded as the settings file; the result
// must be the defaults or a sane size, and must save and load back unchanged.
#include <cstddef>
#include <cstdint>

#include "fuzz_files.h"
#include "program/settings.h"

using namespace pek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EmptyFolder();
    const std::string path = fuzz::WriteInput("pek.cfg", data, size);
    LoadSettings(path);
    const WindowSettings loaded = Settings;
    fuzz::Check(loaded.ClientWidth >= 1 && loaded.ClientWidth <= 16384);
    fuzz::Check(loaded.ClientHeight >= 1 && loaded.ClientHeight <= 16384);
    fuzz::Check(SaveSettings(path));
    Settings = WindowSettings{};
    LoadSettings(path);
    fuzz::Check(Settings.Left == loaded.Left && Settings.Top == loaded.Top &&
                Settings.ClientWidth == loaded.ClientWidth && Settings.ClientHeight == loaded.ClientHeight);
    return 0;
}
