// Shouts: the katakana of a text on screen spoken by one voice. A buzz at the
// speaker's pitch goes through two band-passes at the vowel's first two
// formants; consonants are short stretches of noise, silence or murmur
// before the vowel; the pitch follows the tone's contour over the whole
// shout.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "sound/design.h"

namespace pek {

namespace {

enum class Vowel : i32 { A, I, U, E, O, N };

enum class Consonant : i32 { None, K, G, S, Sh, Z, T, D, Ch, Ts, N, H, F, B, P, M, Y, R, W };

struct Formants {
    i32 F1, F2;
};

// A man's vowels; N is the syllabic ﾝ, a hum through the nose.
constexpr std::array<Formants, 6> VowelFormants = {{
    {750, 1200},  // a
    {300, 2200},  // i
    {350, 1350},  // u
    {480, 1850},  // e
    {500, 850},   // o
    {280, 1100},  // n
}};

Formants FormantsOf(Vowel v) { return VowelFormants[static_cast<std::size_t>(v)]; }

struct Syllable {
    Consonant C = Consonant::None;
    Vowel V = Vowel::A;
    bool Palatal = false;  // ｬ ｭ ｮ: the vowel glides in from i
    i32 ExtraMs = 0;       // ｰ lengthens the vowel
    bool Stopped = false;  // ｯ: cut short, a gap after it
};

// The kana 0xB1 .. 0xDD of single-byte Shift-JIS: consonant and vowel.
struct Kana {
    Consonant C;
    Vowel V;
};
constexpr Vowel A = Vowel::A, I = Vowel::I, U = Vowel::U, E = Vowel::E, O = Vowel::O;
constexpr std::array<Kana, 45> KanaTable = {{
    {Consonant::None, A}, {Consonant::None, I}, {Consonant::None, U}, {Consonant::None, E}, {Consonant::None, O},
    {Consonant::K, A}, {Consonant::K, I}, {Consonant::K, U}, {Consonant::K, E}, {Consonant::K, O},
    {Consonant::S, A}, {Consonant::Sh, I}, {Consonant::S, U}, {Consonant::S, E}, {Consonant::S, O},
    {Consonant::T, A}, {Consonant::Ch, I}, {Consonant::Ts, U}, {Consonant::T, E}, {Consonant::T, O},
    {Consonant::N, A}, {Consonant::N, I}, {Consonant::N, U}, {Consonant::N, E}, {Consonant::N, O},
    {Consonant::H, A}, {Consonant::H, I}, {Consonant::F, U}, {Consonant::H, E}, {Consonant::H, O},
    {Consonant::M, A}, {Consonant::M, I}, {Consonant::M, U}, {Consonant::M, E}, {Consonant::M, O},
    {Consonant::Y, A}, {Consonant::Y, U}, {Consonant::Y, O},
    {Consonant::R, A}, {Consonant::R, I}, {Consonant::R, U}, {Consonant::R, E}, {Consonant::R, O},
    {Consonant::W, A}, {Consonant::None, Vowel::N},
}};

constexpr unsigned char SmallVowelFirst = 0xA7;  // ｧ .. ｫ
constexpr unsigned char SmallYaFirst = 0xAC;     // ｬ ｭ ｮ
constexpr unsigned char SmallTsu = 0xAF;         // ｯ
constexpr unsigned char LongMark = 0xB0;         // ｰ
constexpr unsigned char KanaFirst = 0xB1;        // ｱ
constexpr unsigned char KanaLast = 0xDD;         // ﾝ
constexpr unsigned char Wo = 0xA6;               // ｦ
constexpr unsigned char Voiced = 0xDE;           // ﾞ
constexpr unsigned char HalfVoiced = 0xDF;       // ﾟ
constexpr i32 LongMarkMs = 160;

Consonant VoicedOf(Consonant c) {
    switch (c) {
        case Consonant::K: return Consonant::G;
        case Consonant::S:
        case Consonant::Sh:
        case Consonant::Ch:
        case Consonant::Ts: return Consonant::Z;
        case Consonant::T: return Consonant::D;
        case Consonant::H:
        case Consonant::F: return Consonant::B;
        default: return c;
    }
}

// A mark that changes the syllable before it.
void ApplyMark(unsigned char b, Syllable& last) {
    static constexpr Vowel Small[] = {Vowel::A, Vowel::I, Vowel::U, Vowel::E, Vowel::O};
    static constexpr Vowel SmallYa[] = {Vowel::A, Vowel::U, Vowel::O};
    if (b >= SmallVowelFirst && b < SmallVowelFirst + 5) {
        last.V = Small[b - SmallVowelFirst];
    } else if (b >= SmallYaFirst && b < SmallYaFirst + 3) {
        last.V = SmallYa[b - SmallYaFirst];
        last.Palatal = true;
    } else if (b == SmallTsu) {
        last.Stopped = true;
    } else if (b == LongMark) {
        last.ExtraMs += LongMarkMs;
    } else if (b == Voiced) {
        last.C = VoicedOf(last.C);
    } else if (b == HalfVoiced && (last.C == Consonant::H || last.C == Consonant::F)) {
        last.C = Consonant::P;
    }
}

std::vector<Syllable> SyllablesOf(std::string_view text) {
    std::vector<Syllable> out;
    for (const char ch : text) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= KanaFirst && b <= KanaLast) {
            const Kana& k = KanaTable[b - KanaFirst];
            out.push_back({.C = k.C, .V = k.V});
        } else if (b == Wo) {
            out.push_back({.C = Consonant::None, .V = Vowel::O});
        } else if (!out.empty() && b >= SmallVowelFirst && b <= HalfVoiced) {
            ApplyMark(b, out.back());
        }
    }
    return out;
}

