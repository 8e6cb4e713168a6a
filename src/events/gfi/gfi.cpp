// The export of event gfi, the fire escape: its names, scenes, course, routines,
// record, result, table and clip in the one record the program knows it by.
#include "events/gfi/gfi.h"

#include "events/gfi/gfi_local.h"
#include "lang/language.h"

namespace pek {

namespace {

// One row per field of GfiStateRecord, each pairing a label with the live member of GfiState. The
// export hands this table to the kit as its trace, so a field added to the record appears in
// traces only once it has a row here.
constexpr TraceField GfiTraceFields[] = {
    TraceNumber("Phase", GfiState.Phase),
    TraceNumber("Mode", GfiState.Mode),
    TraceNumber("LinkIndex", GfiState.LinkIndex),
    TraceNumber("LinkOffset", GfiState.LinkOffset),
    TraceNumber("Drop", GfiState.Drop),
    TraceNumber("Speed", GfiState.Speed),
    TraceNumber("ShownSpeed", GfiState.ShownSpeed),
    TraceNumber("Lean", GfiState.Lean),
    TraceNumber("Pose", GfiState.Pose),
    TraceNumber("StepDistance", GfiState.StepDistance),
    TraceNumber("StepCount", GfiState.StepCount),
    TraceNumber("FallSpeed", GfiState.FallSpeed),
    TraceNumber("ImpactSpeed", GfiState.ImpactSpeed),
    TraceNumber("MatSag", GfiState.MatSag),
    TraceNumber("Distance", GfiState.Distance),
    TraceNumber("AmbulanceX", GfiState.AmbulanceX),
    TraceNumber("RescuerX", GfiState.RescuerX),
    TraceNumber("RescuerY", GfiState.RescuerY),
    TraceNumber("Zoom", GfiState.Zoom),
};

}  // namespace

// Longer flights rank first, and an empty slot holds 0. The unit is millimetres because GfiResult
// offers 13 times Distance as the score, so a flight of 1000 world units is entered as 13000 mm.
constinit const ScoreTableInfo GfiScoreTable{
    .Id = 4,
    .FileName = "gfi.hsc",
    .FileOrder = 4,
    .LowerIsBetter = false,
    .DefaultScore = 0,
    .Unit = ScoreUnit::Millimetres,
    .Title = PEK_TEXT("HighScores", "ぎゃくふぁいやー"),
    .MenuText = PEK_TEXT("MainMenu", "ふぁいやー"),
    .MenuName = "K11",
};

// Binds the rules and screens into the kit: Update runs the tick, and the Zoom, Phase and Mode
// pointers let the kit read and set GfiState directly. ClearRecord wipes the whole record,
// StepCount included, which ResetGfiState carries over. Points takes world units: 5000 units is
// 65000 mm, and 700000000 / (170000 - 65000) gives 6666 points.
constinit const EventExport GfiEvent = KitEvent<GfiEvent>({
    .Code = "Gfi",
    .MenuText = PEK_TEXT("MainMenu", "ふぁいやー"),
    .MenuName = "K10",
    .Title = GfiName,
    .ShortName = Sj<"ﾌｱｲﾔｰ">,
    .PlayId = SceneGfiPlay,
    .AttractId = SceneGfiAttract,
    .BuildCourse = BuildBuilding,
    .Reset = ResetGfiState,
    .Update = GfiUpdate,
    .DrawWorld = DrawGfiWorld,
    .Zoom = &GfiState.Zoom,
    .TitleCardX = 128,
    .TitleCardDraw = GfiTitleCardDraw,
    .Instructions = {.LastTick = 520},
    .Phase = &GfiState.Phase,
    .Mode = &GfiState.Mode,
    .ClearRecord = [] { GfiState = {}; },
    .Trace = GfiTraceFields,
    .Points = GfiPoints,
    .PointsRightX = 540,
    .ScoreTable = &GfiScoreTable,
    .PreRoll = {.Base = 41, .Range = 160},
    .RestartClipAttempt = GfiRestartClipAttempt,
});

}  // namespace pek
