// pekgame's start-up and shutdown save: what the game adds to the core start.
#include "game/game_startup.h"

#include "scores/hiscore.h"
#include "shell/settings.h"
#include "title/title.h"

namespace pek {

StartUpResult StartUpLoad(const CoreStart& start) {
    const StartUpResult core = StartCore(start);
    if (!core.Ok) return core;
    EnterTitle();
    for (HighScoreKind kind : HighScoreFileOrder) LoadHighScores(kind);
    LoadSettings();
    return {};
}

std::vector<std::string> ShutDownSave() {
    std::vector<std::string> failed;
    for (HighScoreKind kind : HighScoreFileOrder)
        if (!SaveHighScores(kind)) failed.push_back(HighScoreFileName(kind));
    if (!SaveSettings()) failed.push_back(SettingsFileName);
    return failed;
}

}  // namespace pek
