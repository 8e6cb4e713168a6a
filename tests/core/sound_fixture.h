// The sound tests' fixture: a clean sound state, ticks of PCM mixed as the
// loop mixes them, and measures of what came out.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "program/state.h"
#include "sound/sound.h"

namespace pek {

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }

public:
    // `count` ticks of PCM, one after another.
    static std::vector<i16> MixTicks(int count) {
        std::vector<i16> pcm;
        std::array<i16, SoundTickSamples> tick{};
        for (int t = 0; t < count; ++t) {
            MixSoundTick(tick);
            pcm.insert(pcm.end(), tick.begin(), tick.end());
        }
        return pcm;
    }
};

inline int Peak(std::span<const i16> pcm) {
    int peak = 0;
    for (const i16 s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

inline double Rms(std::span<const i16> pcm) {
    double energy = 0;
    for (const i16 s : pcm) energy += static_cast<double>(s) * s;
    return pcm.empty() ? 0 : std::sqrt(energy / static_cast<double>(pcm.size()));
}

// The index of the first sample that is not 0, or -1.
inline long FirstSound(std::span<const i16> pcm) {
    const auto it = std::find_if(pcm.begin(), pcm.end(), [](i16 s) { return s != 0; });
    return it == pcm.end() ? -1 : static_cast<long>(it - pcm.begin());
}

inline std::span<const i16> TickOf(const std::vector<i16>& pcm, int tick) {
    return std::span<const i16>(pcm).subspan(static_cast<std::size_t>(tick) * SoundTickSamples, SoundTickSamples);
}

inline int ActiveVoices() {
    return static_cast<int>(
        std::count_if(Sound.Voices.begin(), Sound.Voices.end(), [](const SoundVoice& v) { return v.Active; }));
}

inline std::vector<SoundId> EverySound() {
    std::vector<SoundId> all;
    for (i32 k = 0; k < static_cast<i32>(SoundId::Count); ++k) all.push_back(static_cast<SoundId>(k));
    return all;
}

}  // namespace pek
