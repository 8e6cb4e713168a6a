// pekshot's input file: one "TRAVEL BUTTON [KEYS]" line per tick. The parser is
// kept apart from the tool so that the fuzz target can feed it any text.
#pragma once
#include <string>
#include <vector>

#include <cstdint>

namespace pek {

struct TickInput {
    std::int32_t Travel = 0;
    bool Button = false;
    // Presses of the alternate keys before the tick, in order: L Left, R
    // Right, Z and X.
    std::string Keys{};
};

// A decimal in [low, high], the whole text and nothing else.
bool ParseNumber(const std::string& text, long long low, long long high, long long* value);

// The ticks of an input file's text: empty lines and lines starting with #
// are skipped, a trailing CR is dropped. False at the first line that is not
// "TRAVEL BUTTON" (TRAVEL 0 .. 2147483647, BUTTON 0 or 1) or "TRAVEL BUTTON
// KEYS" (KEYS one to 64 of the letters L, R, Z, X), with its number.
bool ParseTickInput(const std::string& text, std::vector<TickInput>& ticks, int& badLine);

}  // namespace pek
