// The screen saver's core: its start from the built-in tables, its title of
// drifting texts and the hand-over, the clips' start with pre-roll and fly
// camera, the cut by time and the fixed ends, the robots' clip rules, and
// that a clip shows no hint, name, caption, readout or result.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "event_fixture.h"
#include "events/gfi/gfi_local.h"
#include "events/hng/hng_local.h"
#include "events/kak/kak_local.h"
#include "events/ook/ook_local.h"
#include "events/tob/tob_local.h"
#include "program/saver_start.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "saver/builtin_data.h"
#include "saver/saver.h"
#include "text/glyphs.h"
#include "text_test_support.h"

namespace pek {
namespace {

constexpr u32 Multiplier = 134775813u;

// The seed that makes the generator's next seed `next`: the draw that follows
// is then the high half of n x next.
u32 SeedBefore(u32 next) {
    u32 inverse = Multiplier;  // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i) inverse *= 2u - Multiplier * inverse;
    return (next - 1u) * inverse;
}

// A next seed whose RandInt(n) is `value`: the middle of value's share.
u32 NextGiving(i32 n, i32 value) {
    const std::uint64_t share = (std::uint64_t{1} << 32) / static_cast<std::uint64_t>(n);
    return static_cast<u32>(share * static_cast<std::uint64_t>(value) + share / 2);
}

class SaverTest : public EventFixture {
protected:
    void SetUp() override {
        Restart(20261214);
        StartClock(host.Now);
    }
    void TearDown() override {
        EventFixture::TearDown();
        UseSceneTable(nullptr);
        EventClip = EventClipState{};
    }

    // The saver from its start, with a small back buffer; no data folder:
    // nothing is read.
    void Restart(u32 seed) {
        const StartUpResult started = SaverStartUp({.ClientWidth = 64,
                                                    .ClientHeight = 48,
                                                    .Seed = seed,
                                                    .DataFolder = "/nonexistent",
                                                    .Host = &host,
                                                    .Dialog = &host});
        ASSERT_TRUE(started.Ok) << started.Message;
    }

    static int ItemCount() {
        int n = 0;
        while (n < TitleItemSlots && Saver.TitleItems[static_cast<std::size_t>(n)].Size > 0) ++n;
        return n;
    }

    // A clip already running at `scene` with a fresh countdown and a period
    // long enough that it is not cut in the next ticks.
    static void RunningClip(SceneRoutine begin, i32 scene) {
        begin();
        SetScene(scene);
        EventClip.ScenePeriod = 100;
        EventWorld.FadeLevel = 255;
    }
};

TEST_F(SaverTest, StartsFromItsBuiltInTablesAsTheGameLoadsItsFiles) {
    EXPECT_EQ(CurrentScene(), SceneTitle);
    EXPECT_TRUE(EventClip.Active);
    EXPECT_EQ(&ActiveSceneTable(), &SaverScenes);
    const auto glyphs = GlyphTable.Glyphs;
    const auto links = Chain.LinkShapes;
    const auto shapes = ShapeTable.Shapes;
    const std::string dir = PEK_BUILD_DIR;
    ASSERT_EQ(LoadGlyphFont(dir + "/hira.ldt"), LoadResult::Ok);
    ASSERT_EQ(LoadLinkShapes(dir + "/dlch.ldt"), LoadResult::Ok);
    ASSERT_EQ(LoadShapes(dir + "/man.ldt"), LoadResult::Ok);
    // The first `records` records of two tables, point by point.
    auto same = [](const auto& a, const auto& b, std::size_t records) {
        if (records > a.size() || records > b.size()) return false;
        const auto samePoints = [](const auto& ra, const auto& rb) {
            return std::equal(ra.begin(), ra.end(), rb.begin(), rb.end(),
                              [](const Point& p, const Point& q) { return p.X == q.X && p.Y == q.Y; });
        };
        return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(records), b.begin(), samePoints);
    };
    EXPECT_TRUE(same(glyphs, GlyphTable.Glyphs, GlyphCount));
    EXPECT_TRUE(same(links, Chain.LinkShapes, LinkShapeCount));
    EXPECT_TRUE(same(shapes, ShapeTable.Shapes, 29));
}

TEST_F(SaverTest, FirstTitleHasTwoToEightTextsAndRunsItsPeriodPlusOneUpdates) {
    int fewest = 99, most = 0;
    i32 shortest = 999, longest = 0;
    for (u32 seed = 1; seed <= 600; ++seed) {
        SCOPED_TRACE(seed);
        Restart(seed);
        const int n = ItemCount();
        const i32 period = EventClip.ScenePeriod;
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 8);
        ASSERT_GE(period, 16);
        ASSERT_LE(period, 63);
        fewest = std::min(fewest, n), most = std::max(most, n);
        shortest = std::min(shortest, period), longest = std::max(longest, period);
        UpdateScene();
        EXPECT_EQ(texttest::LiveBannerCount(), n);
        int updates = 1;
        while (CurrentScene() == SceneTitle && updates < 200) {
            UpdateScene();
            ++updates;
        }
        ASSERT_EQ(updates, period + 1);
    }
    EXPECT_EQ(fewest, 2);
    EXPECT_EQ(most, 8);
    EXPECT_EQ(shortest, 16);
    EXPECT_EQ(longest, 63);
}

