// The frame clock and the input model driven through the headless host: how
// many ticks each idle call runs, what each tick reads from ReadInput, the
// Shift burst, capture and the Alt pause.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "headless/headless_host.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "text/sjis.h"
#include "text/texts.h"

namespace pek {
namespace {

// A scene id without routines: a tick only ages the texts.
constexpr i32 SceneWithoutRoutine = 17;
constexpr i32 MarkerLife = 100000;

class ShellInputTest : public ::testing::Test {
protected:
    HeadlessHost host;
    std::vector<InputSample> seen;  // what each tick read, in order

    void SetUp() override { Reset(); }
    void TearDown() override {
        TickProbe = nullptr;
        ReleaseMouse();
        ClearTexts();
        Scenes = SceneState{};
        UseHeadless(nullptr);
    }

    // A fresh start: also used between the cases of a table.
    void Reset() {
        UseHeadless(&host);
        InitInput(640, 480);
        host = HeadlessHost{};
        seen.clear();
        Scenes = SceneState{};
        SetScene(SceneWithoutRoutine);
        ClearTexts();
        host.Now = 5000;
        StartClock(host.Now);
        TickProbe = [this] { seen.push_back(ReadInput()); };
    }

    i32 Advance(std::uint32_t ms) {
        host.Now += ms;
        return RunDueTicks(host.Now);
    }
    // One idle call exactly one tick later.
    InputSample OneTick() {
        seen.clear();
        EXPECT_EQ(Advance(TickMs), 1);
        EXPECT_EQ(seen.size(), 1u);
        return seen.empty() ? InputSample{-1, -1} : seen.back();
    }

