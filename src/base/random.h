// The program's single random generator: a 32-bit linear congruential generator
// whose draws are the high half of the 64-bit product of n and the new seed.
// Every random draw of both programs, stroke jitter included, comes from here,
// so a fixed seed plus scripted input reproduces every tick and frame.
#pragma once
#include "base/int32.h"

namespace pek {

struct RandomState {
    u32 Seed = 0;
};
extern RandomState Random;

// Sets the seed directly (tests, tools, replay).
void SeedRandom(u32 seed);

// The start-up seed: ((hour * 60 + minute) * 60 + second) * 1000 + millisecond.
u32 SeedFromTimeOfDay(int hour, int minute, int second, int millisecond);

// A uniform integer 0 .. n - 1 (0 when n is 0).
i32 RandInt(i32 n);

}  // namespace pek
