// LoadRecords on small fixture files: decoding, short, partial and oversized
// files, a missing file; LoadDrawingFile's check of a drawing file's layout
// and the reason a file that is there cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/file_read.h"
#include "file_fixtures.h"
#include "render/ldt.h"
#include "render_fixtures.h"

namespace pek {
namespace {

namespace fs = std::filesystem;
using testing::AsOrdinaryUser;
using testing::MakeUnreadableForEveryone;
using testing::ScratchDir;
using testing::WriteLdt;

// None of the fixtures holds this value, so a slot that still equals it was not written by the
// load.
constexpr Point Untouched{1234, 5678};

struct Table {
    // Three records of two points, then one guard record that must stay as it is.
    std::array<Point, 8> Slots;
    Table() { Slots.fill(Untouched); }
};

// Builds n records of two points each: record r is (r*10+1, -(r*10+2)) followed by an end point
// whose X is RecordEnd. For example, record 2 is (21, -22), (RecordEnd, PolylineEnd).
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
    // The four points form two records of two points; the -32768 written as the second point's X
    // is read back as RecordEnd, and the extreme int32 values survive decoding unchanged.
    WriteLdt(dir.File("two.ldt"), {{1, -2}, {-32768, 0x12345678}, {INT32_MIN, INT32_MAX}, {ContinuationStart, -1}});
    Table t;
    // read starts at 99, so the expectation below proves that LoadRecords writes the count itself.
    std::size_t read = 99;
    // The arguments give records of 2 points and room for 3 records, while the file holds only 2.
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
    // A point is 8 bytes and a record is 16. Twelve or fifteen trailing bytes are less than one
    // record, so they are skipped; with four records plus 7 bytes, only the 3 that fit the room
    // are read.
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
        // The fourth record is the guard: it must stay Untouched in every case, even when the file
        // holds five records.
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

TEST(LoadRecords, MissingOrUnreadableFileLeavesTheTable) {
    ScratchDir dir;
    Table t;
    std::size_t read = 99;
    EXPECT_EQ(LoadRecords(dir.File("absent.ldt"), 2, 3, t.Slots.data(), &read), LoadResult::Missing);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(t.Slots[0].X, Untouched.X);
    // An empty name gives the scratch folder's own path, so the loader is pointed at a directory;
    // the count argument may be left out.
    EXPECT_EQ(LoadRecords(dir.File(""), 2, 3, t.Slots.data()), LoadResult::Unreadable) << "a folder is not a file";
    // A FIFO would block a plain open until someone writes to it.
    ASSERT_EQ(mkfifo(dir.File("fifo.ldt").c_str(), 0644), 0);
    EXPECT_EQ(LoadRecords(dir.File("fifo.ldt"), 2, 3, t.Slots.data()), LoadResult::Unreadable) << "a FIFO is not a file";
    EXPECT_EQ(t.Slots[0].X, Untouched.X);
}

// The layout a drawing file must have, on a small one: records of two
// points, at least two and at most three of them.
TEST(LoadDrawingFile, TheLayoutIsCheckedBeforeAnythingIsTaken) {
    constexpr DrawingLayout Layout{2, 2, 3};
    const auto bytesOf = [](const std::vector<Point>& points) {
        std::string bytes;
        for (const Point& p : points) {
            AppendLe32(bytes, p.X);
            AppendLe32(bytes, p.Y);
        }
        return bytes;
    };
    const std::string two = bytesOf(Records(2));
    std::string random(32, '\0');
    // Fills 32 bytes, exactly two records, with a fixed scrambled pattern, so the size check
    // passes and only the content check can reject it.
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 7919 + 13) * 2654435761u >> 24);
    struct Case {
        const char* What;
        std::string Bytes;
        bool Ok;
    };
    // From these cases: each record must reach a RecordEnd point within its two points, every
    // point read before that end must lie within plus or minus CoordinateLimit, and whatever
    // follows a record end in that record is not checked.
    const Case cases[] = {
        {"the fewest records", two, true},
        {"the most records", bytesOf(Records(3)), true},
        {"markers and the limits", bytesOf({{PolylineEnd, 5}, {RecordEnd, 0}, {-CoordinateLimit, CoordinateLimit},
                                            {RecordEnd, INT32_MIN}}), true},
        {"what follows a record end is not read", bytesOf({{RecordEnd, 0}, {INT32_MAX, INT32_MIN}, {RecordEnd, 0}, {7, 7}}),
         true},
        {"empty", "", false},
        {"one record too few", bytesOf(Records(1)), false},
        {"one record too many", bytesOf(Records(4)), false},
        {"oversized by a byte", bytesOf(Records(3)) + "x", false},
        {"cut in the middle of a record", two + two.substr(0, 9), false},
        {"not a whole number of records (700 bytes in real files)", std::string(two).append(3, '\0'), false},
        {"random bytes of the right size", random, false},
        {"a record without its end", bytesOf({{1, 1}, {2, 2}, {RecordEnd, 0}, {0, 0}}), false},
        {"x beyond the limit", bytesOf({{CoordinateLimit + 1, 0}, {RecordEnd, 0}, {RecordEnd, 0}, {0, 0}}), false},
        {"y beyond the limit", bytesOf({{0, -CoordinateLimit - 1}, {RecordEnd, 0}, {RecordEnd, 0}, {0, 0}}), false},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The same bytes are written to a file, so the loader's verdict is compared with what
        // HasDrawingLayout says about the bytes in memory.
        std::ofstream(dir.File("f.ldt"), std::ios::binary) << c.Bytes;
        EXPECT_EQ(HasDrawingLayout(reinterpret_cast<const unsigned char*>(c.Bytes.data()), c.Bytes.size(), Layout), c.Ok);
        Table t;
        EXPECT_EQ(LoadDrawingFile(dir.File("f.ldt"), Layout, t.Slots.data()), c.Ok ? LoadResult::Ok : LoadResult::Damaged);
        if (c.Ok) {
            // Byte offset 8 is the second point's X, because each point takes 8 bytes, so the
            // table must hold exactly what the file holds there.
            EXPECT_EQ(t.Slots[1].X, ReadLe32(reinterpret_cast<const unsigned char*>(c.Bytes.data()) + 8));
        } else {
            for (const Point& p : t.Slots) ASSERT_EQ(p.X, Untouched.X) << "a damaged file leaves the table";
        }
    }
}

