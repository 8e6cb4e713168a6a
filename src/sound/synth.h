// The synthesizer's voice: one sounding part of a sound, played from a short
// program of steps. Every parameter (loudness, pitch, share of noise, the two
// filter frequencies, vibrato, tremolo and their rate) moves in a straight
// line from where it stands to the next step's value over that step's
// length, so an envelope, a pitch sweep, a run of notes and the syllables of
// a shout are all the same thing: a list of steps.
//
// All arithmetic is integer (Q15 samples, 32-bit phases, 64-bit products), so
// the same steps give the same samples on every machine and in WebAssembly.
#pragma once
#include <array>
#include <cstdint>

#include "base/int32.h"

namespace pek {

using i16 = std::int16_t;
using i64 = std::int64_t;

constexpr i32 SoundSampleRate = 48000;
// One tick of 33 ms at 48 kHz: the core makes exactly this many samples a tick.
constexpr i32 SoundTickSamples = 1584;
// Parameters move every millisecond; loudness moves every sample in between.
constexpr i32 SoundBlockSamples = 48;
static_assert(SoundTickSamples % SoundBlockSamples == 0);

constexpr i32 SoundSamplesOfMs(i32 ms) { return ms * (SoundSampleRate / 1000); }

// Pitches and rates are kept in sixteenths of a hertz.
constexpr i32 Hz(i32 hz) { return hz * 16; }

// The source of a voice before its filter: a wave at the pitch, mixed with
// white noise by the Noise parameter. Chorus is three saws a little apart
// (many voices at once); Crackle is noise cut into random short bursts,
// Pitch of them a second (claps, a fire's crackle).
enum class SoundWave : i32 { Sine, Triangle, Square, Saw, Chorus, Crackle };

// The filter after the source, at the Cut frequency (Formant: two band-passes
// side by side, at Cut and Cut2, as a voice's first two formants).
enum class SoundFilter : i32 { None, LowPass, BandPass, HighPass, Formant };

// The parameters every step sets.
enum SoundParam : int {
    ParamAmp,      // loudness, 0 .. 32767
    ParamPitch,    // sixteenths of a hertz (for Crackle: bursts a second x 16)
    ParamNoise,    // share of noise in the source, 0 (wave) .. 32767 (noise)
    ParamCut,      // filter frequency in hertz
    ParamCut2,     // the second formant in hertz
    ParamVibrato,  // pitch swing in thousandths of the pitch
    ParamTremolo,  // loudness swing, 0 .. 32767
    ParamRate,     // rate of vibrato and tremolo, sixteenths of a hertz
    SoundParamCount
};
using SoundValues = std::array<i32, SoundParamCount>;

struct SoundStep {
    i32 Samples = 0;   // how long the move to Values takes
    SoundValues Values{};
};

constexpr i32 SoundMaxSteps = 48;
constexpr i32 NoHoldStep = -1;

// What one voice plays.
struct SoundPart {
    SoundWave Wave = SoundWave::Sine;
    SoundFilter Filter = SoundFilter::None;
    i32 Damping = 32768;   // the filter's 1/Q, Q15
    i32 Gain = 256;        // after the filter, 256 = 1
    i32 HoldStep = NoHoldStep;  // a held sound stays at this step while it is posted again
    i32 StepCount = 0;
    std::array<SoundStep, SoundMaxSteps> Steps{};
};

// A state-variable filter (the zero-delay-feedback form, stable at every
// frequency): its memory and its coefficients for the frequency it was last
// set to.
struct SoundFilterState {
    i32 Ic1 = 0, Ic2 = 0;  // the two integrators
    i32 CutHz = -1;        // the coefficients below are for this frequency
    i32 A1 = 0, A2 = 0, A3 = 0;  // Q15
};

struct SoundVoice {
    bool Active = false;
    i32 SoundKind = -1;    // which sound started it, to find a held one again
    i32 PartIndex = 0;     // which part of that sound
    u32 Serial = 0;        // start order: the oldest voice is taken first when all are busy
    i32 HoldTicks = 0;     // ticks a held sound still stays without a new post
    SoundPart Part;
    i32 Step = 0;          // the step being moved towards
    i32 StepElapsed = 0;   // samples of it done
    SoundValues From{};    // the values where that step began
    std::array<i64, SoundParamCount> Slope{};  // their change a sample, 1/65536
    SoundValues Now{};     // the values at the start of the next block
    u32 Phase = 0;         // of the wave
    u32 Phase2 = 0, Phase3 = 0;  // of the chorus's other two saws
    u32 LfoPhase = 0;      // of vibrato and tremolo
    u32 Noise = 1;         // the voice's own noise generator (never 0)
    i32 Burst = 0;         // Crackle: the loudness of the current burst
    SoundFilterState Filter1, Filter2;
};

// The sine of a full turn of 2^32, Q15, from a 4096-entry table.
i32 SineQ15(u32 phase);
// The phase step of one sample at `pitch` sixteenths of a hertz.
u32 OscillatorStep(i32 pitch);
// Sets the filter's coefficients for `cutHz` (kept within 10 Hz .. 20 kHz)
// and `damping` (1/Q, Q15), unless they are set for it already.
void TuneFilter(SoundFilterState& f, i32 cutHz, i32 damping);
// One sample through the filter: its low-, band- and high-pass outputs.
struct SoundFilterOut {
    i32 Low, Band, High;
};
SoundFilterOut FilterSample(SoundFilterState& f, i32 in, i32 damping);

// Starts `voice` on `part` with a noise seed (any value; 0 is avoided).
void StartVoice(SoundVoice& voice, const SoundPart& part, u32 noiseSeed);
// Adds one block of the voice into `mix` (SoundBlockSamples values) and moves
// it on; a voice that reaches the end of its steps ends after the block.
void RenderVoiceBlock(SoundVoice& voice, i32* mix);
// A held voice is given new values for its held step: it moves to them from
// where it stands over that step's length (at once, if it has not reached the
// step yet, they simply replace the old ones).
void RetargetHeldStep(SoundVoice& voice, const SoundValues& values);

}  // namespace pek
