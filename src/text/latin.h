// The Latin hand (latin.ldt): capitals, digits and marks for the English
// texts, drawn by the same jittered pen as the kana. Unlike the kana's square
// cells, a letter takes the width of its strokes and a fixed gap after it.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "text/glyphs.h"

namespace pek {

// Capitals A..Z (0..25), digits 0..9 (26..35), then the marks of LatinMarks.
constexpr int LatinGlyphCount = 54;
constexpr std::string_view LatinMarks = ".,!?'\"-:;/()%+=&<>";

struct LatinTableState {
    std::array<GlyphRecord, LatinGlyphCount> Glyphs{};
};
extern LatinTableState LatinTable;

// Reads latin.ldt, every record of it (its layout checked, as LoadGlyphFont
// does). Anything but Ok leaves the hand as it was; `readError` gets the
// reason of Unreadable.
LoadResult LoadLatinFont(const std::string& path = "latin.ldt", int* readError = nullptr);

// The record a character is drawn with, or -1 for a blank (a space, and any
// character the hand has no letter for). Lower-case letters take the
// capitals.
int LatinGlyphFor(unsigned char c);

// The width of a row of `size` from the left edge of its first letter to
// the right edge of its last (gaps between letters and blanks included).
i32 LatinRowWidth(std::string_view text, i32 size);

// Draws the row with its first letter's left edge at x and its cap line at y
// (the letters fill the same height of a cell of side `size` as the kana).
void DrawLatinRow(std::string_view text, i32 x, i32 y, i32 size, TextSpace space);

}  // namespace pek
