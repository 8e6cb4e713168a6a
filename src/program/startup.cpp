// The core's start routine: a clean program with its drawing tables, ready for
// the first scene. Called by the game's start-up, the saver, pekshot and tests.
#include "program/startup.h"

#include "base/file_read.h"
#include "base/random.h"
#include "loop/input.h"
#include "program/game_start.h"
#include "program/state.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "text/latin.h"
#include "text/texts.h"

namespace pek {

namespace {

// The start's result for the drawing file `name` as its loader found it.
StartUpResult DataFileResult(const char* name, LoadResult loaded, int readError) {
    const std::string file = std::string("ﾌｧｲﾙ ") + name;
    switch (loaded) {
        case LoadResult::Ok:
            return {};
        case LoadResult::Missing:
            return {false, file + " が見つかりません", name, DataFileFault::Missing};
        case LoadResult::Unreadable:
            return {false, file + " を読めません (" + ReadErrorText(readError) + ")", name, DataFileFault::Unreadable,
                    readError};
        case LoadResult::Damaged:
            break;
    }
    return {false, file + " が壊れています", name, DataFileFault::Damaged};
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
    // Each loader runs before its reason is taken (the order of a call's
    // arguments is not fixed).
    int readError = 0;
    LoadResult loaded = InitTexts(DataPath(start, "hira.ldt"), &readError);
    if (loaded != LoadResult::Ok) return DataFileResult("hira.ldt", loaded, readError);
    loaded = LoadLatinFont(DataPath(start, "latin.ldt"), &readError);
    if (loaded != LoadResult::Ok) return DataFileResult("latin.ldt", loaded, readError);
    loaded = LoadLinkShapes(DataPath(start, "dlch.ldt"), &readError);
    if (loaded != LoadResult::Ok) return DataFileResult("dlch.ldt", loaded, readError);
    loaded = LoadShapes(DataPath(start, "man.ldt"), &readError);
    return DataFileResult("man.ldt", loaded, readError);
}

}  // namespace pek
