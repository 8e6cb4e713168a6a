// pek.cfg: where the main window stood and how large its client area was.
// 16 bytes, four little-endian int32: Left, Top, ClientWidth, ClientHeight.
// pek.lang: the player's language.
#pragma once
#include <string>

#include "base/int32.h"

namespace pek {

struct WindowSettings {
    i32 Left = 20, Top = 20, ClientWidth = 640, ClientHeight = 480;
};
extern WindowSettings Settings;

// Whether pek.cfg is there but could not be read at the start: the save then
// leaves it alone rather than put the defaults over it.
struct SettingsFileState {
    bool KeepFile = false;
};
extern SettingsFileState SettingsFile;

constexpr const char* SettingsFileName = "pek.cfg";

// What LoadSettings found besides the settings: a file that is there but
// cannot be read (not a regular file, no permission to read it, ...).
struct SettingsLoad {
    bool Unreadable = false;
    int ReadError = 0;  // the system's error number, or NotARegularFile (base/file_read.h)
};

// Reads the file: stored values, or the defaults for a file that is missing,
// short or absurd (silently) or that cannot be read (said in the result, and
// then the file is kept: SettingsFile.KeepFile).
SettingsLoad LoadSettings(const std::string& path = SettingsFileName);
// Writes the file safely (temporary file, then replace). False on failure,
// and for a file kept because it could not be read (left as it is).
bool SaveSettings(const std::string& path = SettingsFileName);

// pek.lang, beside pek.cfg: the player's choice in the language menu, one
// line with a language code ("ja", "en"); without the file the system's
// languages count.
constexpr const char* LanguageFileName = "pek.lang";
// The stored choice: a language code, or empty (the system's languages) when
// the file is missing, no regular file or holds anything else.
std::string LoadLanguageChoice(const std::string& path);
// Stores `choice` crash-safely; an empty choice removes the file. False when
// that failed.
bool SaveLanguageChoice(const std::string& path, const std::string& choice);

// What the game window reports for the next save: where it stands, and the
// size of its client area (after a resize or a size command).
void StoreWindowPlace(i32 left, i32 top);
void StoreClientSize(i32 width, i32 height);

}  // namespace pek
