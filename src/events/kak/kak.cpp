// The export of event kak, the street race: its names, scenes, course, routines,
// record, result, table and clip in the one record the program knows it by.
#include "events/kak/kak.h"

#include "events/kak/kak_local.h"
#include "lang/language.h"

namespace pek {

namespace {

constexpr TraceField KakTraceFields[] = {
    TraceNumber("Phase", KakState.Phase),
    TraceNumber("Mode", KakState.Mode),
    TraceNumber("LinkIndex", KakState.LinkIndex),
    TraceNumber("LinkOffset", KakState.LinkOffset),
    TraceNumber("Height", KakState.Height),
    TraceNumber("JumpSpeed", KakState.JumpSpeed),
    TraceNumber("Speed", KakState.Speed),
    TraceNumber("ShownSpeed", KakState.ShownSpeed),
    TraceNumber("StepDistance", KakState.StepDistance),
    TraceNumber("StepCount", KakState.StepCount),
    TraceNumber("Pose", KakState.Pose),
    TraceNumber("Lean", KakState.Lean),
    TraceNumber("Zoom", KakState.Zoom),
    TraceNumber("TimeMs", KakState.TimeMs),
};

}  // namespace

constinit const ScoreTableInfo KakScoreTable{
    .Id = 0,
    .FileName = "kak.hsc",
    .FileOrder = 0,
    .LowerIsBetter = true,
    .DefaultScore = 99999,
    .Unit = ScoreUnit::Time,
    .Title = PEK_TEXT("HighScores", "かけぬけろどうげんざか"),
    .MenuText = PEK_TEXT("MainMenu", "かけぬけろ"),
    .MenuName = "K3",
};

constinit const EventExport KakEvent = KitEvent<KakEvent>({
    .Code = "Kak",
    .MenuText = PEK_TEXT("MainMenu", "かけぬけろ"),
    .MenuName = "K1",
    .Title = KakName,
    .ShortName = Sj<"ｶｹﾇｹﾛ">,
    .PlayId = SceneKakPlay,
    .AttractId = SceneKakAttract,
    .BuildCourse = BuildStreet,
    .Reset = ResetKakState,
    .Update = KakUpdate,
    .DrawWorld = DrawKakWorld,
    .Zoom = &KakState.Zoom,
    .TitleCardX = 50,
    .TitleCardDraw = KakTitleCardDraw,
    // The demonstration runs on the title card's texts, on a street of its own.
    .Instructions = {.LastTick = 520, .FirstCounter = 1, .KeepTexts = true, .BuildCourse = BuildDemonstrationStreet},
    .Phase = &KakState.Phase,
    .Mode = &KakState.Mode,
    .ClearRecord = [] { KakState = {}; },
    .Trace = KakTraceFields,
    .Points = KakPoints,
    .PointsRightX = 540,
    .ScoreTable = &KakScoreTable,
    .PreRoll = {.Base = 1, .Range = 256},
});

}  // namespace pek
