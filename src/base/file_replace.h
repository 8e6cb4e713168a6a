// Crash-safe replacement of a small file's whole contents, used by the
// settings file and the high-score files at shutdown; the clean-up of what a
// crashed save left, and keeping a damaged file aside, used at start-up.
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

// Removes the temporary files that a save of `path` by a process no longer
// running left beside it ("path.tmp<pid>-<n>", and the older "path.tmp").
// Regular files of exactly that naming only; nothing else is touched.
void RemoveStaleTemporaries(const std::string& path);

// Renames `path` to `path` + suffix (or, where that name is taken, suffix
// followed by 2, 3, ...) without replacing anything. Returns the new path,
// empty when it could not be moved.
std::string MoveAside(const std::string& path, const std::string& suffix);

// Writes `data` into a new file beside `path` named as MoveAside would name
// it, never replacing anything, and forces it and the folder to the disk, so
// that `path` itself can then be replaced without a moment in which neither
// is there. Returns the new path; empty when it could not be written whole
// (and then nothing of it is left).
std::string WriteAside(const std::string& path, const std::string& suffix, const void* data, std::size_t size);

}  // namespace pek
