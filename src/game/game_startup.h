// pekgame's start-up and shutdown, platform-free: the core start, then the
// title, the six high-score tables and pek.cfg; at the end the tables and
// pek.cfg written back. The game window calls them from its creation and close.
#pragma once
#include <string>
#include <vector>

#include "shell/startup.h"

namespace pek {

// Where the user's files lie: pek.cfg in SettingsFolder, the six .hsc files
// in ScoreFolder. Empty means the working folder (the build-folder layout).
struct UserFolders {
    std::string SettingsFolder;
    std::string ScoreFolder;
};

// StartCore, then EnterTitle, the six tables (defaults where a file is
// missing) and the settings (defaults where missing or absurd). A missing
// drawing file stops it before any table or setting is read.
StartUpResult StartUpLoad(const CoreStart& start, const UserFolders& folders = {});

// Saves the six tables (kak, hng, tob, ook, gfi, ttl) and pek.cfg, creating
// a missing folder first (owner-only, as the user's own). Every file is
// attempted; returns the paths of those that could not be written (bare
// names in the working folder).
std::vector<std::string> ShutDownSave(const UserFolders& folders = {});

}  // namespace pek
