// The mixer as the loop and the rules use it: where a posted sound begins,
// that it ends, silence, the pause, the volume, held sounds, the same
// samples from the same posts, and no sample ever at full scale.
#include <string_view>

#include "base/random.h"
#include "sound/design.h"
#include "sound_fixture.h"
#include "text/sjis.h"

namespace pek {
namespace {

constexpr int QuietTicks = 3;  // ticks mixed before the post
constexpr long PostedAt = QuietTicks * SoundTickSamples;

class SoundMixerTest : public SoundFixture {};

TEST_F(SoundMixerTest, NothingPostedIsExactSilence) {
    const std::vector<i16> pcm = MixTicks(60);
    EXPECT_EQ(FirstSound(pcm), -1);
    EXPECT_EQ(ActiveVoices(), 0);
}

// Every sound at its loudest: silent before its tick, heard from the first
// millisecond of it, and over within 4 seconds, after which the mix is 0 again.
TEST_F(SoundMixerTest, EverySoundBeginsAtTheSampleOfItsTickAndEnds) {
    constexpr int LongestTicks = 4000 / 33;
    for (const SoundId id : EverySound()) {
        SCOPED_TRACE(SoundName(id));
        ResetAllState();
        std::vector<i16> pcm = MixTicks(QuietTicks);
        PostSound(id, SoundParamMost(id));
        const std::vector<i16> after = MixTicks(LongestTicks);
        pcm.insert(pcm.end(), after.begin(), after.end());
        const long onset = FirstSound(pcm);
        EXPECT_GE(onset, PostedAt);
        EXPECT_LT(onset, PostedAt + SoundBlockSamples);
        EXPECT_EQ(ActiveVoices(), 0) << "still sounding after 4 s";
        EXPECT_EQ(FirstSound(MixTicks(5)), -1);
    }
}

// A shout begins within its tick: a plosive's closure may hold it back a little.
TEST_F(SoundMixerTest, ShoutsBeginWithinTheirTick) {
    struct Case {
        ShoutTone Tone;
        std::string_view Text;
    };
    const Case cases[] = {
        {ShoutTone::Cheer, Sj<"ｱｰ">},  {ShoutTone::Cry, Sj<"ｸﾞﾜｯ">}, {ShoutTone::Groan, Sj<"ﾋｲ">},
        {ShoutTone::Scream, Sj<"ﾀｽｹﾃｰ">}, {ShoutTone::Call, Sj<"ﾀﾒﾃ">},
    };
    for (const Case& c : cases) {
        ResetAllState();
        MixTicks(QuietTicks);
        PostShout(c.Tone, c.Text, 50);
        const std::vector<i16> tick = MixTicks(1);
        EXPECT_NE(FirstSound(tick), -1) << static_cast<int>(c.Tone);
    }
}

// The posts and the mixes of a short scene, the same every time.
std::vector<i16> ScriptedScene() {
    std::vector<i16> pcm;
    for (int t = 0; t < 90; ++t) {
        if (t == 0) PostSound(SoundId::CountdownBeep, 0);
        if (t == 10) PostSound(SoundId::StartPistol);
        if (t >= 10 && t < 60) PostSound(SoundId::Effort, t / 6);
        if (t >= 10 && t % 4 == 0) PostSound(SoundId::Footstep, t / 3);
        if (t == 30) PostShout(ShoutTone::Cheer, Sj<"ｻｲｷｮｰ">, 50);
        if (t == 31) PostSound(SoundId::Jump, 20);
        if (t == 45) PostSound(SoundId::Land, 60);
        if (t == 60) PostSound(SoundId::Crowd, 80);
        const std::vector<i16> tick = SoundFixture::MixTicks(1);
        pcm.insert(pcm.end(), tick.begin(), tick.end());
    }
    return pcm;
}

TEST_F(SoundMixerTest, TheSamePostsGiveTheSameSamplesAndLeaveTheGamesGeneratorAlone) {
    SeedRandom(12345);
    const std::vector<i16> first = ScriptedScene();
    EXPECT_EQ(Random.Seed, 12345u) << "the sound drew from the game's generator";
    ResetAllState();
    const std::vector<i16> second = ScriptedScene();
    ASSERT_GT(Peak(first), 1000);
    EXPECT_EQ(first, second);
}

TEST_F(SoundMixerTest, APauseFadesToSilenceHoldsEverySoundAndIgnoresPosts) {
    // The siren stays under the limiter, so the two runs can be compared sample by sample.
    PostSound(SoundId::Siren);
    const std::vector<i16> before = MixTicks(5);
    SetSoundPaused(true);
    const std::vector<i16> fading = MixTicks(1);
    PostSound(SoundId::StartPistol);  // while paused: never heard
    const std::vector<i16> paused = MixTicks(20);
    SetSoundPaused(false);
    const std::vector<i16> resumed = MixTicks(10);

    ResetAllState();
    PostSound(SoundId::Siren);
    const std::vector<i16> straight = MixTicks(16);

    const auto fadeEnd = static_cast<std::size_t>(SoundSamplesOfMs(2));
    EXPECT_NE(FirstSound(std::span(fading).first(fadeEnd)), -1);
    EXPECT_EQ(FirstSound(std::span(fading).subspan(fadeEnd)), -1);
    EXPECT_EQ(FirstSound(paused), -1);
    // After the fade-in the siren goes on where it stopped: the tick that
    // faded out is the one it skipped.
    for (int t = 0; t < 10; ++t) {
        const auto got = TickOf(resumed, t);
        const auto want = TickOf(straight, 6 + t);
        const std::size_t from = t == 0 ? fadeEnd : 0;
        EXPECT_TRUE(std::equal(got.begin() + static_cast<long>(from), got.end(), want.begin() + static_cast<long>(from)))
            << "tick " << t << " after the pause";
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), straight.begin()));
}

