// The chain: the ground line of every event, 1024 links of 32 world units with
// a direction and an optional link shape (dlch.ldt), drawn from the hero's link
// outwards until it leaves the screen, turned by ChainBaseAngle.
#pragma once
#include <array>
#include <string>

#include "render/ldt.h"

namespace pek {

constexpr int ChainLength = 1024;
constexpr int LinkShapeCount = 14;
constexpr int LinkShapePoints = 32;

struct Link {
    i32 Angle = 0;
    i32 LinkShape = -1;
};

using LinkShapeRecords = std::array<std::array<Point, LinkShapePoints>, LinkShapeCount>;

// Link shapes not loaded are empty (their first point ends the record) rather
// than 32 offsets of 0.
constexpr LinkShapeRecords NoLinkShapes() { return EmptyRecords<LinkShapePoints, LinkShapeCount>(); }

struct ChainState {
    std::array<Link, ChainLength> Links{};
    i32 BaseAngle = 0;  // ChainBaseAngle
    LinkShapeRecords LinkShapes = NoLinkShapes();
};
extern ChainState Chain;

// Reads dlch.ldt, every link shape of it (its layout checked, see
// DrawingLayout). Anything but Ok leaves the table as it was; `readError`
// gets the reason of Unreadable.
LoadResult LoadLinkShapes(const std::string& path = "dlch.ldt", int* readError = nullptr);
void FollowChainAngle(i32 link);
void DrawChain(i32 start, i32 x, i32 y);
void DrawChainSkipHidden(i32 start, i32 x, i32 y);
// Link shape `shape` standing unturned on world point (x, y): its offsets
// drawn one after another from there (a box tier, a prop off the chain).
// A shape outside the table draws nothing.
void DrawLinkShapeAt(i32 x, i32 y, i32 shape);

}  // namespace pek
