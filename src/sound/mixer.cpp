// The mixer: voices started by the posts, one tick of samples at a time,
// the master volume, the pause and the limiter.
#include <algorithm>
#include <array>
#include <cstddef>

#include "sound/design.h"
#include "sound/sound.h"

namespace pek {

SoundState Sound;

namespace {

constexpr i32 Unity = 65536;
// On, off, pause and volume changes fade over 2 ms.
constexpr i32 FadeStep = Unity / SoundSamplesOfMs(2);

u32 NextSoundRandom() {
    u32 x = Sound.Seed;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    Sound.Seed = x;
    return x;
}

// A free voice, or else the quietest (the oldest of equals), which is cut.
SoundVoice& FreeVoice() {
    SoundVoice* best = &Sound.Voices[0];
    for (SoundVoice& v : Sound.Voices) {
        if (!v.Active) return v;
        const bool quieter = v.Now[ParamAmp] < best->Now[ParamAmp];
        const bool sameButOlder = v.Now[ParamAmp] == best->Now[ParamAmp] && v.Serial < best->Serial;
        if (quieter || sameButOlder) best = &v;
    }
    return *best;
}

void StartPart(const SoundPart& part, i32 kind, i32 partIndex) {
    SoundVoice& v = FreeVoice();
    StartVoice(v, part, NextSoundRandom());
    v.SoundKind = kind;
    v.PartIndex = partIndex;
    v.Serial = Sound.Serial++;
    v.HoldTicks = part.HoldStep == NoHoldStep ? 0 : 1;
}

// The voice of a held sound's part that has not yet let go, if any.
SoundVoice* HeldVoice(i32 kind, i32 partIndex) {
    for (SoundVoice& v : Sound.Voices) {
        if (v.Active && v.SoundKind == kind && v.PartIndex == partIndex && v.Part.HoldStep != NoHoldStep &&
            v.Step <= v.Part.HoldStep) {
            return &v;
        }
    }
    return nullptr;
}

bool Accepting() { return Sound.On && !Sound.Paused; }

i32 TargetGain() {
    if (!Accepting()) return 0;
    return Sound.Volume * Sound.Volume * Unity / (SoundVolumeMost * SoundVolumeMost);
}

bool AnyVoice() {
    return std::any_of(Sound.Voices.begin(), Sound.Voices.end(), [](const SoundVoice& v) { return v.Active; });
}

void RenderVoices(i32* mix) {
    for (SoundVoice& v : Sound.Voices) {
        for (i32 at = 0; at < SoundTickSamples && v.Active; at += SoundBlockSamples) RenderVoiceBlock(v, mix + at);
        if (v.HoldTicks > 0) v.HoldTicks -= 1;
    }
}

// The master gain, moving towards its target by at most FadeStep a sample.
void ApplyMasterGain(i32* mix) {
    const i32 target = TargetGain();
    i32 g = Sound.MasterGain;
    for (i32 i = 0; i < SoundTickSamples; ++i) {
        if (g < target) g = std::min(target, g + FadeStep);
        if (g > target) g = std::max(target, g - FadeStep);
        mix[i] = static_cast<i32>((static_cast<i64>(mix[i]) * g) >> 16);
    }
    Sound.MasterGain = g;
}

void Silence(std::span<i16, SoundTickSamples> out) {
    std::fill(out.begin(), out.end(), i16{0});
    LimitSilence(Sound.LimiterGain, SoundTickSamples);
}

}  // namespace

bool IsHeldSound(SoundId id) {
    return id == SoundId::Effort || id == SoundId::RopeStrain || id == SoundId::Swing;
}

i32 SoundRandom(i32 n) {
    if (n <= 0) return 0;
    return static_cast<i32>((static_cast<std::uint64_t>(NextSoundRandom()) * static_cast<u32>(n)) >> 32);
}

void PostSound(SoundId id, i32 param) {
    if (!Accepting()) return;
    std::array<SoundPart, SoundMaxParts> parts;
    const i32 count = DesignSound(id, param, parts);
    const i32 kind = static_cast<i32>(id);
    for (i32 k = 0; k < count; ++k) {
        const SoundPart& part = parts[static_cast<std::size_t>(k)];
        SoundVoice* held = part.HoldStep == NoHoldStep ? nullptr : HeldVoice(kind, k);
        if (held) {
            RetargetHeldStep(*held, part.Steps[static_cast<std::size_t>(part.HoldStep)].Values);
            held->HoldTicks = 1;
        } else {
            StartPart(part, kind, k);
        }
    }
}

void PostShout(ShoutTone tone, std::string_view text, i32 size) {
    if (!Accepting()) return;
    SoundPart part;
    if (DesignShout(tone, text, size, part)) StartPart(part, -1 - static_cast<i32>(tone), 0);
}

void MixSoundTick(std::span<i16, SoundTickSamples> out) {
    // Paused and faded out: everything waits where it is.
    if (Sound.Paused && Sound.MasterGain == 0) return Silence(out);
    if (!Sound.On && Sound.MasterGain == 0) {
        for (SoundVoice& v : Sound.Voices) v.Active = false;
        return Silence(out);
    }
    if (!AnyVoice() && Sound.MasterGain == TargetGain()) return Silence(out);
    std::array<i32, SoundTickSamples> mix{};
    RenderVoices(mix.data());
    ApplyMasterGain(mix.data());
    LimitTick(Sound.LimiterGain, mix.data(), out.data(), SoundTickSamples);
}

void SetSoundOn(bool on) { Sound.On = on; }

void SetSoundVolume(i32 percent) { Sound.Volume = std::clamp(percent, 0, SoundVolumeMost); }

void SetSoundPaused(bool paused) { Sound.Paused = paused; }

}  // namespace pek
