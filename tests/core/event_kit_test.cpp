// The event kit's course helpers, on their own: the link wrap that every
// event runs once per tick.
#include <gtest/gtest.h>

#include "events/event.h"

namespace pek {
namespace {

TEST(EventKit, LinkWrapMovesOneLinkEitherWayOncePerCall) {
    struct Case {
        i32 Offset;
        i32 Index, OffsetAfter;  // from link 100
    };
    const Case cases[] = {
        {0, 100, 0},    {31, 100, 31},  {-31, 100, -31}, {32, 101, 0},
        {-32, 99, 0},   {-40, 99, -8},  {70, 101, 38},  {-70, 99, -38},  // one wrap only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Offset);
        i32 index = 100, offset = c.Offset;
        WrapLink(index, offset);
        EXPECT_EQ(index, c.Index);
        EXPECT_EQ(offset, c.OffsetAfter);
    }
}

}  // namespace
}  // namespace pek
