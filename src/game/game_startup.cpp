// pekgame's start-up and shutdown save: what the game adds to the core start.
#include "game/game_startup.h"

#include "base/file_replace.h"
#include "scores/hiscore.h"
#include "shell/settings.h"
#include "title/title.h"

namespace pek {

GameStartUpResult StartUpLoad(const CoreStart& start, bool readOnly) {
    GameStartUpResult result;
    // Assigning to the base-class slice copies the core's StartUpResult fields into result and
    // leaves Damaged empty; a failed core start returns before EnterTitle, so no table or setting
    // is read.
    static_cast<StartUpResult&>(result) = StartCore(start);
    if (!result.Ok) return result;
    EnterTitle();
    for (HighScoreKind kind : HighScoreFileOrder) {
        if (!readOnly) RemoveStaleTemporaries(HighScoreFileName(kind));
        // The last argument is false under readOnly, so the load may not move a damaged file
        // aside.
        const HighScoreLoad load = LoadHighScores(kind, "", !readOnly);
        if (load.Damaged) result.Damaged.push_back({HighScoreFileName(kind), load.KeptAs});
    }
    if (!readOnly) RemoveStaleTemporaries(SettingsFileName);
    LoadSettings();
    return result;
}

std::vector<std::string> ShutDownSave() {
    std::vector<std::string> failed;
    // There is no early exit: a failed table does not stop the later tables or the settings from
    // being saved.
    for (HighScoreKind kind : HighScoreFileOrder)
        if (!SaveHighScores(kind)) failed.push_back(HighScoreFileName(kind));
    if (!SaveSettings()) failed.push_back(SettingsFileName);
    return failed;
}

}  // namespace pek
