// The game program's start-up (state, data files, tables, settings) and its
// shutdown save. The host window calls InitWindowState and StartUpLoad when
// it is created and ShutDownSave when it closes; pekshot does the same.
#include "shell/startup.h"

#include <chrono>
#include <ctime>

#include "base/random.h"
#include "render/angles.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "text/texts.h"
#include "title/title.h"

namespace pek {

namespace {

u32 SeedFromClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return SeedFromTimeOfDay(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
}

StartUpResult MissingFile(const char* name) {
    return {false, std::string("ﾌｧｲﾙ ") + name + " が見つかりません"};
}

}  // namespace

void InitWindowState(i32 clientWidth, i32 clientHeight) {
    InitInput(clientWidth, clientHeight);  // releases the cursor, arms Shift
    Pen.PenWidth = 4;
    SetCamera(0, 0, 256);
}

StartUpResult StartUpLoad(bool seedFromClock, u32 seed) {
    SeedRandom(seedFromClock ? SeedFromClock() : seed);
    BuildAngleTables();
    if (InitTexts("hira.ldt") != LoadResult::Ok) return MissingFile("hira.ldt");
    NameEntry.NameEntryOpen = false;
    SetCamera(0, 0, 256);
    SetPenColour(255);
    EnterTitle();
    if (LoadLinkShapes("dlch.ldt") != LoadResult::Ok) return MissingFile("dlch.ldt");
    if (LoadShapes("man.ldt") != LoadResult::Ok) return MissingFile("man.ldt");
    for (HighScoreKind kind : HighScoreFileOrder) LoadHighScores(kind);
    LoadSettings();
    Input.TravelDivisor = 128;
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
