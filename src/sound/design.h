// The sounds' designs: each sound is one or more parts (one voice each),
// written as a start and a list of moves. Shared by the mixer and the tests.
#pragma once
#include <climits>
#include <span>
#include <string_view>

#include "sound/sound.h"

namespace pek {

// A value left out of a move stays where the previous step left it.
constexpr i32 KeepValue = INT32_MIN;

// The values of a start or a move, by name.
struct SoundSet {
    i32 Amp = KeepValue;
    i32 Pitch = KeepValue;    // use Hz(...)
    i32 Noise = KeepValue;
    i32 Cut = KeepValue;
    i32 Cut2 = KeepValue;
    i32 Vibrato = KeepValue;
    i32 Tremolo = KeepValue;
    i32 Rate = KeepValue;     // use Hz(...)
};

// The source, the filter and its sharpness (Q x 10, at least 6) of a part,
// and its gain (256 = 1).
struct SoundVoiceSetup {
    SoundWave Wave = SoundWave::Sine;
    SoundFilter Filter = SoundFilter::None;
    i32 QTimes10 = 7;
    i32 Gain = 256;
};

// Begins `part` at `start`; values left out start at 0 (a filter at 1000 Hz).
void BeginPart(SoundPart& part, const SoundVoiceSetup& setup, const SoundSet& start);
// Adds a move to `to` taking `ms` milliseconds (0: a jump). Moves past the
// last step a part can hold are dropped.
void AddStep(SoundPart& part, i32 ms, const SoundSet& to);
// The same in samples.
void AddStepSamples(SoundPart& part, i32 samples, const SoundSet& to);
// The last move added is where a held sound stays.
void HoldLastStep(SoundPart& part);
// The values a part ends with (of its last step).
const SoundValues& LastValues(const SoundPart& part);

// `value` changed by up to `perMille` thousandths either way, drawn from the
// sound's own generator.
i32 Varied(i32 value, i32 perMille);

// The most parts one sound uses.
constexpr i32 SoundMaxParts = 6;

// Writes the parts of sound `id` with `param` into `parts`; returns how many.
// May draw from the sound's generator (the small differences between two
// footsteps, the crowd's voices).
i32 DesignSound(SoundId id, i32 param, std::span<SoundPart, SoundMaxParts> parts);

// Writes the shout of `text` into `part`; false when the text has nothing to
// say (no katakana).
bool DesignShout(ShoutTone tone, std::string_view text, i32 size, SoundPart& part);

// The mix of a tick brought under the ceiling: the gain falls ahead of a loud
// peak (looking up to 1 ms ahead within the tick) and comes back over about
// 100 ms; a mix that stays under the ceiling passes unchanged.
constexpr i32 LimiterCeiling = 30000;
void LimitTick(i32& gain, const i32* mix, i16* out, i32 count);
// The limiter's gain after `count` samples of silence.
void LimitSilence(i32& gain, i32 count);

}  // namespace pek
