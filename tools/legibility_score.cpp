// The expected reading of program texts and the scoring of an OCR engine's
// readings (peklegible).
#include "legibility_score.h"

#include <algorithm>
#include <vector>

namespace pek {

namespace {

// ｱ (0xB1) .. ﾝ (0xDD): the hiragana the glyphs draw.
constexpr std::u32string_view Kana =
    U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわん";

// The は row: は ひ ふ へ ほ, each followed by its voiced and semi-voiced form.
bool SemiVoiceable(char32_t c) { return c >= U'は' && c <= U'ほ' && (c - U'は') % 3 == 0; }
// The plain kana of the か, さ and た rows and the は row: the voiced form is
// the next code point.
bool Voiceable(char32_t c) { return (c >= U'か' && c <= U'と' && c != U'っ') || SemiVoiceable(c); }

// Blank characters are dropped on both the expected and the read side, so spacing never counts as
// an edit; U+3000 is the ideographic space the jpn model may put out.
bool Blank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\u3000';
}

// Only ASCII a..z are raised; any other character passes unchanged, so case never costs an edit on
// the English side.
char32_t Capital(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

}  // namespace

// Works byte by byte. ASCII passes as it is, and 0xB1..0xDD index Kana by offset: for example,
// 0xB6 gives Kana[5], か.
std::u32string ExpectedReading(std::string_view sjis) {
    std::u32string out;
    for (const char ch : sjis) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(c);
        } else if (c >= 0xB1 && c <= 0xDD) {
            out.push_back(Kana[c - 0xB1]);
        } else if (c == 0xDE) {  // ﾞ
            // A voicing mark joins the kana before it. う becomes ゔ, and a voiceable kana moves to
            // the next code point, as か U+304B becomes が U+304C. A mark after anything else stays
            // as ゛.
            if (!out.empty() && out.back() == U'う') out.back() = U'ゔ';
            else if (!out.empty() && Voiceable(out.back())) out.back() += 1;
            else out.push_back(U'゛');
        } else if (c == 0xDF) {  // ﾟ
            // は ひ ふ へ ほ sit three code points apart (plain, voiced, semi-voiced), so adding 2
            // gives the semi-voiced form: は becomes ぱ.
            if (!out.empty() && SemiVoiceable(out.back())) out.back() += 2;
            else out.push_back(U'゜');
        } else {
            switch (c) {
                case 0xA6: out.push_back(U'を'); break;
                case 0xAC: out.push_back(U'ゃ'); break;
                case 0xAD: out.push_back(U'ゅ'); break;
                case 0xAE: out.push_back(U'ょ'); break;
                case 0xAF: out.push_back(U'っ'); break;
                case 0xB0: out.push_back(U'ー'); break;
                default: break;  // no glyph: an empty cell, nothing to read
            }
        }
    }
    return out;
}

// Folds away what the glyphs cannot tell apart. Blanks go, and full-width ASCII moves to ASCII
// (U+FF21 Ａ minus 0xFEE0 gives A). Katakana へ-forms become hiragana, and dash-like marks become ー.
std::u32string FoldReading(std::u32string_view read) {
    std::u32string out;
    for (char32_t c : read) {
        if (Blank(c)) continue;
        if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
        switch (c) {
            // Katakana ヘ U+30D8 minus 0x60 gives hiragana へ U+3078, which has the same shape.
            case U'ヘ': case U'ベ': case U'ペ': c -= 0x60; break;
            case U'一': case U'-': case U'ｰ': case U'\u2014': case U'\u2015': case U'\u2212': c = U'ー'; break;
            default: break;
        }
        out.push_back(c);
    }
    return out;
}

// Applies the same blank removal and capitals as FoldEnglishReading, so expected and read text
// compare without spaces and in one case.
std::u32string ExpectedEnglishReading(std::string_view text) {
    std::u32string out;
    for (const char c : text)
        if (!Blank(static_cast<unsigned char>(c))) out.push_back(Capital(static_cast<unsigned char>(c)));
    return out;
}

std::u32string FoldEnglishReading(std::u32string_view read) {
    std::u32string out;
    for (char32_t c : read) {
        if (Blank(c)) continue;
        if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
        switch (c) {
            // Typographic quotes and dashes fold to their ASCII forms before capitalising.
            case U'\u2018': case U'\u2019': case U'\u00B4': case U'`': c = U'\''; break;
            case U'\u201C': case U'\u201D': c = U'"'; break;
            case U'\u2010': case U'\u2013': case U'\u2014': case U'\u2212': c = U'-'; break;
            default: break;
        }
        out.push_back(Capital(c));
    }
    return out;
}

// The length comes from the lead byte: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is
// 4. A lead byte of another form, or a sequence cut off at the end, yields U+FFFD and moves on by
// a single byte.
std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > utf8.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // 0x7F >> len keeps the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3 and 0x07
        // for 4.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// For example, ー U+30FC becomes E3 83 BC: 0x30FC >> 12 is 3, the middle six bits are 0x03 and the
// low six bits are 0x3C.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Sums the counts and merges the confusion tallies, which is how lines, seeds and slogan/other
// groups pool into one score.
void ReadingScore::Add(const ReadingScore& other) {
    Expected += other.Expected;
    Right += other.Right;
    Edits += other.Edits;
    for (const auto& [key, n] : other.Confusions) Confusions[key] += n;
}

// (Expected − Edits) / Expected, floored at zero. With 10 expected and 3 edits the share is 0.7. A
// reading with more edits than expected characters scores 0 rather than going negative.
double ReadingScore::Share() const {
    if (Expected == 0) return 0.0;
    return std::max(0, Expected - Edits) / static_cast<double>(Expected);
}

// Unit-cost edit distance between expected and read. "あい" read as "あり" costs one edit, and that
// edit is counted as い→り.
ReadingScore ScoreReading(std::u32string_view expected, std::u32string_view read) {
    const std::size_t n = expected.size(), m = read.size();
    // d[i][j]: edits between the first i expected and the first j read.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j)
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (expected[i - 1] == read[j - 1] ? 0 : 1)});

    ReadingScore s;
    s.Expected = static_cast<int>(n);
    s.Edits = d[n][m];
    // Back along a cheapest alignment, taking matches first.
    std::size_t i = n, j = m;
    // Walks back from d[n][m], trying a match first, then a substitution (logged as
    // expected→read), then a dropped character (expected→empty). Otherwise it steps over an
    // invented read character, which costs an edit but logs no confusion. The walk stops once i
    // reaches 0, so invented characters before the first expected one are never walked. Right
    // counts the matches on this one alignment.
    while (i > 0) {
        if (j > 0 && expected[i - 1] == read[j - 1] && d[i][j] == d[i - 1][j - 1]) {
            ++s.Right;
            --i;
            --j;
        } else if (j > 0 && d[i][j] == d[i - 1][j - 1] + 1) {
            ++s.Confusions[{std::u32string(1, expected[i - 1]), std::u32string(1, read[j - 1])}];
            --i;
            --j;
        } else if (d[i][j] == d[i - 1][j] + 1) {
            ++s.Confusions[{std::u32string(1, expected[i - 1]), std::u32string()}];
            --i;
        } else {
            --j;  // an invented character
        }
    }
    return s;
}

}  // namespace pek
