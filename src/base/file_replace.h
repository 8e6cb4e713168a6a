// Crash-safe replacement of a small file's whole contents, used by the
// settings file and the high-score files at shutdown.
#pragma once
#include <cstddef>
#include <string>

namespace pek {

// Writes `data` to a fresh temporary file beside `path` (a unique name,
// created exclusively), forces it to the disk, renames it over `path` and
// forces the folder, so that a crash at any moment leaves either the old file
// or the new one. On failure the temporary file is removed, the old file is
// left as it was, and the result is false.
bool ReplaceFileContents(const std::string& path, const void* data, std::size_t size);

}  // namespace pek
