// Drawing a text in the program's language: the Japanese row as it always
// was, or the English row in the Latin hand, fitted into the picture, with
// the game's generator left where the Japanese row leaves it.
#include "text/renditions.h"

#include "lang/language.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/random.h"
#include "render/pen.h"
#include "text/latin.h"

namespace pek {

namespace {

using i64 = std::int64_t;

// Kept clear at the right and lower edges of the picture when a row is
// fitted: the pen's width falls to the right of and below each stroke.
constexpr i32 PenOverhang = BasePenWidth;
// 640 x 480: the picture's logical size.
constexpr i64 PictureWidth = 640, PictureHeight = 480;

bool DrawsEnglish(const DrawnText& text) {
    return Language.Current != SourceLanguage && !text.English.empty();
}

i64 RowLeft(i64 anchor, TextAlign align, i64 width) {
    switch (align) {
        case TextAlign::Centre: return anchor - width / 2;
        case TextAlign::Right: return anchor - width;
        case TextAlign::Left: break;
    }
    return anchor;
}

// The start of a span of `length` moved inside [lo, hi] (to lo when it is
// longer than that).
i64 MovedInside(i64 start, i64 length, i64 lo, i64 hi) {
    return std::max(lo, std::min(start, hi - length));
}

// The largest size below `size` at which the text is at most `room` wide,
// given its width at `size` (wider than the room).
i32 SizeToFit(std::string_view text, i32 size, i64 width, i64 room) {
    i32 fitted = static_cast<i32>(size * room / width);
    while (fitted > 1 && LatinRowWidth(text, fitted) > room) --fitted;
    return fitted;
}

// The blank nearest the middle of the text, or npos.
std::size_t MiddleBlank(std::string_view text) {
    std::size_t best = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') continue;
        const auto off = [&](std::size_t k) { return k * 2 > text.size() ? k * 2 - text.size() : text.size() - k * 2; };
        if (best == std::string_view::npos || off(i) < off(best)) best = i;
    }
    return best;
}

std::string_view TrimBlanks(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool Inside(const TextRoom& room, i64 left, i64 top, i64 width, i64 height) {
    return room.Valid && width >= 0 && height >= 0 && left >= room.Left && top >= room.Top &&
           left + width <= room.Right && top + height <= room.Bottom;
}

// Draws the laid-out English row in place of the Japanese one. Its jitter
// comes from a generator of its own, started from the game's generator as it
// stands; the game's generator then takes exactly the draws the Japanese row
// would have taken.
void DrawInPlaceOf(std::string_view japanese, const EnglishLayout& layout, TextSpace space) {
    const u32 start = Random.Seed;
    for (int i = 0; i < layout.Lines; ++i) DrawLatinRow(layout.Text[i], layout.X[i], layout.Y[i], layout.Size, space);
    SeedRandom(start);
    for (i32 draws = GlyphRowDraws(japanese); draws > 0; --draws) RandInt(1);
}

// The English rendition of a row whose Japanese rendition would take
// (left, y, width, size): fitted only when that lies inside the picture, so
// that a text moving in from outside moves in the same way in English.
void DrawEnglish(const DrawnText& text, i32 anchorX, TextAlign align, i32 left, i32 y, i32 width, i32 size,
                 TextSpace space) {
    TextRoom room = PictureRoom(space);
    if (!Inside(room, left, y, width, size)) room.Valid = false;
    DrawInPlaceOf(text.Japanese, FitEnglishRow(text.English, anchorX, align, y, size, room), space);
}

}  // namespace

TextRoom PictureRoom(TextSpace space) {
    if (space == TextSpace::Screen) return {true, 0, 0, static_cast<i32>(PictureWidth), static_cast<i32>(PictureHeight)};
    if (Pen.CameraZoom <= 0) return {};
    const i64 left = Pen.CameraX, top = Pen.CameraY;
    const i64 right = left + PictureWidth * 256 / Pen.CameraZoom, bottom = top + PictureHeight * 256 / Pen.CameraZoom;
    if (right > std::numeric_limits<i32>::max() || bottom > std::numeric_limits<i32>::max()) return {};
    return {true, static_cast<i32>(left), static_cast<i32>(top), static_cast<i32>(right), static_cast<i32>(bottom)};
}

EnglishLayout FitEnglishRow(std::string_view english, i32 anchorX, TextAlign align, i32 y, i32 size,
                            const TextRoom& room) {
    EnglishLayout layout;
    layout.Size = size;
    layout.Text[0] = english;
    const i32 width = LatinRowWidth(english, size);
    const i64 left = RowLeft(anchorX, align, width);
    layout.X[0] = static_cast<i32>(static_cast<u32>(left));
    layout.Y[0] = y;
    if (!room.Valid || width < 0) return layout;
    const i64 lo = room.Left, hi = i64{room.Right} - PenOverhang;
    const i64 roomWidth = hi - lo;
    if (roomWidth <= 0 || (left >= lo && left + width <= hi)) return layout;
    if (width <= roomWidth) {
        layout.X[0] = static_cast<i32>(MovedInside(left, width, lo, hi));
        return layout;
    }

    // Too wide for the picture: smaller, or on two lines.
    const i32 smaller = SizeToFit(english, size, width, roomWidth);
    const std::size_t blank = MiddleBlank(english);
    if (blank == std::string_view::npos || i64{smaller} * 4 >= i64{size} * 3) {
        layout.Size = smaller;
    } else {
        layout.Lines = 2;
        layout.Text = {TrimBlanks(english.substr(0, blank)), TrimBlanks(english.substr(blank + 1))};
        const std::string_view longer =
            LatinRowWidth(layout.Text[0], size) >= LatinRowWidth(layout.Text[1], size) ? layout.Text[0] : layout.Text[1];
        const i32 longest = LatinRowWidth(longer, size);
        if (longest > roomWidth) layout.Size = SizeToFit(longer, size, longest, roomWidth);
    }
    // The lines, a cell apart, centred on the row's middle and kept inside.
    const i64 block = i64{layout.Size} * layout.Lines;
    const i64 top = MovedInside(i64{y} + size / 2 - block / 2, block, room.Top, i64{room.Bottom} - PenOverhang);
    for (int i = 0; i < layout.Lines; ++i) {
        const i32 w = LatinRowWidth(layout.Text[i], layout.Size);
        layout.X[i] = static_cast<i32>(MovedInside(RowLeft(anchorX, align, w), w, lo, hi));
        layout.Y[i] = static_cast<i32>(top + i64{layout.Size} * i);
    }
    return layout;
}

void DrawTextRow(const DrawnText& text, i32 x, i32 y, i32 size, TextSpace space) {
    if (!DrawsEnglish(text)) {
        DrawGlyphRow(text.Japanese, x, y, size, space);
        return;
    }
    const i32 width = WrapMul(size, GlyphRowCells(text.Japanese));
    i32 anchor = x;
    if (text.Align == TextAlign::Centre) anchor = WrapAdd(x, width / 2);
    if (text.Align == TextAlign::Right) anchor = WrapAdd(x, width);
    DrawEnglish(text, anchor, text.Align, x, y, width, size, space);
}

void DrawCentredTextRow(const DrawnText& text, i32 centreX, i32 y, i32 size, TextSpace space) {
    const i32 bytes = static_cast<i32>(text.Japanese.size());
    const i32 left = WrapSub(centreX, WrapMul(size, bytes) / 2);
    if (!DrawsEnglish(text)) {
        DrawGlyphRow(text.Japanese, left, y, size, space);
        return;
    }
    DrawEnglish(text, centreX, TextAlign::Centre, left, y, WrapMul(size, GlyphRowCells(text.Japanese)), size, space);
}

}  // namespace pek
