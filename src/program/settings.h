// pek.cfg: where the main window stood and how large its client area was.
// 16 bytes, four little-endian int32: Left, Top, ClientWidth, ClientHeight.
#pragma once
#include <string>

#include "base/int32.h"

namespace pek {

struct WindowSettings {
    i32 Left = 20, Top = 20, ClientWidth = 640, ClientHeight = 480;
};
extern WindowSettings Settings;

constexpr const char* SettingsFileName = "pek.cfg";

// Reads the file; a missing or short file, or one that is no regular file,
// gives the defaults, silently.
void LoadSettings(const std::string& path = SettingsFileName);
// Writes the file safely (temporary file, then replace). False on failure.
bool SaveSettings(const std::string& path = SettingsFileName);

// What the game window reports for the next save: where it stands, and the
// size of its client area (after a resize or a size command).
void StoreWindowPlace(i32 left, i32 top);
void StoreClientSize(i32 width, i32 height);

}  // namespace pek
