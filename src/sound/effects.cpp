// The sounds other than shouts, each a few parts: a start and its moves.
// Times are in milliseconds, loudness 0 .. 32767, pitches through Hz().
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "sound/design.h"

namespace pek {

namespace {

// The top of the 0..32767 loudness scale; as a Noise value it makes the part's source pure noise,
// which is how every noise part below uses it.
constexpr i32 Full = 32767;  // all noise

using Parts = std::span<SoundPart, SoundMaxParts>;

// `param` within lo .. hi.
i32 Within(i32 param, i32 lo, i32 hi) { return std::clamp(param, lo, hi); }

// A struck sound: up in 1 ms, then down to nothing over `decayMs`.
void Strike(SoundPart& p, i32 amp, i32 decayMs, const SoundSet& end = {}) {
    // Every caller begins the part at Amp 0, so this 1 ms move is the rise from silence.
    AddStep(p, 1, {.Amp = amp});
    // The decay takes its other end values from `end` (a pitch glide, a closing cut), but Amp is
    // forced to 0 whatever `end` holds; fields `end` leaves out stay KeepValue and do not move.
    SoundSet fall = end;
    fall.Amp = 0;
    AddStep(p, decayMs, fall);
}

// A held sound: from `start` to `held` over `attackMs`, staying there while
// it is posted again, then down to nothing over `releaseMs`.
void HeldShape(SoundPart& p, const SoundVoiceSetup& setup, const SoundSet& start, i32 attackMs, const SoundSet& held,
               i32 releaseMs) {
    // HoldLastStep comes right after the attack so that the `held` values, not the release, are
    // where a reposted sound stays; the release is reached only once posting stops.
    BeginPart(p, setup, start);
    AddStep(p, attackMs, held);
    HoldLastStep(p);
    AddStep(p, releaseMs, {.Amp = 0});
}

i32 MenuClick(Parts parts) {
    SoundPart& p = parts[0];
    BeginPart(p, {.Wave = SoundWave::Sine}, {.Amp = 0, .Pitch = Hz(1900)});
    // The rise is given in samples, a finer unit than the whole milliseconds AddStep takes, so the
    // click starts sharply; the pitch then falls from 1900 to 1500 Hz as it fades over 6 ms.
    AddStepSamples(p, 24, {.Amp = 6000});
    AddStep(p, 6, {.Amp = 0, .Pitch = Hz(1500)});
    return 1;
}

i32 CountdownBeep(i32 step, Parts parts) {
    static constexpr i32 Pitches[] = {659, 698, 784};
    // The step is clamped, so a step above 2 repeats the 784 Hz beep and a negative step the 659
    // Hz one.
    const i32 pitch = Pitches[Within(step, 0, 2)];
    SoundPart& p = parts[0];
    BeginPart(p, {.Wave = SoundWave::Square, .Filter = SoundFilter::LowPass},
              {.Amp = 0, .Pitch = Hz(pitch), .Cut = 3000});
    // 3 ms up to 12000, a 110 ms sag to 10500, then 40 ms to silence: 153 ms in all.
    AddStep(p, 3, {.Amp = 12000});
    AddStep(p, 110, {.Amp = 10500});
    AddStep(p, 40, {.Amp = 0});
    return 1;
}

i32 StartPistol(Parts parts) {
    SoundPart& crack = parts[0];
    BeginPart(crack, {.Filter = SoundFilter::LowPass}, {.Amp = 0, .Noise = Full, .Cut = 9000});
    // The low-pass cut closes from 9000 to 3000 and then to 800 as the crack dies, dulling it over
    // its 271 ms.
    AddStep(crack, 1, {.Amp = 17000});
    AddStep(crack, 20, {.Amp = 9000, .Cut = 3000});
    AddStep(crack, 250, {.Amp = 0, .Cut = 800});
    SoundPart& boom = parts[1];
    BeginPart(boom, {}, {.Amp = 0, .Pitch = Hz(140)});
    // The boom glides from 140 to 45 Hz while it decays over 150 ms.
    Strike(boom, 14000, 150, {.Pitch = Hz(45)});
    // The shot comes back from the houses along the street.
    SoundPart& echo = parts[2];
    BeginPart(echo, {.Filter = SoundFilter::BandPass, .QTimes10 = 10}, {.Amp = 0, .Noise = Full, .Cut = 1100});
    // An empty move keeps every value, so the echo stays silent for its first 110 ms before it
    // rises.
    AddStep(echo, 110, {});
    AddStep(echo, 5, {.Amp = 9000});
    AddStep(echo, 350, {.Amp = 0, .Cut = 700});
    return 3;
}

i32 StartWhistle(Parts parts) {
    SoundPart& p = parts[0];
    // The pea in the whistle trills the pitch 30 times a second.
    BeginPart(p, {.Filter = SoundFilter::BandPass, .QTimes10 = 15},
              {.Amp = 0, .Pitch = Hz(2900), .Noise = 2500, .Cut = 3000, .Vibrato = 25, .Rate = Hz(30)});
    // The tremble comes from the Vibrato and Rate set in BeginPart and lasts the whole 455 ms; the
    // pitch sags from 2900 to 2750 Hz only in the last 60 ms.
    AddStep(p, 15, {.Amp = 16000});
    AddStep(p, 380, {.Amp = 15000});
    AddStep(p, 60, {.Amp = 0, .Pitch = Hz(2750)});
    return 1;
}

i32 FireBell(Parts parts) {
    // The clapper strikes 16 times a second; two partials of a small bell.
    static constexpr i32 Partials[] = {1250, 3180};
    static constexpr i32 Loudness[] = {10000, 5000};
    // Both partials share one envelope: 5 ms up, 1400 ms held by an empty move, then 300 ms down,
    // so 1705 ms of ringing with the 16 Hz tremolo throughout.
    for (std::size_t k = 0; k < 2; ++k) {
        SoundPart& p = parts[k];
        BeginPart(p, {}, {.Amp = 0, .Pitch = Hz(Partials[k]), .Tremolo = 26000, .Rate = Hz(16)});
        AddStep(p, 5, {.Amp = Loudness[k]});
        AddStep(p, 1400, {});
        AddStep(p, 300, {.Amp = 0});
    }
    return 2;
}

i32 Footstep(i32 speed, Parts parts) {
    // The speed is clamped to 0..30. At s = 10 the thump strikes at 3500 and the scuff at 2000,
    // with the scuff's cut near 1100; each step varies its pitch and cut slightly through Varied.
    const i32 s = Within(speed, 0, 30);
    SoundPart& thump = parts[0];
    BeginPart(thump, {}, {.Amp = 0, .Pitch = Varied(Hz(120), 80)});
    Strike(thump, 2000 + 150 * s, 70, {.Pitch = Hz(50)});
    SoundPart& scuff = parts[1];
    BeginPart(scuff, {.Filter = SoundFilter::LowPass}, {.Amp = 0, .Noise = Full, .Cut = Varied(500 + 60 * s, 100)});
    Strike(scuff, 1200 + 80 * s, 40);
    return 2;
}

i32 Effort(i32 power, Parts parts) {
    // At w = 0 the held level is Amp 0, so the breath is silent however long it is posted. At w =
    // 16 it holds at 12700 with the cut at 1940, panting faster as w grows.
    const i32 w = Within(power, 0, 16);
    // Breath through the open mouth, panting faster the harder the rub.
    HeldShape(parts[0], {.Filter = SoundFilter::BandPass, .QTimes10 = 12},
              {.Amp = 0, .Noise = Full, .Cut = 1300, .Tremolo = 22000, .Rate = Hz(3)}, 80,
              {.Amp = w > 0 ? 1500 + 700 * w : 0, .Cut = 1300 + 40 * w, .Rate = Hz(3) + 8 * w}, 200);
    return 1;
}

i32 Jump(i32 speed, Parts parts) {
    const i32 s = Within(speed, 0, 30);
    SoundPart& whoosh = parts[0];
    // Gain 512 doubles this part (256 is unity). The band sweeps from 450 up to 2600 as the whoosh
    // fades.
    BeginPart(whoosh, {.Filter = SoundFilter::BandPass, .QTimes10 = 15, .Gain = 512},
              {.Amp = 0, .Noise = Full, .Cut = 450});
    AddStep(whoosh, 25, {.Amp = 8000 + 200 * s, .Cut = 700});
    AddStep(whoosh, 220, {.Amp = 0, .Cut = 2600});
    SoundPart& chirp = parts[1];
    BeginPart(chirp, {.Wave = SoundWave::Triangle}, {.Amp = 0, .Pitch = Hz(240)});
    AddStep(chirp, 5, {.Amp = 7000});
    // The chirp rises from 240 Hz to 620 + 6s Hz, which is 800 Hz at full speed (s = 30).
    AddStep(chirp, 170, {.Amp = 0, .Pitch = Hz(620 + 6 * s)});
    return 2;
}

i32 Springboard(i32 strength, Parts parts) {
    // At st = 50 the boing strikes at 16000, bends up from 95 to 260 Hz within 40 ms, then settles
    // to 240 Hz with its vibrato dying over 510 ms.
    const i32 st = Within(strength, 0, 100);
    SoundPart& boing = parts[0];
    BeginPart(boing, {}, {.Amp = 0, .Pitch = Hz(95), .Vibrato = 120, .Rate = Hz(11)});
    AddStep(boing, 3, {.Amp = 12000 + 80 * st});
    AddStep(boing, 40, {.Pitch = Hz(160 + 2 * st)});
    AddStep(boing, 510, {.Amp = 0, .Pitch = Hz(140 + 2 * st), .Vibrato = 0});
    SoundPart& thunk = parts[1];
    BeginPart(thunk, {.Filter = SoundFilter::LowPass}, {.Amp = 0, .Noise = Full, .Cut = 900});
    Strike(thunk, 8000, 50);
    return 2;
}

i32 Flap(i32 size, Parts parts) {
    // The size is clamped to 20..68, so amp runs from 6000 to 20400.
    const i32 amp = 6000 + 300 * (Within(size, 20, 68) - 20);
    SoundPart& p = parts[0];
    BeginPart(p, {.Filter = SoundFilter::BandPass, .QTimes10 = 12, .Gain = 512}, {.Amp = 0, .Noise = Full, .Cut = 700});
    AddStep(p, 5, {.Amp = amp});
    AddStep(p, 30, {.Amp = 0});
    // A 25 ms pause (Amp stays 0) in which the band moves to 1000, then a second, softer beat at
    // four fifths of the first: 16320 at the largest size.
    AddStep(p, 25, {.Cut = 1000});
    AddStep(p, 5, {.Amp = amp * 4 / 5});
    AddStep(p, 35, {.Amp = 0});
    return 1;
}

i32 TierDrop(i32 tier, Parts parts) {
    // Higher tiers knock higher, from 260 Hz at t = 0 to 500 Hz at t = 40.
    const i32 t = Within(tier, 0, 40);
    SoundPart& knock = parts[0];
    BeginPart(knock, {.Wave = SoundWave::Triangle, .Filter = SoundFilter::LowPass},
              {.Amp = 0, .Pitch = Hz(260 + 6 * t), .Noise = 4000, .Cut = 2500});
    AddStep(knock, 1, {.Amp = 14000});
    AddStep(knock, 25, {.Amp = 3000});
    AddStep(knock, 90, {.Amp = 0});
    SoundPart& thud = parts[1];
    BeginPart(thud, {}, {.Amp = 0, .Pitch = Hz(85)});
    Strike(thud, 10000, 80, {.Pitch = Hz(55)});
    return 2;
}

i32 Land(i32 impact, Parts parts) {
    // The impact is clamped to 0..100 and lengthens as well as loudens both parts. At im = 100 the
    // body strikes at 18000 over 190 ms and the dust at 10000 over 220 ms with its cut starting at
    // 2000.
    const i32 im = Within(impact, 0, 100);
    SoundPart& body = parts[0];
    BeginPart(body, {}, {.Amp = 0, .Pitch = Varied(Hz(100), 50)});
    Strike(body, 8000 + 100 * im, 90 + im, {.Pitch = Hz(40)});
    SoundPart& dust = parts[1];
    BeginPart(dust, {.Filter = SoundFilter::LowPass}, {.Amp = 0, .Noise = Full, .Cut = 500 + 15 * im});
    Strike(dust, 4000 + 60 * im, 120 + im, {.Cut = 150});
    return 2;
}

i32 Crash(i32 impact, Parts parts) {
    const i32 im = Within(impact, 0, 100);
    SoundPart& thump = parts[0];
    BeginPart(thump, {}, {.Amp = 0, .Pitch = Hz(90)});
    Strike(thump, 8000 + 60 * im, 200, {.Pitch = Hz(35)});
    SoundPart& smash = parts[1];
    BeginPart(smash, {.Filter = SoundFilter::LowPass}, {.Amp = 0, .Noise = Full, .Cut = 7000});
    AddStep(smash, 1, {.Amp = 6000 + 60 * im});
    AddStep(smash, 60, {.Amp = 4000, .Cut = 3000});
    AddStep(smash, 400, {.Amp = 0, .Cut = 900});
    // Something metal rings: three partials that do not make a chord.
    static constexpr i32 Partials[] = {523, 1391, 2210};
    static constexpr i32 Loudness[] = {4000, 2500, 1800};
    static constexpr i32 Ring[] = {600, 450, 300};
    // The ring uses parts 2..4, making five parts, the most any sound here fills (SoundMaxParts is
    // 6). Each partial's pitch is varied by up to 2%, and its loudness grows with the impact:
    // 6000, 4500 and 3800 at im = 100.
    for (std::size_t k = 0; k < 3; ++k) {
        SoundPart& p = parts[2 + k];
        BeginPart(p, {}, {.Amp = 0, .Pitch = Varied(Hz(Partials[k]), 20), .Vibrato = 6, .Rate = Hz(7)});
        Strike(p, Loudness[k] + 20 * im, Ring[k]);
    }
    return 5;
}

i32 RopeStrain(i32 tension, Parts parts) {
    // At tn = 0 the held level is Amp 0; at tn = 100 it holds at 13000 with the band at 950.
    const i32 tn = Within(tension, 0, 100);
    // The creak: slow rasping pulses through the rope's ring.
    HeldShape(parts[0], {.Wave = SoundWave::Saw, .Filter = SoundFilter::BandPass, .QTimes10 = 30, .Gain = 512},
              {.Amp = 0, .Pitch = Hz(28), .Noise = 6000, .Cut = 450, .Vibrato = 80, .Rate = Hz(5)}, 100,
              {.Amp = 130 * tn, .Pitch = Hz(28) + 6 * tn, .Cut = 450 + 5 * tn}, 250);
    return 1;
}

i32 Swing(i32 speed, Parts parts) {
    // Rate is given as a raw sp * 15 / 16 rather than through Hz(). At sp = 128 that is 120, with
    // the held Amp at 14080 and the cut at 2810.
    const i32 sp = Within(speed, 0, 128);
    // Two swishes a turn: a turn is 1024 angle units, a tick 33 ms.
    HeldShape(parts[0], {.Filter = SoundFilter::BandPass, .QTimes10 = 12},
              {.Amp = 0, .Noise = Full, .Cut = 250, .Tremolo = 28000, .Rate = 0}, 100,
              {.Amp = 110 * sp, .Cut = 250 + 20 * sp, .Rate = sp * 15 / 16}, 200);
    return 1;
}

i32 Siren(Parts parts) {
    // The ambulance's two tones, each 650 ms, louder as it comes.
    SoundPart& p = parts[0];
    BeginPart(p, {.Wave = SoundWave::Square, .Filter = SoundFilter::LowPass},
              {.Amp = 0, .Pitch = Hz(960), .Cut = 2200});
    AddStep(p, 20, {.Amp = 2500});
    // Each pass is a 630 ms swell followed by a 0 ms jump to the other tone, so the pitch runs
    // 960, 770, 960, 770 and lands on 960 for the release. The level reaches 6300, 10100, 13900
    // and 17700 at the end of each swell.
    for (i32 k = 0; k < 4; ++k) {
        AddStep(p, 630, {.Amp = 2500 + 3800 * (k + 1)});
        AddStep(p, 0, {.Pitch = k % 2 == 0 ? Hz(770) : Hz(960)});
    }
    AddStep(p, 150, {.Amp = 0});
    return 1;
}

i32 Crowd(i32 enthusiasm, Parts parts) {
    // The claps take 150 ms up, 1400 ms held by an empty move and 900 ms down: 2450 ms in all.
    const i32 en = Within(enthusiasm, 0, 100);
    SoundPart& claps = parts[0];
    BeginPart(claps, {.Wave = SoundWave::Crackle, .Filter = SoundFilter::BandPass, .QTimes10 = 10},
              {.Amp = 0, .Pitch = Hz(40) + 26 * en, .Cut = 2000});
    AddStep(claps, 150, {.Amp = 3000 + 40 * en});
    AddStep(claps, 1400, {});
    AddStep(claps, 900, {.Amp = 0});
    // The crowd's voices, "waaa": many at once, breathy, from "e" towards "a",
    // rising and falling.
    SoundPart& voices = parts[1];
    // The pitch is drawn once so the later moves are relative to it: up to 115%, then down to 90%
    // and 75% as the voices fade over 2700 ms in all.
    const i32 pitch = Varied(Hz(240), 100);
    BeginPart(voices, {.Wave = SoundWave::Chorus, .Filter = SoundFilter::Formant, .QTimes10 = 40, .Gain = 1024},
              {.Amp = 0, .Pitch = pitch, .Noise = 16000, .Cut = 500, .Cut2 = 1800, .Vibrato = 25, .Rate = Hz(5)});
    AddStep(voices, 200, {.Amp = 8000 + 80 * en, .Cut = Varied(750, 50), .Cut2 = Varied(1250, 50)});
    AddStep(voices, 400, {.Pitch = pitch * 23 / 20});
    AddStep(voices, 1300, {.Pitch = pitch * 9 / 10});
    AddStep(voices, 800, {.Amp = 0, .Pitch = pitch * 3 / 4});
    return 2;
}

// One note of the fanfare: the brass opens its tone, then settles.
void Note(SoundPart& p, i32 hz, i32 ms) {
    // The 0 ms jump sets the new pitch before the attack. The three timed moves add up to exactly
    // `ms` (110 gives 8 + 87 + 15); each note ends at 2500, so the next one re-attacks.
    AddStep(p, 0, {.Pitch = Hz(hz)});
    AddStep(p, 8, {.Amp = 9000, .Cut = 3200});
    AddStep(p, ms - 23, {.Amp = 7500, .Cut = 2000});
    AddStep(p, 15, {.Amp = 2500});
}

i32 Fanfare(Parts parts) {
    struct Line {
        i32 Hz[6];
    };
    static constexpr Line Melody{{392, 523, 659, 784, 659, 784}};
    static constexpr Line Harmony{{330, 392, 523, 659, 523, 659}};
    static constexpr i32 Lengths[] = {110, 110, 110, 220, 110, 700};
    const Line* lines[] = {&Melody, &Harmony};
    // Both lines use the same Lengths, so melody and harmony change notes together. They run 1360
    // ms of notes, then a 200 ms tail in which the vibrato comes in, then a 250 ms fade.
    for (std::size_t k = 0; k < 2; ++k) {
        SoundPart& p = parts[k];
        BeginPart(p, {.Wave = SoundWave::Saw, .Filter = SoundFilter::LowPass, .QTimes10 = 12},
                  {.Amp = 0, .Pitch = Hz(lines[k]->Hz[0]), .Cut = 800, .Rate = Hz(6)});
        for (std::size_t n = 0; n < 6; ++n) Note(p, lines[k]->Hz[n], Lengths[n]);
        AddStep(p, 200, {.Amp = 6000, .Vibrato = 12});
        AddStep(p, 250, {.Amp = 0, .Cut = 900});
    }
    return 2;
}

i32 Crackle(i32 size, Parts parts) {
    // The size is clamped to 32..64, so amp runs from 5000 to 9800.
    const i32 amp = 5000 + 150 * (Within(size, 32, 64) - 32);
    SoundPart& p = parts[0];
    BeginPart(p, {.Wave = SoundWave::Crackle, .Filter = SoundFilter::BandPass, .Gain = 512},
              {.Amp = 0, .Pitch = Hz(35), .Cut = 2800});
    AddStep(p, 10, {.Amp = amp});
    AddStep(p, 250, {});
    AddStep(p, 200, {.Amp = 0});
    return 1;
}

i32 ResultChime(Parts parts) {
    static constexpr i32 Partials[] = {1319, 1976};
    static constexpr i32 Loudness[] = {9000, 5000};
    static constexpr i32 Ring[] = {500, 350};
    // Two struck partials; the higher one is softer and dies sooner, 350 ms against 500 ms.
    for (std::size_t k = 0; k < 2; ++k) {
        BeginPart(parts[k], {}, {.Amp = 0, .Pitch = Hz(Partials[k])});
        Strike(parts[k], Loudness[k], Ring[k]);
    }
    return 2;
}

}  // namespace

std::string_view SoundName(SoundId id) {
    static constexpr std::string_view Names[] = {
        "MenuClick", "CountdownBeep", "StartPistol", "StartWhistle", "FireBell", "Footstep", "Effort",
        "Jump", "Springboard", "Flap", "TierDrop", "Land", "Crash", "RopeStrain", "Swing", "Siren",
        "Crowd", "Fanfare", "Crackle", "ResultChime"};
    // This keeps the list in step with SoundId, so adding an id without a name fails to compile.
    static_assert(std::size(Names) == static_cast<std::size_t>(SoundId::Count));
    const auto k = static_cast<std::size_t>(id);
    // An id outside the list gets an empty name instead of an out-of-range read.
    return k < std::size(Names) ? Names[k] : std::string_view{};
}

// The top of the param range each designer clamps to. The sounds that ignore param fall to the
// default and report 0. The lower clamps of Flap (20) and Crackle (32) are not reported here.
i32 SoundParamMost(SoundId id) {
    switch (id) {
        case SoundId::CountdownBeep: return 2;
        case SoundId::Footstep:
        case SoundId::Jump: return 30;
        case SoundId::Effort: return 16;
        case SoundId::Flap: return 68;
        case SoundId::TierDrop: return 40;
        case SoundId::Crackle: return 64;
        case SoundId::Swing: return 128;
        case SoundId::Springboard:
        case SoundId::Land:
        case SoundId::Crash:
        case SoundId::RopeStrain:
        case SoundId::Crowd: return 100;
        default: return 0;
    }
}

// Dispatches to one designer per id and returns its part count, at most 5. SoundId::Count, or any
// id not listed, writes nothing and returns 0.
i32 DesignSound(SoundId id, i32 param, Parts parts) {
    switch (id) {
        case SoundId::MenuClick: return MenuClick(parts);
        case SoundId::CountdownBeep: return CountdownBeep(param, parts);
        case SoundId::StartPistol: return StartPistol(parts);
        case SoundId::StartWhistle: return StartWhistle(parts);
        case SoundId::FireBell: return FireBell(parts);
        case SoundId::Footstep: return Footstep(param, parts);
        case SoundId::Effort: return Effort(param, parts);
        case SoundId::Jump: return Jump(param, parts);
        case SoundId::Springboard: return Springboard(param, parts);
        case SoundId::Flap: return Flap(param, parts);
        case SoundId::TierDrop: return TierDrop(param, parts);
        case SoundId::Land: return Land(param, parts);
        case SoundId::Crash: return Crash(param, parts);
        case SoundId::RopeStrain: return RopeStrain(param, parts);
        case SoundId::Swing: return Swing(param, parts);
        case SoundId::Siren: return Siren(parts);
        case SoundId::Crowd: return Crowd(param, parts);
        case SoundId::Fanfare: return Fanfare(parts);
        case SoundId::Crackle: return Crackle(param, parts);
        case SoundId::ResultChime: return ResultChime(parts);
        case SoundId::Count: break;
    }
    return 0;
}

}  // namespace pek
