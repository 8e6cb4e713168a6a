// The challenge run's points and hand-over, from the scene table in use.
#include "loop/challenge.h"

#include "loop/scenes.h"
#include "text/sjis.h"
#include "text/texts.h"

namespace pek {

ChallengeState Challenge;

void AwardChallengePoints(const EventExport& event, i32 points) {
    if (!Scenes.ChallengeMode) return;
    const int index = EventIndexOf(event);
    // An event missing from the table gets index -1, so it stores nothing, but its banners are
    // still posted.
    if (index >= 0 && index < MaxEvents) Challenge.Points[static_cast<std::size_t>(index)] = points;
    PostBanner(event.ShortName, 0, 428, 42, 250);
    PostNumberBanner(points, event.PointsRightX, 420, 50, 250);
    PostBanner("ﾃﾝ"_sj, event.PointsRightX, 428, 42, 250);
}

SceneRoutine ChallengeSuccessor(const EventExport& event) {
    const SceneTable& table = ActiveSceneTable();
    const int index = EventIndexOf(event);
    if (index < 0) return nullptr;
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    // With five events, index 0 leads to Events[1]'s title card, while index 4 gives next 5, which
    // is not below 5, so the run moves to the final result.
    if (next < table.Events.size()) return table.Events[next]->StartTitleCard;
    return table.StartFinalResult;
}

void LeaveEvent(const EventExport& event) {
    // Outside the challenge run, or when the successor is null, the event returns to the title.
    const SceneRoutine next = Scenes.ChallengeMode ? ChallengeSuccessor(event) : nullptr;
    if (next)
        next();
    else
        ReturnToTitle();
}

}  // namespace pek
