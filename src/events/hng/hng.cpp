// The export of event hng, the person throw: its names, scenes, course, routines,
// record, result, table and clip in the one record the program knows it by.
#include "events/hng/hng.h"

#include "events/hng/hng_local.h"
#include "lang/language.h"

namespace pek {

namespace {

// One row per field of HngStateRecord, each read straight from HngState, plus two rows for the
// series: its current attempt and, through AttemptScores, the score of each attempt so far. A
// field added to the record reaches the trace only through a new row here.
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

// Longer throws rank first. An empty slot holds -99999 rather than 0, below the -544 at which
// Distance starts, behind the cliff edge. The table is kept in millimetres, while the series
// records units of 13 mm each.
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

// Unlike the fire escape's export, this one hands the kit the attempt series and the robot's hold
// counter, so both live in HngState yet are in reach of the kit. ClearRecord empties the whole
// record, series included, whereas ResetHngState keeps the attempt, its scores and a falling
// hero's place. Points takes millimetres, not the world units the fire escape's takes.
constinit const EventExport HngEvent = KitEvent<HngEvent>({
    .Code = "Hng",
    .MenuText = PEK_TEXT("MainMenu", "ひとなげ"),
    .MenuName = "K8",
    .Title = HngName,
    .ShortName = HngName,
    .PlayId = SceneHngPlay,
    .AttractId = SceneHngAttract,
    .BuildCourse = BuildCliff,
    .Reset = ResetHngState,
    .Series = &HngState.Series,
    .RobotCounter = &HngState.RobotHold,
    .Update = HngUpdate,
    .DrawWorld = DrawHngWorld,
    .Zoom = &HngState.Zoom,
    .TitleCardX = 200,
    .TitleCardDraw = HngTitleCardDraw,
    // The demonstration leaves the attempt of the series as it was.
    .Instructions = {.LastTick = 360, .FirstCounter = 1, .KeepAttempt = true},
    .Phase = &HngState.Phase,
    .Mode = &HngState.Mode,
    .ClearRecord = [] { HngState = {}; },
    .Trace = HngTraceFields,
    .Points = HngPoints,
    .PointsRightX = 540,
    .ScoreTable = &HngScoreTable,
    .PreRoll = {.Base = 61, .Range = 120},
    .RestartClipAttempt = HngRestartClipAttempt,
});

}  // namespace pek
