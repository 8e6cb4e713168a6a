// pekgame's scene table, its start-up and its shutdown save: what the game
// adds to the core start.
#include "program/game_start.h"

#include <filesystem>
#include <system_error>

#include "base/file_replace.h"
#include "program/events.h"
#include "program/settings.h"
#include "scores/hiscore.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

constinit const SceneTable GameScenes{
    .EnterTitle = EnterTitle,
    .TitleUpdate = TitleUpdate,
    .StartFinalResult = StartFinalResult,
    .FinalResultUpdate = FinalResultUpdate,
    .FinalResultDraw = FinalResultDraw,
    .Events = GameEvents,
};

namespace {

namespace fs = std::filesystem;

// The path of `name` in `folder`; the bare name for the working folder.
std::string InFolder(const std::string& folder, const char* name) {
    return folder.empty() ? std::string(name) : (fs::path(folder) / name).string();
}

// Creates every missing level of `folder`, each readable by its owner only.
// A failure shows later, when the files in it cannot be written.
void MakeFolder(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    fs::path level;
    for (const fs::path& part : fs::path(folder)) {
        level /= part;
        if (fs::exists(level, ec)) continue;
        if (!fs::create_directory(level, ec)) return;
        fs::permissions(level, fs::perms::owner_all, ec);
    }
}

}  // namespace

GameStartUpResult StartUpLoad(const CoreStart& start, const UserFolders& folders, bool readOnly) {
    GameStartUpResult result;
    static_cast<StartUpResult&>(result) = StartCore(start);
    if (!result.Ok) return result;
    EnterTitle();
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder()) {
        const std::string path = InFolder(folders.ScoreFolder, table->FileName);
        if (!readOnly) RemoveStaleTemporaries(path);
        const HighScoreLoad load = LoadHighScores(*table, folders.ScoreFolder, !readOnly);
        if (load.Damaged) result.Damaged.push_back({table->FileName, load.KeptAs});
        if (load.Unreadable) result.Unreadable.push_back({path, load.ReadError});
    }
    const std::string settings = InFolder(folders.SettingsFolder, SettingsFileName);
    if (!readOnly) RemoveStaleTemporaries(settings);
    const SettingsLoad load = LoadSettings(settings);
    if (load.Unreadable) result.Unreadable.push_back({settings, load.ReadError});
    return result;
}

std::vector<std::string> ShutDownSave(const UserFolders& folders) {
    MakeFolder(folders.ScoreFolder);
    MakeFolder(folders.SettingsFolder);
    std::vector<std::string> failed;
    // A file left alone was reported at the start; it is named again only
    // when a record of this run could not go into it. pek.cfg holds no record.
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder())
        if (!SaveHighScores(*table, folders.ScoreFolder) && !LeftAloneAsLoaded(*table))
            failed.push_back(InFolder(folders.ScoreFolder, table->FileName));
    const std::string settings = InFolder(folders.SettingsFolder, SettingsFileName);
    if (!SettingsFile.KeepFile && !SaveSettings(settings)) failed.push_back(settings);
    return failed;
}

}  // namespace pek
