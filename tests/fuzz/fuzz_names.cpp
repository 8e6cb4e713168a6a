// Fuzz target: the player-name conversions between CP932 (the files) and UTF-8
// (the window system), and the program texts' Shift-JIS conversions. The
// input is taken both as CP932 and as UTF-8.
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
    const std::string utf8 = NameToUtf8(input);
    const std::string stored = NameFromUtf8(input);
    fuzz::Check(WholeName(stored));
    // A name that came from the files goes back to the same bytes or fewer.
    fuzz::Check(WholeName(NameFromUtf8(utf8)));
    NameToUtf8(stored);
    SjisTextToUtf8(input);
    Utf8ToSjisText(input);
    return 0;
}
