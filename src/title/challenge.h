// The challenge run's shared state: the points each event awards.
#pragma once
#include <array>

#include "base/int32.h"

namespace pek {

struct ChallengeState {
    std::array<i32, 5> Points{};  // kak, tob, ook, hng, gfi
};
extern ChallengeState Challenge;

}  // namespace pek
