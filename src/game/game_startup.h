// pekgame's start-up and shutdown, platform-free: the core start, then the
// title, the six high-score tables and pek.cfg; at the end the tables and
// pek.cfg written back. The game window calls them from its creation and close.
#pragma once
#include <string>
#include <vector>

#include "shell/startup.h"

namespace pek {

// StartCore, then EnterTitle, the six tables (defaults where a file is
// missing) and the settings (defaults where missing or absurd). A missing
// drawing file stops it before any table or setting is read.
StartUpResult StartUpLoad(const CoreStart& start);

// Saves the six tables (kak, hng, tob, ook, gfi, ttl) and pek.cfg. Every file
// is attempted; returns the names of those that could not be written.
std::vector<std::string> ShutDownSave();

}  // namespace pek
