// The game's sound: a small synthesizer and mixer. The rules post sound
// events (PostSound, PostShout) in the tick in which something happens; once
// per tick the loop mixes exactly one tick of 16-bit mono PCM at 48 kHz
// (MixSoundTick), in which the sounds posted by that tick begin at its first
// sample. Nothing is recorded: every sound is made here from waves, noise,
// filters and envelopes, with integer arithmetic and a random generator of
// its own (the game's generator is never drawn from), so the same posts
// always give the same samples. docs/sound.md describes each sound.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "base/int32.h"
#include "sound/synth.h"

namespace pek {

// The sounds and what their parameter means.
enum class SoundId : i32 {
    MenuClick,      // a soft click (menus, name entry); no parameter
    CountdownBeep,  // a beep of the countdown; 0, 1, 2 rise in pitch
    StartPistol,    // the starter's pistol; no parameter
    StartWhistle,   // the referee's whistle; no parameter
    FireBell,       // the fire alarm's bell, about 1.5 s; no parameter
    Footstep,       // one footfall; the run speed 0 .. 30
    Effort,         // held: panting while rubbing; the tick's power 0 .. 16
    Jump,           // a whoosh upwards (jump, take-off, throw); the speed 0 .. 30
    Springboard,    // a springboard's or the mat's boing; strength 0 .. 100
    Flap,           // flapping arms; the text's size 20 .. 68
    TierDrop,       // a tier of the box lands on the stack; the tier's number
    Land,           // a thud; impact 0 .. 100
    Crash,          // a crash into something hard; impact 0 .. 100
    RopeStrain,     // held: the rope's creak; tension 0 .. 100
    Swing,          // held: a body swung round; the swing's speed 0 .. 128
    Siren,          // the ambulance coming, about 2.6 s; no parameter
    Crowd,          // a crowd cheering, about 2.5 s; enthusiasm 0 .. 100
    Fanfare,        // a new record's fanfare, about 1.5 s; no parameter
    Crackle,        // the fire's crackle; the text's size 32 .. 64
    ResultChime,    // a bright ding as a result appears; no parameter
    Count
};

// The sound's name as in the list above ("Footstep"), for tools and messages.
std::string_view SoundName(SoundId id);

// The top of the sound's parameter as listed above (0 for none).
i32 SoundParamMost(SoundId id);

// A held sound stays while it is posted again every tick, follows its
// parameter, and fades once a tick passes without a post.
bool IsHeldSound(SoundId id);

// The voices that speak shouts: what pitch, which way the pitch goes.
enum class ShoutTone : i32 {
    Cheer,   // the hero, bright, rising: jumps, take-offs, the escape
    Cry,     // the hero hurt, falling quickly: stumbles, crashes
    Groan,   // low and rough: straining, pulling
    Scream,  // high and long, falling: the person thrown, the falling hero
    Call,    // a deeper man: the rescuers
    Count
};

constexpr i32 SoundVoiceCount = 24;
constexpr i32 SoundVolumeMost = 100;

struct SoundState {
    std::array<SoundVoice, SoundVoiceCount> Voices{};
    u32 Seed = 0x2545F491u;        // the sound's own random generator
    u32 Serial = 0;                // voices started so far
    bool On = true;
    i32 Volume = SoundVolumeMost;  // percent
    bool Paused = false;
    i32 MasterGain = 65536;        // now, moving towards the target; 65536 = 1
    i32 LimiterGain = 65536;       // the limiter's gain at the end of the last tick
};
extern SoundState Sound;

// Starts a sound in this tick (a held sound already sounding follows `param`
// instead). Ignored while the sound is off or paused.
void PostSound(SoundId id, i32 param = 0);
// Speaks `text` (single-byte Shift-JIS katakana as the texts on screen; other
// bytes are skipped) as a shout, as loud as the text's `size` is large.
void PostShout(ShoutTone tone, std::string_view text, i32 size);

// The samples of one tick, once per tick after the tick's update.
void MixSoundTick(std::span<i16, SoundTickSamples> out);

// Sound on or off, the volume in percent (0 .. 100), and the pause (silence,
// every sound held where it is until the pause ends). Changes fade in about
// 2 ms, so none of them clicks.
void SetSoundOn(bool on);
void SetSoundVolume(i32 percent);
void SetSoundPaused(bool paused);

// A uniform number 0 .. n - 1 from the sound's own generator (0 when n <= 0).
i32 SoundRandom(i32 n);

}  // namespace pek
