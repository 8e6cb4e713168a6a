// The text queues: floating texts (a ring of 8, world space, 32 ticks, popping
// and drifting) and banners (a pool of 32, logical screen, a life in ticks).
// Scenes post; the dispatcher ages them each tick and draws them each frame,
// each in the program's language (renditions.h).
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "base/random.h"
#include "render/ldt.h"
#include "text/renditions.h"

namespace pek {

constexpr i32 BannerForever = 10000000;

// Text is the Japanese rendition; English the English one (empty: none) and
// Align where it stands against the Japanese (banners; floating texts are
// centred in both).
struct FloatingText {
    std::string Text;
    std::string English;
    i32 X = 0, Y = 0, Size = 0, Age = 0, Drift = 0;
};
struct Banner {
    std::string Text;
    std::string English;
    TextAlign Align = TextAlign::Left;
    i32 X = 0, Y = 0, Size = 0, Life = 0;
};

struct TextQueueState {
    std::array<FloatingText, 8> Floating{};
    i32 NextFloating = 0;
    std::array<Banner, 32> Banners{};
    i32 LastBanner = 0;
};
extern TextQueueState TextQueues;

// Loads the font, resets both indices and clears the queues. Returns the
// font's load result (and the reason of Unreadable in `readError`).
LoadResult InitTexts(const std::string& fontPath = "hira.ldt", int* readError = nullptr);
void ClearTexts();
// A text posted as Shift-JIS alone is drawn in Japanese in either language.
void PostFloatingText(std::string_view text, i32 x, i32 y, i32 size, i32 drift);
void PostFloatingText(const DrawnText& text, i32 x, i32 y, i32 size, i32 drift);
void PostBanner(std::string_view text, i32 x, i32 y, i32 size, i32 life);
void PostBanner(const DrawnText& text, i32 x, i32 y, i32 size, i32 life);
i32 FloatingSize(i32 age, i32 size);
void AgeTexts();
void DrawTexts();

// Decimal text of a number (no leading zeros, a minus sign when negative;
// defined for INT32_MIN too).
std::string DecimalText(i32 value);
// The three-digit form with leading zeros that the times use: value mod 1000.
// A negative value gives the last three digits of its magnitude, without a
// sign (-1234 gives "234"): the sign belongs to the part written before it.
std::string ThreeDigits(i32 value);

// A decimal banner whose last digit ends at rightX: it starts at
// rightX - size x digits (glyph cells are as wide as the size).
void PostNumberBanner(i32 value, i32 rightX, i32 y, i32 size, i32 life);

// One entry of a text table, chosen by RandInt(table size).
template <std::size_t N>
std::string_view RandomText(const std::array<std::string_view, N>& table) {
    return table[static_cast<std::size_t>(RandInt(static_cast<i32>(N)))];
}

}  // namespace pek
