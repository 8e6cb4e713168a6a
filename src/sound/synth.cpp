// One voice: its program of steps, its source, its filter, its loudness.
#include "sound/synth.h"

#include <cstddef>

namespace pek {

namespace {

constexpr i32 Q15 = 32768;
constexpr i32 SineTableBits = 12;
constexpr i32 SineTableSize = 1 << SineTableBits;

// sin(pi/2 x k / 1024) for k = 0 .. 1024, Q15, from its Taylor series in
// 30-bit fixed point: integer work only, so the table is the same wherever
// it is built.
constexpr i32 QuarterSine(i64 k) {
    constexpr i64 HalfPiQ30 = 1686629713;  // pi/2 x 2^30
    const i64 x = HalfPiQ30 * k / 1024;
    const i64 x2 = (x * x) >> 30;
    i64 term = x;
    i64 sum = x;
    for (i64 n = 1; n <= 7; ++n) {
        term = -((term * x2) >> 30) / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return static_cast<i32>((sum * 32767 + (i64{1} << 29)) >> 30);
}

constexpr std::array<i16, SineTableSize> MakeSineTable() {
    std::array<i16, SineTableSize> table{};
    constexpr i32 Quarter = SineTableSize / 4;
    for (i32 i = 0; i < SineTableSize; ++i) {
        const i32 r = i % Quarter;
        i32 s = 0;
        switch (i / Quarter) {
            case 0: s = QuarterSine(r); break;
            case 1: s = QuarterSine(Quarter - r); break;
            case 2: s = -QuarterSine(r); break;
            default: s = -QuarterSine(Quarter - r); break;
        }
        table[static_cast<std::size_t>(i)] = static_cast<i16>(s);
    }
    return table;
}

constexpr std::array<i16, SineTableSize> SineTable = MakeSineTable();
static_assert(SineTable[0] == 0 && SineTable[1024] == 32767 && SineTable[3072] == -32767);

// The sine between two table entries, for the filter's coefficient.
i32 SmoothSineQ15(u32 phase) {
    const u32 index = phase >> (32 - SineTableBits);
    const i32 frac = static_cast<i32>((phase >> (16 - SineTableBits)) & 0xFFFF);
    const i32 a = SineTable[index];
    const i32 b = SineTable[(index + 1) & (SineTableSize - 1)];
    return a + static_cast<i32>((static_cast<i64>(b - a) * frac) >> 16);
}

u32 NextNoise(u32& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

i32 NoiseSample(u32 r) { return static_cast<i32>(static_cast<i16>(r >> 16)); }

i32 Interpolate(i32 from, i32 to, i32 done, i32 length) {
    if (length <= 0) return to;
    return from + static_cast<i32>(static_cast<i64>(to - from) * done / length);
}

// The values at the voice's place in its program.
SoundValues ValuesNow(const SoundVoice& v) {
    if (v.Step >= v.Part.StepCount) return v.From;
    const SoundStep& s = v.Part.Steps[static_cast<std::size_t>(v.Step)];
    SoundValues out{};
    for (std::size_t p = 0; p < out.size(); ++p) out[p] = Interpolate(v.From[p], s.Values[p], v.StepElapsed, s.Samples);
    return out;
}

// Moves the program on by `samples`. A held step, once reached, keeps the
// voice there for as long as it is held.
void AdvanceProgram(SoundVoice& v, i32 samples) {
    while (samples > 0 && v.Step < v.Part.StepCount) {
        const SoundStep& s = v.Part.Steps[static_cast<std::size_t>(v.Step)];
        const i32 left = s.Samples - v.StepElapsed;
        if (left > samples) {
            v.StepElapsed += samples;
            return;
        }
        samples -= left;
        v.StepElapsed = s.Samples;
        if (v.Step == v.Part.HoldStep && v.HoldTicks > 0) return;
        v.From = s.Values;
        v.Step += 1;
        v.StepElapsed = 0;
    }
}

i32 WaveSample(SoundWave wave, u32 phase) {
    switch (wave) {
        case SoundWave::Sine: return SineQ15(phase);
        case SoundWave::Triangle: {
            const i32 u = static_cast<i32>(phase >> 15);  // 0 .. 131071
            return (u < 65536 ? u : 131071 - u) - 32768;
        }
        case SoundWave::Square: return phase < 0x80000000u ? 24000 : -24000;
        case SoundWave::Saw: return static_cast<i32>(phase >> 16) - 32768;
        case SoundWave::Crackle: return 0;
    }
    return 0;
}

// Loudness with the tremolo at LFO phase `lfo`.
i32 LoudnessAt(const SoundValues& values, u32 lfo) {
    const i32 amp = values[ParamAmp] < 0 ? 0 : values[ParamAmp];
    const i32 depth = values[ParamTremolo];
    if (depth <= 0) return amp;
    const i32 swing = static_cast<i32>((static_cast<i64>(depth) * (Q15 + SineQ15(lfo))) >> 16);
    return static_cast<i32>((static_cast<i64>(amp) * (Q15 - swing)) >> 15);
}

i32 PitchWithVibrato(const SoundValues& values, u32 lfo) {
    const i32 pitch = values[ParamPitch];
    if (values[ParamVibrato] == 0) return pitch;
    const i64 swing = static_cast<i64>(values[ParamVibrato]) * SineQ15(lfo) / Q15;  // thousandths
    return static_cast<i32>(static_cast<i64>(pitch) * (1000 + swing) / 1000);
}

// The block's source: the wave and the noise, or the crackle's bursts.
void MakeSource(SoundVoice& v, const SoundValues& values, u32 lfo, i32* src) {
    if (v.Part.Wave == SoundWave::Crackle) {
        const u32 threshold = static_cast<u32>(
            (static_cast<i64>(values[ParamPitch] < 0 ? 0 : values[ParamPitch]) << 16) / (SoundSampleRate * 16));
        for (i32 i = 0; i < SoundBlockSamples; ++i) {
            const u32 r = NextNoise(v.Noise);
            if ((r >> 16) < threshold) v.Burst = 16384 + static_cast<i32>(r & 16383);
            v.Burst -= v.Burst >> 9;
            src[i] = static_cast<i32>((static_cast<i64>(NoiseSample(NextNoise(v.Noise))) * v.Burst) >> 15);
        }
        return;
    }
    const u32 step = PhaseStep(PitchWithVibrato(values, lfo));
    const i32 noise = values[ParamNoise];
    for (i32 i = 0; i < SoundBlockSamples; ++i) {
        v.Phase += step;
        src[i] = WaveSample(v.Part.Wave, v.Phase);
    }
    if (noise <= 0) return;
    for (i32 i = 0; i < SoundBlockSamples; ++i) {
        const i32 n = NoiseSample(NextNoise(v.Noise));
        src[i] += static_cast<i32>((static_cast<i64>(n - src[i]) * noise) >> 15);
    }
}

// One pass of the state-variable filter with coefficient f; returns the
// high-pass output, leaves low- and band-pass in the state.
i32 FilterPass(SoundFilterState& s, i32 in, i32 f, i32 damping) {
    s.Low += static_cast<i32>((static_cast<i64>(f) * s.Band) >> 15);
    const i32 high = in - s.Low - static_cast<i32>((static_cast<i64>(damping) * s.Band) >> 15);
    s.Band += static_cast<i32>((static_cast<i64>(f) * high) >> 15);
    return high;
}

// One sample: two passes at twice the rate, so that the filter keeps its
// shape up to high frequencies.
i32 FilterStep(SoundFilterState& s, i32 in, i32 f, i32 damping) {
    FilterPass(s, in, f, damping);
    return FilterPass(s, in, f, damping);
}

void FilterBlock(SoundVoice& v, const SoundValues& values, i32* src) {
    const SoundPart& p = v.Part;
    if (p.Filter == SoundFilter::None) return;
    const i32 q = p.Damping;
    const i32 f1 = FilterCoefficient(values[ParamCut], v.FilterMost);
    switch (p.Filter) {
        case SoundFilter::LowPass:
            for (i32 i = 0; i < SoundBlockSamples; ++i) {
                FilterStep(v.Filter1, src[i], f1, q);
                src[i] = v.Filter1.Low;
            }
            break;
        case SoundFilter::HighPass:
            for (i32 i = 0; i < SoundBlockSamples; ++i) src[i] = FilterStep(v.Filter1, src[i], f1, q);
            break;
        case SoundFilter::BandPass:  // scaled by the damping: 1 at the centre
            for (i32 i = 0; i < SoundBlockSamples; ++i) {
                FilterStep(v.Filter1, src[i], f1, q);
                src[i] = static_cast<i32>((static_cast<i64>(v.Filter1.Band) * q) >> 15);
            }
            break;
        case SoundFilter::Formant: {
            const i32 f2 = FilterCoefficient(values[ParamCut2], v.FilterMost);
            for (i32 i = 0; i < SoundBlockSamples; ++i) {
                FilterStep(v.Filter1, src[i], f1, q);
                FilterStep(v.Filter2, src[i], f2, q);
                const i64 both = 2 * static_cast<i64>(v.Filter1.Band) + v.Filter2.Band;
                src[i] = static_cast<i32>((both * q) >> 16);
            }
            break;
        }
        case SoundFilter::None: break;
    }
}

}  // namespace

i32 SineQ15(u32 phase) { return SineTable[phase >> (32 - SineTableBits)]; }

u32 PhaseStep(i32 pitch) {
    if (pitch <= 0) return 0;
    return static_cast<u32>((static_cast<std::uint64_t>(pitch) << 32) / (SoundSampleRate * 16));
}

i32 FilterCoefficientMost(i32 damping) {
    // The root of f^2 + 2 q f = 4 in Q15 is sqrt(q^2 + 4 x 2^30) - q.
    const i64 q = damping < 0 ? 0 : damping;
    const i64 square = q * q + (i64{4} << 30);
    i64 root = 0;
    for (i64 bit = i64{1} << 31; bit > 0; bit >>= 1) {
        if ((root + bit) * (root + bit) <= square) root += bit;
    }
    return static_cast<i32>((root - q) * 9 / 10);
}

i32 FilterCoefficient(i32 cutHz, i32 most) {
    const i32 cut = cutHz < 10 ? 10 : cutHz > 20000 ? 20000 : cutHz;
    // The filter runs at twice the sample rate: pi fc / 2 fs as a fraction of
    // a whole turn is fc / (4 fs).
    const u32 phase = static_cast<u32>((static_cast<std::uint64_t>(cut) << 32) / (4 * SoundSampleRate));
    const i32 f = 2 * SmoothSineQ15(phase);
    return f < most ? f : most;
}

void StartVoice(SoundVoice& voice, const SoundPart& part, u32 noiseSeed) {
    voice.Active = part.StepCount > 0;
    voice.Part = part;
    voice.Step = 0;
    voice.StepElapsed = 0;
    voice.From = part.Steps[0].Values;
    voice.Now = voice.From;
    voice.Phase = 0;
    voice.LfoPhase = 0;
    voice.Noise = noiseSeed == 0 ? 0x6D2B79F5u : noiseSeed;
    voice.Burst = 0;
    voice.FilterMost = FilterCoefficientMost(part.Damping);
    voice.Filter1 = {};
    voice.Filter2 = {};
}

void RenderVoiceBlock(SoundVoice& v, i32* mix) {
    const SoundValues start = v.Now;
    const u32 lfoStart = v.LfoPhase;
    AdvanceProgram(v, SoundBlockSamples);
    v.Now = ValuesNow(v);
    v.LfoPhase += PhaseStep(start[ParamRate]) * SoundBlockSamples;

    i32 src[SoundBlockSamples];
    MakeSource(v, start, lfoStart, src);
    FilterBlock(v, start, src);

    const i32 amp0 = LoudnessAt(start, lfoStart);
    const i32 amp1 = LoudnessAt(v.Now, v.LfoPhase);
    i64 amp = static_cast<i64>(amp0) << 8;
    const i64 ampStep = (static_cast<i64>(amp1 - amp0) << 8) / SoundBlockSamples;
    const i64 gain = v.Part.Gain;
    for (i32 i = 0; i < SoundBlockSamples; ++i) {
        amp += ampStep;
        mix[i] += static_cast<i32>((src[i] * amp * gain) >> 31);
    }
    if (v.Step >= v.Part.StepCount) v.Active = false;
}

}  // namespace pek
