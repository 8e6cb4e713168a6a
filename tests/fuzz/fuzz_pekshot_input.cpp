// Fuzz target: pekshot's input file. Any text either parses into ticks whose
// travel is 0 .. 2147483647, or names a bad line that exists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "pekshot_input.h"

using namespace pek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TickInput> ticks;
    int badLine = 0;
    const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (ParseTickInput(text, ticks, badLine)) {
        fuzz::Check(static_cast<long>(ticks.size()) <= lines);
        for (const TickInput& t : ticks) fuzz::Check(t.Travel >= 0);
    } else {
        fuzz::Check(badLine >= 1 && badLine <= lines);
    }
    return 0;
}