TEST_F(SaverTest, HandOverScalesThePeriodAndPicksTheClipByRandInt5) {
    // The saver's own events with a pre-roll of one update, too short to be
    // cut: the period the title handed over stays to be seen.
    std::array<EventExport, EventCount> events{};
    std::array<const EventExport*, EventCount> list{};
    for (std::size_t k = 0; k < EventCount; ++k) {
        events[k] = *GameEvents[k];
        events[k].PreRoll = {.Base = 1, .Range = 1};
        list[k] = &events[k];
    }
    SceneTable table = SaverScenes;
    table.Events = list;
    UseSceneTable(&table);
    // The scale: (256 + RandInt(256)) x ScenePeriod div 256.
    struct Scale {
        i32 Period, Draw, Want;
    };
    const Scale scales[] = {{63, 255, 125}, {16, 0, 16}, {40, 128, 60}, {17, 255, 33}, {63, 1, 63}};
    for (const Scale& c : scales) {
        SCOPED_TRACE(c.Period * 1000 + c.Draw);
        SaverEnterTitle();
        Saver.TitleItems[0].Size = -1;
        Saver.SaverTitleTick = c.Period;
        EventClip.ScenePeriod = c.Period;
        SeedRandom(SeedBefore(NextGiving(256, c.Draw)));
        SaverTitleUpdate();
        EXPECT_NE(CurrentEvent(), nullptr) << "a clip started";
        EXPECT_EQ(EventClip.ScenePeriod, c.Want);
    }
    // The pick: the draw after the scale, RandInt(5) = 0 kak .. 4 gfi.
    for (int event = EventKak; event < EventCount; ++event) {
        SCOPED_TRACE(event);
        SaverEnterTitle();
        Saver.TitleItems[0].Size = -1;
        Saver.SaverTitleTick = 30;
        EventClip.ScenePeriod = 30;
        SeedRandom(SeedBefore(SeedBefore(NextGiving(5, event))));
        SaverTitleUpdate();
        EXPECT_EQ(CurrentEvent(), &events[static_cast<std::size_t>(event)]);
    }
    // One tick short of the period the title goes on.
    SaverEnterTitle();
    Saver.SaverTitleTick = 29;
    EventClip.ScenePeriod = 30;
    SaverTitleUpdate();
    EXPECT_EQ(CurrentScene(), SceneTitle);
}

TEST_F(SaverTest, AnItemFromFarLeftWithDivisorSixteenCrossesTheAnchorAfterEightTicks) {
    // A seed whose first item draws X = RandInt(2048) = 0 and its divisor
    // RandInt(48) = 0: the third and fifth draws after the start's seed.
    u32 seed = 0;
    for (;; ++seed) {
        SeedRandom(seed);
        RandInt(48), RandInt(7);
        const i32 x = RandInt(2048);
        RandInt(1600);
        if (x == 0 && RandInt(48) == 0) break;
    }
    Restart(seed);
    const TitleItem item = Saver.TitleItems[0];
    ASSERT_EQ(item.X, -1024 * 256);
    ASSERT_EQ(item.VX, 32768);  // 128 logical pixels per tick
    auto postedX = [&] {
        for (const Banner& b : TextQueues.Banners)
            if (b.Life > 0 && b.Text == item.Text && b.Size == item.Size) return b.X;
        return -99999;
    };
    for (int tick = 1; tick <= 9; ++tick) {
        UpdateScene();
        EXPECT_EQ(postedX(), 100 - 1024 + 128 * (tick - 1)) << "tick " << tick;
    }
    EXPECT_EQ(postedX(), 100);  // on the anchor in the ninth update, after 8 steps
}

