// The challenge run's points and its final result (scene 16).
#include "title/challenge.h"

#include "events/event.h"
#include "render/pen.h"
#include "scores/hiscore_dialog.h"
#include "shell/input.h"
#include "shell/scenes.h"
#include "text/texts.h"
#include "title/title.h"

namespace pek {

ChallengeState Challenge;

const std::array<std::string_view, 5> ChallengeEventNames = {
    Sj<"ｶｹﾇｹﾛ">, Sj<"ﾄﾋﾞﾊﾞｺ">, Sj<"ｵｵｵｶ">, Sj<"ﾋﾄﾅｹﾞ">, Sj<"ﾌｱｲﾔｰ">,
};

namespace {

constexpr i32 FirstRowTick = 16;
constexpr i32 TicksPerRow = 16;
constexpr i32 TotalTick = 112;
constexpr i32 LastTick = 350;
constexpr i32 SumLineTick = 96;

// The rows shown at tick t: one more every 16 ticks from 16, five at most.
void PostRows(i32 t) {
    if (t < FirstRowTick) return;
    const i32 rows = std::min<i32>((t - FirstRowTick) / TicksPerRow + 1, 5);
    for (i32 i = 0; i < rows; ++i) {
        const i32 y = 64 + 64 * i;
        PostBanner(ChallengeEventNames[static_cast<std::size_t>(i)], 0, y, 42, 1);
        PostNumberBanner(Challenge.Points[static_cast<std::size_t>(i)], 540, y - 8, 50, 1);
        PostBanner("ﾃﾝ"_sj, 540, y, 42, 1);
    }
}

// The total stays until the texts are cleared; it may open the name entry,
// whose nested ticks run this scene on meanwhile.
void PostTotal() {
    i32 total = 0;
    for (const i32 points : Challenge.Points) total = WrapAdd(total, points);
    PostNumberBanner(total, 540, 372, 50, 9999);
    PostBanner("ﾃﾝ"_sj, 540, 380, 42, 9999);
    EnterHighScore(HighScoreKind::Ttl, total);
}

}  // namespace

void StartChallenge() { KS1Click(); }

void StartFinalResult() {
    ClearTexts();
    Challenge.FinalResultTick = 0;
    SetScene(SceneFinalResult);
}

void FinalResultUpdate() {
    Challenge.FinalResultTick = WrapAdd(Challenge.FinalResultTick, 1);
    const i32 t = Challenge.FinalResultTick;
    PostBanner("ｻｲｼｭｳｹｯｶ"_sj, 100, 0, 40, 1);
    PostRows(t);
    if (t == TotalTick) PostTotal();
    // Read afresh: the name entry's ticks have advanced it.
    const bool pressed = ReadInput().Button == ActionPressed;
    if (ResultEnds(Challenge.FinalResultTick, TotalTick, LastTick, pressed)) EnterTitle();
}

void FinalResultDraw() {
    const i32 t = Challenge.FinalResultTick;
    if (t < SumLineTick || t > LastTick) return;
    MoveToScreen(8, 365);
    LineToScreen(632, 365);
}

}  // namespace pek
