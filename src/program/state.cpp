// The one reset of every program-wide state record listed in state.h.
#include "program/state.h"

#include "base/random.h"
#include "lang/language.h"
#include "platform/host.h"
#include "events/event.h"
#include "loop/challenge.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "program/game_start.h"
#include "program/settings.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "replay/replay.h"
#include "saver/saver.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"
#include "sound/sound.h"
#include "text/glyphs.h"
#include "text/latin.h"
#include "text/renditions.h"
#include "text/texts.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

// Each record is set to its default-constructed value, so apart from the hooks the order of these
// lines does not matter. Nothing here calls the host or touches a file.
void ResetAllState() {
    // The replay's hooks are taken out before the records they read go.
    RemoveReplayHooks();
    // TickProbe is a bare pointer rather than part of a record, so it is cleared on its own.
    TickProbe = nullptr;
    Platform = PlatformState{};
    Language = LanguageState{};
    Random = RandomState{};
    AngleTables = AngleTablesState{};
    BackBuffer = BackBufferState{};
    Pen = PenState{};
    Chain = ChainState{};
    ShapeTable = ShapeTableState{};
    GlyphTable = GlyphTableState{};
    LatinTable = LatinTableState{};
    TextQueues = TextQueueState{};
    Input = InputState{};
    Scenes = SceneState{};
    Challenge = ChallengeState{};
    HighScores = HighScoreState{};
    NameEntry = NameEntryState{};
    EventWorld = EventWorldState{};
    EventClip = EventClipState{};
    // Each event keeps its own record, cleared through its export. All of GameEvents is cleared,
    // whatever scene table was in use.
    for (const EventExport* event : GameEvents) event->ClearRecord();
    Title = TitleState{};
    FinalResult = FinalResultState{};
    Saver = SaverState{};
    Settings = WindowSettings{};
    SettingsFile = SettingsFileState{};
    Replays = ReplayState{};
    // This leaves Started false and ReadOnly true until a start sets the session again.
    Session = SessionState{};
    Sound = SoundState{};
}

}  // namespace pek