    // Plays a script of the window's input and returns what each tick read:
    // D/U mouse button down/up, S/s Space down/up, L R Z X the alternate keys
    // down (l r: Left, Right up), F the window lost the player, P F3, | one tick.
    std::vector<InputSample> Play(const char* script) {
        std::vector<InputSample> ticks;
        for (const char* p = script; *p; ++p) {
            switch (*p) {
                case 'D': MouseButtonDown(); break;
                case 'U': MouseButtonUp(); break;
                case 'S': KeyDown(KeySpace, 0); break;
                case 's': KeyUp(KeySpace, 0); break;
                case 'L': KeyDown(KeyLeft, 0); break;
                case 'R': KeyDown(KeyRight, 0); break;
                case 'Z': KeyDown(KeyZ, 0); break;
                case 'X': KeyDown(KeyX, 0); break;
                case 'l': KeyUp(KeyLeft, 0); break;
                case 'r': KeyUp(KeyRight, 0); break;
                case 'F': PauseWhenLeft(); break;
                case 'P': TogglePause(); break;
                case '|': ticks.push_back(OneTick()); break;
                default: ADD_FAILURE() << "no such step: " << *p;
            }
        }
        return ticks;
    }
    static std::vector<i32> Buttons(const std::vector<InputSample>& ticks) {
        std::vector<i32> buttons;
        for (const InputSample& t : ticks) buttons.push_back(t.Button);
        return buttons;
    }
    std::vector<i32> TravelsSeen() const {
        std::vector<i32> t;
        for (const InputSample& s : seen) t.push_back(s.Travel);
        return t;
    }
};

TEST_F(ShellInputTest, IdleCallsRunWholeTicksAndCarryTheRemainder) {
    struct Case {
        std::uint32_t advance;
        i32 ticks;
        i32 carried;  // ms carried over to the next call
    };
    const Case cases[] = {{32, 0, 32}, {33, 1, 0}, {65, 1, 32}, {66, 2, 0}, {100, 3, 1}, {1000, 30, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.advance);
        Reset();
        // A banner shows that every tick really went through UpdateScene.
        PostBanner("ﾃｽﾄ"_sj, 0, 0, 16, MarkerLife);
        const i32 slot = TextQueues.LastBanner;
        const int invalidatesBefore = host.InvalidateCalls;

        EXPECT_EQ(Advance(c.advance), c.ticks);
        EXPECT_EQ(static_cast<i32>(seen.size()), c.ticks);
        EXPECT_EQ(MarkerLife - TextQueues.Banners[slot].Life, c.ticks);
        EXPECT_EQ(host.InvalidateCalls - invalidatesBefore, c.ticks > 0 ? 1 : 0);

        // The carried milliseconds count towards the next tick.
        EXPECT_EQ(Advance(TickMs - c.carried - 1), 0);
        EXPECT_EQ(Advance(1), 1);
    }
}

TEST_F(ShellInputTest, NoSampleBeforeATickIsDue) {
    CaptureMouse();
    MouseMovedTo(100, 100);
    EXPECT_EQ(Advance(32), 0);
    EXPECT_EQ(host.CentreCalls, 0);
    EXPECT_EQ(Input.MouseX, 100);  // not consumed: the next sample still sees it
    EXPECT_EQ(host.InvalidateCalls, 0);
}

TEST_F(ShellInputTest, AfterAStallOnlyTheFirstTickSeesTheTravel) {
    CaptureMouse();
    MouseMovedTo(320 - 3, 240 - 4);
    EXPECT_EQ(Advance(1000), 30);
    std::vector<i32> expected(30, 0);
    expected[0] = 5;
    EXPECT_EQ(TravelsSeen(), expected);
    EXPECT_EQ(host.CentreCalls, 1);
    EXPECT_EQ(host.InvalidateCalls, 1);
    EXPECT_EQ(ReadInput().Travel, 0);
}

TEST_F(ShellInputTest, TickCountWrapIsHarmless) {
    const std::uint32_t starts[] = {0xFFFFFFF0u, 0x7FFFFFF0u};
    for (std::uint32_t start : starts) {
        SCOPED_TRACE(start);
        host.Now = start;
        StartClock(host.Now);
        seen.clear();
        EXPECT_EQ(Advance(40), 1);  // crosses the wrap point
        EXPECT_EQ(Advance(26), 1);  // 7 ms carried + 26
        EXPECT_EQ(static_cast<std::uint32_t>(Input.LastTick), start + 66u);
        EXPECT_EQ(seen.size(), 2u);
    }
}

// The modal name entry keeps calling the idle handler inside a tick. Every
// 33 ms must still be run exactly once: the nested call runs what is due at
// its time, and the interrupted call does not run those ticks again.
TEST_F(ShellInputTest, NestedIdleCallsRunEachTickOnce) {
    int ticks = 0;
    bool nested = false;
    i32 nestedTicks = -1;
    TickProbe = [&] {
        ++ticks;
        if (nested) return;
        nested = true;
        host.Now += 66;  // the dialog stays open for a while
        nestedTicks = RunDueTicks(host.Now);
    };
    const std::uint32_t start = host.Now;
    EXPECT_EQ(Advance(70), 1);  // 2 ticks were due; the nested call took the second
    EXPECT_EQ(nestedTicks, 3);  // 136 - 33 ms were due at its time
    EXPECT_EQ(ticks, 4);        // 136 ms: four ticks in all
    EXPECT_EQ(static_cast<std::uint32_t>(Input.LastTick), start + 4 * 33);
    EXPECT_EQ(Advance(28), 0);  // 4 ms were carried
    EXPECT_EQ(Advance(1), 1);
}

TEST_F(ShellInputTest, ActionButtonAsTheTicksSeeIt) {
    struct Case {
        const char* script;
        std::vector<i32> buttons;
    };
    const Case cases[] = {
        // A press released before the next tick (a touchpad's tap, a quick
        // click or tap of Space): pressed in that tick, released in the next.
        {"DU|", {ActionPressed}},
        {"DU||", {ActionPressed, ActionUp}},
        {"Ss||", {ActionPressed, ActionUp}},
        {"DU|D|", {ActionPressed, ActionPressed}},               // the next tap is a press again
        {"DUD||", {ActionPressed, ActionHeld}},                  // pressed again: held
        {"DUDU||", {ActionPressed, ActionUp}},
        {"D|UD|", {ActionPressed, ActionPressed}},               // released and pressed again between ticks
        {"D||UD|", {ActionPressed, ActionHeld, ActionPressed}},
        {"D|||U|", {ActionPressed, ActionHeld, ActionHeld, ActionUp}},
        {"D|D|", {ActionPressed, ActionHeld}},                    // a second button while held
        {"S|S|S||s|", {ActionPressed, ActionPressed, ActionPressed, ActionHeld, ActionUp}},  // auto-repeat
        {"D|S|", {ActionPressed, ActionPressed}},                 // Space while the mouse is held
        {"DS|s|", {ActionPressed, ActionUp}},                     // Space up with the mouse still held
        {"S|U|", {ActionPressed, ActionUp}},                      // any mouse-up releases
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Reset();
        EXPECT_EQ(Buttons(Play(c.script)), c.buttons);
    }
}

TEST_F(ShellInputTest, AButtonHeldWhenThePlayerLeftReadsUpUntilPressedAgain) {
    struct Case {
        const char* script;
        std::vector<i32> buttons;
    };
    const Case cases[] = {
        {"D||F|U|D|", {ActionPressed, ActionHeld, ActionUp, ActionUp, ActionPressed}},  // released elsewhere
        {"S||F|P|", {ActionPressed, ActionHeld, ActionUp, ActionUp}},  // Space held, released in another window
        {"D|P|P|", {ActionPressed, ActionUp, ActionUp}},              // every pause forgets it
        {"DF|", {ActionUp}},                                          // a press not yet seen is gone too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Reset();
        EXPECT_EQ(Buttons(Play(c.script)), c.buttons);
    }
}

TEST_F(ShellInputTest, AlternateKeysAddTravelForEachPressOfTheOtherSide) {
    // The travel each tick reads, in presses (auto-repeat is more presses of
    // the same key).
    struct Case {
        const char* script;
        std::vector<i32> presses;
    };
    const Case cases[] = {
        {"L|R|L|R|", {0, 1, 1, 1}},         // the first press only picks a side
        {"LR|", {1}},                       // both between two ticks
        {"LRLR|", {3}},
        {"LLLL|L|", {0, 0}},                // holding Left: auto-repeat adds nothing
        {"L|Ll|Ll|R|", {0, 0, 0, 1}},       // the same key twice adds nothing
        {"ZX|ZX|", {1, 2}},                 // Z and X are a pair too
        {"LX|ZR|", {1, 2}},                 // Left and Z, Right and X are one side each
        {"LZ|", {0}},
        {"||R|L|", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Reset();
        CaptureMouse();
        std::vector<i32> presses;
        for (const InputSample& in : Play(c.script)) {
            EXPECT_EQ(in.KeyTravel, in.Travel) << "the mouse stands still";
            EXPECT_EQ(in.Travel % AlternateKeyTravel, 0);
            presses.push_back(in.Travel / AlternateKeyTravel);
        }
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(Input.ActionButton, ActionUp) << "the alternate keys are no action";
    }
}

TEST_F(ShellInputTest, KeysAddToTheMouseAndAreDroppedWhileNothingReadsThem) {
    CaptureMouse();
    KeyDown(KeyRight, 0);  // picks a side
    KeyDown(KeyLeft, 0);
    MouseMovedTo(320 + 300, 240);
    InputSample in = OneTick();
    EXPECT_EQ(in.Travel, 300 + AlternateKeyTravel);
    EXPECT_EQ(in.KeyTravel, AlternateKeyTravel);
    EXPECT_EQ(OneTick().Travel, 0) << "one press, one tick's travel";

    ReleaseMouse();
    KeyDown(KeyRight, 0);
    EXPECT_EQ(OneTick().Travel, 0);
    CaptureMouse();
    EXPECT_EQ(OneTick().Travel, 0) << "presses made while free were not kept";
    KeyDown(KeyLeft, 0);
    EXPECT_EQ(OneTick().Travel, AlternateKeyTravel) << "the side of the dropped press still counts as the last one";
}

TEST_F(ShellInputTest, OtherKeysDoNotPressTheButton) {
    KeyDown(KeyOther, 0);
    EXPECT_EQ(OneTick().Button, ActionUp);
    MouseButtonDown();
    KeyUp(KeyOther, 0);
    EXPECT_EQ(OneTick().Button, ActionPressed);
}

TEST_F(ShellInputTest, TravelIsTheRoundedDistanceFromTheClientCentre) {
    struct Case {
        i32 width, height, x, y, travel;
    };
    const Case cases[] = {
        {640, 480, 317, 236, 5},    // 3-4-5
        {640, 480, 323, 244, 5},    // either side of the centre
        {640, 480, 321, 241, 1},    // 1.41
        {640, 480, 321, 242, 2},    // 2.24
        {640, 480, 322, 242, 3},    // 2.83
        {641, 481, 320, 240, 0},    // the halves are truncated
        {641, 481, 0, 240, 320},
        {400, 300, 200, 150, 0},
        {640, 480, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::min(),
         std::numeric_limits<i32>::max()},  // beyond int32: held at its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.x << "," << c.y);
        Reset();
        SetInputClientSize(c.width, c.height);
        CaptureMouse();
        MouseMovedTo(c.x, c.y);
        EXPECT_EQ(OneTick().Travel, c.travel);
        EXPECT_EQ(Input.MouseX, c.width / 2);
        EXPECT_EQ(Input.MouseY, c.height / 2);
        EXPECT_EQ(host.CentreCalls, 1);
    }
}

TEST_F(ShellInputTest, NoTravelWithoutCapture) {
    MouseMovedTo(0, 0);
    EXPECT_EQ(OneTick().Travel, 0);
    EXPECT_EQ(host.CentreCalls, 0);
    EXPECT_EQ(Input.MouseX, 320);
    EXPECT_EQ(Input.MouseY, 240);
}

TEST_F(ShellInputTest, CaptureStartsFromTheCentre) {
    MouseMovedTo(0, 0);  // where the cursor was before the capture
    CaptureMouse();
    EXPECT_EQ(OneTick().Travel, 0);
}

TEST_F(ShellInputTest, ShiftBurstOncePerPress) {
    CaptureMouse();
    KeyDown(KeyOther, ShiftKey);
    EXPECT_EQ(OneTick().Travel, ShiftBurstTravel);
    KeyDown(KeyOther, ShiftKey);  // auto-repeat of the held Shift
    EXPECT_EQ(OneTick().Travel, 0);
    KeyUp(KeySpace, ShiftKey);  // another key released while Shift is held
    KeyDown(KeyOther, ShiftKey);
    EXPECT_EQ(OneTick().Travel, 0);
    KeyUp(KeyOther, 0);  // Shift released
    KeyDown(KeyOther, ShiftKey);
    MouseMovedTo(320 - 3, 240 - 4);
    EXPECT_EQ(OneTick().Travel, ShiftBurstTravel + 5);
}

TEST_F(ShellInputTest, ShiftWithAnotherModifierGivesNoBurst) {
    CaptureMouse();
    KeyDown(KeyOther, ShiftKey | CtrlKey);
    KeyDown(KeyOther, ShiftKey | AltKey);
    EXPECT_EQ(OneTick().Travel, 0);
    KeyDown(KeyOther, ShiftKey);  // still armed
    EXPECT_EQ(OneTick().Travel, ShiftBurstTravel);
}

TEST_F(ShellInputTest, BurstWaitsForACapturedSample) {
    KeyDown(KeyOther, ShiftKey);
    EXPECT_EQ(OneTick().Travel, 0);
    EXPECT_EQ(OneTick().Travel, 0);
    CaptureMouse();
    EXPECT_EQ(OneTick().Travel, ShiftBurstTravel);
    EXPECT_EQ(OneTick().Travel, 0);
}

TEST_F(ShellInputTest, CaptureAndReleaseReachTheHostOnlyOnAChange) {
    CaptureMouse();
    CaptureMouse();
    EXPECT_TRUE(Input.Captured);
    EXPECT_EQ(host.CaptureCalls, 1);
    EXPECT_TRUE(host.CursorCaptured);
    ReleaseMouse();
    ReleaseMouse();
    EXPECT_FALSE(Input.Captured);
    EXPECT_EQ(host.ReleaseCalls, 1);
    EXPECT_FALSE(host.CursorCaptured);
    CaptureMouse();
    EXPECT_EQ(host.CaptureCalls, 2);
}

TEST_F(ShellInputTest, AKeyWithOnlyAltHeldPausesARunningEvent) {
    struct Case {
        unsigned shift;
        bool pauses;
    };
    const Case cases[] = {{AltKey, true}, {AltKey | CtrlKey, false}, {AltKey | ShiftKey, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        Reset();
        CaptureMouse();
        KeyDown(KeyOther, c.shift);
        EXPECT_EQ(CurrentScene() == ScenePaused, c.pauses);
        EXPECT_EQ(IsPaused(), c.pauses);
        EXPECT_EQ(Input.Captured, !c.pauses);
    }
}

TEST_F(ShellInputTest, InitInputForgetsTheOldStateAndReleasesTheCursor) {
    CaptureMouse();
    MouseButtonDown();
    KeyDown(KeyOther, ShiftKey);
    InitInput(800, 600);
    EXPECT_EQ(host.ReleaseCalls, 1);
    EXPECT_FALSE(Input.Captured);
    EXPECT_EQ(Input.ActionButton, ActionUp);
    EXPECT_EQ(Input.ShiftBurst, 0);
    EXPECT_TRUE(Input.ShiftArmed);
    EXPECT_EQ(Input.ClientWidth, 800);
    EXPECT_EQ(Input.ClientHeight, 600);
}

}  // namespace
}  // namespace pek
