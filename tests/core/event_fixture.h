// The events' test fixture: a full reset through the core's start routine
// (fixed seed, a small back buffer, the drawing data the build made), ticks
// fed through the real input path (the window's handlers and RunDueTicks's
// sampling, one tick per idle call, a frame after each), and lookups of the
// texts on screen. Tick and Ticks are public: each event's fixture header
// drives its play with free functions taking the fixture, which the event's
// own tests and the event table's tests (event_table_test.cpp) share.
#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "events/event.h"
#include "headless/headless_host.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "program/game_start.h"
#include "program/startup.h"
#include "render/chain.h"
#include "scores/hiscore_dialog.h"
#include "text/texts.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

// The action button during a tick: up, a fresh press (released first if it
// was down), or held down (a press on the first tick after being up, held on
// the ticks after, as a real button).
enum class Button { Up, Press, Hold };

class EventFixture : public ::testing::Test {
protected:
    HeadlessHost host;

    void SetUp() override {
        UseHeadless(&host);
        // Small, so that every frame stays cheap; the logical screen is unchanged.
        const StartUpResult started = StartCore({.ClientWidth = 64,
                                                 .ClientHeight = 48,
                                                 .Seed = 20261214,
                                                 .DataFolder = PEK_BUILD_DIR,
                                                 .Host = &host,
                                                 .Dialog = &host},
                                                GameScenes);
        ASSERT_TRUE(started.Ok) << started.Message;
        StartClock(host.Now);
    }
    void TearDown() override {
        ReleaseMouse();
        UseHeadless(nullptr);
    }

public:
    // One tick and the frame after it: the button and the mouse as the window
    // reports them, then the clock's idle call after 33 ms. Travel reaches the
    // scene only while the cursor is captured, as in the program.
    void Tick(i32 travel = 0, Button button = Button::Up) {
        SetButton(button);
        MouseMovedTo(WrapSub(Input.ClientWidth / 2, travel), Input.ClientHeight / 2);
        host.Now += TickMs;
        ASSERT_EQ(RunDueTicks(host.Now), 1);
        PaintFrame();
    }
    void Ticks(int count, i32 travel = 0, Button button = Button::Up) {
        for (int i = 0; i < count; ++i) Tick(travel, button);
    }

protected:
    // A level course without link shapes.
    static void LevelCourse() {
        for (Link& link : Chain.Links) link = Link{};
    }

    static const Banner* FindBanner(std::string_view text) {
        for (const Banner& b : TextQueues.Banners)
            if (b.Life > 0 && b.Text == text) return &b;
        return nullptr;
    }
    static bool HasBanner(std::string_view text) { return FindBanner(text) != nullptr; }
    static const FloatingText* FindFloatingText(std::string_view text) {
        for (const FloatingText& f : TextQueues.Floating)
            if (f.Age > 0 && f.Text == text) return &f;
        return nullptr;
    }
    static bool HasFloatingText(std::string_view text) { return FindFloatingText(text) != nullptr; }
    // Whether any floating text of `table` is up.
    template <std::size_t N>
    static bool HasAnyOf(const std::array<std::string_view, N>& table) {
        for (std::string_view text : table)
            if (HasFloatingText(text)) return true;
        return false;
    }

private:
    bool buttonDown_ = false;

    void SetButton(Button button) {
        if (button == Button::Up) {
            if (buttonDown_) MouseButtonUp();
            buttonDown_ = false;
            return;
        }
        if (button == Button::Press && buttonDown_) MouseButtonUp();
        if (button == Button::Press || !buttonDown_) MouseButtonDown();
        buttonDown_ = true;
    }
};

}  // namespace pek
