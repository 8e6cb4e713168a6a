#include "base/random.h"

namespace pek {

RandomState Random;

void SeedRandom(u32 seed) { Random.Seed = seed; }

u32 SeedFromTimeOfDay(int hour, int minute, int second, int millisecond) {
    return static_cast<u32>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
}

i32 RandInt(i32 n) {
    Random.Seed = Random.Seed * 134775813u + 1u;
    const std::int64_t product = static_cast<std::int64_t>(n) * static_cast<std::int64_t>(Random.Seed);
    // Arithmetic shift of the signed product: the high 32 bits.
    return static_cast<i32>(product >> 32);
}

}  // namespace pek
