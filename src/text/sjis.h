// Program texts are written in the source as UTF-8 (half-width katakana, digits,
// "h", "i") and turned at compile time into the single-byte Shift-JIS form that
// the glyph font draws: "ﾍﾟｹﾀｸﾝ"_sj is a byte string of six bytes.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pek {

namespace sjis_detail {

// Converts UTF-8 to single-byte Shift-JIS. ASCII stays as it is and
// U+FF61..U+FF9F (half-width katakana) becomes 0xA1..0xDF. Returns the
// number of bytes written, or -1 for a character outside that set.
constexpr int Convert(const char* in, std::size_t n, char* out) {
    int k = 0;
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            if (out) out[k] = static_cast<char>(c);
            ++k;
            ++i;
        } else if (c == 0xEF && i + 2 < n) {
            const unsigned cp = ((c & 0x0Fu) << 12) |
                                ((static_cast<unsigned char>(in[i + 1]) & 0x3Fu) << 6) |
                                (static_cast<unsigned char>(in[i + 2]) & 0x3Fu);
            if (cp < 0xFF61 || cp > 0xFF9F) return -1;
            if (out) out[k] = static_cast<char>(cp - 0xFF61 + 0xA1);
            ++k;
            i += 3;
        } else {
            return -1;
        }
    }
    return k;
}

template <std::size_t N>
struct Literal {
    char chars[N]{};
    constexpr Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
};

template <std::size_t N>
struct Bytes {
    char data[N + 1]{};
    std::size_t size = 0;
    constexpr operator std::string_view() const { return {data, size}; }
    std::string str() const { return std::string(data, size); }
};

}  // namespace sjis_detail

template <sjis_detail::Literal L>
consteval auto operator""_sj() {
    constexpr std::size_t n = sizeof(L.chars) - 1;
    sjis_detail::Bytes<n> out{};
    const int k = sjis_detail::Convert(L.chars, n, out.data);
    if (k < 0) throw "text holds a character the glyph font cannot draw";
    out.size = static_cast<std::size_t>(k);
    return out;
}

// A program text with static storage, so that tables of string_views can
// point into it: Sj<"ｵｳ"> is the Shift-JIS byte string of "ｵｳ".
template <sjis_detail::Literal L>
inline constexpr auto Sj = operator""_sj<L>();

// Run-time conversion for tools and tests (same rules); characters outside
// the set become '?'.
std::string Utf8ToSjisText(std::string_view utf8);
// Shift-JIS single-byte text (ASCII and half-width katakana) to UTF-8, for
// showing program texts in the window system's widgets.
std::string SjisTextToUtf8(std::string_view sjis);

}  // namespace pek