TEST_F(SaverTest, SloganItemsShowTheSloganWithoutFrameMarks) {
    int slogans = 0;
    for (u32 seed = 1; seed <= 40; ++seed) {
        Restart(seed);
        UpdateScene();
        for (const Banner& b : TextQueues.Banners) {
            if (b.Life <= 0) continue;
            if (b.Text == SaverLogo()) continue;
            bool isSlogan = false;
            for (int k = 0; k < TaglineCount; ++k) isSlogan = isSlogan || b.Text == Tagline(k);
            EXPECT_TRUE(isSlogan) << "seed " << seed;
            ++slogans;
        }
    }
    EXPECT_GT(slogans, 5);
}

// Every event's clip, from the event table.
const auto& Clips = GameEvents;

TEST_F(SaverTest, AClipStartsRunningWithAFreshCountdownAndAFlyCameraInRange) {
    for (const EventExport* clip : Clips) {
        const EventExport& c = *clip;
        for (u32 seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::string(c.Code) + " seed " + std::to_string(seed));
            SeedRandom(seed);
            SaverEnterTitle();
            StartClip(c);
            EXPECT_EQ(CurrentScene(), c.AttractId);
            EXPECT_EQ(*c.Mode, -1);
            EXPECT_GE(*c.Phase, RunningPhase);
            EXPECT_EQ(EventWorld.FadeLevel, 255);
            EXPECT_FALSE(HasBanner("ｴﾌ2ｦｵｼﾃﾈ"_sj));
            EXPECT_FALSE(HasBanner(c.Title));
            const FlyCamera& f = EventClip.Fly;
            EXPECT_GE(f.Zoom, 16384);
            EXPECT_LT(f.Zoom, 16384 + 98304);
            EXPECT_GT(f.OffsetX, -32768);
            EXPECT_LE(f.OffsetX, 32768);
            EXPECT_GT(f.OffsetY, -32768);
            EXPECT_LE(f.OffsetY, 32768);
            // Each step reaches its target in a quarter to three quarters of the period.
            auto reachedWithin = [&](i32 distance, i32 step) {
                for (i32 t = 32 * EventClip.ScenePeriod / 128; t <= 95 * EventClip.ScenePeriod / 128; ++t)
                    if (t > 0 && distance / t == step) return true;
                return false;
            };
            EXPECT_TRUE(reachedWithin(63356 - f.Zoom, f.ZoomStep));
            EXPECT_TRUE(reachedWithin(-f.OffsetX, f.StepX));
            EXPECT_TRUE(reachedWithin(-f.OffsetY, f.StepY));
        }
    }
}

TEST_F(SaverTest, TheVisibleClipIsCutInItsUpdateNumberScenePeriod) {
    for (const EventExport* clip : Clips) {
        const EventExport& c = *clip;
        for (u32 seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::string(c.Code) + " seed " + std::to_string(seed));
            SeedRandom(seed);
            SaverEnterTitle();
            StartClip(c);
            const i32 period = EventClip.ScenePeriod;
            int updates = 0;
            while (CurrentScene() == c.AttractId && updates < 300) {
                UpdateScene();
                ++updates;
            }
            EXPECT_EQ(CurrentScene(), SceneTitle);
            // kak and ook have no end but the cut; the others may end sooner at their record phase.
            if (c.AttractId == SceneKakAttract || c.AttractId == SceneOokAttract)
                EXPECT_EQ(updates, period);
            else
                EXPECT_LE(updates, period);
        }
    }
}

TEST_F(SaverTest, ATobPreRollLongerThanThePeriodEntersTheTitleAndShowsItsNewPeriod) {
    for (u32 seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        EventClip.ScenePeriod = 70;  // shorter than the shortest tob pre-roll (81)
        StartClip(TobEvent);
        EXPECT_EQ(CurrentScene(), SceneTobAttract);
        EXPECT_GE(EventClip.ScenePeriod, 16);  // drawn anew by the title, unscaled
        EXPECT_LE(EventClip.ScenePeriod, 63);
        EXPECT_EQ(TobState.Mode, -1);
        EXPECT_FALSE(HasBanner(SaverLogo()));  // the title in between is never shown
    }
}

