// The limiter at the end of the mix: no sample ever reaches full scale.
#include "sound/design.h"

namespace pek {

namespace {

constexpr i32 Unity = 65536;
// The gain may fall to nothing within 1 ms before a peak, and rises back
// over 100 ms after it.
constexpr i32 AttackStep = Unity / SoundSamplesOfMs(1);
constexpr i32 ReleaseStep = Unity / SoundSamplesOfMs(100);

i32 GainNeeded(i32 sample) {
    const i64 size = sample < 0 ? -static_cast<i64>(sample) : sample;
    if (size <= LimiterCeiling) return Unity;
    return static_cast<i32>(static_cast<i64>(LimiterCeiling) * Unity / size);
}

i16 Clamped(i64 v) {
    if (v > 32767) return 32767;
    if (v < -32767) return -32767;
    return static_cast<i16>(v);
}

// One stretch of at most a tick.
void LimitStretch(i32& gain, const i32* mix, i16* out, i32 count) {
    i32 need[SoundTickSamples];
    for (i32 i = 0; i < count; ++i) need[i] = GainNeeded(mix[i]);
    // Looking ahead: the gain starts falling before the peak that needs it.
    for (i32 i = count - 2; i >= 0; --i) {
        const i32 ahead = need[i + 1] + AttackStep;
        if (ahead < need[i]) need[i] = ahead;
    }
    i32 g = gain;
    for (i32 i = 0; i < count; ++i) {
        g += ReleaseStep;
        if (g > need[i]) g = need[i];
        out[i] = Clamped((static_cast<i64>(mix[i]) * g) >> 16);
    }
    gain = g;
}

}  // namespace

void LimitTick(i32& gain, const i32* mix, i16* out, i32 count) {
    for (i32 at = 0; at < count; at += SoundTickSamples) {
        const i32 n = count - at < SoundTickSamples ? count - at : SoundTickSamples;
        LimitStretch(gain, mix + at, out + at, n);
    }
}

void LimitSilence(i32& gain, i32 count) {
    const i64 g = static_cast<i64>(gain) + static_cast<i64>(ReleaseStep) * count;
    gain = g > Unity ? Unity : static_cast<i32>(g);
}

}  // namespace pek
