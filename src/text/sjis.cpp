/*
 * Converts between UTF-8 and single-byte Shift-JIS at run time, one output byte for each input
 * character, with '?' for anything outside ASCII and half-width katakana.
 */
#include "text/sjis.h"

namespace pek {

std::string Utf8ToSjisText(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The sequence length comes from the lead byte: 1 for ASCII, 2 for 110xxxxx, 3 for
        // 1110xxxx, and 4 otherwise, stray continuation bytes included.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        // A sequence cut short at the end is clamped to the bytes left.
        if (i + len > utf8.size()) len = utf8.size() - i;
        char b = '?';
        if (sjis_detail::Convert(utf8.data() + i, len, &b) != 1) b = '?';
        out.push_back(b);
        i += len;
    }
    return out;
}

std::string SjisTextToUtf8(std::string_view sjis) {
    std::string out;
    for (const char ch : sjis) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c >= 0xA1 && c <= 0xDF) {
            // Reverses the katakana mapping: 0xA1 gives U+FF61, written as the bytes EF BD A1.
            const unsigned cp = 0xFF61 + (c - 0xA1);
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back('?');
        }
    }
    return out;
}

}  // namespace pek