std::vector<i32> EndModes;
void RecordEnd() {
    EndModes.push_back(KakState.Mode);
    SaverEnterTitle();
}

TEST_F(SaverTest, ALaterClipPreRollsFromTheModeTheLastOneLeft) {
    SceneTable table = SaverScenes;
    table.EnterTitle = RecordEnd;
    UseSceneTable(&table);
    // The first clip starts from Mode 0 and, with a period longer than any
    // pre-roll, is not cut in it.
    KakState.Mode = 0;
    EventClip.ScenePeriod = 300;
    EndModes.clear();
    StartClip(KakEvent);
    EXPECT_TRUE(EndModes.empty());
    // A later one starts from far below the period: every pre-roll tick cuts.
    KakState.Mode = -400;
    EventClip.ScenePeriod = 50;
    StartClip(KakEvent);
    ASSERT_FALSE(EndModes.empty());
    for (std::size_t i = 0; i < EndModes.size(); ++i) EXPECT_EQ(EndModes[i], -401 - static_cast<i32>(i));
    EXPECT_EQ(CurrentScene(), SceneKakAttract);
}

TEST_F(SaverTest, AClipUpdateIsDrivenByItsRobotEvenWithModeZero) {
    // The field that gains 1 a tick from the robot and the power from the player.
    const i32* gains[] = {&KakState.Speed, &TobState.Speed, &OokState.Drive, &HngState.SwingSpeed, &GfiState.Speed};
    for (std::size_t i = 0; i < std::size(Clips); ++i) {
        const EventExport& c = *Clips[i];
        SCOPED_TRACE(c.Code);
        RunningClip(c.BeginClip, c.AttractId);
        *c.Mode = 0;
        CaptureMouse();
        const i32 before = *gains[i];
        Tick(30 * 128, Button::Press);
        EXPECT_EQ(*c.Mode, -1);
        EXPECT_EQ(*gains[i], before + 1);
        ReleaseMouse();
    }
}

TEST_F(SaverTest, ClipsEndAtTheirRecordPhaseOrRunOnWithoutAnyResult) {
    struct Case {
        const char* What;
        SceneRoutine Begin;
        i32 Scene;
        void (*BeforeRecord)();
        bool FixedEnd;
    };
    const Case cases[] = {
        {"kak after the goal", KakEvent.BeginClip, SceneKakAttract, [] { KakState.Phase = -127; }, false},
        {"ook result", OokEvent.BeginClip, SceneOokAttract, [] { OokState.Phase = 127; }, false},
        {"tob closing", TobEvent.BeginClip, SceneTobAttract,
         [] { TobState.Phase = 99, TobState.Height = 64, TobState.Score = 7; }, true},
        {"hng result", HngEvent.BeginClip, SceneHngAttract, [] { HngState.Phase = 127; }, true},
        {"gfi result", GfiEvent.BeginClip, SceneGfiAttract, [] { GfiState.Phase = 117; }, true},
    };
    for (const Case& c : cases) {
        for (const bool clip : {true, false}) {
            SCOPED_TRACE(std::string(c.What) + (clip ? " in a clip" : " in the game's attract play"));
            RunningClip(c.Begin, c.Scene);
            EventClip.Active = clip;
            c.BeforeRecord();
            for (int t = 0; t < 40 && CurrentScene() == c.Scene; ++t) {
                UpdateScene();
                if (t == 0) {
                    EXPECT_EQ(HasBanner("ｷﾛｸ"_sj), !clip);
                }
            }
            EXPECT_EQ(CurrentScene() == SceneTitle, clip && c.FixedEnd);
            for (const Banner& b : TextQueues.Banners) {
                const bool number = !b.Text.empty() && std::all_of(b.Text.begin(), b.Text.end(), [](char ch) {
                    return ch >= '0' && ch <= '9';
                });
                if (clip) {
                    EXPECT_FALSE(b.Life > 0 && number) << "a result number";
                }
            }
            EventClip.Active = true;
        }
    }
}

