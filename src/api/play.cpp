// The door's time, input, frames and status: each call hands the host's
// values to the loop, the input model and the back buffer.
#include "api/pek.h"

#include "lang/language.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/game_start.h"
#include "render/backbuffer.h"
#include "replay/replay.h"
#include "scores/hiscore_dialog.h"

namespace pek::api {

// Compilation stops if the door's tile side and the back buffer's drift apart, so a host stepping
// through ChangedTiles by TileSize lands on the same tiles that NoteChangedTiles marks.
static_assert(TileSize == pek::TileSize, "the door's tiles are the back buffer's");

namespace {

// Maps the door's keys to the core's key codes. Escape and KeyOther both become the core's
// KeyOther. The trailing return also covers any value outside the enum.
int CoreKey(Key key) {
    switch (key) {
        case KeySpace: return pek::KeySpace;
        case KeyLeft: return pek::KeyLeft;
        case KeyRight: return pek::KeyRight;
        case KeyZ: return pek::KeyZ;
        case KeyX: return pek::KeyX;
        case KeyEscape:
        case KeyOther: break;
    }
    return pek::KeyOther;
}

// Rebuilds the modifier bits one flag at a time and drops unknown bits. For example,
// ModShift|ModCtrl (5) becomes ShiftKey|CtrlKey.
unsigned CoreModifiers(unsigned modifiers) {
    unsigned shift = 0;
    if (modifiers & ModShift) shift |= ShiftKey;
    if (modifiers & ModAlt) shift |= AltKey;
    if (modifiers & ModCtrl) shift |= CtrlKey;
    return shift;
}

// Pixels, Colours and ChangedTiles are the back buffer's own data() pointers, not copies. A host
// reads them before the next call that can redraw or resize.
Frame FrameOfBackBuffer() {
    const BackBufferState& b = BackBuffer;
    Frame f;
    f.Pixels = b.Bits.data();
    f.Width = b.Width;
    f.Height = b.Height;
    f.LogicalWidth = b.LogicalWidth;
    f.LogicalHeight = b.LogicalHeight;
    f.PixelRatio = b.Ratio;
    f.Colours = b.Colours.data();
    // The pixel value stored for remap entry 0 is what a cleared pixel holds.
    f.Background = b.RemapTable[0];
    // The map is handed out only when Changed and Drawn have the same size. Otherwise it is null,
    // and no tile map matches the buffer.
    f.ChangedTiles = b.Changed.size() == b.Drawn.size() ? b.Changed.data() : nullptr;
    f.TilesWide = b.TilesWide;
    f.TilesHigh = b.TilesHigh;
    f.Number = Scenes.FramesDrawn;
    return f;
}

}  // namespace

void StartClock(std::uint32_t now) { pek::StartClock(now); }
int RunDueTicks(std::uint32_t now) { return pek::RunDueTicks(now); }
int MsToNextTick(std::uint32_t now) { return pek::MsToNextTick(now); }
int MsPastTickDue(std::uint32_t now) { return pek::MsPastTickDue(now); }

void PointerMovedTo(int x, int y) { MouseMovedTo(x, y); }
void PointerMovedBy(int dx, int dy) { MouseMovedBy(dx, dy); }
void ButtonDown() { MouseButtonDown(); }
void ButtonUp() { MouseButtonUp(); }

// Esc never reaches the core. It stops a replay that is playing, and otherwise it is swallowed.
void KeyDown(Key key, unsigned modifiers) {
    // Esc ends a replay; the game has no other use for it.
    if (key == KeyEscape) {
        if (ReplayPlaying()) StopReplay();
        return;
    }
    pek::KeyDown(CoreKey(key), CoreModifiers(modifiers));
}

void KeyUp(Key key, unsigned modifiers) {
    // The release is dropped too, so the core never sees half of an Esc press.
    if (key == KeyEscape) return;
    pek::KeyUp(CoreKey(key), CoreModifiers(modifiers));
}

// A controller's shoulder buttons are the alternate keys, A is the action
// button and Start is the pause.
void PadButtonDown(PadButton button) {
    // Shoulders and A press the core's keys with no modifiers. Start toggles the pause on each
    // press.
    switch (button) {
        case PadLeftShoulder: pek::KeyDown(pek::KeyLeft, 0); break;
        case PadRightShoulder: pek::KeyDown(pek::KeyRight, 0); break;
        case PadA: pek::KeyDown(pek::KeySpace, 0); break;
        case PadStart: pek::TogglePause(); break;
    }
}

void PadButtonUp(PadButton button) {
    // Only A's release is passed on, as the space key's KeyUp.
    if (button == PadA) pek::KeyUp(pek::KeySpace, 0);
}

void FocusLost() { PauseWhenLeft(); }

void Resize(int width, int height, double ratio) { ResizeClient(width, height, ratio); }

Frame DrawFrame() {
    // With no back buffer yet, nothing is painted and the frame number is left alone. The empty
    // buffer's description is returned.
    if (BackBuffer.Bits.empty()) return FrameOfBackBuffer();
    PaintFrame();
    // Tiles are compared after painting, so the map describes the frame just drawn.
    NoteChangedTiles();
    return FrameOfBackBuffer();
}

Frame LastFrame() { return FrameOfBackBuffer(); }

Status CurrentStatus() {
    Status s;
    s.Started = Session.Started;
    s.Paused = IsPaused();
    s.Captured = Input.Captured;
    s.ReplayPlaying = ReplayPlaying();
    s.NameEntryOpen = NameEntry.NameEntryOpen;
    s.Scene = CurrentScene();
    s.Phase = CurrentEventPhase();
    s.Language = Language.Current;
    return s;
}

TickInput LastTickInput() {
    // Samples the input when called, not a stored copy. It reflects the tick only while that
    // tick's input is unspent, as inside a tick probe.
    const InputSample in = ReadInput();
    return {in.Travel, in.KeyTravel, in.Button};
}

}  // namespace pek::api
