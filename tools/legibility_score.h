// Scoring an OCR engine's reading of a program text against what the glyphs
// show: the expected reading of a Shift-JIS program text (the glyphs are
// hiragana shapes), the folding of the engine's output to comparable
// characters, and the count of characters read right.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace pek {

// What a reader should read in a program text: hiragana for the kana (a
// voiced or semi-voiced mark joins the kana before it, ｬｭｮｯ are the small
// ゃゅょっ, ｰ is ー), digits and letters as they are. UTF-32.
std::u32string ExpectedReading(std::string_view sjis);

// An engine's output made comparable: blanks dropped, full-width ASCII made
// ASCII, and characters that are drawn alike folded together (the katakana
// ヘベペ and the hiragana へべぺ; ー, 一, － and dashes).
std::u32string FoldReading(std::u32string_view read);

// What a reader should read in an English text: its characters without the
// blanks, letters as capitals. The Latin hand draws every letter as a
// capital, so the case an engine reads carries nothing.
std::u32string ExpectedEnglishReading(std::string_view text);

// An engine's reading of an English text made comparable: blanks dropped,
// full-width ASCII made ASCII, letters made capitals, typographic quotes and
// dashes made the ASCII ones they are drawn as.
std::u32string FoldEnglishReading(std::u32string_view read);

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

struct ReadingScore {
    int Expected = 0;  // characters that should have been read
    int Right = 0;     // of those, read as themselves (on a cheapest alignment)
    int Edits = 0;     // misread, missed or invented characters (edit distance)
    // Misreadings: (expected, read) -> count; a missed character is read as "".
    std::map<std::pair<std::u32string, std::u32string>, int> Confusions;

    void Add(const ReadingScore& other);
    // Share of characters read right, counting every edit as a miss:
    // (Expected - Edits) / Expected, never below 0.
    double Share() const;
};

// Compares one expected text with one (folded) reading.
ReadingScore ScoreReading(std::u32string_view expected, std::u32string_view read);

}  // namespace pek
