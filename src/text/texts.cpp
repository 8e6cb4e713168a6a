// The text queues: scenes post floating texts and banners, the dispatcher ages
// them every tick (AgeTexts) and draws them over every frame (DrawTexts).
#include "text/texts.h"

#include "text/glyphs.h"

namespace pek {

TextQueueState TextQueues;

namespace {
constexpr i32 FloatingLife = 32;
constexpr i32 FloatingSlots = static_cast<i32>(std::tuple_size_v<decltype(TextQueues.Floating)>);
constexpr i32 BannerSlots = static_cast<i32>(std::tuple_size_v<decltype(TextQueues.Banners)>);
}  // namespace

LoadResult InitTexts(const std::string& fontPath, int* readError) {
    const LoadResult result = LoadGlyphFont(fontPath, readError);
    TextQueues.NextFloating = 0;
    TextQueues.LastBanner = 0;
    ClearTexts();
    return result;
}

void ClearTexts() {
    for (FloatingText& f : TextQueues.Floating) f.Age = 0;
    for (Banner& b : TextQueues.Banners) b.Life = 0;
}

void PostFloatingText(std::string_view text, i32 x, i32 y, i32 size, i32 drift) {
    PostFloatingText(DrawnText{text, {}}, x, y, size, drift);
}

void PostFloatingText(const DrawnText& text, i32 x, i32 y, i32 size, i32 drift) {
    FloatingText& f = TextQueues.Floating[static_cast<std::size_t>(TextQueues.NextFloating)];
    f.Text.assign(text.Japanese);
    f.English.assign(text.English);
    f.X = x;
    f.Y = y;
    f.Size = size;
    f.Age = FloatingLife;
    f.Drift = drift;
    TextQueues.NextFloating = (TextQueues.NextFloating + 1) % FloatingSlots;
}

void PostBanner(std::string_view text, i32 x, i32 y, i32 size, i32 life) {
    PostBanner(DrawnText{text, {}}, x, y, size, life);
}

void PostBanner(const DrawnText& text, i32 x, i32 y, i32 size, i32 life) {
    for (i32 tries = 0; tries < BannerSlots; ++tries) {
        TextQueues.LastBanner = (TextQueues.LastBanner + 1) % BannerSlots;
        Banner& b = TextQueues.Banners[static_cast<std::size_t>(TextQueues.LastBanner)];
        if (b.Life == 0) {
            b.Text.assign(text.Japanese);
            b.English.assign(text.English);
            b.Align = text.Align;
            b.X = x;
            b.Y = y;
            b.Size = size;
            b.Life = life;
            return;
        }
    }
    // Every slot busy: the banner is not shown.
}

i32 FloatingSize(i32 age, i32 size) {
    // Grows to full size at age 16, shrinks to half at 8, grows again.
    i32 factor;
    if (age >= 17) factor = 32 - age;
    else if (age >= 9) factor = age;
    else factor = 16 - age;
    return WrapMul(factor, size) / 16;
}

void AgeTexts() {
    for (FloatingText& f : TextQueues.Floating) {
        if (f.Age <= 0) continue;
        const i32 e = FloatingSize(f.Age, f.Size);
        f.X = WrapAdd(f.X, f.Drift);
        f.Y = WrapSub(f.Y, WrapMul(e, 100) / 256);
        f.Age -= 1;
    }
    for (Banner& b : TextQueues.Banners)
        if (b.Life > 0) b.Life -= 1;
}

void DrawTexts() {
    for (const FloatingText& f : TextQueues.Floating) {
        if (f.Age <= 0) continue;
        DrawCentredTextRow({f.Text, f.English}, f.X, f.Y, FloatingSize(f.Age, f.Size), TextSpace::World);
    }
    for (const Banner& b : TextQueues.Banners)
        if (b.Life > 0) DrawTextRow({b.Text, b.English, b.Align}, b.X, b.Y, b.Size, TextSpace::Screen);
}

std::string DecimalText(i32 value) {
    // Built from the magnitude as unsigned, so INT32_MIN needs no negation.
    u32 magnitude = UAbs(value);
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0u);
    std::string out;
    if (value < 0) out.push_back('-');
    while (n > 0) out.push_back(digits[--n]);
    return out;
}

std::string ThreeDigits(i32 value) {
    // The last three digits of the magnitude: a negative value shows the same
    // digits as its absolute value (-1234 gives "234"), the sign belongs to the
    // part in front of it.
    const u32 rest = UAbs(value) % 1000u;
    return std::string{static_cast<char>('0' + rest / 100u), static_cast<char>('0' + rest / 10u % 10u),
                       static_cast<char>('0' + rest % 10u)};
}

void PostNumberBanner(i32 value, i32 rightX, i32 y, i32 size, i32 life) {
    const std::string text = DecimalText(value);
    const i32 digits = static_cast<i32>(text.size());
    PostBanner(text, WrapSub(rightX, WrapMul(size, digits)), y, size, life);
}

}  // namespace pek