TEST_F(SaverTest, ClipsLeaveOutTheTierCountAndTheAngleReadouts) {
    struct Case {
        const char* What;
        SceneRoutine Begin;
        i32 Scene;
        void (*Set)();
        std::string_view Shown;  // what the game's attract play shows there
    };
    const Case cases[] = {
        {"tob rising", TobEvent.BeginClip, SceneTobAttract,
         [] { TobState.Phase = 55, TobState.Speed = 20000, TobState.TopTier = 2; }, Sj<"ﾀﾞﾝ">},
        {"hng aiming", HngEvent.BeginClip, SceneHngAttract,
         [] { HngState.Phase = HngAiming, HngState.SwingAngle = 0, HngState.RobotHold = 1; },
         Sj<"ﾄﾞ">},
    };
    for (const Case& c : cases) {
        for (const bool clip : {true, false}) {
            SCOPED_TRACE(std::string(c.What) + (clip ? " in a clip" : " in the game"));
            RunningClip(c.Begin, c.Scene);
            EventClip.Active = clip;
            c.Set();
            UpdateScene();
            bool shown = false;
            for (const Banner& b : TextQueues.Banners)
                shown = shown || (b.Life > 0 && b.Text.find(c.Shown) != std::string::npos);
            EXPECT_EQ(shown, !clip);
            EventClip.Active = true;
        }
    }
    // The tiers still drop into place.
    RunningClip(TobEvent.BeginClip, SceneTobAttract);
    TobState.Phase = 55, TobState.Speed = 20000, TobState.TopTier = 2;
    const i32 before = TobState.TierHeight[0];
    UpdateScene();
    EXPECT_EQ(TobState.TierHeight[0], before - 64);
}

TEST_F(SaverTest, TheRobotsOfTobAndHngPressByTheirClipRules) {
    struct Case {
        const char* What;
        bool Clip;
        i32 Link;
        i32 Mode;
        u32 Next;       // the seed of the tick's first draw
        bool Pressed;
    };
    // tob: RandInt(2) from link 112 on in a clip, after 148 ticks in the game.
    const Case tob[] = {
        {"clip at link 112", true, 112, -1, NextGiving(2, 0), true},
        {"clip at link 111", true, 111, -500, NextGiving(2, 0), false},
        {"game at link 111", false, 111, -500, NextGiving(2, 0), true},
        {"game at link 112 early", false, 112, -1, NextGiving(2, 0), false},
    };
    for (const Case& c : tob) {
        SCOPED_TRACE(c.What);
        RunningClip(TobEvent.BeginClip, SceneTobAttract);
        EventClip.Active = c.Clip;
        TobState.LinkIndex = c.Link, TobState.Mode = c.Mode, TobState.Speed = 0;
        SeedRandom(SeedBefore(c.Next));
        UpdateScene();
        EXPECT_EQ(TobState.Phase == 49, c.Pressed);
        EventClip.Active = true;
    }
    // hng, head towards the cliff: RandInt(7) from link 40 on in a clip,
    // RandInt(14) after 140 ticks in the game. 0.1 of the range gives
    // RandInt(7) = 0 but RandInt(14) = 1.
    const u32 tenth = static_cast<u32>((std::uint64_t{1} << 32) / 10);
    const Case hng[] = {
        {"clip at link 40", true, 40, -1, tenth, true},
        {"clip at link 39", true, 39, -500, NextGiving(14, 0), false},
        {"game at link 40", false, 40, -500, tenth, false},
        {"game at link 39", false, 39, -500, NextGiving(14, 0), true},
    };
    for (const Case& c : hng) {
        SCOPED_TRACE(c.What);
        RunningClip(HngEvent.BeginClip, SceneHngAttract);
        EventClip.Active = c.Clip;
        HngState.LinkIndex = c.Link, HngState.Mode = c.Mode, HngState.SwingAngle = 100, HngState.RobotHold = 0;
        SeedRandom(SeedBefore(c.Next));
        UpdateScene();
        EXPECT_EQ(HngState.RobotHold == 1, c.Pressed);
        EventClip.Active = true;
    }
}