// How each tone speaks: its pitch, the contour over the shout (thousandths
// of the pitch at the start, at 60 % of the way and at the end), how rough
// and how shaky.
struct ShoutVoice {
    i32 Pitch;
    i32 Start, Peak, End;
    i32 Noise;
    i32 Vibrato;
    i32 Rate;
};
constexpr std::array<ShoutVoice, static_cast<std::size_t>(ShoutTone::Count)> ShoutVoices = {{
    {210, 1000, 1250, 1050, 2000, 15, Hz(5)},  // Cheer
    {270, 1150, 1000, 700, 3000, 20, Hz(6)},   // Cry
    {140, 1000, 1000, 900, 9000, 30, Hz(22)},  // Groan
    {360, 1100, 1050, 650, 2000, 40, Hz(7)},   // Scream
    {125, 1000, 1100, 950, 3000, 10, Hz(5)},   // Call
}};

// Moves of the shout's one part; the pitch is filled in at the end.
struct ShoutWriter {
    SoundPart& Part;
    i32 Amp;
    i32 Noise;
};

void Move(ShoutWriter& w, i32 ms, const SoundSet& to) { AddStep(w.Part, ms, to); }

// A burst of noise at the given band after a closure.
void Plosive(ShoutWriter& w, Formants band, bool voiced) {
    if (voiced) {
        Move(w, 10, {.Amp = w.Amp / 8, .Noise = 0, .Cut = 250, .Cut2 = 900});
        Move(w, 15, {});
    } else {
        Move(w, 10, {.Amp = 0});
        Move(w, 20, {});
    }
    Move(w, 0, {.Noise = voiced ? 20000 : 32767, .Cut = band.F1, .Cut2 = band.F2});
    Move(w, 3, {.Amp = w.Amp * 2 / 3});
    Move(w, voiced ? 6 : 10, {.Amp = w.Amp / 4});
}

void Hiss(ShoutWriter& w, Formants band, i32 noise, i32 ms) {
    Move(w, 15, {.Amp = w.Amp / 2, .Noise = noise, .Cut = band.F1, .Cut2 = band.F2});
    Move(w, ms - 15, {});
}

void ConsonantOf(ShoutWriter& w, const Syllable& s) {
    const Formants vowel = FormantsOf(s.V);
    switch (s.C) {
        case Consonant::None: break;
        case Consonant::K: Plosive(w, {1800, 2600}, false); break;
        case Consonant::G: Plosive(w, {1800, 2600}, true); break;
        case Consonant::T: Plosive(w, {3800, 5000}, false); break;
        case Consonant::D: Plosive(w, {3800, 5000}, true); break;
        case Consonant::P: Plosive(w, {800, 1400}, false); break;
        case Consonant::B: Plosive(w, {800, 1400}, true); break;
        case Consonant::S: Hiss(w, {5500, 7000}, 32767, 70); break;
        case Consonant::Sh: Hiss(w, {3200, 4500}, 32767, 70); break;
        case Consonant::Z: Hiss(w, {4500, 6000}, 20000, 50); break;
        case Consonant::Ch:
        case Consonant::Ts:
            Move(w, 10, {.Amp = 0});
            Move(w, 10, {});
            Hiss(w, s.C == Consonant::Ch ? Formants{3200, 4500} : Formants{5500, 7000}, 32767, 40);
            break;
        case Consonant::H:
        case Consonant::F: Hiss(w, vowel, 32767, 50); break;
        case Consonant::N:
        case Consonant::M:
            Move(w, 15, {.Amp = w.Amp / 3, .Noise = 0, .Cut = 250, .Cut2 = s.C == Consonant::N ? 1700 : 1000});
            Move(w, 35, {});
            break;
        case Consonant::R:
            Move(w, 10, {.Amp = w.Amp / 2, .Noise = w.Noise, .Cut = 350});
            Move(w, 8, {});
            break;
        case Consonant::Y:
        case Consonant::W: {
            const Formants from = FormantsOf(s.C == Consonant::Y ? Vowel::I : Vowel::U);
            Move(w, 15, {.Amp = w.Amp * 2 / 3, .Noise = w.Noise, .Cut = from.F1, .Cut2 = from.F2});
            break;
        }
    }
}

