// pekgame's start-up and shutdown, platform-free: the core start, then the
// title, the six high-score tables and pek.cfg; at the end the tables and
// pek.cfg written back. The game window calls them from its creation and close.
#pragma once
#include <string>
#include <vector>

#include "shell/startup.h"

namespace pek {

// A high-score file that start-up found damaged, and where it was kept
// (empty when it could not be moved aside).
struct DamagedFile {
    std::string Name, KeptAs;
};

struct GameStartUpResult : StartUpResult {
    std::vector<DamagedFile> Damaged;  // for the window to report, once each
};

// StartCore, then EnterTitle, the removal of temporary files that a crashed
// save left, the six tables (defaults where a file is missing; damaged files
// moved aside and listed) and the settings (defaults where missing or
// absurd). A missing drawing file stops it before any table or setting is
// read. With `readOnly` (pekshot) nothing in the folder is removed or moved.
GameStartUpResult StartUpLoad(const CoreStart& start, bool readOnly = false);

// Saves the six tables (kak, hng, tob, ook, gfi, ttl) and pek.cfg. Every file
// is attempted; returns the names of those that could not be written.
std::vector<std::string> ShutDownSave();

}  // namespace pek
