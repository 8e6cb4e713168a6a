// LoadRecords on small fixture files: decoding, short, partial and oversized
// files, and a missing file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <vector>

#include "render/ldt.h"
#include "render_fixtures.h"

namespace pek {
namespace {

using testing::ScratchDir;
using testing::WriteLdt;

constexpr Point Untouched{1234, 5678};

struct Table {
    // Three records of two points, then one guard record that must stay as it is.
    std::array<Point, 8> Slots;
    Table() { Slots.fill(Untouched); }
};

std::vector<Point> Records(int n) {
    std::vector<Point> points;
    for (int r = 0; r < n; ++r) {
        points.push_back({r * 10 + 1, -(r * 10 + 2)});
        points.push_back({RecordEnd, PolylineEnd});
    }
    return points;
}

TEST(LoadRecords, DecodesLittleEndianPairsRecordByRecord) {
    ScratchDir dir;
    WriteLdt(dir.File("two.ldt"), {{1, -2}, {-32768, 0x12345678}, {INT32_MIN, INT32_MAX}, {ContinuationStart, -1}});
    Table t;
    std::size_t read = 99;
    ASSERT_EQ(LoadRecords(dir.File("two.ldt"), 2, 3, t.Slots.data(), &read), LoadResult::Ok);
    EXPECT_EQ(read, 2u);
    EXPECT_EQ(t.Slots[0].X, 1);
    EXPECT_EQ(t.Slots[0].Y, -2);
    EXPECT_EQ(t.Slots[1].X, RecordEnd);
    EXPECT_EQ(t.Slots[1].Y, 0x12345678);
    EXPECT_EQ(t.Slots[2].X, INT32_MIN);
    EXPECT_EQ(t.Slots[2].Y, INT32_MAX);
    EXPECT_EQ(t.Slots[3].X, ContinuationStart);
    EXPECT_EQ(t.Slots[3].Y, -1);
    EXPECT_EQ(t.Slots[4].X, Untouched.X) << "slots not read keep their content";
}

TEST(LoadRecords, SizesOfFile) {
    struct Case {
        const char* What;
        int Records;
        std::size_t ExtraBytes;
        std::size_t ExpectRead;
    };
    const Case cases[] = {
        {"empty file", 0, 0, 0},
        {"short file: a partial first record", 0, 12, 0},
        {"one record", 1, 0, 1},
        {"trailing partial record is ignored", 2, 15, 2},
        {"exactly the room", 3, 0, 3},
        {"records beyond the room are ignored", 5, 0, 3},
        {"oversized and ragged", 4, 7, 3},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        WriteLdt(dir.File("f.ldt"), Records(c.Records), c.ExtraBytes);
        Table t;
        std::size_t read = 99;
        ASSERT_EQ(LoadRecords(dir.File("f.ldt"), 2, 3, t.Slots.data(), &read), LoadResult::Ok) << c.What;
        EXPECT_EQ(read, c.ExpectRead) << c.What;
        for (std::size_t r = 0; r < 4; ++r) {
            const Point& p = t.Slots[r * 2];
            if (r < c.ExpectRead) {
                EXPECT_EQ(p.X, static_cast<i32>(r) * 10 + 1) << c.What << " record " << r;
                EXPECT_EQ(t.Slots[r * 2 + 1].X, RecordEnd) << c.What << " record " << r;
            } else {
                EXPECT_EQ(p.X, Untouched.X) << c.What << " record " << r;
                EXPECT_EQ(t.Slots[r * 2 + 1].X, Untouched.X) << c.What << " record " << r;
            }
        }
    }
}

TEST(LoadRecords, MissingFileLeavesTheTable) {
    ScratchDir dir;
    Table t;
    std::size_t read = 99;
    EXPECT_EQ(LoadRecords(dir.File("absent.ldt"), 2, 3, t.Slots.data(), &read), LoadResult::Missing);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(t.Slots[0].X, Untouched.X);
    EXPECT_EQ(LoadRecords(dir.File(""), 2, 3, t.Slots.data()), LoadResult::Missing) << "a folder is not a file";
    // A FIFO would block a plain open until someone writes to it.
    ASSERT_EQ(mkfifo(dir.File("fifo.ldt").c_str(), 0644), 0);
    EXPECT_EQ(LoadRecords(dir.File("fifo.ldt"), 2, 3, t.Slots.data()), LoadResult::Missing) << "a FIFO is not a file";
    EXPECT_EQ(t.Slots[0].X, Untouched.X);
}

}  // namespace
}  // namespace pek
