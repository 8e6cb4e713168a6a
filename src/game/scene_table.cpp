// The game's scene table: which routine runs for which scene id, the start
// routines of the menu commands and the attract cycle. Each event fills in its
// own entry below (include its header, replace the nulls with its routines).
#include <string>
#include <vector>

#include "events/gfi/gfi.h"
#include "events/hng/hng.h"
#include "events/kak/kak.h"
#include "events/ook/ook.h"
#include "events/tob/tob.h"
#include "shell/scenes.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

// constinit makes this table constant-initialised, so it is complete before any dynamic
// initialiser runs, including code elsewhere that reads it during start-up. The order of the
// Events entries is also the order of their start routines in StartRoutines. Each Phase points
// into that event's own state record rather than holding a copy.
constinit const SceneTable GameScenes{
    .TitleUpdate = TitleUpdate,
    .FinalResultUpdate = FinalResultUpdate,
    .FinalResultDraw = FinalResultDraw,
    .StartFinalResult = StartFinalResult,
    .Events = {
        {
            .Code = "Kak", .PlayId = SceneKakPlay, .AttractId = SceneKakAttract,
            .StartPlay = KakStartPlay, .StartAttract = KakStartAttract,
            .StartTitleCard = KakStartTitleCard, .StartInstructions = KakStartInstructions,
            .Update = KakUpdate, .Draw = KakDraw,
            .TitleCardUpdate = KakTitleCardUpdate, .TitleCardDraw = KakTitleCardDraw,
            .InstructionsUpdate = KakInstructionsUpdate, .InstructionsDraw = KakInstructionsDraw,
            .Phase = &KakState.Phase,
            .Trace = KakTrace,
        },
        {
            .Code = "Tob", .PlayId = SceneTobPlay, .AttractId = SceneTobAttract,
            .StartPlay = TobStartPlay, .StartAttract = TobStartAttract,
            .StartTitleCard = TobStartTitleCard, .StartInstructions = TobStartInstructions,
            .Update = TobUpdate, .Draw = TobDraw,
            .TitleCardUpdate = TobTitleCardUpdate, .TitleCardDraw = TobTitleCardDraw,
            .InstructionsUpdate = TobInstructionsUpdate, .InstructionsDraw = TobInstructionsDraw,
            .Phase = &TobState.Phase,
            .Trace = TobTrace,
        },
        {
            .Code = "Ook", .PlayId = SceneOokPlay, .AttractId = SceneOokAttract,
            .StartPlay = OokStartPlay, .StartAttract = OokStartAttract,
            .StartTitleCard = OokStartTitleCard, .StartInstructions = OokStartInstructions,
            .Update = OokUpdate, .Draw = OokDraw,
            .TitleCardUpdate = OokTitleCardUpdate, .TitleCardDraw = OokTitleCardDraw,
            .InstructionsUpdate = OokInstructionsUpdate, .InstructionsDraw = OokInstructionsDraw,
            .Phase = &OokState.Phase,
            .Trace = OokTrace,
        },
        {
            .Code = "Hng", .PlayId = SceneHngPlay, .AttractId = SceneHngAttract,
            .StartPlay = HngStartPlay, .StartAttract = HngStartAttract,
            .StartTitleCard = HngStartTitleCard, .StartInstructions = HngStartInstructions,
            .Update = HngUpdate, .Draw = HngDraw,
            .TitleCardUpdate = HngTitleCardUpdate, .TitleCardDraw = HngTitleCardDraw,
            .InstructionsUpdate = HngInstructionsUpdate, .InstructionsDraw = HngInstructionsDraw,
            .Phase = &HngState.Phase,
            .Trace = HngTrace,
        },
        {
            .Code = "Gfi", .PlayId = SceneGfiPlay, .AttractId = SceneGfiAttract,
            .StartPlay = GfiStartPlay, .StartAttract = GfiStartAttract,
            .StartTitleCard = GfiStartTitleCard, .StartInstructions = GfiStartInstructions,
            .Update = GfiUpdate, .Draw = GfiDraw,
            .TitleCardUpdate = GfiTitleCardUpdate, .TitleCardDraw = GfiTitleCardDraw,
            .InstructionsUpdate = GfiInstructionsUpdate, .InstructionsDraw = GfiInstructionsDraw,
            .Phase = &GfiState.Phase,
            .Trace = GfiTrace,
        },
    },
};

// The list lives in a function-local static, so it is built on the first call only, and the
// returned pointer and its Name strings stay valid until the program ends.
const NamedStart* StartRoutines(int* count) {
    // Built once from GameScenes; only routines that exist are listed.
    struct List {
        std::vector<std::string> Names;
        // Each Name here points into the matching string in Names, which owns the text.
        std::vector<NamedStart> Entries;
    };
    static const List list = [] {
        List l;
        l.Names.reserve(2 + 4 * EventCount);
        // Skipping a null routine drops the name with it, so Names and Entries always stay the
        // same length and index-aligned.
        auto add = [&l](std::string name, SceneRoutine start) {
            if (!start) return;
            l.Names.push_back(std::move(name));
            // Name stays null for now and is filled in only once both vectors are complete.
            l.Entries.push_back({nullptr, start});
        };
        add("EnterTitle", EnterTitle);
        add("StartChallenge", StartChallenge);
        // Each event adds up to four names built from its code, for example "Tob" gives
        // TobStartPlay, TobStartAttract, TobStartTitleCard and TobStartInstructions, in that
        // order.
        for (const EventRoutines& e : GameScenes.Events) {
            const std::string code = e.Code;
            add(code + "StartPlay", e.StartPlay);
            add(code + "StartAttract", e.StartAttract);
            add(code + "StartTitleCard", e.StartTitleCard);
            add(code + "StartInstructions", e.StartInstructions);
        }
        add("StartFinalResult", GameScenes.StartFinalResult);
        // Names gets its pointers only after every push, because a push_back that reallocates
        // Names can move the strings' buffers and leave earlier c_str pointers dangling.
        for (std::size_t i = 0; i < l.Entries.size(); ++i) l.Entries[i].Name = l.Names[i].c_str();
        return l;
    }();
    // count is optional: a null pointer just skips reporting the size.
    if (count) *count = static_cast<int>(list.Entries.size());
    return list.Entries.data();
}

}  // namespace pek
