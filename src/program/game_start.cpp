// pekgame's scene table, its start-up and its shutdown save: what the game
// adds to the core start.
#include "program/game_start.h"

#include "base/file_replace.h"
#include "base/folders.h"
#include "lang/language.h"
#include "program/events.h"
#include "program/settings.h"
#include "replay/replay.h"
#include "replay/store.h"
#include "scores/hiscore.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

SessionState Session;

constinit const SceneTable GameScenes{
    .EnterTitle = EnterTitle,
    .TitleUpdate = TitleUpdate,
    .StartFinalResult = StartFinalResult,
    .FinalResultUpdate = FinalResultUpdate,
    .FinalResultDraw = FinalResultDraw,
    .Events = GameEvents,
    .ChallengeTable = &TtlScoreTable,
};

GameStartUpResult StartUpLoad(const CoreStart& start, const UserFolders& folders, bool readOnly) {
    // The language first, so that every message of the start is in it.
    const std::string language = PathInFolder(folders.SettingsFolder, LanguageFileName);
    if (!readOnly) RemoveStaleTemporaries(language);
    CoreStart core = start;
    core.LanguageChoice = LoadLanguageChoice(language);
    GameStartUpResult result;
    static_cast<StartUpResult&>(result) = StartCore(core, GameScenes);
    Language.Stored = core.LanguageChoice;
    if (!result.Ok) return result;
    Session = {.Started = true, .Game = true, .ReadOnly = readOnly, .Folders = folders};
    EnterTitle();
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder()) {
        const std::string path = PathInFolder(folders.ScoreFolder, table->FileName);
        if (!readOnly) RemoveStaleTemporaries(path);
        const HighScoreLoad load = LoadHighScores(*table, folders.ScoreFolder, !readOnly);
        if (load.Damaged) result.Damaged.push_back({table->FileName, load.KeptAs});
        if (load.Unreadable) result.Unreadable.push_back({path, load.ReadError});
    }
    LoadStoredReplays(ScoreTablesInFileOrder().Span(), folders.ScoreFolder, readOnly);
    InstallReplayHooks();
    const std::string settings = PathInFolder(folders.SettingsFolder, SettingsFileName);
    if (!readOnly) RemoveStaleTemporaries(settings);
    const SettingsLoad load = LoadSettings(settings);
    if (load.Unreadable) result.Unreadable.push_back({settings, load.ReadError});
    return result;
}

std::vector<std::string> ShutDownSave(const UserFolders& folders) {
    // A read-only start (a tool) leaves every file as it found it.
    if (Session.Started && Session.ReadOnly) return {};
    MakeOwnerFolder(folders.ScoreFolder);
    MakeOwnerFolder(folders.SettingsFolder);
    std::vector<std::string> failed;
    // A file left alone was reported at the start; it is named again only
    // when a record of this run could not go into it. pek.cfg holds no record.
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder())
        if (!SaveHighScores(*table, folders.ScoreFolder) && !LeftAloneAsLoaded(*table))
            failed.push_back(PathInFolder(folders.ScoreFolder, table->FileName));
    for (const std::string& replay : SaveStoredReplays()) failed.push_back(replay);
    const std::string settings = PathInFolder(folders.SettingsFolder, SettingsFileName);
    if (!SettingsFile.KeepFile && !SaveSettings(settings)) failed.push_back(settings);
    // The language choice only once the player changed it.
    const std::string language = PathInFolder(folders.SettingsFolder, LanguageFileName);
    if (Language.Choice != Language.Stored) {
        if (SaveLanguageChoice(language, Language.Choice))
            Language.Stored = Language.Choice;
        else
            failed.push_back(language);
    }
    return failed;
}

}  // namespace pek
