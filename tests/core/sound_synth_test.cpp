// The synthesizer's pieces: the sine table, pitch, the filters, a voice's
// program of steps, the limiter and the shouts' reading of katakana.
#include <cmath>
#include <numbers>
#include <string_view>

#include "sound/design.h"
#include "sound_fixture.h"
#include "text/sjis.h"

namespace pek {
namespace {

// SineQ15 takes a phase in which 2^32 is one full turn, so step k of 4096 is k << 20. For example,
// k = 1024 is a quarter turn, where the expected value is 32767.
TEST(SoundSine, TheTableIsTheSineWithinTwoSteps) {
    for (u32 k = 0; k < 4096; ++k) {
        const double want = 32767.0 * std::sin(2 * std::numbers::pi * k / 4096.0);
        ASSERT_NEAR(SineQ15(k << 20), want, 2.0) << k;
    }
}

// One part alone for `ms`, through a voice as the mixer plays it.
std::vector<i32> Render(const SoundPart& part, i32 ms) {
    SoundVoice voice;
    StartVoice(voice, part, 1);
    std::vector<i32> out(static_cast<std::size_t>(SoundSamplesOfMs(ms)), 0);
    // Only whole blocks are rendered, and rendering stops once the voice is inactive. Samples
    // after the voice's end, or in a tail shorter than a block, stay 0.
    for (std::size_t at = 0; at + SoundBlockSamples <= out.size() && voice.Active; at += SoundBlockSamples) {
        RenderVoiceBlock(voice, out.data() + at);
    }
    return out;
}

// A steady part: up in 1 ms, then `ms` at that loudness.
SoundPart Steady(const SoundVoiceSetup& setup, const SoundSet& values, i32 ms) {
    SoundPart p;
    // The first step ramps loudness from 0 to values.Amp over 1 ms. The empty second step then
    // holds every value for `ms`.
    SoundSet start = values;
    start.Amp = 0;
    BeginPart(p, setup, start);
    AddStep(p, 1, {.Amp = values.Amp});
    AddStep(p, ms, {});
    return p;
}

// Skips the first `from` samples, so the ramp and any settling stay out of the measure.
double RmsOf(const std::vector<i32>& v, std::size_t from) {
    double e = 0;
    for (std::size_t i = from; i < v.size(); ++i) e += static_cast<double>(v[i]) * v[i];
    return std::sqrt(e / static_cast<double>(v.size() - from));
}

TEST(SoundPitch, ASineCrossesZeroTwiceACycle) {
    for (const i32 hz : {55, 440, 1000, 4186}) {
        const std::vector<i32> pcm = Render(Steady({}, {.Amp = 16000, .Pitch = Hz(hz)}, 1100), 1001);
        int crossings = 0;
        // The tests treat 48000 samples as one second. Counting starts at sample 48, past the 1 ms
        // ramp, so 440 Hz should cross about 880 times. Rendering 1001 ms keeps the last index,
        // 48047, inside the buffer.
        for (std::size_t i = 48; i < 48 + 48000; ++i) crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
        EXPECT_NEAR(crossings, 2 * hz, 2) << hz << " Hz";
    }
}

TEST(SoundFilters, PassWhatTheyShouldAndStopTheRest) {
    struct Case {
        SoundFilter Filter;
        i32 QTimes10;
        i32 Cut;
        i32 ToneHz;
        double LeastGain, MostGain;
    };
    // Gain is the filtered tone's RMS over that of a plain, unfiltered 1000 Hz tone of the same
    // amplitude. A sine's RMS does not depend on its pitch, so one reference serves every ToneHz.
    // For example, 5000 Hz through a 500 Hz low-pass must fall under 2 %.
    const Case cases[] = {
        {SoundFilter::LowPass, 7, 500, 100, 0.9, 1.2},
        {SoundFilter::LowPass, 7, 500, 5000, 0.0, 0.02},
        {SoundFilter::LowPass, 7, 8000, 2000, 0.9, 1.2},
        {SoundFilter::HighPass, 7, 2000, 8000, 0.9, 1.2},
        {SoundFilter::HighPass, 7, 2000, 200, 0.0, 0.02},
        {SoundFilter::BandPass, 20, 1500, 1500, 0.85, 1.1},
        {SoundFilter::BandPass, 20, 1500, 150, 0.0, 0.1},
        {SoundFilter::BandPass, 20, 1500, 12000, 0.0, 0.1},
    };
    const std::vector<i32> plain = Render(Steady({}, {.Amp = 10000, .Pitch = Hz(1000)}, 300), 300);
    // 4800 samples, the first 100 ms, are skipped.
    const double plainRms = RmsOf(plain, 4800);
    for (const Case& c : cases) {
        const SoundPart p =
            Steady({.Filter = c.Filter, .QTimes10 = c.QTimes10}, {.Amp = 10000, .Pitch = Hz(c.ToneHz), .Cut = c.Cut}, 300);
        const double gain = RmsOf(Render(p, 300), 4800) / plainRms;
        EXPECT_GE(gain, c.LeastGain) << static_cast<int>(c.Filter) << " at " << c.Cut << ", tone " << c.ToneHz;
        EXPECT_LE(gain, c.MostGain) << static_cast<int>(c.Filter) << " at " << c.Cut << ", tone " << c.ToneHz;
    }
}

// Sharp filters at their highest frequencies, fed full noise for ten
// seconds, stay bounded (a filter that rings up would overflow).
TEST(SoundFilters, StayStableAtEveryFrequencyAndSharpness) {
    // Every pairing of Q x 10 and cutoff is run for 10 s of full-scale noise through the formant
    // filter with both cuts equal. The output must stay below four times full scale.
    for (const i32 q : {6, 12, 80, 200}) {
        for (const i32 cut : {20, 4000, 12000, 20000}) {
            const SoundPart p = Steady({.Filter = SoundFilter::Formant, .QTimes10 = q},
                                       {.Amp = 32767, .Noise = 32767, .Cut = cut, .Cut2 = cut}, 10000);
            const std::vector<i32> pcm = Render(p, 10000);
            const auto [lo, hi] = std::minmax_element(pcm.begin(), pcm.end());
            EXPECT_LT(std::max(-*lo, *hi), 4 * 32768) << "Q x 10 " << q << ", " << cut << " Hz";
        }
    }
}

// Amplitude moves linearly across each step: from 0 to 20000 over 20 ms, then back to 0 over 20
// ms. The voice goes inactive when the last step ends.
TEST(SoundSteps, LoudnessFollowsTheStepsAndTheVoiceEndsWithThem) {
    SoundPart p;
    BeginPart(p, {}, {.Amp = 0, .Pitch = Hz(1000)});
    AddStep(p, 20, {.Amp = 20000});
    AddStep(p, 20, {.Amp = 0});
    SoundVoice voice;
    StartVoice(voice, p, 1);
    std::vector<i32> out(static_cast<std::size_t>(SoundSamplesOfMs(100)), 0);
    int blocks = 0;
    // The loop runs until the voice ends. The 100 ms buffer leaves room for the 40 blocks
    // expected.
    for (std::size_t at = 0; voice.Active; at += SoundBlockSamples, ++blocks) RenderVoiceBlock(voice, out.data() + at);
    EXPECT_EQ(blocks, 40);  // 40 ms in blocks of 1 ms
    auto peakIn = [&](int fromMs, int toMs) {
        i32 most = 0;
        for (int i = SoundSamplesOfMs(fromMs); i < SoundSamplesOfMs(toMs); ++i) most = std::max(most, std::abs(out[static_cast<std::size_t>(i)]));
        return most;
    };
    // By 5 ms the ramp has reached a quarter of 20000, about 5000. At 30 ms it is halfway down,
    // about 10000, the highest point in 30 to 40 ms.
    EXPECT_NEAR(peakIn(0, 5), 5000, 300);
    EXPECT_NEAR(peakIn(18, 22), 20000, 500);
    EXPECT_NEAR(peakIn(30, 40), 10000, 500);
    EXPECT_EQ(peakIn(40, 100), 0);
}

TEST(SoundLimiter, PassesAQuietMixUnchanged) {
    std::vector<i32> mix(SoundTickSamples);
    // i * 37 % 60001 lies in 0..60000, so the samples span -30000..30000 and fit an i16.
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] = static_cast<i32>(i * 37 % 60001) - 30000;
    std::vector<i16> out(mix.size());
    // 65536 is the gain at which output equals input, as the checks below confirm, and the gain is
    // left there.
    i32 gain = 65536;
    LimitTick(gain, mix.data(), out.data(), SoundTickSamples);
    EXPECT_TRUE(std::equal(mix.begin(), mix.end(), out.begin()));
    EXPECT_EQ(gain, 65536);
}

// A sine three times too loud comes out just under the ceiling, without
// a jump in the gain; quiet again, it passes unchanged within 150 ms.
TEST(SoundLimiter, BringsALoudMixUnderTheCeilingAndLetsGo) {
    // Three ticks of a 300 Hz sine at amplitude 90000 are followed by seven ticks at 8000. The
    // gain carries across the whole call.
    std::vector<i32> mix(SoundTickSamples * 10);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double amp = i < SoundTickSamples * 3 ? 90000 : 8000;
        mix[i] = static_cast<i32>(amp * std::sin(2 * std::numbers::pi * 300 * static_cast<double>(i) / 48000));
    }
    std::vector<i16> out(mix.size());
    i32 gain = 65536;
    LimitTick(gain, mix.data(), out.data(), static_cast<i32>(mix.size()));
    const std::span<const i16> loud(out.data(), SoundTickSamples * 3);
    EXPECT_LE(Peak(loud), LimiterCeiling);
    EXPECT_GE(Peak(loud), LimiterCeiling * 95 / 100);
    // From 150 ms after the loud part ends, every sample must pass unchanged.
    const std::size_t settled = SoundTickSamples * 3 + SoundSamplesOfMs(150);
    EXPECT_TRUE(std::equal(mix.begin() + static_cast<long>(settled), mix.end(), out.begin() + static_cast<long>(settled)));
}

