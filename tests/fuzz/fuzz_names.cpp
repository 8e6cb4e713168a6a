// Fuzz target: the player-name conversions between CP932 (the files) and UTF-8
// (the window system), and the program texts' Shift-JIS conversions. The
// input is taken both as CP932 and as UTF-8. A name shows as valid UTF-8, and
// a name once stored comes back the same through any number of loads and
// saves (show it, store what was shown, show that again).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_files.h"
#include "scores/hiscore.h"
#include "text/sjis.h"

using namespace pek;

namespace {

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// A stored name: at most 255 bytes, and its last byte is no lone lead byte.
bool WholeName(const std::string& name) {
    if (name.size() > 255) return false;
    std::size_t i = 0;
    while (i < name.size()) i += IsLeadByte(static_cast<unsigned char>(name[i])) ? 2 : 1;
    return i == name.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // As a file holds it: up to 255 bytes, whatever they are.
    const std::string fromFile = input.substr(0, 255);
    const std::string shown = NameToUtf8(fromFile);
    fuzz::Check(fuzz::ValidUtf8(shown));
    const std::string stored = NameFromUtf8(input);
    fuzz::Check(WholeName(stored));
    fuzz::Check(fuzz::ValidUtf8(NameToUtf8(stored)));
    // A name that came from the files goes back to a whole name, and from
    // then on every round trip gives the same bytes and the same text.
    const std::string saved = NameFromUtf8(shown);
    fuzz::Check(WholeName(saved));
    const std::string again = NameToUtf8(saved);
    fuzz::Check(NameFromUtf8(again) == saved);
    fuzz::Check(NameToUtf8(NameFromUtf8(again)) == again);
    // What a player typed and stored shows as it is stored.
    fuzz::Check(NameFromUtf8(NameToUtf8(stored)) == stored);
    SjisTextToUtf8(input);
    Utf8ToSjisText(input);
    return 0;
}
