// The challenge run's points, written by each event at its result in challenge
// mode and read by the final result screen.
#include "title/challenge.h"

namespace pek {

ChallengeState Challenge;

}  // namespace pek
