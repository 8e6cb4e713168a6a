// The export of event hng, the person throw: its names, scenes, routines, record,
// result, table and clip in the one record the program knows it by.
#include "events/hng/hng.h"

#include "events/hng/hng_local.h"
#include "lang/language.h"

namespace pek {

namespace {

constexpr TraceField HngTraceFields[] = {
    TraceNumber("Phase", HngState.Phase),
    TraceNumber("Mode", HngState.Mode),
    TraceNumber("LinkIndex", HngState.LinkIndex),
    TraceNumber("LinkOffset", HngState.LinkOffset),
    TraceNumber("Drop", HngState.Drop),
    TraceNumber("SwingAngle", HngState.SwingAngle),
    TraceNumber("SwingSpeed", HngState.SwingSpeed),
    TraceNumber("ShownSpeed", HngState.ShownSpeed),
    TraceNumber("LaunchAngle", HngState.LaunchAngle),
    TraceNumber("PersonVX", HngState.PersonVX),
    TraceNumber("PersonVY", HngState.PersonVY),
    TraceNumber("PoseCounter", HngState.PoseCounter),
    TraceNumber("Distance", HngState.Distance),
    TraceNumber("HeroFallX", HngState.HeroFallX),
    TraceNumber("HeroFallY", HngState.HeroFallY),
    TraceNumber("HeroFallVX", HngState.HeroFallVX),
    TraceNumber("HeroFallVY", HngState.HeroFallVY),
    TraceNumber("RobotHold", HngState.RobotHold),
    TraceNumber("Zoom", HngState.Zoom),
    TraceNumber("Attempt", HngState.Series.Attempt),
    TraceNumbers("AttemptScores", AttemptScores(HngState.Series)),
};

}  // namespace

constinit const ScoreTableInfo HngScoreTable{
    .Id = 3,
    .FileName = "hng.hsc",
    .FileOrder = 1,
    .LowerIsBetter = false,
    .DefaultScore = -99999,
    .Unit = ScoreUnit::Millimetres,
    .Title = PEK_TEXT("HighScores", "ひとなげ"),
    .MenuText = PEK_TEXT("MainMenu", "ひとなげ"),
    .MenuName = "K9",
};

constinit const EventExport HngEvent{
    .Code = "Hng",
    .MenuText = PEK_TEXT("MainMenu", "ひとなげ"),
    .MenuName = "K8",
    .Title = HngName,
    .ShortName = HngName,
    .PlayId = SceneHngPlay,
    .AttractId = SceneHngAttract,
    .StartPlay = HngStartPlay,
    .StartAttract = HngStartAttract,
    .StartTitleCard = HngStartTitleCard,
    .StartInstructions = HngStartInstructions,
    .Update = HngUpdate,
    .Draw = HngDraw,
    .TitleCardUpdate = HngTitleCardUpdate,
    .TitleCardDraw = HngTitleCardDraw,
    .InstructionsUpdate = HngInstructionsUpdate,
    .InstructionsDraw = HngInstructionsDraw,
    .Phase = &HngState.Phase,
    .Mode = &HngState.Mode,
    .ClearRecord = [] { HngState = {}; },
    .Trace = HngTraceFields,
    .Points = HngPoints,
    .PointsRightX = 540,
    .ScoreTable = &HngScoreTable,
    .BeginClip = HngBeginClip,
    .PreRoll = {.Base = 61, .Range = 120},
    .RestartClipAttempt = HngRestartClipAttempt,
};

}  // namespace pek
