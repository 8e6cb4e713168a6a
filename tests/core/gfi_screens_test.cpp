// The fire escape's screens: the demonstration's bounce and its end, and the
// mat as it is drawn. What every event's screens do alike is in
// event_table_test.cpp.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gfi_fixture.h"
#include "render/backbuffer.h"
#include "render/pen.h"

namespace pek {
namespace {

class GfiScreens : public GfiFixture {};

// The script's press at the mat's deepest bounces high, and the demonstration
// ends with the ambulance; its captions, phases and standstills are the event
// table's.
TEST_F(GfiScreens, InstructionsBounceHighAndEndWithTheAmbulance) {
    GfiEvent.StartInstructions();
    struct Seen {
        i32 Phase, FallSpeed;
    };
    std::vector<Seen> log;  // after the tick of each counter, from 0
    while (CurrentScene() == SceneGfiInstructions) {
        Tick();
        log.push_back({GfiState.Phase, GfiState.FallSpeed});
    }
    ASSERT_EQ(log.size(), 521u);
    EXPECT_LT(log[281].FallSpeed, -16) << "the scripted press bounces high";
    EXPECT_GE(log[519].Phase, GfiAmbulancePhase) << "the demonstration ends with the ambulance";
}

// Whether anything is drawn in column x between rows y0 and y1.
bool DrawnInColumn(int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        if (BackBuffer.Bits[static_cast<std::size_t>(y * 640 + x)] != 0) return true;
    return false;
}

// At zoom 1.0 world and screen agree: the mat lies at 4312 - Drop = 392 when
// flat; sagging by 40 its ends rise to 352 while its middle stays at 394.
TEST_F(GfiScreens, MatSagsUnderTheHeroWhileItsEndsRise) {
    CreateBackBuffer(640, 480);
    GfiEvent.StartPlay();
    struct Case {
        i32 Phase, MatSag;
        bool AtFlat, AtSag;  // drawn at x 294 near y 392, near y 373
    };
    for (const Case c : {Case{GfiAirPhase, 0, true, false}, Case{GfiMatPhase, 40, false, true}}) {
        SCOPED_TRACE(c.Phase);
        GfiState.Phase = c.Phase;
        GfiState.MatSag = c.MatSag;
        GfiState.Drop = GfiMatDrop;
        GfiState.Zoom = 256;
        GfiState.LinkIndex = GfiEdgeLink;
        GfiState.LinkOffset = 2000;  // the wall far off to the left
        std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{0});
        GfiEvent.Draw();
        EXPECT_EQ(DrawnInColumn(294, 388, 396), c.AtFlat);
        EXPECT_EQ(DrawnInColumn(294, 368, 378), c.AtSag);
        EXPECT_EQ(Pen.PenColour, 255);
    }
}

}  // namespace
}  // namespace pek
