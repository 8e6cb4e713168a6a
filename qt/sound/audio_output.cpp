// SDL's audio device: opened at 48 kHz, 16-bit mono, with a callback that
// reads the playout; SDL converts for a device that wants another format.
#include "qt/sound/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>

namespace pek {

namespace {

constexpr int SampleRate = 48000;
// 10.7 ms a callback: short enough for a small delay, long enough for the
// sound servers' own periods.
constexpr int CallbackSamplesWanted = 512;

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library prints its errors on stderr, a missing card among them; the
// game says nothing about a missing sound device. The library is loaded here
// before SDL loads it (the same copy) and given a printer that prints
// nothing. Returns the library's handle, null when there is none.
void* QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa) return nullptr;
    using Printer = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetPrinter = int (*)(Printer);
    if (auto set = reinterpret_cast<SetPrinter>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&SayNothing);
    return alsa;
}

}  // namespace

std::int64_t AudioClockUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

AudioOutput::AudioOutput() : Playout_(std::make_unique<PcmPlayout>()), Alsa_(QuietAlsa()) {
    // The game ends on SIGTERM, SIGINT and SIGHUP its own way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Peketakun Hi!");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Game sound");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ForgetAlsa();
        return;
    }
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = CallbackSamplesWanted;
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    Device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (Device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ForgetAlsa();
        return;
    }
    CallbackSamples_ = have.samples;
    SDL_PauseAudioDevice(Device_, 0);
}

AudioOutput::~AudioOutput() {
    if (Device_ == 0) return;
    SDL_CloseAudioDevice(Device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ForgetAlsa();
}

// After SDL has let go of ALSA's library, this copy lets go too.
void AudioOutput::ForgetAlsa() {
    if (Alsa_) dlclose(Alsa_);
    Alsa_ = nullptr;
}

void AudioOutput::QueueTick(std::span<const std::int16_t> pcm) {
    if (Device_ == 0) return;
    Playout_->Write(pcm.data(), static_cast<int>(pcm.size()), AudioClockUs());
}

void AudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* output = static_cast<AudioOutput*>(self);
    output->Playout_->Read(reinterpret_cast<std::int16_t*>(stream), bytes / 2, AudioClockUs());
}

}  // namespace pek
