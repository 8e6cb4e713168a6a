// One voice: its program of steps, its source, its filter, its loudness.
#include "sound/synth.h"

#include <cstddef>

namespace pek {

namespace {

// A Q15 value v stands for v / 32768, so this constant is 1.0 and sits just past the largest i16
// sample.
constexpr i32 Q15 = 32768;
constexpr i32 SineTableBits = 12;
// 4096 entries, so a 32-bit phase picks its entry by its top 12 bits.
constexpr i32 SineTableSize = 1 << SineTableBits;

// sin(pi/2 x k / 1024) for k = 0 .. 1024, Q15, from its Taylor series in
// 30-bit fixed point: integer work only, so the table is the same wherever
// it is built.
constexpr i32 QuarterSine(i64 k) {
    constexpr i64 HalfPiQ30 = 1686629713;  // pi/2 x 2^30
    // x is the angle in Q30: k = 1024 gives pi/2 and k = 512 gives pi/4; multiplying before
    // dividing keeps the low bits.
    const i64 x = HalfPiQ30 * k / 1024;
    const i64 x2 = (x * x) >> 30;
    i64 term = x;
    i64 sum = x;
    for (i64 n = 1; n <= 7; ++n) {
        // Each term is the last one times -x²/((2n)(2n+1)), so the sum runs x - x³/3! + x⁵/5! and
        // on to the x¹⁵ term; the static_assert below checks the peak it reaches.
        term = -((term * x2) >> 30) / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    // Rescales from Q30 to a full scale of 32767, adding half of 2^30 to round, so sin(pi/2)
    // becomes 32767 and still fits an i16.
    return static_cast<i32>((sum * 32767 + (i64{1} << 29)) >> 30);
}

constexpr std::array<i16, SineTableSize> MakeSineTable() {
    std::array<i16, SineTableSize> table{};
    constexpr i32 Quarter = SineTableSize / 4;
    for (i32 i = 0; i < SineTableSize; ++i) {
        // Each quadrant of 1024 entries reuses the quarter wave: rising, mirrored, negated, then
        // negated and mirrored. For i = 1024 (quarter 1, r = 0) this calls QuarterSine(1024), the
        // peak, which is why k reaches 1024.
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

// The sine between two table entries, for the filter's coefficients.
i32 SmoothSineQ15(u32 phase) {
    // The top 12 bits choose the entry and bits 4 to 19 are the 16-bit fraction of the way to the
    // next one.
    const u32 index = phase >> (32 - SineTableBits);
    const i32 frac = static_cast<i32>((phase >> (16 - SineTableBits)) & 0xFFFF);
    const i32 a = SineTable[index];
    // Index 4095 wraps to entry 0, so interpolation across the end of the turn stays in the table.
    const i32 b = SineTable[(index + 1) & (SineTableSize - 1)];
    return a + static_cast<i32>((static_cast<i64>(b - a) * frac) >> 16);
}

// A xorshift step: a nonzero state never becomes zero, but a zero state stays zero forever.
u32 NextNoise(u32& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// The top 16 bits read as a signed sample, -32768 .. 32767.
i32 NoiseSample(u32 r) { return static_cast<i32>(static_cast<i16>(r >> 16)); }

// Sets the slopes towards the step being approached, from From.
void AimStep(SoundVoice& v) {
    if (v.Step >= v.Part.StepCount) {
        v.Slope = {};
        return;
    }
    const SoundStep& s = v.Part.Steps[static_cast<std::size_t>(v.Step)];
    for (std::size_t p = 0; p < v.Slope.size(); ++p) {
        // Per-sample change in 1/65536. Example: from 0 to 32767 over 480 samples gives 2147418112
        // / 480 = 4473787. A zero-length step gets slope 0, and ValuesNow then returns its values
        // at once.
        v.Slope[p] = s.Samples > 0 ? (static_cast<i64>(s.Values[p]) - v.From[p]) * 65536 / s.Samples : 0;
    }
}

// The values at the voice's place in its program.
SoundValues ValuesNow(const SoundVoice& v) {
    // Past the last step, From holds the last step's values, since AdvanceProgram copies them
    // there before moving on.
    if (v.Step >= v.Part.StepCount) return v.From;
    const SoundStep& s = v.Part.Steps[static_cast<std::size_t>(v.Step)];
    if (v.StepElapsed >= s.Samples) return s.Values;
    SoundValues out{};
    for (std::size_t p = 0; p < out.size(); ++p) {
        // Continuing the example, after 240 samples: 4473787 × 240 >> 16 = 16383.
        out[p] = v.From[p] + static_cast<i32>((v.Slope[p] * v.StepElapsed) >> 16);
    }
    return out;
}

// Moves the program on by `samples`. A held step, once reached, keeps the
// voice there for as long as it is held.
void AdvanceProgram(SoundVoice& v, i32 samples) {
    while (samples > 0 && v.Step < v.Part.StepCount) {
        const SoundStep& s = v.Part.Steps[static_cast<std::size_t>(v.Step)];
        const i32 left = s.Samples - v.StepElapsed;
        // The step does not finish within the remaining samples, so only the elapsed count grows.
        if (left > samples) {
            v.StepElapsed += samples;
            return;
        }
        samples -= left;
        v.StepElapsed = s.Samples;
        // On the held step the voice stops at its target with StepElapsed = Samples, so ValuesNow
        // yields the step's values; the rest of the block's samples are dropped.
        if (v.Step == v.Part.HoldStep && v.HoldTicks > 0) return;
        // From takes the reached values before AimStep, so the next slope starts exactly from
        // them.
        v.From = s.Values;
        v.Step += 1;
        v.StepElapsed = 0;
        AimStep(v);
    }
}

// Loudness with the tremolo at LFO phase `lfo`.
i32 LoudnessAt(const SoundValues& values, u32 lfo) {
    const i32 amp = values[ParamAmp] < 0 ? 0 : values[ParamAmp];
    const i32 depth = values[ParamTremolo];
    if (depth <= 0) return amp;
    // The swing runs from 0 at the LFO's trough to depth at its peak. With depth 16384 and sine 0
    // it is 8192, and the loudness becomes amp × 3/4.
    const i32 swing = static_cast<i32>((static_cast<i64>(depth) * (Q15 + SineQ15(lfo))) >> 16);
    return static_cast<i32>((static_cast<i64>(amp) * (Q15 - swing)) >> 15);
}

i32 PitchWithVibrato(const SoundValues& values, u32 lfo) {
    const i32 pitch = values[ParamPitch];
    if (values[ParamVibrato] == 0) return pitch;
    // Vibrato 50 (five percent) at the sine's peak gives 50 × 32767 / 32768 = 49, so the pitch
    // becomes pitch × 1049 / 1000.
    const i64 swing = static_cast<i64>(values[ParamVibrato]) * SineQ15(lfo) / Q15;  // thousandths
    return static_cast<i32>(static_cast<i64>(pitch) * (1000 + swing) / 1000);
}

void CrackleBlock(SoundVoice& v, i32 rate, i32* src) {
    // A burst starts when the top 16 bits fall below the threshold, so the chance per sample is
    // rate / (16 × 48000). Hz(20) = 320 gives threshold 27, about 27/65536 per sample, or roughly
    // 20 bursts a second.
    const u32 threshold = static_cast<u32>((static_cast<i64>(rate < 0 ? 0 : rate) << 16) / (SoundSampleRate * 16));
    u32 noise = v.Noise;  // locals: the block's samples could alias the voice's fields
    i32 burst = v.Burst;
    for (i32 i = 0; i < SoundBlockSamples; ++i) {
        const u32 r = NextNoise(noise);
        // Each new burst starts at a loudness of 16384 .. 32767 (Q15).
        if ((r >> 16) < threshold) burst = 16384 + static_cast<i32>(r & 16383);
        // The loudness loses 1/512 of itself each sample, so a burst fades over a few hundred
        // samples.
        burst -= burst >> 9;
        // A second draw supplies the noise itself, so the value that starts a burst is not also
        // the sample.
        src[i] = (NoiseSample(NextNoise(noise)) * burst) >> 15;
    }
    v.Noise = noise;
    v.Burst = burst;
}

// Three saws at the pitch and 9 % and 19 % above it, a third as loud each.
void ChorusBlock(SoundVoice& v, u32 step, i32* src) {
    // 71434 / 65536 ≈ 1.09 and 77988 / 65536 ≈ 1.19: the 9 % and 19 % steps.
    const u32 step2 = static_cast<u32>((static_cast<std::uint64_t>(step) * 71434) >> 16);
    const u32 step3 = static_cast<u32>((static_cast<std::uint64_t>(step) * 77988) >> 16);
    u32 p1 = v.Phase, p2 = v.Phase2, p3 = v.Phase3;
    for (i32 i = 0; i < SoundBlockSamples; ++i) {
        const i32 sum = static_cast<i32>((p1 += step) >> 16) + static_cast<i32>((p2 += step2) >> 16) +
                        static_cast<i32>((p3 += step3) >> 16);
        // Three 0 .. 65535 saws are averaged, then centred to -32768 .. 32767.
        src[i] = sum / 3 - 32768;
    }
    v.Phase = p1;
    v.Phase2 = p2;
    v.Phase3 = p3;
}

void WaveBlock(SoundWave wave, u32& phaseRef, u32 step, i32* src) {
    u32 phase = phaseRef;
    switch (wave) {
        case SoundWave::Sine:
            for (i32 i = 0; i < SoundBlockSamples; ++i) src[i] = SineQ15(phase += step);
            break;
        case SoundWave::Triangle:
            for (i32 i = 0; i < SoundBlockSamples; ++i) {
                // The first half of the turn rises and the second half falls, giving the triangle.
                const i32 u = static_cast<i32>((phase += step) >> 15);  // 0 .. 131071
                src[i] = (u < 65536 ? u : 131071 - u) - 32768;
            }
            break;
        case SoundWave::Square:
            for (i32 i = 0; i < SoundBlockSamples; ++i) src[i] = (phase += step) < 0x80000000u ? 24000 : -24000;
            break;
        case SoundWave::Saw:
            for (i32 i = 0; i < SoundBlockSamples; ++i) src[i] = static_cast<i32>((phase += step) >> 16) - 32768;
            break;
        case SoundWave::Chorus:
        // Neither reaches WaveBlock's loops: MakeSource sends Crackle to CrackleBlock and Chorus
        // to ChorusBlock, so the phase comes back unchanged.
        case SoundWave::Crackle: break;
    }
    phaseRef = phase;
}

// The block's source: the wave and the noise, or the crackle's bursts.
void MakeSource(SoundVoice& v, const SoundValues& values, u32 lfo, i32* src) {
    // Crackle ignores the Noise share and the vibrato; Pitch is its burst rate.
    if (v.Part.Wave == SoundWave::Crackle) return CrackleBlock(v, values[ParamPitch], src);
    const i32 mix = values[ParamNoise];
    u32 noise = v.Noise;
    // All-noise skips the oscillator, so the wave's phase stands still while the voice is pure
    // noise.
    if (mix >= Q15 - 1) {
        for (i32 i = 0; i < SoundBlockSamples; ++i) src[i] = NoiseSample(NextNoise(noise));
    } else {
        const u32 step = OscillatorStep(PitchWithVibrato(values, lfo));
        if (v.Part.Wave == SoundWave::Chorus) {
            ChorusBlock(v, step, src);
        } else {
            WaveBlock(v.Part.Wave, v.Phase, step, src);
        }
        if (mix > 0) {
            for (i32 i = 0; i < SoundBlockSamples; ++i) {
                const i32 n = NoiseSample(NextNoise(noise));
                // A crossfade: src moves towards the noise by mix / 32768, so a mix of 16384 gives
                // equal halves.
                src[i] += static_cast<i32>((static_cast<i64>(n - src[i]) * mix) >> 15);
            }
        }
    }
    v.Noise = noise;
}

// One sample through the filter `f` (the coefficients and memory in locals).
struct FilterRun {
    i64 A1, A2, A3, K;
    i32 Ic1, Ic2;

    FilterRun(const SoundFilterState& f, i32 damping) : A1(f.A1), A2(f.A2), A3(f.A3), K(damping), Ic1(f.Ic1), Ic2(f.Ic2) {}
    void Keep(SoundFilterState& f) const {
        f.Ic1 = Ic1;
        f.Ic2 = Ic2;
    }
    SoundFilterOut Step(i32 in) {
        // Trapezoidal integrators: v1 is the band-pass output and v2 the low-pass; each state
        // becomes 2v - ic. High is the input minus K × band minus low.
        const i64 v3 = static_cast<i64>(in) - Ic2;
        const i32 v1 = static_cast<i32>((A1 * Ic1 + A2 * v3) >> 15);
        const i32 v2 = Ic2 + static_cast<i32>((A2 * Ic1 + A3 * v3) >> 15);
        Ic1 = 2 * v1 - Ic1;
        Ic2 = 2 * v2 - Ic2;
        return {v2, v1, in - static_cast<i32>((K * v1) >> 15) - v2};
    }
    // The band-pass output scaled by the damping: 1 at the centre.
    i32 Band(i32 in) { return static_cast<i32>((K * Step(in).Band) >> 15); }
};

void FilterBlock(SoundVoice& v, const SoundValues& values, i32* src) {
    const SoundPart& p = v.Part;
    if (p.Filter == SoundFilter::None) return;
    // Retunes only when the cut frequency has changed (TuneFilter compares CutHz).
    TuneFilter(v.Filter1, values[ParamCut], p.Damping);
    FilterRun f1(v.Filter1, p.Damping);
    switch (p.Filter) {
        case SoundFilter::LowPass:
            for (i32 i = 0; i < SoundBlockSamples; ++i) src[i] = f1.Step(src[i]).Low;
            break;
        case SoundFilter::HighPass:
            for (i32 i = 0; i < SoundBlockSamples; ++i) src[i] = f1.Step(src[i]).High;
            break;
        case SoundFilter::BandPass:
            for (i32 i = 0; i < SoundBlockSamples; ++i) src[i] = f1.Band(src[i]);
            break;
        case SoundFilter::Formant: {
            TuneFilter(v.Filter2, values[ParamCut2], p.Damping);
            FilterRun f2(v.Filter2, p.Damping);
            // Both band-passes read the same input sample; the first formant is weighted twice the
            // second before halving.
            for (i32 i = 0; i < SoundBlockSamples; ++i) src[i] = (2 * f1.Band(src[i]) + f2.Band(src[i])) / 2;
            f2.Keep(v.Filter2);
            break;
        }
        case SoundFilter::None: break;
    }
    // Only the integrators are written back; the coefficients already sit in Filter1.
    f1.Keep(v.Filter1);
}

}  // namespace

i32 SineQ15(u32 phase) { return SineTable[phase >> (32 - SineTableBits)]; }

u32 OscillatorStep(i32 pitch) {
    if (pitch <= 0) return 0;
    // pitch / 16 / 48000 of a turn of 2^32: 2^48 / 768000 in 16 more bits.
    constexpr std::uint64_t PerSixteenthHz = (std::uint64_t{1} << 48) / (SoundSampleRate * 16);
    // Hz(440) = 7040: PerSixteenthHz = 366503875, and 7040 × that >> 16 ≈ 39370533, which is
    // 440/48000 of 2^32.
    return static_cast<u32>((static_cast<std::uint64_t>(pitch) * PerSixteenthHz) >> 16);
}

void TuneFilter(SoundFilterState& f, i32 cutHz, i32 damping) {
    // Clamping below 20 kHz keeps the phase under a quarter turn (24 kHz), so the cosine divided
    // by next is never zero.
    const i32 cut = cutHz < 10 ? 10 : cutHz > 20000 ? 20000 : cutHz;
    if (cut == f.CutHz) return;
    f.CutHz = cut;
    // g = tan(pi fc / fs), pi fc / fs being fc / 2 fs of a turn.
    constexpr std::uint64_t PerHz = (std::uint64_t{1} << 48) / (2 * SoundSampleRate);
    const u32 phase = static_cast<u32>((static_cast<std::uint64_t>(cut) * PerHz) >> 16);
    const i64 sine = SmoothSineQ15(phase);
    const i64 cosine = SmoothSineQ15(phase + 0x40000000u);
    // g = tan(pi fc / fs) in Q15, taken as sine over cosine.
    const i64 g = sine * Q15 / cosine;
    // a1 = 1 / (1 + g(g + k)) in Q15: g and damping are Q15, so their product is Q30, and 2^45
    // over a Q30 value is Q15.
    const i64 a1 = (i64{1} << 45) / ((i64{1} << 30) + g * (g + damping));
    f.A1 = static_cast<i32>(a1);
    f.A2 = static_cast<i32>((g * a1) >> 15);
    f.A3 = static_cast<i32>((g * f.A2) >> 15);
}

SoundFilterOut FilterSample(SoundFilterState& f, i32 in, i32 damping) {
    FilterRun run(f, damping);
    const SoundFilterOut out = run.Step(in);
    run.Keep(f);
    return out;
}

void StartVoice(SoundVoice& voice, const SoundPart& part, u32 noiseSeed) {
    // A part with no steps leaves the voice inactive.
    voice.Active = part.StepCount > 0;
    voice.Part = part;
    voice.Step = 0;
    voice.StepElapsed = 0;
    voice.From = part.Steps[0].Values;
    voice.Now = voice.From;
    AimStep(voice);
    // The chorus's saws start apart, as voices that did not start together.
    voice.Phase = 0;
    voice.Phase2 = 0x55555555u;
    voice.Phase3 = 0xAAAAAAAAu;
    voice.LfoPhase = 0;
    // A zero seed is replaced, since the xorshift would stay at zero.
    voice.Noise = noiseSeed == 0 ? 0x6D2B79F5u : noiseSeed;
    voice.Burst = 0;
    // Fresh filter states have CutHz -1, so the first block always tunes them.
    voice.Filter1 = {};
    voice.Filter2 = {};
}

void RetargetHeldStep(SoundVoice& v, const SoundValues& values) {
    const std::size_t hold = static_cast<std::size_t>(v.Part.HoldStep);
    // Changes the voice's own copy of the part. It indexes Steps by HoldStep directly, so the part
    // needs a held step.
    v.Part.Steps[hold].Values = values;
    if (v.Step != v.Part.HoldStep) return;
    // On the held step the move restarts from the current values, over the step's full length.
    v.From = v.Now;
    v.StepElapsed = 0;
    AimStep(v);
}

void RenderVoiceBlock(SoundVoice& v, i32* mix) {
    const SoundValues start = v.Now;
    const u32 lfoStart = v.LfoPhase;
    // The program moves on first, so Now holds the block's end values for the loudness ramp; the
    // source and the filter use the start values.
    AdvanceProgram(v, SoundBlockSamples);
    v.Now = ValuesNow(v);
    // The LFO advances at the start's rate for the whole block.
    v.LfoPhase += OscillatorStep(start[ParamRate]) * SoundBlockSamples;

    i32 src[SoundBlockSamples];
    MakeSource(v, start, lfoStart, src);
    FilterBlock(v, start, src);

    // Loudness and gain together, Q23, moving in a straight line over the block.
    const i64 gain = v.Part.Gain;
    const i64 amp0 = LoudnessAt(start, lfoStart) * gain;
    const i64 amp1 = LoudnessAt(v.Now, v.LfoPhase) * gain;
    // Loudness (Q15) times gain (256 = 1, 8 bits) is Q23. The ramp moves in equal steps from amp0
    // towards amp1 across the 48 samples.
    const i64 ampStep = (amp1 - amp0) / SoundBlockSamples;
    i64 amp = amp0;
    for (i32 i = 0; i < SoundBlockSamples; ++i) {
        amp += ampStep;
        mix[i] += static_cast<i32>((src[i] * amp) >> 23);
    }
    // The block that passes the last step still sounds; the voice ends after it.
    if (v.Step >= v.Part.StepCount) v.Active = false;
}

}  // namespace pek
