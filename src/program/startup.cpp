// The core's start routine: a clean program with its drawing tables, ready for
// the first scene. Called by the game's start-up, the saver, pekshot and tests.
#include "program/startup.h"

#include "base/random.h"
#include "loop/input.h"
#include "program/game_start.h"
#include "program/state.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "text/texts.h"

namespace pek {

namespace {

StartUpResult MissingFile(const char* name) {
    return {false, std::string("ﾌｧｲﾙ ") + name + " が見つかりません", name};
}

std::string DataPath(const CoreStart& start, const char* name) {
    if (start.DataFolder.empty()) return name;
    std::string path = start.DataFolder;
    if (path.back() != '/') path.push_back('/');
    return path + name;
}

}  // namespace

void InitWindowState(i32 clientWidth, i32 clientHeight, double ratio) {
    InitInput(clientWidth, clientHeight);  // releases the cursor, arms Shift
    FitPen(clientWidth, clientHeight, ratio);
    SetCamera(0, 0, 256);
}

StartUpResult StartCore(const CoreStart& start) {
    ResetAllState();
    UseSceneTable(start.Scenes ? start.Scenes : &GameScenes);
    InitWindowState(start.ClientWidth, start.ClientHeight, start.PixelRatio);
    SetUpPalette();
    CreateBackBuffer(start.ClientWidth, start.ClientHeight, start.PixelRatio);
    SeedRandom(start.Seed);
    BuildAngleTables();
    SetPenColour(255);
    Input.TravelDivisor = 128;
    if (start.FillDrawingTables) {
        start.FillDrawingTables();
        return {};
    }
    if (InitTexts(DataPath(start, "hira.ldt")) != LoadResult::Ok) return MissingFile("hira.ldt");
    if (LoadLinkShapes(DataPath(start, "dlch.ldt")) != LoadResult::Ok) return MissingFile("dlch.ldt");
    if (LoadShapes(DataPath(start, "man.ldt")) != LoadResult::Ok) return MissingFile("man.ldt");
    return {};
}

}  // namespace pek