TEST_F(SoundMixerTest, TheVolumeScalesBySquaresAndOffIsSilent) {
    struct Case {
        i32 Percent;
        double Ratio;
    };
    const Case cases[] = {{100, 1.0}, {50, 0.25}, {20, 0.04}, {0, 0.0}};
    PostSound(SoundId::Siren);
    const std::vector<i16> loud = MixTicks(30);
    for (const Case& c : cases) {
        ResetAllState();
        SetSoundVolume(c.Percent);
        PostSound(SoundId::Siren);
        const std::vector<i16> pcm = MixTicks(30);
        EXPECT_NEAR(Rms(pcm), Rms(loud) * c.Ratio, 2.0) << c.Percent << " %";
    }

    ResetAllState();
    SetSoundOn(false);
    PostSound(SoundId::Crash, 100);
    EXPECT_EQ(FirstSound(MixTicks(10)), -1);
    SetSoundOn(true);
    EXPECT_EQ(FirstSound(MixTicks(10)), -1) << "a post made while off sounded later";
    PostSound(SoundId::Crash, 100);
    EXPECT_NE(FirstSound(MixTicks(1)), -1);
}

TEST_F(SoundMixerTest, TurningOffMidSoundFadesAndDropsIt) {
    PostSound(SoundId::Siren);
    MixTicks(3);
    SetSoundOn(false);
    const std::vector<i16> off = MixTicks(2);
    EXPECT_EQ(FirstSound(std::span(off).subspan(SoundSamplesOfMs(2))), -1);
    EXPECT_EQ(ActiveVoices(), 0);
    SetSoundOn(true);
    EXPECT_EQ(FirstSound(MixTicks(10)), -1);
}

// A held sound: one voice however often it is posted, sounding in every
// tick it is posted, louder for a larger parameter, and gone soon after the
// posts stop.
TEST_F(SoundMixerTest, AHeldSoundFollowsItsPostsAndFadesWhenTheyStop) {
    for (const SoundId id : {SoundId::Effort, SoundId::RopeStrain, SoundId::Swing}) {
        SCOPED_TRACE(SoundName(id));
        const i32 most = SoundParamMost(id);
        std::vector<double> tickRms;
        ResetAllState();
        for (int t = 0; t < 40; ++t) {
            PostSound(id, t < 20 ? most / 4 : most);
            tickRms.push_back(Rms(MixTicks(1)));
            EXPECT_EQ(ActiveVoices(), 1) << "tick " << t;
        }
        for (int t = 4; t < 40; ++t) EXPECT_GT(tickRms[static_cast<std::size_t>(t)], 50.0) << "tick " << t;
        EXPECT_GT(tickRms[38], tickRms[18] * 1.5);
        MixTicks(10);  // 330 ms without a post
        EXPECT_EQ(ActiveVoices(), 0);
        EXPECT_EQ(FirstSound(MixTicks(2)), -1);
    }
}

// Everything at once, at its loudest, tick after tick: the limiter keeps
// every sample under its ceiling.
TEST_F(SoundMixerTest, TheLoudestMixNeverClips) {
    std::vector<i16> pcm;
    for (int t = 0; t < 12; ++t) {
        for (const SoundId id : EverySound()) PostSound(id, SoundParamMost(id));
        PostShout(ShoutTone::Scream, Sj<"ﾋﾄﾃﾞﾅｼｰ">, 250);
        PostShout(ShoutTone::Cheer, Sj<"ｼﾞｬﾝﾌﾟ">, 250);
        const std::vector<i16> tick = MixTicks(1);
        pcm.insert(pcm.end(), tick.begin(), tick.end());
    }
    const std::vector<i16> tail = MixTicks(60);
    pcm.insert(pcm.end(), tail.begin(), tail.end());
    EXPECT_LE(Peak(pcm), LimiterCeiling);
    EXPECT_GE(Peak(pcm), LimiterCeiling * 9 / 10) << "the limiter held the mix far below its ceiling";
}

// With every voice busy, a new sound takes the quietest one and is heard.
TEST_F(SoundMixerTest, ANewSoundIsHeardWhenEveryVoiceIsBusy) {
    for (i32 k = 0; k < SoundVoiceCount; ++k) PostSound(SoundId::Siren);
    ASSERT_EQ(ActiveVoices(), SoundVoiceCount);
    const std::vector<i16> full = MixTicks(1);

    ResetAllState();
    for (i32 k = 0; k < SoundVoiceCount; ++k) PostSound(SoundId::Siren);
    PostSound(SoundId::MenuClick);
    EXPECT_EQ(ActiveVoices(), SoundVoiceCount);
    EXPECT_NE(MixTicks(1), full);
}

}  // namespace
}  // namespace pek
