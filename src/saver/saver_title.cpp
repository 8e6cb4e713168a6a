// The saver's title, scene 0: two to eight texts, mostly the logo, some of
// them the game's slogans (without the game title's frame marks), fly in from
// all sides through the anchor (100, 200) and out again; after ScenePeriod
// ticks a clip of a random event follows. The saver's tick runs the update;
// the title has no draw of its own, only banners.
#include "base/random.h"
#include "events/event.h"
#include "loop/scenes.h"
#include "saver/saver.h"
#include "text/texts.h"
#include "title/title.h"

namespace pek {

SaverState Saver;

namespace {

constexpr i32 AnchorX = 100;
constexpr i32 AnchorY = 200;

// One item, its random numbers drawn in this order: X, Y, the two divisors,
// the size, then the text (three in four the logo).
TitleItem DrawItem() {
    TitleItem item;
    item.X = (RandInt(2048) - 1024) * 256;
    item.Y = (RandInt(1600) - 800) * 256;
    item.VX = -2 * item.X / (16 + RandInt(48));
    item.VY = -2 * item.Y / (16 + RandInt(48));
    item.Size = 8 + RandInt(128);
    item.Text = RandInt(4) != 0 ? SaverLogo() : Tagline(RandInt(TaglineCount));
    return item;
}

}  // namespace

std::string_view SaverLogo() { return Sj<"ﾍﾟｹﾀｸﾝhi">; }

void SaverEnterTitle() {
    ClearTexts();
    SetScene(SceneTitle);
    Saver.SaverTitleTick = 0;
    EventClip.ScenePeriod = 16 + RandInt(48);
    const i32 n = 2 + RandInt(7);
    for (i32 i = 0; i < n; ++i) Saver.TitleItems[static_cast<std::size_t>(i)] = DrawItem();
    Saver.TitleItems[static_cast<std::size_t>(n)].Size = -1;
}

void SaverTitleUpdate() {
    for (TitleItem& item : Saver.TitleItems) {
        if (item.Size <= 0) break;
        PostBanner(item.Text, item.X / 256 + AnchorX, item.Y / 256 + AnchorY, item.Size, 1);
        item.X = WrapAdd(item.X, item.VX);
        item.Y = WrapAdd(item.Y, item.VY);
    }
    Saver.SaverTitleTick = WrapAdd(Saver.SaverTitleTick, 1);
    if (Saver.SaverTitleTick <= EventClip.ScenePeriod) return;
    // The clip lasts 1 to just under 2 times as long as this title did.
    EventClip.ScenePeriod = (256 + RandInt(256)) * EventClip.ScenePeriod / 256;
    // RandInt(5) picks the event of the table (0 kak, 1 tob, 2 ook, 3 hng, 4 gfi).
    const auto& events = ActiveSceneTable().Events;
    if (events.empty()) return;
    StartClip(*events[static_cast<std::size_t>(RandInt(static_cast<i32>(events.size())))]);
}

namespace {

constexpr TraceField SaverFields[] = {
    TraceNumber("SaverTitleTick", Saver.SaverTitleTick),
    TraceNumber("ScenePeriod", EventClip.ScenePeriod),
    TraceNumber("FlyZoom", EventClip.Fly.Zoom),
    TraceNumber("FlyZoomStep", EventClip.Fly.ZoomStep),
    TraceNumber("FlyOffsetX", EventClip.Fly.OffsetX),
    TraceNumber("FlyOffsetY", EventClip.Fly.OffsetY),
    TraceNumber("FlyStepX", EventClip.Fly.StepX),
    TraceNumber("FlyStepY", EventClip.Fly.StepY),
};

}  // namespace

const std::span<const TraceField> SaverTraceFields = SaverFields;

}  // namespace pek