void VowelOf(ShoutWriter& w, const Syllable& s) {
    const Formants f = FormantsOf(s.V);
    const i32 amp = s.V == Vowel::N ? w.Amp / 2 : w.Amp;
    if (s.Palatal) {
        const Formants i = FormantsOf(Vowel::I);
        Move(w, 0, {.Cut = i.F1, .Cut2 = i.F2});
    }
    const i32 onset = s.Palatal || s.C == Consonant::Y || s.C == Consonant::W ? 45 : 25;
    const i32 length = (s.Stopped ? 70 : 110) + s.ExtraMs;
    Move(w, onset, {.Amp = amp, .Noise = w.Noise, .Cut = f.F1, .Cut2 = f.F2});
    Move(w, length - onset, {.Amp = amp * 9 / 10});
    if (s.Stopped) {
        Move(w, 8, {.Amp = 0});
        Move(w, 45, {});
    }
}

// The pitch along the tone's contour, `at` of `total` samples into the shout.
i32 ContourPitch(const ShoutVoice& v, i32 pitch, i64 at, i64 total) {
    const i64 x = total > 0 ? at * 1000 / total : 0;  // thousandths of the way
    const i64 perMille = x < 600 ? v.Start + (v.Peak - v.Start) * x / 600
                                 : v.Peak + (v.End - v.Peak) * (x - 600) / 400;
    return static_cast<i32>(pitch * perMille / 1000);
}

void FillPitch(SoundPart& p, const ShoutVoice& v, i32 pitch) {
    i64 total = 0;
    for (i32 k = 0; k < p.StepCount; ++k) total += p.Steps[static_cast<std::size_t>(k)].Samples;
    i64 at = 0;
    for (i32 k = 0; k < p.StepCount; ++k) {
        SoundStep& s = p.Steps[static_cast<std::size_t>(k)];
        at += s.Samples;
        s.Values[ParamPitch] = ContourPitch(v, pitch, at, total);
    }
}

// Room for the most steps a syllable writes, and the end.
constexpr i32 StepsPerSyllable = 9;

}  // namespace

bool DesignShout(ShoutTone tone, std::string_view text, i32 size, SoundPart& part) {
    const std::vector<Syllable> syllables = SyllablesOf(text);
    const std::size_t toneIndex = static_cast<std::size_t>(tone);
    if (syllables.empty() || toneIndex >= ShoutVoices.size()) return false;
    const ShoutVoice& voice = ShoutVoices[toneIndex];
    const i32 amp = std::clamp(1500 + 120 * std::clamp(size, 0, 1000), 2000, 9500);
    const Formants first = FormantsOf(syllables.front().V);
    BeginPart(part, {.Wave = SoundWave::Saw, .Filter = SoundFilter::Formant, .QTimes10 = 50, .Gain = 1024},
              {.Amp = 0, .Noise = voice.Noise, .Cut = first.F1, .Cut2 = first.F2,
               .Vibrato = voice.Vibrato, .Rate = voice.Rate});
    ShoutWriter w{part, amp, voice.Noise};
    for (const Syllable& s : syllables) {
        if (part.StepCount > SoundMaxSteps - StepsPerSyllable) break;
        ConsonantOf(w, s);
        VowelOf(w, s);
    }
    Move(w, syllables.back().Stopped ? 15 : 120, {.Amp = 0});
    FillPitch(part, voice, Varied(Hz(voice.Pitch), 50));
    return true;
}

}  // namespace pek
