// A drawn text in both languages, and the drawing of the rendition the
// program shows: the Japanese in the glyph font, the English in the Latin
// hand. Drawing a text takes random draws for its jitter, and those draws are
// part of the game's sequence; so whichever rendition is drawn, the game's
// generator is left where drawing the Japanese one leaves it, and play (every
// tick, score and replay) does not depend on the language. The rendition
// follows the texts' language (lang/language.h): the English one under any
// language but Japanese.
#pragma once
#include <array>
#include <string_view>

#include "text/glyphs.h"

namespace pek {

// Where the English row stands against the place of the Japanese one: at its
// left edge, its centre or its right edge.
enum class TextAlign { Left, Centre, Right };

// The renditions are views: their texts must outlive the DrawnText (string
// constants such as Sj<"..."> do; a ""_sj temporary lasts only for the call
// it is written in).
struct DrawnText {
    std::string_view Japanese;  // Shift-JIS single-byte (sjis.h)
    std::string_view English;   // ASCII; empty: the Japanese is drawn in either language
    TextAlign Align = TextAlign::Left;
};

// Draws the text in the texts' language. (x, y, size, space) is the Japanese
// row's place as DrawGlyphRow takes it. The English row keeps its top and
// size and stands at that row's left edge, centre or right edge (Align),
// fitted by FitEnglishRow when the Japanese row lies inside the picture.
void DrawTextRow(const DrawnText& text, i32 x, i32 y, i32 size, TextSpace space);
// The same for a text centred on centreX, as floating texts are: the Japanese
// row from centreX - size x bytes / 2, the English centred on centreX.
void DrawCentredTextRow(const DrawnText& text, i32 centreX, i32 y, i32 size, TextSpace space);

// The English row as drawn: one or two lines, each from its left edge and
// cap line.
struct EnglishLayout {
    i32 Size = 0;
    int Lines = 1;
    std::array<std::string_view, 2> Text{};
    std::array<i32, 2> X{}, Y{};
};

// The part of a space that the 640 x 480 picture shows (in world space
// through the camera); Valid is false when the camera shows no area.
struct TextRoom {
    bool Valid = false;
    i32 Left = 0, Top = 0, Right = 0, Bottom = 0;
};
TextRoom PictureRoom(TextSpace space);

// Lays out an English row of `size` whose left edge, centre or right edge
// (align) is anchorX and whose top is y. Within a valid room, a row that
// would leave it is brought inside: moved when it is no wider than the room,
// otherwise drawn smaller (down to three quarters of its size) or on two
// lines split at the blank nearest its middle (smaller still when a line is
// too wide), centred on the row's middle and moved inside.
EnglishLayout FitEnglishRow(std::string_view english, i32 anchorX, TextAlign align, i32 y, i32 size,
                            const TextRoom& room);

}  // namespace pek
