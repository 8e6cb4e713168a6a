// The one reset of every program-wide state record listed in state.h.
#include "shell/state.h"

#include "base/random.h"
#include "events/event.h"
#include "events/gfi/gfi.h"
#include "events/hng/hng.h"
#include "events/kak/kak.h"
#include "events/tob/tob.h"
#include "events/ook/ook.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "saver/saver.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"
#include "shell/input.h"
#include "shell/scenes.h"
#include "shell/settings.h"
#include "text/glyphs.h"
#include "text/texts.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

// Each record is assigned a freshly value-initialised instance of its type, so every field goes
// back to its declared default initialiser; for example, Scenes returns to SceneTitle with
// SavedScene 0 and both Paused and ChallengeMode false.
void ResetAllState() {
    Random = RandomState{};
    AngleTables = AngleTablesState{};
    BackBuffer = BackBufferState{};
    Pen = PenState{};
    Chain = ChainState{};
    ShapeTable = ShapeTableState{};
    GlyphTable = GlyphTableState{};
    TextQueues = TextQueueState{};
    Input = InputState{};
    Scenes = SceneState{};
    Settings = WindowSettings{};
    // HighScores is the one record not replaced whole. Its KeepFile member is emptied here, and
    // each table in HighScoreFileOrder is reset through ResetHighScores instead.
    HighScores.KeepFile = {};
    for (HighScoreKind kind : HighScoreFileOrder) ResetHighScores(kind);
    NameEntry = NameEntryState{};
    Title = TitleState{};
    Challenge = ChallengeState{};
    EventWorld = EventWorldState{};
    EventClip = EventClipState{};
    KakState = KakStateRecord{};
    TobState = TobStateRecord{};
    GfiState = GfiStateRecord{};
    OokState = OokStateRecord{};
    HngState = HngStateRecord{};
    Saver = SaverState{};
}

}  // namespace pek
