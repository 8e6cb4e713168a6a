// What every event's rules and screens share: the fade of the world drawing,
// the camera that keeps the hero at logical (230, 300), the attract and title
// card set-up, result banners and the hand-over at the end of a result.
// Used by the five events under events/<code>/.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "base/int32.h"
#include "base/random.h"
#include "shell/scenes.h"
#include "text/sjis.h"

namespace pek {

struct EventWorldState {
    i32 FadeLevel = 255;  // pen colour of an event's world drawing
};
extern EventWorldState EventWorld;

// Where every event keeps its hero on the logical screen, whatever the zoom.
constexpr i32 HeroScreenX = 230;
constexpr i32 HeroScreenY = 300;
constexpr i32 AttractTicks = 640;  // life of the attract banners

// A program text with static storage, so that tables of string_views can
// point into it: Sj<"ｵｳ"> is the Shift-JIS byte string of "ｵｳ".
template <sjis_detail::Literal L>
inline constexpr auto Sj = operator""_sj<L>();

// One entry of a text table, chosen by RandInt(table size).
template <std::size_t N>
std::string_view RandomText(const std::array<std::string_view, N>& table) {
    return table[static_cast<std::size_t>(RandInt(static_cast<i32>(N)))];
}

// The event camera: world point (230, 300) lands on logical (230, 300) for
// every zoom (origin 230 - 58880 div zoom, 300 - 76800 div zoom).
void SetHeroCamera(i32 zoom);

// One step of the end-of-play fade: FadeLevel -= 4, not below 0.
void FadeWorld();

// A decimal banner whose last digit ends at rightX: it starts at
// rightX - size x digits (glyph cells are as wide as the size).
void PostNumberBanner(i32 value, i32 rightX, i32 y, i32 size, i32 life);

// The two banners of an attract play: the event's name at the top and
// "ｴﾌ2ｦｵｼﾃﾈ" (press F2), both for the 640 ticks of the play.
void PostAttractBanners(std::string_view eventName);

// The common part of a title card's start: capture the mouse, clear the
// texts, camera (0, 0, 256), FadeLevel 255. The caller resets its tick
// counter and sets its scene.
void PrepareTitleCard();

// The points of the challenge run at the end of a result: the event's short
// name at (0, 428), the points right-aligned at rightX and "ﾃﾝ" after them.
void PostChallengePoints(std::string_view shortName, i32 points, i32 rightX);

// The end of a result: in challenge mode the start routine of the next step
// of the run, otherwise EnterTitle(). A next step that does not exist yet
// (null) ends the run at the title as well.
void LeaveResult(SceneRoutine next);

}  // namespace pek
