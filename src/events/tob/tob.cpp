// The export of event tob, the vaulting box: its names, scenes, course, routines,
// record, result, table and clip in the one record the program knows it by.
#include "events/tob/tob.h"

#include "events/tob/tob_local.h"
#include "lang/language.h"

namespace pek {

namespace {

// TierHeight is traced with a pointer to TopTier alongside it. AttemptScores comes from the
// attempt series, and WasAbove is traced as a flag.
constexpr TraceField TobTraceFields[] = {
    TraceNumber("Phase", TobState.Phase),
    TraceNumber("Mode", TobState.Mode),
    TraceNumber("LinkIndex", TobState.LinkIndex),
    TraceNumber("LinkOffset", TobState.LinkOffset),
    TraceNumber("Height", TobState.Height),
    TraceNumber("Speed", TobState.Speed),
    TraceNumber("ShownSpeed", TobState.ShownSpeed),
    TraceNumber("StepDistance", TobState.StepDistance),
    TraceNumber("StepCount", TobState.StepCount),
    TraceNumber("Pose", TobState.Pose),
    TraceNumber("JumpSpeed", TobState.JumpSpeed),
    TraceNumber("DriftSpeed", TobState.DriftSpeed),
    TraceNumber("Zoom", TobState.Zoom),
    TraceNumber("TopTier", TobState.TopTier),
    TraceFlag("WasAbove", TobState.WasAbove),
    TraceNumbers("TierHeight", TobState.TierHeight, &TobState.TopTier),
    TraceNumber("Score", TobState.Score),
    TraceNumber("Attempt", TobState.Series.Attempt),
    TraceNumbers("AttemptScores", AttemptScores(TobState.Series)),
};

}  // namespace

// More tiers rank higher, and an empty slot starts at 0. TobPoints gives 300000 / (87 - best),
// capped at 20000. For example, 27 tiers score 5000 points, 72 tiers score 20000, and 0 or fewer
// score nothing.
constinit const ScoreTableInfo TobScoreTable{
    .Id = 1,
    .FileName = "tob.hsc",
    .FileOrder = 2,
    .LowerIsBetter = false,
    .DefaultScore = 0,
    .Unit = ScoreUnit::Tiers,
    .Title = PEK_TEXT("HighScores", "すーぱーとびばこ"),
    .MenuText = PEK_TEXT("MainMenu", "とびばこ"),
    .MenuName = "K4",
};

// A single BuildRunway serves both attract and play, so the course has no play-only variant.
// ResetTobState carries JumpSpeed, DriftSpeed and Series over into each new attempt. ClearRecord
// wipes all of them, Series included. After a clip's pre-roll, TobRestartClipAttempt sets Attempt
// back to 1 and Score to 0.
constinit const EventExport TobEvent = KitEvent<TobEvent>({
    .Code = "Tob",
    .MenuText = PEK_TEXT("MainMenu", "とびばこ"),
    .MenuName = "K2",
    .Title = TobName,
    .ShortName = Sj<"ﾄﾋﾞﾊﾞｺ">,
    .PlayId = SceneTobPlay,
    .AttractId = SceneTobAttract,
    .BuildCourse = BuildRunway,
    .Reset = ResetTobState,
    .Series = &TobState.Series,
    .Update = TobUpdate,
    .DrawWorld = DrawTobWorld,
    .Zoom = &TobState.Zoom,
    .TitleCardX = 100,
    .TitleCardDraw = TobTitleCardDraw,
    .Instructions = {.LastTick = 460},
    .Phase = &TobState.Phase,
    .Mode = &TobState.Mode,
    .ClearRecord = [] { TobState = {}; },
    .Trace = TobTraceFields,
    .Points = TobPoints,
    .PointsRightX = 520,
    .ScoreTable = &TobScoreTable,
    .PreRoll = {.Base = 81, .Range = 100},
    .ClipKeepsMode = false,
    .RestartClipAttempt = TobRestartClipAttempt,
});

}  // namespace pek
