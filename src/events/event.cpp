// Shared helpers of the five events: camera, fade, result banners, attract and
// title card set-up, and the hand-over at the end of a result.
#include "events/event.h"

#include <string>

#include "render/pen.h"
#include "shell/input.h"
#include "text/texts.h"
#include "title/title.h"

namespace pek {

EventWorldState EventWorld;

void SetHeroCamera(i32 zoom) {
    SetCamera(HeroScreenX - SafeDiv(HeroScreenX * 256, zoom),
              HeroScreenY - SafeDiv(HeroScreenY * 256, zoom), zoom);
}

void FadeWorld() {
    EventWorld.FadeLevel = EventWorld.FadeLevel > 4 ? EventWorld.FadeLevel - 4 : 0;
}

void PostNumberBanner(i32 value, i32 rightX, i32 y, i32 size, i32 life) {
    const std::string text = DecimalText(value);
    const i32 digits = static_cast<i32>(text.size());
    PostBanner(text, WrapSub(rightX, WrapMul(size, digits)), y, size, life);
}

void PostAttractBanners(std::string_view eventName) {
    PostBanner(eventName, 0, 0, 24, AttractTicks);
    PostBanner("ｴﾌ2ｦｵｼﾃﾈ"_sj, 120, 400, 40, AttractTicks);
}

void PrepareTitleCard() {
    CaptureMouse();
    ClearTexts();
    SetCamera(0, 0, 256);
    EventWorld.FadeLevel = 255;
}

void PostChallengePoints(std::string_view shortName, i32 points, i32 rightX) {
    PostBanner(shortName, 0, 428, 42, 250);
    PostNumberBanner(points, rightX, 420, 50, 250);
    PostBanner("ﾃﾝ"_sj, rightX, 428, 42, 250);
}

void LeaveResult(SceneRoutine next) {
    if (Scenes.ChallengeMode && next) {
        next();
    } else {
        EnterTitle();
    }
}

}  // namespace pek
