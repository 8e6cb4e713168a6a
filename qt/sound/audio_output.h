// The desktop game's sound output: SDL's audio device (only SDL's audio part
// is started), fed by the game's thread once per tick through a lock-free
// ring (qt/sound/pcm_playout.h) that the device's callback reads. Without any
// audio device (no sound server, no card, SDL_AUDIODRIVER naming none that
// works) it stays closed and silent, and says nothing.
//
// The window creates one at its start and calls QueueTick with each tick's
// samples (MixSoundTick's 1584 at 48 kHz, mono), paused or not: silence is
// samples too, and a steady stream keeps the delay steady.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "qt/sound/pcm_playout.h"

namespace pek {

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Whether a device is open and playing.
    bool Available() const { return Device_ != 0; }
    // The samples of one tick, from the game's thread; nothing without a device.
    void QueueTick(std::span<const std::int16_t> pcm);
    // The samples the device takes at each callback (what SDL granted).
    int CallbackSamples() const { return CallbackSamples_; }
    // Delays from the tick's queueing to the callback that first took a
    // sample of it, underruns and trims, since the start.
    PlayoutStats Stats() const { return Playout_->Stats(); }
    void ResetStats() { Playout_->ResetStats(); }

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    void ForgetAlsa();

    std::unique_ptr<PcmPlayout> Playout_;
    std::uint32_t Device_ = 0;  // SDL_AudioDeviceID, 0 when none is open
    int CallbackSamples_ = 0;
    void* Alsa_ = nullptr;      // ALSA's library, loaded to keep it quiet
};

// Microseconds of the steady clock that both sides of the output share.
std::int64_t AudioClockUs();

}  // namespace pek
