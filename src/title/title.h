// Scene 0, the title: the shaking logo, the zooming "h" and "i", a slogan, the
// 256-colour notice, and after 301 ticks the attract play of the next event.
#pragma once
#include <array>
#include <string_view>

#include "base/int32.h"

namespace pek {

struct TitleState {
    i32 TitleTick = 0;
    i32 LogoAngle = 0;
    i32 LogoRadius = 0;
    i32 TaglineIndex = 0;
    i32 AttractCounter = 0;  // never reset
};
extern TitleState Title;

constexpr int TaglineCount = 32;
// The slogan of an index 0..31 in Shift-JIS bytes (also the saver's title);
// empty for any other index.
std::string_view Tagline(int index);
void EnterTitle();
void TitleUpdate();

}  // namespace pek
