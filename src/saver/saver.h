// The screen saver's core: its title of drifting texts (scene 0) and the
// clips of the events between two titles. Its start (program/saver_start.h)
// puts the saver's scene table in place; the saver window (qt/saver/) and
// pekshot --saver then run the dispatcher's ticks and frames as the game does.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "base/int32.h"
#include "loop/event_export.h"
#include "loop/trace.h"

namespace pek {

// One drifting text of the title: offsets from the anchor (100, 200) in
// 1/256 logical pixel and their change per tick.
struct TitleItem {
    i32 X = 0, Y = 0;
    i32 VX = 0, VY = 0;
    i32 Size = -1;            // text size; not positive: the end of the list
    std::string_view Text;    // the logo or a slogan, static storage
};

constexpr int TitleItemSlots = 9;  // up to 8 items and the end mark

struct SaverState {
    i32 SaverTitleTick = 0;   // updates of the title since it was entered
    std::array<TitleItem, TitleItemSlots> TitleItems{};
};
extern SaverState Saver;

// The logo of the saver's title: the hero's name and the glyphs "h" and "i".
std::string_view SaverLogo();

// Scene 0 anew: texts cleared, a ScenePeriod of 16..63 ticks and 2..8 items.
// Called at start-up and wherever a clip ends, also during a pre-roll.
void SaverEnterTitle();
// One tick of the title: every item posted as a banner of life 1 and moved;
// past ScenePeriod the period is scaled by 1 to just under 2 and the clip of
// an event of the scene table, picked at random, starts.
void SaverTitleUpdate();

// A clip of `event`: its clip start, a random pre-roll of silent updates, the
// fly camera drawn, Mode -1, the attempt's values, FadeLevel 255 and the
// event's attract scene.
void StartClip(const EventExport& event);

// The saver's title tick, ScenePeriod and fly camera, for pekshot's trace.
extern const std::span<const TraceField> SaverTraceFields;

}  // namespace pek