// What a shout says: the same PCM for texts that read the same.
std::vector<i16> Shouted(std::string_view text, i32 size = 50) {
    // Each call starts from reset state, so two texts can be compared by their 60 ticks of PCM
    // alone.
    ResetAllState();
    PostShout(ShoutTone::Cheer, text, size);
    return SoundFixture::MixTicks(60);
}

TEST(SoundShouts, ReadTheKatakanaOnly) {
    EXPECT_EQ(Shouted(Sj<"ﾀ1ﾀh">), Shouted(Sj<"ﾀﾀ">)) << "digits and letters are not spoken";
    EXPECT_EQ(Shouted(Sj<"ｰﾞﾀ">), Shouted(Sj<"ﾀ">)) << "a mark with nothing before it";
    EXPECT_NE(Shouted(Sj<"ﾀﾞ">), Shouted(Sj<"ﾀ">)) << "the voiced mark";
    EXPECT_NE(Shouted(Sj<"ｷｮ">), Shouted(Sj<"ｷｵ">)) << "a small ｮ glides, a large ｵ is a syllable";
    EXPECT_EQ(FirstSound(Shouted(Sj<"123">)), -1);
    EXPECT_EQ(ActiveVoices(), 0);
}

// The length of a shout's sound in samples.
long Length(std::string_view text) {
    const std::vector<i16> pcm = Shouted(text);
    // The count runs up to one past the last nonzero sample; an all-silent shout gives 0.
    const auto last = std::find_if(pcm.rbegin(), pcm.rend(), [](i16 s) { return s != 0; });
    return static_cast<long>(pcm.rend() - last);
}

TEST(SoundShouts, LongMarksLengthenAndLargerTextsAreLouder) {
    // Each long mark adds 160 ms, checked to within one block.
    EXPECT_NEAR(Length(Sj<"ﾀｰ">) - Length(Sj<"ﾀ">), SoundSamplesOfMs(160), SoundBlockSamples);
    EXPECT_NEAR(Length(Sj<"ﾀｰｰ">) - Length(Sj<"ﾀ">), SoundSamplesOfMs(320), SoundBlockSamples);
    EXPECT_LT(Length(Sj<"ﾀｯ">), Length(Sj<"ﾀ">)) << "a small ﾂ cuts the shout short";
    // A shout posted with size 100 must have over twice the RMS of one posted with size 16.
    EXPECT_GT(Rms(Shouted(Sj<"ｱｰ">, 100)), 2 * Rms(Shouted(Sj<"ｱｰ">, 16)));
}

}  // namespace
}  // namespace pek
