// The export of event ook, the tug of war: its names, scenes, course, routines,
// record, result, table and clip in the one record the program knows it by.
#include "events/ook/ook.h"

#include "events/ook/ook_local.h"
#include "lang/language.h"

namespace pek {

namespace {

// Each entry pairs a name with one member of OokState, in the record's own order, and covers all
// eighteen members. The kit reaches the list through the export's Trace field.
constexpr TraceField OokTraceFields[] = {
    TraceNumber("Phase", OokState.Phase),
    TraceNumber("Mode", OokState.Mode),
    TraceNumber("LinkIndex", OokState.LinkIndex),
    TraceNumber("LinkOffset", OokState.LinkOffset),
    TraceNumber("GroundOffset", OokState.GroundOffset),
    TraceNumber("Pose", OokState.Pose),
    TraceNumber("StepCount", OokState.StepCount),
    TraceNumber("StepDistance", OokState.StepDistance),
    TraceNumber("Drive", OokState.Drive),
    TraceNumber("HeroBody", OokState.HeroBody),
    TraceNumber("HeroRope", OokState.HeroRope),
    TraceNumber("RivalRope", OokState.RivalRope),
    TraceNumber("RivalBody", OokState.RivalBody),
    TraceNumber("RivalDrive", OokState.RivalDrive),
    TraceNumber("PullTimer", OokState.PullTimer),
    TraceNumber("RivalPullTimer", OokState.RivalPullTimer),
    TraceNumber("ElapsedMs", OokState.ElapsedMs),
    TraceNumber("Zoom", OokState.Zoom),
};

}  // namespace

// Lower times rank higher, and an empty slot starts at 99999. The result offers ElapsedMs as the
// score, which rises by TickMs each contest tick. OokPoints gives 150000000 / ElapsedMs, capped at
// 20000. For example, 15000 ms scores 10000 points, and anything under 7500 ms scores the cap.
constinit const ScoreTableInfo OokScoreTable{
    .Id = 2,
    .FileName = "ook.hsc",
    .FileOrder = 3,
    .LowerIsBetter = true,
    .DefaultScore = 99999,
    .Unit = ScoreUnit::Time,
    .Title = PEK_TEXT("HighScores", "おおおかさばき"),
    .MenuText = PEK_TEXT("MainMenu", "おおおか"),
    .MenuName = "K7",
};

// ClearRecord restores every default, Mode included, while ResetOokState also sets Mode. The
// export has no Series, so each play is a single contest whose time feeds the table. The
// Instructions run to tick 460, which is past the script's last press at 400.
constinit const EventExport OokEvent = KitEvent<OokEvent>({
    .Code = "Ook",
    .MenuText = PEK_TEXT("MainMenu", "おおおか"),
    .MenuName = "K6",
    .Title = OokName,
    .ShortName = Sj<"ｵｵｵｶ">,
    .PlayId = SceneOokPlay,
    .AttractId = SceneOokAttract,
    // Only play's field has the finish mark.
    .BuildCourse = [] { BuildTugField(FinishMark::Without); },
    .BuildPlayCourse = [] { BuildTugField(FinishMark::With); },
    .Reset = ResetOokState,
    .Update = OokUpdate,
    .DrawWorld = DrawOokWorld,
    .Zoom = &OokState.Zoom,
    .TitleCardX = 128,
    .TitleCardDraw = OokTitleCardDraw,
    .Instructions = {.LastTick = 460},
    .Phase = &OokState.Phase,
    .Mode = &OokState.Mode,
    .ClearRecord = [] { OokState = {}; },
    .Trace = OokTraceFields,
    .Points = OokPoints,
    .PointsRightX = 520,
    .ScoreTable = &OokScoreTable,
    .PreRoll = {.Base = 1, .Range = 128},
});

}  // namespace pek
