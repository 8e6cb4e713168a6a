// Reading the small files the game keeps beside it (the drawing data, pek.cfg,
// the high-score files) without ever blocking: anything that is not a regular
// file (a FIFO, a device, a folder) is refused. Used by their loaders.
#pragma once
#include <cstddef>
#include <string>

namespace pek {

enum class FileRead {
    Ok,          // `bytes` holds the file's first bytes, up to the limit
    Missing,     // there is nothing of that name, or it cannot be opened
    NotRegular,  // there is something, but not a regular file: not read
};

// Reads at most `limit` bytes from the start of the regular file at `path`.
FileRead ReadSmallFile(const std::string& path, std::size_t limit, std::string& bytes);

}  // namespace pek
