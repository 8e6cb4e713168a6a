// Shared set-up of the street race tests: a headless host, a fixed seed, a
// small back buffer, the drawing data when the build has made it, and ticks
// driven the way the clock and the paint handler drive them.
#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "base/random.h"
#include "events/event.h"
#include "events/kak/kak.h"
#include "headless/headless_host.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/shapes.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"
#include "shell/input.h"
#include "shell/scenes.h"
#include "text/texts.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

class KakFixture : public ::testing::Test {
protected:
    HeadlessHost host;

    void SetUp() override {
        UseHeadless(&host);
        SeedRandom(20261214);
        BuildAngleTables();
        InitTexts();
        LoadShapes();
        LoadLinkShapes();
        SetUpPalette();
        CreateBackBuffer(64, 48);  // small, so that every frame stays cheap
        InitInput(640, 480);
        Scenes = SceneState{};
        NameEntry = NameEntryState{};
        Challenge = ChallengeState{};
        for (HighScoreKind kind : HighScoreFileOrder) ResetHighScores(kind);
        Input.MouseTravel = 0;
        Input.ActionButton = ActionUp;
        EventWorld.FadeLevel = 255;
    }
    void TearDown() override { UseHeadless(nullptr); }

    // The input the next tick reads.
    static void Feed(i32 travel, bool press) {
        Input.MouseTravel = travel;
        Input.ActionButton = press ? ActionPressed : ActionUp;
    }
    // One tick and the frame after it.
    static void Tick(i32 travel = 0, bool press = false) {
        Feed(travel, press);
        UpdateScene();
        PaintFrame();
    }

    // A street without slope or shapes.
    static void LevelStreet() {
        for (Link& link : Chain.Links) link = Link{};
    }

    static bool HasBanner(std::string_view text) {
        for (const Banner& b : TextQueues.Banners)
            if (b.Life > 0 && b.Text == text) return true;
        return false;
    }
    static const Banner* FindBanner(std::string_view text) {
        for (const Banner& b : TextQueues.Banners)
            if (b.Life > 0 && b.Text == text) return &b;
        return nullptr;
    }
    static bool HasFloatingText(std::string_view text) {
        for (const FloatingText& f : TextQueues.Floating)
            if (f.Age > 0 && f.Text == text) return true;
        return false;
    }

    // From a fresh race to the goal, rubbing hard all the way; returns the
    // number of running ticks (those that counted time).
    static int RunToGoal() {
        Tick();  // the first frame starts the countdown
        int running = 0;
        for (int guard = 0; guard < 2000 && KakState.Phase >= 0; ++guard) {
            const i32 before = KakState.TimeMs;
            Tick(30 * 128, false);
            if (KakState.TimeMs != before) ++running;
        }
        return running;
    }
};

}  // namespace pek
