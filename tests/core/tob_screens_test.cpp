// The vaulting box's screens: a world drawing that leaves the event's state
// alone. What every event's screens do alike (title card, instructions and
// the first frame) is in event_table_test.cpp.
#include <tuple>

#include "tob_fixture.h"

namespace pek {
namespace {

class TobScreens : public TobFixture {};

// Every phase's drawing (arrow, springboard, stack, lid, crash) leaves the
// state as it was.
TEST_F(TobScreens, DrawingChangesNoState) {
    for (i32 phase : {1, 48, 49, 52, 55, 56, 57, 58, 200, 512}) {
        SCOPED_TRACE(phase);
        TobEvent.StartPlay();
        TobState.Phase = phase;
        TobState.Speed = phase == 58 ? 1024 : 30;
        TobState.DriftSpeed = 4;
        TobState.TopTier = phase >= 55 ? 6 : -1;
        TobState.Zoom = 200;
        EventWorld.FadeLevel = 100;
        auto fields = [] {
            const TobStateRecord& t = TobState;
            return std::tuple(t.Phase, t.Mode, t.LinkIndex, t.LinkOffset, t.Height, t.Speed, t.DriftSpeed, t.Zoom,
                              t.Pose, t.TopTier, t.TierHeight, t.StepCount, Chain.BaseAngle);
        };
        const auto before = fields();
        PaintFrame();
        EXPECT_TRUE(before == fields());
        EXPECT_EQ(EventWorld.FadeLevel, 100);
    }
}

}  // namespace
}  // namespace pek
