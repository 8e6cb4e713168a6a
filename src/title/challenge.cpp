// The challenge run's final result (scene 16).
#include "title/challenge.h"

#include <algorithm>

#include "events/event.h"
#include "lang/language.h"
#include "render/pen.h"
#include "scores/hiscore_dialog.h"
#include "text/texts.h"

namespace pek {

FinalResultState FinalResult;

constinit const ScoreTableInfo TtlScoreTable{
    .Id = 5,
    .FileName = "ttl.hsc",
    .FileOrder = 5,
    .LowerIsBetter = false,
    .DefaultScore = 0,
    .Unit = ScoreUnit::Points,
    .Title = PEK_TEXT("HighScores", "べすとおぶぺけた"),
    .MenuText = PEK_TEXT("MainMenu", "ぺけたくん"),
    .MenuName = "K12",
};

namespace {

constexpr i32 FirstRowTick = 16;
constexpr i32 TicksPerRow = 16;
constexpr i32 TotalTick = 112;
constexpr i32 LastTick = 350;
constexpr i32 SumLineTick = 96;

// The rows shown at tick t: one more every 16 ticks from 16, one per event.
void PostRows(i32 t) {
    if (t < FirstRowTick) return;
    const auto& events = ActiveSceneTable().Events;
    const i32 count = std::min<i32>(static_cast<i32>(events.size()), MaxEvents);
    const i32 rows = std::min<i32>((t - FirstRowTick) / TicksPerRow + 1, count);
    for (i32 i = 0; i < rows; ++i) {
        const i32 y = 64 + 64 * i;
        PostBanner(events[static_cast<std::size_t>(i)]->ShortName, 0, y, 42, 1);
        PostNumberBanner(Challenge.Points[static_cast<std::size_t>(i)], 540, y - 8, 50, 1);
        PostBanner("ﾃﾝ"_sj, 540, y, 42, 1);
    }
}

// The total stays until the texts are cleared; it may open the name entry,
// whose nested ticks run this scene on meanwhile.
void PostTotal() {
    i32 total = 0;
    const std::size_t events = std::min<std::size_t>(ActiveSceneTable().Events.size(), MaxEvents);
    for (std::size_t i = 0; i < events; ++i) total = WrapAdd(total, Challenge.Points[i]);
    PostNumberBanner(total, 540, 372, 50, 9999);
    PostBanner("ﾃﾝ"_sj, 540, 380, 42, 9999);
    EnterHighScore(TtlScoreTable, total);
}

}  // namespace

void StartFinalResult() {
    ClearTexts();
    FinalResult.Tick = 0;
    SetScene(SceneFinalResult);
}

void FinalResultUpdate() {
    FinalResult.Tick = WrapAdd(FinalResult.Tick, 1);
    const i32 t = FinalResult.Tick;
    PostBanner("ｻｲｼｭｳｹｯｶ"_sj, 100, 0, 40, 1);
    PostRows(t);
    if (t == TotalTick) PostTotal();
    // Read afresh: the name entry's ticks have advanced it.
    const bool pressed = ReadInput().Button == ActionPressed;
    if (ResultEnds(FinalResult.Tick, TotalTick, LastTick, pressed)) ReturnToTitle();
}

void FinalResultDraw() {
    const i32 t = FinalResult.Tick;
    if (t < SumLineTick || t > LastTick) return;
    MoveToScreen(8, 365);
    LineToScreen(632, 365);
}

}  // namespace pek
