// pekgame's scene table, start-up and shutdown, platform-free: the core start,
// then the title, the six high-score tables and pek.cfg; at the end the tables
// and pek.cfg written back. The game window calls them from its creation and
// close.
#pragma once
#include <string>
#include <vector>

#include "program/startup.h"

namespace pek {

// The game's scenes: its title, its final result and the five events.
extern const SceneTable GameScenes;

// Where the user's files lie: pek.cfg in SettingsFolder, the six .hsc files
// in ScoreFolder and the replays in its folder "replays". Empty means the working folder (the build-folder layout).
struct UserFolders {
    std::string SettingsFolder;
    std::string ScoreFolder;
};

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
// moved aside and listed), the replays kept with their rows (replay/store.h;
// the recorder and player put in place) and the settings (defaults where
// missing or absurd). A missing drawing file stops it before any table or setting is
// read. With `readOnly` (pekshot) nothing in the folders is removed or moved.
GameStartUpResult StartUpLoad(const CoreStart& start, const UserFolders& folders = {}, bool readOnly = false);

// Saves the six tables (kak, hng, tob, ook, gfi, ttl), the replays of their
// rows that changed (in "replays" beside them) and pek.cfg, creating
// a missing folder first (owner-only, as the user's own). Every file is
// attempted; returns the paths of those that could not be written (bare
// names in the working folder).
std::vector<std::string> ShutDownSave(const UserFolders& folders = {});

}  // namespace pek
