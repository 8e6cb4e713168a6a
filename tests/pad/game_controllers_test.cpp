// Game controllers with SDL's virtual controller, no hardware: taken up when
// plugged in and let go when pulled out, the shoulder buttons in turn as the
// alternate keys (a whole street race played with them), A as the action,
// Start as the pause, and nothing delivered while the window lacks the player.
#include <gtest/gtest.h>

#include <SDL.h>

#include "headless/headless_host.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "program/game_start.h"
#include "qt/pad/game_controllers.h"

namespace pek {
namespace {

class GameControllersTest : public ::testing::Test {
protected:
    HeadlessHost host;
    GameControllers pads;
    int device = -1;
    SDL_Joystick* joystick = nullptr;

    void SetUp() override {
        ASSERT_TRUE(pads.Available()) << SDL_GetError();
        UseHeadless(&host);
        const GameStartUpResult started =
            StartUpLoad({.ClientWidth = 64,
                         .ClientHeight = 48,
                         .Seed = 7,
                         .DataFolder = PEK_BUILD_DIR,
                         .Host = &host,
                         .Dialog = &host},
                        {}, true);
        ASSERT_TRUE(started.Ok) << started.Message;
        StartClock(host.Now);
        PlugIn();
    }
    void TearDown() override {
        PullOut();
        ReleaseMouse();
        UseHeadless(nullptr);
    }

    // A virtual game controller with every button and axis of one.
    void PlugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        pads.Poll(true);
    }
    void PullOut() {
        if (!joystick) return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(device);
        pads.Poll(true);
    }
    // A button of the virtual controller down or up; the pads are polled.
    void Button(SDL_GameControllerButton button, bool down, bool playerHere = true) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0), 0) << SDL_GetError();
        pads.Poll(playerHere);
    }
    void Press(SDL_GameControllerButton button, bool playerHere = true) {
        Button(button, true, playerHere);
        Button(button, false, playerHere);
    }
    // One tick and the frame after it.
    void Tick() {
        host.Now += TickMs;
        RunDueTicks(host.Now);
        PaintFrame();
    }
};

TEST_F(GameControllersTest, APluggedControllerIsTakenUpAndLetGo) {
    EXPECT_EQ(pads.Count(), 1);
    PullOut();
    EXPECT_EQ(pads.Count(), 0);
    PlugIn();
    EXPECT_EQ(pads.Count(), 1) << "plugged in again while the game runs";
}

TEST_F(GameControllersTest, ShouldersInTurnAddTravelAndAIsTheAction) {
    StartEvent(EventKak);
    Tick();
    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    Tick();
    EXPECT_EQ(Input.KeyTravel, 0) << "read and gone after the tick";
    Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);  // the same side again: nothing
    host.Now += TickMs;
    std::vector<InputSample> seen;
    TickProbe = [&] { seen.push_back(ReadInput()); };
    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    RunDueTicks(host.Now);
    Button(SDL_CONTROLLER_BUTTON_A, false);
    host.Now += TickMs;
    RunDueTicks(host.Now);
    TickProbe = nullptr;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].KeyTravel, AlternateKeyTravel) << "one new side: one press's travel";
    EXPECT_EQ(seen[0].Button, ActionPressed);
    EXPECT_EQ(seen[1].Button, ActionUp);
}

TEST_F(GameControllersTest, StartPausesAndNothingIsDeliveredWhileThePlayerIsElsewhere) {
    StartEvent(EventKak);
    Tick();
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(IsPaused());
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(IsPaused());
    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    Press(SDL_CONTROLLER_BUTTON_START, false);
    Button(SDL_CONTROLLER_BUTTON_A, true, false);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Input.PendingKeyTravel, 0);
    EXPECT_EQ(Input.ActionButton, ActionUp);
}

TEST_F(GameControllersTest, AStreetRaceIsPlayedWithTheShoulderButtons) {
    StartEvent(EventKak);
    const EventExport& kak = *GameEvents[EventKak];
    // About ten presses a second, the shoulders in turn; A now and then to jump.
    bool left = true;
    int ticks = 0;
    for (; ticks < 3000 && *kak.Phase >= 0; ++ticks) {
        if (ticks % 3 == 0) {
            Press(left ? SDL_CONTROLLER_BUTTON_LEFTSHOULDER : SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
            left = !left;
        }
        if (ticks % 45 == 0) Press(SDL_CONTROLLER_BUTTON_A);
        Tick();
    }
    EXPECT_LT(*kak.Phase, 0) << "the goal was reached";
    EXPECT_LT(ticks, 1200) << "within the time a brisk rub takes";
}

}  // namespace
}  // namespace pek
