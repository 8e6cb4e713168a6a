// The core's one start routine, for both programs, the headless frame tool and
// the tests: every state record reset, the window state for the client size,
// the palette and back buffer, the seed, the angle tables, the drawing tables
// and the program's scene table. The core reads no clock: the caller hands it
// the seed.
#pragma once
#include <string>
#include <vector>

#include "base/int32.h"
#include "loop/scenes.h"
#include "platform/host.h"

namespace pek {

// What was wrong with the drawing file that stopped the start.
enum class DataFileFault {
    None,
    Missing,     // nothing of that name
    Unreadable,  // there, but it cannot be read: ReadError says why
    Damaged,     // its layout is not that of a drawing file (DrawingLayout, render/ldt.h)
};

struct StartUpResult {
    bool Ok = true;
    // UTF-8 in the language of the texts, e.g. "ﾌｧｲﾙ man.ldt が見つかりません", when !Ok.
    std::string Message{};
    std::string DataFile{};  // the drawing file that stopped it ("man.ldt"), for a window to word its own message
    DataFileFault Fault = DataFileFault::None;
    int ReadError = 0;  // Unreadable: the system's error number, or NotARegularFile (base/file_read.h)
};

struct CoreStart {
    i32 ClientWidth = 640, ClientHeight = 480;  // logical pixels
    // Device pixels per logical pixel of the screen the client is shown on.
    double PixelRatio = 1.0;
    // The programs pass the time of day (SeedFromTimeOfDay); tests and tools their own.
    u32 Seed = 1;
    // Where hira.ldt, latin.ldt, dlch.ldt and man.ldt lie; empty for the
    // working folder.
    std::string DataFolder{};
    // The drawing tables come from the lists built into the program (the
    // saver's) instead of the four files.
    bool BuiltInDrawings = false;
    // The window system's side: null for the stand-ins that do nothing.
    pek::Host* Host = nullptr;
    pek::ScoreDialog* Dialog = nullptr;
    // The language of the texts: the player's choice (empty: the system's)
    // and the system's languages, most wanted first.
    std::string LanguageChoice{};
    std::vector<std::string> SystemLanguages{};
};

// InitWindowState: client size, the pen fitted to the client (width 4 at
// 640 x 480 and ratio 1, FitPen), camera (0, 0, 256), cursor released, Shift
// burst cleared and armed.
void InitWindowState(i32 clientWidth, i32 clientHeight, double ratio = 1.0);

// ResetAllState, then the host and dialog, the language, the scene table
// `scenes` (with its tables at their defaults), InitWindowState, the palette
// and a back buffer of the client size at its pixel ratio, the seed, the
// angle tables, then the font, the Latin hand, the link shapes and the shape
// table in that order. A drawing file that is missing, cannot be read or is
// damaged stops it with the message naming that file (and, when it cannot be
// read, the reason).
StartUpResult StartCore(const CoreStart& start, const SceneTable& scenes);

// Why a file that is there could not be read, in the language of the texts:
// "通常のﾌｧｲﾙではありません", "読み取りの許可がありません", or the C
// library's words.
std::string ReadErrorWords(int error);

}  // namespace pek
