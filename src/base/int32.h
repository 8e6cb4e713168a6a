// Wrapping 32-bit arithmetic. Game arithmetic is signed 32-bit two's complement;
// wherever a sum or product may leave the int32 range it goes through these,
// which wrap the way the hardware does instead of invoking undefined behaviour.
#pragma once
#include <cstdint>

namespace pek {

using i32 = std::int32_t;
using u32 = std::uint32_t;

constexpr i32 WrapAdd(i32 a, i32 b) { return static_cast<i32>(static_cast<u32>(a) + static_cast<u32>(b)); }
constexpr i32 WrapSub(i32 a, i32 b) { return static_cast<i32>(static_cast<u32>(a) - static_cast<u32>(b)); }
constexpr i32 WrapMul(i32 a, i32 b) { return static_cast<i32>(static_cast<u32>(a) * static_cast<u32>(b)); }
constexpr i32 WrapNeg(i32 a) { return static_cast<i32>(0u - static_cast<u32>(a)); }

// Truncating division that is defined for every input: x / 0 gives 0 and
// INT32_MIN / -1 wraps to INT32_MIN, as the product chain it ends would.
constexpr i32 SafeDiv(i32 a, i32 b) {
    if (b == 0) return 0;
    if (b == -1) return WrapNeg(a);
    return a / b;
}

// |a| as an unsigned value, defined for INT32_MIN.
constexpr u32 UAbs(i32 a) { return a < 0 ? 0u - static_cast<u32>(a) : static_cast<u32>(a); }

}  // namespace pek
