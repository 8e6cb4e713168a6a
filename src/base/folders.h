// Paths of the program's own files and the folders that hold them.
#pragma once
#include <string>
#include <string_view>

namespace pek {

// The path of `name` in `folder`; the bare name for the working folder ("").
std::string PathInFolder(const std::string& folder, std::string_view name);

// Creates every missing level of `folder`, each readable by its owner only.
// A failure shows later, when the files in it cannot be written.
void MakeOwnerFolder(const std::string& folder);

}  // namespace pek
