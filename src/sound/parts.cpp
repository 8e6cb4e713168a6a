// Writing a part: a start and its moves.
#include <cstddef>

#include "sound/design.h"

namespace pek {

namespace {

// `set`'s values over `base`, those left out staying as they are.
SoundValues Merged(const SoundValues& base, const SoundSet& set) {
    SoundValues v = base;
    // The order of `given` has to match the parameter indices of SoundValues; a field left at
    // KeepValue keeps the base value.
    const i32 given[SoundParamCount] = {set.Amp, set.Pitch, set.Noise, set.Cut,
                                        set.Cut2, set.Vibrato, set.Tremolo, set.Rate};
    for (std::size_t p = 0; p < v.size(); ++p) {
        if (given[p] != KeepValue) v[p] = given[p];
    }
    return v;
}

}  // namespace

void BeginPart(SoundPart& part, const SoundVoiceSetup& setup, const SoundSet& start) {
    part = SoundPart{};
    part.Wave = setup.Wave;
    part.Filter = setup.Filter;
    // A Q below 0.6 is raised to 0.6, so Damping is at most 54613; QTimes10 of 50 gives 6553.
    const i32 q = setup.QTimes10 < 6 ? 6 : setup.QTimes10;
    part.Damping = 327680 / q;
    part.Gain = setup.Gain;
    SoundValues base{};
    // Both cutoffs start at 1000 unless `start` sets them, and every other value starts at 0.
    base[ParamCut] = 1000;
    base[ParamCut2] = 1000;
    part.Steps[0] = {0, Merged(base, start)};
    part.StepCount = 1;
}

void AddStepSamples(SoundPart& part, i32 samples, const SoundSet& to) {
    // Does nothing before BeginPart or once SoundMaxSteps steps are written, so further moves are
    // dropped.
    if (part.StepCount <= 0 || part.StepCount >= SoundMaxSteps) return;
    const SoundValues& last = part.Steps[static_cast<std::size_t>(part.StepCount - 1)].Values;
    // Each step builds on the previous step's values, and a negative length becomes 0.
    part.Steps[static_cast<std::size_t>(part.StepCount)] = {samples < 0 ? 0 : samples, Merged(last, to)};
    part.StepCount += 1;
}

void AddStep(SoundPart& part, i32 ms, const SoundSet& to) { AddStepSamples(part, SoundSamplesOfMs(ms), to); }

void HoldLastStep(SoundPart& part) { part.HoldStep = part.StepCount - 1; }

const SoundValues& LastValues(const SoundPart& part) {
    return part.Steps[static_cast<std::size_t>(part.StepCount > 0 ? part.StepCount - 1 : 0)].Values;
}

i32 Varied(i32 value, i32 perMille) {
    // `change` is uniform over -perMille .. perMille; value 210 with perMille 50 gives 199 .. 220.
    const i32 change = SoundRandom(2 * perMille + 1) - perMille;
    return static_cast<i32>(static_cast<i64>(value) * (1000 + change) / 1000);
}

}  // namespace pek
