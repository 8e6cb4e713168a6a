// The core's start routine: a clean program with its drawing tables, ready for
// the first scene. Called by the game's start-up, the saver, pekshot and tests.
#include "program/startup.h"

#include <cerrno>

#include "base/file_read.h"
#include "base/random.h"
#include "lang/language.h"
#include "loop/input.h"
#include "program/events.h"
#include "program/state.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "saver/builtin_data.h"
#include "text/latin.h"
#include "text/texts.h"

namespace pek {

namespace {

// Translates `source` in the "Messages" context, then puts `file` in its %1.
std::string Message(const char* source, std::string_view file) {
    return FillIn(Translate("Messages", source), 1, file);
}

// The start's result for the drawing file `name` as its loader found it.
StartUpResult DataFileResult(const char* name, LoadResult loaded, int readError) {
    // An Ok load gives the default result, whose Ok is true. Damaged breaks out of the switch to
    // the final return, so any value not handled by a case is also reported as damaged.
    switch (loaded) {
        case LoadResult::Ok:
            return {};
        case LoadResult::Missing:
            return {false, Message(PEK_TEXT("Messages", "ﾌｧｲﾙ %1 が見つかりません"), name), name,
                    DataFileFault::Missing};
        case LoadResult::Unreadable:
            // %1 is filled first by Message, then %2 takes the reason from ReadErrorWords.
            return {false,
                    FillIn(Message(PEK_TEXT("Messages", "ﾌｧｲﾙ %1 を読めません (%2)"), name), 2, ReadErrorWords(readError)),
                    name, DataFileFault::Unreadable, readError};
        case LoadResult::Damaged:
            break;
    }
    return {false, Message(PEK_TEXT("Messages", "ﾌｧｲﾙ %1 が壊れています"), name), name, DataFileFault::Damaged};
}

// An empty folder gives the bare name, read from the working folder. A folder "data" gives
// "data/man.ldt", and "data/" gets no second slash.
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

std::string ReadErrorWords(int error) {
    // Permission errors (EACCES, EPERM) and NotARegularFile get their own translated words; every
    // other number gets ReadErrorText's words.
    if (error == NotARegularFile) return Translate("Messages", PEK_TEXT("Messages", "通常のﾌｧｲﾙではありません"));
    if (error == EACCES || error == EPERM)
        return Translate("Messages", PEK_TEXT("Messages", "読み取りの許可がありません"));
    return ReadErrorText(error);
}

StartUpResult StartCore(const CoreStart& start, const SceneTable& scenes) {
    // Everything is reset first, so nothing from an earlier start or test survives into this one.
    ResetAllState();
    SetHost(start.Host);
    SetScoreDialog(start.Dialog);
    ChooseTextLanguage(start.LanguageChoice, start.SystemLanguages);
    UseSceneTable(&scenes);
    // This must come after UseSceneTable, since ScoreTablesInFileOrder reads the scene table in
    // use.
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder()) ResetHighScores(*table);
    InitWindowState(start.ClientWidth, start.ClientHeight, start.PixelRatio);
    SetUpPalette();
    CreateBackBuffer(start.ClientWidth, start.ClientHeight, start.PixelRatio);
    SeedRandom(start.Seed);
    BuildAngleTables();
    SetPenColour(255);
    Input.TravelDivisor = 128;
    // The built-in lists replace all four files, so this path reads nothing and always succeeds.
    if (start.BuiltInDrawings) {
        UnpackBuiltInData();
        return {};
    }
    // Each loader runs before its reason is taken (the order of a call's
    // arguments is not fixed).
    int readError = 0;
    // The files load in this fixed order; the first that fails stops the start, and the files
    // after it are never loaded.
    LoadResult loaded = InitTexts(DataPath(start, "hira.ldt"), &readError);
    if (loaded != LoadResult::Ok) return DataFileResult("hira.ldt", loaded, readError);
    loaded = LoadLatinFont(DataPath(start, "latin.ldt"), &readError);
    if (loaded != LoadResult::Ok) return DataFileResult("latin.ldt", loaded, readError);
    loaded = LoadLinkShapes(DataPath(start, "dlch.ldt"), &readError);
    if (loaded != LoadResult::Ok) return DataFileResult("dlch.ldt", loaded, readError);
    loaded = LoadShapes(DataPath(start, "man.ldt"), &readError);
    // man.ldt goes through DataFileResult directly, since an Ok load there already gives the
    // successful result.
    return DataFileResult("man.ldt", loaded, readError);
}

}  // namespace pek