TEST_F(SaverTest, TheFlyCameraTakesThePlaceOfTheHeroCamera) {
    struct Case {
        bool Clip;
        i32 Zoom, FlyZoom, OffsetX, OffsetY;
        i32 X, Y, CameraZoom;
    };
    const Case cases[] = {
        {false, 128, 1, 99999, 99999, 230 - 460, 300 - 600, 128},  // the game: the fly camera plays no part
        {true, 128, 65536, 0, 0, 230 - 460, 300 - 600, 128},
        {true, 128, 131072, 2560, -2560, 10, -10, 256},
        {true, 256, 65536, -300, 300, -1, 1, 256},                   // offsets truncate towards zero
        {true, 128, 8192, 0, 0, 230 - 1840, 300 - 2400, 32},         // z 16: the lower clamp
        {true, 256, -5000, 64000, 0, 230 - 1840 + 2000, 300 - 2400, 32},
        {true, 400, 1000000, 0, 0, 230 - 57, 300 - 75, 1024},         // the upper clamp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FlyZoom);
        EventClip.Active = c.Clip;
        EventClip.Fly = {.Zoom = c.FlyZoom, .OffsetX = c.OffsetX, .OffsetY = c.OffsetY};
        SetHeroCamera(c.Zoom);
        EXPECT_EQ(Pen.CameraX, c.X);
        EXPECT_EQ(Pen.CameraY, c.Y);
        EXPECT_EQ(Pen.CameraZoom, c.CameraZoom);
    }
    EventClip.Active = true;
}

TEST_F(SaverTest, AFlyZoomFromTheTopWithTheShortestTimeFallsBelowZeroAndStaysAtTheLowerClamp) {
    RunningClip(KakEvent.BeginClip, SceneKakAttract);
    const i32 top = 16384 + 98303;
    EventClip.Fly = {.Zoom = top, .ZoomStep = (63356 - top) / 4, .OffsetX = 30000, .StepX = -7500};
    i32 lastX = 0;
    for (int tick = 1; tick <= 16; ++tick) {
        UpdateScene();
        PaintFrame();  // the race's draw sets the camera
        if (EventClip.Fly.Zoom < 0) {
            EXPECT_EQ(Pen.CameraZoom, 32);
            EXPECT_NE(Pen.CameraX, lastX);  // the offsets keep moving
        }
        lastX = Pen.CameraX;
    }
    EXPECT_LT(EventClip.Fly.Zoom, 0);
}

TEST_F(SaverTest, ALongRunShowsNoHintNameCaptionReadoutOrResult) {
    const std::string_view forbidden[] = {
        Sj<"ｴﾌ2ｦｵｼﾃﾈ">, KakName, TobName, OokName, HngName, GfiName, Sj<"ｲｯｶｲﾒ">, Sj<"ﾆｶｲﾒ">, Sj<"ｻﾝｶｲﾒ">,
        Sj<"ﾖｰｲ">, Sj<"ｵｻﾊﾞｷ">, Sj<"ｶｼﾞﾀﾞ">, Sj<"ｷﾛｸ">, Sj<"ﾋﾞｮｳ">, Sj<"ﾀﾞﾝ">, Sj<"ﾐﾘ">, Sj<"ﾏｲﾆﾁ">,
        Sj<"ﾏｲﾋﾞｮｳ">, Sj<"ｷﾛ">, Sj<"ﾃﾝ">, Sj<"ﾕｱﾍﾞｽﾄ">, Sj<"ｱﾄ">, Sj<"ﾏｲﾅｽ">, Sj<"ｷｮｳｷﾞｾﾂﾒｲ">};
    std::vector<i32> scenes;
    for (u32 seed = 1; seed <= 3; ++seed) {
        Restart(seed);
        for (int tick = 0; tick < 6000; ++tick) {
            UpdateScene();
            if (scenes.empty() || scenes.back() != CurrentScene()) scenes.push_back(CurrentScene());
            for (const Banner& b : TextQueues.Banners) {
                if (b.Life <= 0) continue;
                for (std::string_view f : forbidden) ASSERT_NE(b.Text, f) << "tick " << tick;
                if (b.Text != Tagline(0)) {  // the one slogan with a digit
                    ASSERT_EQ(b.Text.find_first_of("0123456789"), std::string::npos) << "tick " << tick;
                }
            }
        }
    }
    // Every clip ran, each between two titles.
    for (const EventExport* c : Clips) EXPECT_NE(std::find(scenes.begin(), scenes.end(), c->AttractId), scenes.end()) << c->Code;
    for (std::size_t i = 1; i < scenes.size(); ++i) EXPECT_TRUE(scenes[i] == SceneTitle || scenes[i - 1] == SceneTitle);
}

}  // namespace
}  // namespace pek
