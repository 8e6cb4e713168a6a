// Reading the small files the game keeps beside it (the drawing data, pek.cfg,
// the high-score files) without ever blocking: anything that is not a regular
// file (a FIFO, a device, a folder) is refused. Only a name that does not
// exist counts as missing; a file that is there but cannot be read says why.
// Used by their loaders.
#pragma once
#include <cstddef>
#include <string>

namespace pek {

enum class FileRead {
    Ok,          // `bytes` holds the file's first bytes, up to the limit
    Missing,     // nothing of that name exists (or a folder on its way does not)
    NotRegular,  // there is something, but not a regular file: not read
    Unreadable,  // there is a file, but it could not be opened or read
};

// The reason given for NotRegular where a system error number would go.
constexpr int NotARegularFile = -1;

// Reads at most `limit` bytes from the start of the regular file at `path`.
// For NotRegular and Unreadable, `error` (when given) gets the reason: the
// system's error number (EACCES, EIO, ELOOP, ...) or NotARegularFile.
FileRead ReadSmallFile(const std::string& path, std::size_t limit, std::string& bytes, int* error = nullptr);

// The reason in words for messages of the core and its tools (the C
// library's text, "通常のﾌｧｲﾙではありません" for NotARegularFile); UTF-8.
std::string ReadErrorText(int error);

}  // namespace pek
