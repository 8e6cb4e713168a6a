// The parser of pekshot's input file, used by pekshot and its fuzz target.
#include "pekshot_input.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace pek {

bool ParseNumber(const std::string& text, long long low, long long high, long long* value) {
    if (text.empty()) return false;
    // errno is set to 0 first because strtoll only sets it on overflow (ERANGE) and leaves it
    // unchanged otherwise.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // The end pointer must reach the terminator, so "12x" fails at 'x'; "-1" parses but fails a
    // low of 0. strtoll skips leading blanks, so " 5" is accepted.
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    *value = v;
    return true;
}

namespace {

// One to 64 presses of the alternate keys.
bool KeyPresses(const std::string& keys) {
    if (keys.empty() || keys.size() > 64) return false;
    return keys.find_first_not_of("LRZX") == std::string::npos;
}

}  // namespace

bool ParseTickInput(const std::string& text, std::vector<TickInput>& ticks, int& badLine) {
    ticks.clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Drops the CR of CRLF files, so "0 1\r" reads as "0 1".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        std::string travel, button, keys, extra;
        long long t = 0, b = 0;
        // Travel and button are required, and an optional third field must be key letters. A
        // fourth field fails, so "0 0 LR" gives Travel 0, Button false, Keys "LR", while "0 0 LR
        // X" fails.
        if (!(fields >> travel >> button) || ((fields >> keys) && !KeyPresses(keys)) || (fields >> extra) ||
            !ParseNumber(travel, 0, std::numeric_limits<std::int32_t>::max(), &t) || !ParseNumber(button, 0, 1, &b)) {
            // number counts the skipped blank and # lines too, so it names the line as it is in
            // the file.
            badLine = number;
            return false;
        }
        ticks.push_back({static_cast<std::int32_t>(t), b == 1, keys});
    }
    return true;
}

}  // namespace pek
