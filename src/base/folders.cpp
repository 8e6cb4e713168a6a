/*
 * Joins file names to folders and creates missing folder levels one at a time, each new one for
 * its owner only; filesystem errors land in error codes and are never thrown.
 */
#include "base/folders.h"

#include <filesystem>
#include <system_error>

namespace pek {

namespace fs = std::filesystem;

std::string PathInFolder(const std::string& folder, std::string_view name) {
    return folder.empty() ? std::string(name) : (fs::path(folder) / name).string();
}

void MakeOwnerFolder(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    fs::path level;
    for (const fs::path& part : fs::path(folder)) {
        level /= part;
        // Existing levels keep their permissions.
        if (fs::exists(level, ec)) continue;
        if (!fs::create_directory(level, ec)) return;
        fs::permissions(level, fs::perms::owner_all, ec);
    }
}

}  // namespace pek
