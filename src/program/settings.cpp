// pek.cfg: the window's position and client size, four little-endian int32;
// and pek.lang beside it, the player's language.
// Start-up loads it (defaults when missing, short or absurd, and when it cannot
// be read, which is then said and the file kept); shutdown saves it through a
// temporary file so that a failed write never damages the old one.
#include "program/settings.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include <unistd.h>

#include "base/file_read.h"
#include "base/file_replace.h"
#include "base/le32.h"
#include "lang/language.h"

namespace pek {

WindowSettings Settings;
SettingsFileState SettingsFile;

namespace {

constexpr std::size_t RecordSize = 16;
// Larger than any display; a size outside 1..MaxClientSide means the file is
// not one we wrote.
constexpr i32 MaxClientSide = 16384;

bool SaneClientSide(i32 side) { return side >= 1 && side <= MaxClientSide; }

// A language code is a few letters; anything longer is no choice of ours.
constexpr std::size_t LongestLanguageFile = 16;

}  // namespace

SettingsLoad LoadSettings(const std::string& path) {
    Settings = WindowSettings{};
    SettingsFile.KeepFile = false;
    std::string bytes;
    int error = 0;
    const FileRead got = ReadSmallFile(path, RecordSize, bytes, &error);
    // There, but not to be read (a FIFO, a folder, no permission): the
    // defaults, and the file stays as it is for the player to see to.
    if (got == FileRead::NotRegular || got == FileRead::Unreadable) {
        SettingsFile.KeepFile = true;
        return {true, error};
    }
    // Missing or short: the defaults.
    if (got != FileRead::Ok || bytes.size() != RecordSize) return {};
    const auto* record = reinterpret_cast<const unsigned char*>(bytes.data());

    WindowSettings read;
    read.Left = ReadLe32(record);
    read.Top = ReadLe32(record + 4);
    read.ClientWidth = ReadLe32(record + 8);
    read.ClientHeight = ReadLe32(record + 12);
    if (!SaneClientSide(read.ClientWidth) || !SaneClientSide(read.ClientHeight)) return {};
    Settings = read;
    return {};
}

bool SaveSettings(const std::string& path) {
    if (SettingsFile.KeepFile) return false;
    std::array<unsigned char, RecordSize> record{};
    WriteLe32(record.data(), Settings.Left);
    WriteLe32(record.data() + 4, Settings.Top);
    WriteLe32(record.data() + 8, Settings.ClientWidth);
    WriteLe32(record.data() + 12, Settings.ClientHeight);

    return ReplaceFileContents(path, record.data(), record.size());
}

std::string LoadLanguageChoice(const std::string& path) {
    std::string bytes;
    if (ReadSmallFile(path, LongestLanguageFile, bytes) != FileRead::Ok) return {};
    // One language code and nothing else, a line end allowed.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' ')) bytes.pop_back();
    return LanguageOf(bytes) == bytes ? bytes : std::string();
}

bool SaveLanguageChoice(const std::string& path, const std::string& choice) {
    // Only a file of that name goes; anything else there is no choice of ours.
    if (choice.empty()) return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    const std::string line = choice + "\n";
    return ReplaceFileContents(path, line.data(), line.size());
}

void StoreWindowPlace(i32 left, i32 top) {
    Settings.Left = left;
    Settings.Top = top;
}

void StoreClientSize(i32 width, i32 height) {
    Settings.ClientWidth = width;
    Settings.ClientHeight = height;
}

}  // namespace pek
