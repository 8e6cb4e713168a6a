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
// (empty when it could not be kept aside).
struct DamagedFile {
    std::string Name, KeptAs;
};

// A file of the player's (a table, pek.cfg) that is there but could not be
// read: its path (the bare name in the working folder) and the reason, the
// system's error number or NotARegularFile (base/file_read.h).
struct UnreadableFile {
    std::string Path;
    int ReadError = 0;
};

// The run's own facts: which program started, from where, and whether it
// may write. Set by the starts, read by the shutdown save and the public API.
struct SessionState {
    bool Started = false;  // a start succeeded
    bool Game = false;     // the game (with its tables and files), not the saver
    bool ReadOnly = true;
    UserFolders Folders;
};
extern SessionState Session;

struct GameStartUpResult : StartUpResult {
    // For the window to report, once each.
    std::vector<DamagedFile> Damaged;
    std::vector<UnreadableFile> Unreadable;  // the tables in file order, then pek.cfg
};

// pek.lang read (the language of every message after it), StartCore, then EnterTitle, the removal of temporary files that a crashed
// save left, the six tables (defaults where a file is missing; damaged files
// kept aside, their whole records written back at once, and listed), the
// replays kept with their rows (replay/store.h; the recorder and player put in
// place) and the settings (defaults where missing or absurd). A table or
// pek.cfg that is there but cannot be read is listed, shows the defaults and
// is left alone by the saves. A drawing file that is missing, unreadable or
// damaged stops it before any table or setting is read. With `readOnly`
// (pekshot) nothing in the folders is removed, moved or written.
GameStartUpResult StartUpLoad(const CoreStart& start, const UserFolders& folders = {}, bool readOnly = false);

// Saves the six tables (kak, hng, tob, ook, gfi, ttl), the replays of their
// rows that changed (in "replays" beside them), pek.cfg and, when the player
// changed it, pek.lang, creating
// a missing folder first (owner-only, as the user's own). Every file is
// attempted but those left alone because start-up could not read them (or
// could not keep a damaged one aside); returns the paths of those that could
// not be written (bare names in the working folder), and of a table left
// alone that holds a new record of this run.
std::vector<std::string> ShutDownSave(const UserFolders& folders = {});

}  // namespace pek