// Only a name that does not exist is missing: whatever else keeps the file
// from being read is said, with its reason.
TEST(LoadDrawingFile, AFileThatCannotBeReadSaysWhy) {
    // This layout accepts one to three records, so the one-record file below has a valid layout
    // and only its permissions can make the load fail.
    constexpr DrawingLayout Layout{2, 1, 3};
    ScratchDir dir;
    Table t;
    int error = 99;
    EXPECT_EQ(LoadDrawingFile(dir.File("absent.ldt"), Layout, t.Slots.data(), &error), LoadResult::Missing);
    // A missing name sets the error to 0, overwriting the 99.
    EXPECT_EQ(error, 0);
    fs::create_directory(dir.File("folder.ldt"));
    EXPECT_EQ(LoadDrawingFile(dir.File("folder.ldt"), Layout, t.Slots.data(), &error), LoadResult::Unreadable);
    EXPECT_EQ(error, NotARegularFile);
    MakeUnreadableForEveryone(dir.File("loop.ldt"));
    EXPECT_EQ(LoadDrawingFile(dir.File("loop.ldt"), Layout, t.Slots.data(), &error), LoadResult::Unreadable);
    // ELOOP is the standard errno for too many levels of symbolic links, and it is reported as
    // Unreadable rather than Missing.
    EXPECT_EQ(error, ELOOP);
    EXPECT_EQ(t.Slots[0].X, Untouched.X);

    // A file of one's own with no permission to read it.
    WriteLdt(dir.File("man.ldt"), Records(1));
    // Mode 0 only keeps out a user who cannot bypass file permissions, so the chmod and the load
    // run under AsOrdinaryUser. A result starting with '!' marks a step that could not be done,
    // and the test is then skipped instead of failed.
    const std::string found = AsOrdinaryUser(dir.File(""), [&] {
        if (::chmod(dir.File("man.ldt").c_str(), 0) != 0) return std::string("!chmod failed");
        Table mine;
        int why = 0;
        const LoadResult result = LoadDrawingFile(dir.File("man.ldt"), Layout, mine.Slots.data(), &why);
        return std::string(result == LoadResult::Unreadable ? "unreadable" : "other") + " " + std::to_string(why);
    });
    if (found.starts_with("!")) GTEST_SKIP() << found;
    // Permission denied must come back as Unreadable with EACCES, not as Missing.
    EXPECT_EQ(found, "unreadable " + std::to_string(EACCES));
}

}  // namespace
}  // namespace pek
