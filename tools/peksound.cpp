// peksound: every sound of the game, each rendered alone into a WAV file of
// its own, and a line per file with its length and loudness, for listening
// and for looking at spectrograms:
//
//     peksound OUTDIR
//
// The held sounds are posted every tick for 1.5 s with their parameter
// rising from nothing to its most; the shouts speak a few of the game's texts
// in each tone.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "program/state.h"
#include "sound/sound.h"
#include "text/sjis.h"
#include "wav_writer.h"

namespace {

using namespace pek;

constexpr int HeldTicks = 45;
constexpr int MostTicks = 300;  // 10 s

// The ticks of `postTicks` posts and on until no voice sounds any more.
std::vector<i16> Render(const auto& postForTick, int postTicks) {
    std::vector<i16> pcm;
    std::array<i16, SoundTickSamples> tick{};
    for (int t = 0; t < MostTicks; ++t) {
        if (t < postTicks) postForTick(t);
        MixSoundTick(tick);
        pcm.insert(pcm.end(), tick.begin(), tick.end());
        const bool sounding = std::any_of(Sound.Voices.begin(), Sound.Voices.end(),
                                          [](const SoundVoice& v) { return v.Active; });
        if (t + 1 >= postTicks && !sounding) break;
    }
    return pcm;
}

bool Save(const std::string& dir, const std::string& name, const std::vector<i16>& pcm) {
    const std::string path = dir + "/" + name + ".wav";
    if (!WriteWav(path, pcm, SoundSampleRate)) {
        std::fprintf(stderr, "peksound: cannot write %s\n", path.c_str());
        return false;
    }
    int peak = 0;
    double energy = 0;
    for (const i16 s : pcm) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        energy += static_cast<double>(s) * s;
    }
    const double rms = pcm.empty() ? 0 : std::sqrt(energy / static_cast<double>(pcm.size()));
    std::printf("%-24s %6.2f s  peak %6d (%6.1f dBFS)  rms %6.1f dBFS\n", name.c_str(),
                static_cast<double>(pcm.size()) / SoundSampleRate, peak,
                20 * std::log10(std::max(peak, 1) / 32768.0), 20 * std::log10(std::max(rms, 1.0) / 32768.0));
    return true;
}

struct Shout {
    const char* Name;
    ShoutTone Tone;
    std::string_view Text;
    i32 Size;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: peksound OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    for (i32 k = 0; k < static_cast<i32>(SoundId::Count); ++k) {
        const auto id = static_cast<SoundId>(k);
        ResetAllState();
        const i32 most = SoundParamMost(id);
        const int posts = IsHeldSound(id) ? HeldTicks : 1;
        const auto post = [&](int t) { PostSound(id, IsHeldSound(id) ? most * (t + 1) / HeldTicks : most); };
        ok = Save(dir, std::string(SoundName(id)), Render(post, posts)) && ok;
    }
    static const Shout Shouts[] = {
        {"ShoutCheer-saikyo", ShoutTone::Cheer, Sj<"ｻｲｷｮｰ">, 50},
        {"ShoutCheer-hyahho", ShoutTone::Cheer, Sj<"ﾋｬｯﾎｰ">, 50},
        {"ShoutCheer-jump", ShoutTone::Cheer, Sj<"ｼﾞｬﾝﾌﾟ">, 160},
        {"ShoutCry-guwah", ShoutTone::Cry, Sj<"ｸﾞﾜｯ">, 40},
        {"ShoutCry-itai", ShoutTone::Cry, Sj<"ｲﾀｲ">, 64},
        {"ShoutGroan-kitsuisu", ShoutTone::Groan, Sj<"ｷﾂｲｯｽ">, 32},
        {"ShoutGroan-ugaa", ShoutTone::Groan, Sj<"ｳｶﾞｰ">, 32},
        {"ShoutScream-tasukete", ShoutTone::Scream, Sj<"ﾀｽｹﾃｰ">, 150},
        {"ShoutScream-hitodenashi", ShoutTone::Scream, Sj<"ﾋﾄﾃﾞﾅｼｰ">, 200},
        {"ShoutCall-tamete", ShoutTone::Call, Sj<"ﾀﾒﾃ">, 32},
    };
    for (const Shout& s : Shouts) {
        ResetAllState();
        ok = Save(dir, s.Name, Render([&](int) { PostShout(s.Tone, s.Text, s.Size); }, 1)) && ok;
    }
    return ok ? 0 : 1;
}
