// The drawing-data compiler ldtc run on small sources: how it lays points out
// in the .ldt records, and the errors it must report with file, line and record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/le32.h"
#include "render/ldt.h"
#include "text/latin.h"

namespace pek {
namespace {

namespace fs = std::filesystem;

// Holds the exit status of the shell command and everything ldtc wrote to standard error.
struct CompileResult {
    int Status = 0;
    std::string Errors;
};

// Each test gets its own temporary directory named after the random seed and the test. It is
// emptied before use and removed afterwards, so outputs of one run cannot satisfy another.
class LdtcTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ldtc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A complete, valid source of one-stroke records, in which the records
    // named in `replace` (by header) are replaced by the given text (an empty
    // text leaves the record out).
    static std::string CompleteSource(const std::map<std::string, std::string>& replace = {}) {
        std::ostringstream s;
        auto add = [&](const std::string& header, const std::string& fallback) {
            if (auto it = replace.find(header); it != replace.end()) {
                s << it->second;
            } else {
                s << header << "\n" << fallback << "\n";
            }
        };
        // The record counts match the slots of the four files: 61 glyphs, 29 figures, 14 links and
        // LatinGlyphCount letters.
        for (int i = 0; i < 61; ++i) add("glyph " + std::to_string(i), "  10,10 20,20");
        for (int i = 0; i < 29; ++i) add("figure " + std::to_string(i), "  0,0 1,-1");
        for (int i = 0; i < 14; ++i) add("link " + std::to_string(i), "  1,-1");
        for (int i = 0; i < LatinGlyphCount; ++i) add("latin " + std::to_string(i), "  30,30 40,40");
        return s.str();
    }

    // ldtc writes its .ldt files into the test directory and its compact lists to lists.cpp. The
    // shell redirects its standard error into errors.txt, which is read back whole after the run.
    CompileResult Compile(const std::string& source) {
        const fs::path src = dir_ / "t.pekd";
        // The temporary stream is flushed and closed at the end of this statement, before ldtc
        // runs.
        std::ofstream(src) << source;
        const fs::path err = dir_ / "errors.txt";
        const std::string cmd = std::string(PEK_BUILD_DIR) + "/ldtc -o " + dir_.string() + " --lists " +
                                (dir_ / "lists.cpp").string() + " " + src.string() + " 2> " + err.string();
        CompileResult r;
        // A nonzero exit of ldtc shows up as a nonzero value here, which every error case
        // requires.
        r.Status = std::system(cmd.c_str());
        std::ifstream in(err);
        std::ostringstream all;
        all << in.rdbuf();
        r.Errors = all.str();
        return r;
    }

    // Reads one record from a file whose records hold recordPoints points of 8 bytes each, x then
    // y as little-endian 32-bit values. Record 3 of man.ldt starts at 3 × 64 × 8 = 1536. A short
    // file leaves the rest zero, since each read starts from a zeroed buffer.
    std::vector<Point> Record(const std::string& file, int recordPoints, int index) {
        std::ifstream in(dir_ / file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(index) * recordPoints * 8);
        std::vector<Point> pts(recordPoints);
        for (auto& p : pts) {
            unsigned char b[8] = {};
            in.read(reinterpret_cast<char*>(b), 8);
            p = {ReadLe32(b), ReadLe32(b + 4)};
        }
        return pts;
    }

    fs::path dir_;
};

// Compares got with want padded by zero points, so trailing zeros need not be listed; only got's
// length is walked.
bool Same(const std::vector<Point>& got, const std::vector<Point>& want) {
    for (std::size_t i = 0; i < got.size(); ++i) {
        const Point w = i < want.size() ? want[i] : Point{};
        if (got[i].X != w.X || got[i].Y != w.Y) return false;
    }
    return true;
}

// Glyph and Latin points stay absolute. A figure's polyline starts absolute and goes on in
// offsets: (4, −58) − (−12, −32) = (16, −26). A continuation's offsets run from the previous
// polyline's end: (10, −50) − (4, −58) = (6, 8). A link's two lines become one run: (124, −16) −
// (60, −16) = (64, 0).
TEST_F(LdtcTest, WritesAbsoluteGlyphsAndTurnsFiguresAndLinksIntoOffsets) {
    const std::string src = CompleteSource({
        {"glyph 5", "glyph 5 two strokes\n  54,130 220,115\n  10,20 30,40 50,60\n"},
        {"figure 3", "figure 3 body and arm\n  -12,-32 4,-58\n  + 10,-50 12,-40\n  2,-53 32,-23\n"},
        {"link 7", "link 7 springboard\n  60,-16\n  124,-16\n"},
        {"latin 2", "latin 2 C\n  40,30 20,128 40,228\n  60,60 70,70\n"},
    });
    const CompileResult r = Compile(src);
    ASSERT_EQ(r.Status, 0) << r.Errors;

    // At 8 bytes a point, 256 bytes make 32 points and 512 make 64.
    EXPECT_EQ(fs::file_size(dir_ / "hira.ldt"), 61u * 256);
    EXPECT_EQ(fs::file_size(dir_ / "man.ldt"), 29u * 512);
    EXPECT_EQ(fs::file_size(dir_ / "dlch.ldt"), 14u * 256);
    EXPECT_EQ(fs::file_size(dir_ / "latin.ldt"), LatinGlyphCount * 256u);

    EXPECT_TRUE(Same(Record("hira.ldt", 32, 5), {{54, 130},
                                                 {220, 115},
                                                 {PolylineEnd, 0},
                                                 {10, 20},
                                                 {30, 40},
                                                 {50, 60},
                                                 {PolylineEnd, 0},
                                                 {RecordEnd, 0}}));
    EXPECT_TRUE(Same(Record("man.ldt", 64, 3), {{-12, -32},
                                                {16, -26},
                                                {PolylineEnd, 0},
                                                {ContinuationStart, 0},
                                                {6, 8},
                                                {2, 10},
                                                {PolylineEnd, 0},
                                                {2, -53},
                                                {30, 30},
                                                {PolylineEnd, 0},
                                                {RecordEnd, 0}}))
        << "continuations are offsets from the end of the polyline before";
    EXPECT_TRUE(Same(Record("dlch.ldt", 32, 7), {{60, -16}, {64, 0}, {RecordEnd, 0}}))
        << "a link's lines join into one run of offsets from the link point";
    EXPECT_TRUE(Same(Record("latin.ldt", 32, 2),
                     {{40, 30}, {20, 128}, {40, 228}, {PolylineEnd, 0}, {60, 60}, {70, 70}, {PolylineEnd, 0},
                      {RecordEnd, 0}}))
        << "Latin letters are laid out as glyphs are, in a file of their own";
}

TEST_F(LdtcTest, RejectsBadSourcesNamingFileLineAndRecord) {
    std::string tooLongGlyph = "glyph 9 crowded\n";
    for (int i = 0; i < 11; ++i) tooLongGlyph += "  10,10 20,20\n";  // 11 x 3 + 1 = 34 points
    // This is one line of 32 points, from 1,0 through 1,-31. With RecordEnd that makes 33, since a
    // link adds no PolylineEnd.
    std::string tooLongLink = "link 4 long\n ";
    for (int i = 0; i < 32; ++i) tooLongLink += " 1," + std::to_string(-i);
    tooLongLink += "\n";
    const std::string lastLatin = std::to_string(LatinGlyphCount - 1);
    std::string tooLongFigure = "figure 20 busy\n";
    for (int i = 0; i < 16; ++i) tooLongFigure += "  0,0 1,1 2,2\n";  // 16 x 4 + 1 = 65 points

    struct Case {
        const char* What;
        std::string Source;
        std::string Expected;
    };
    // Errors are matched as substrings, so each case pins down only part of the message. The line
    // numbers follow from CompleteSource's two lines per record.
    const Case cases[] = {
        {"a glyph over 32 points", CompleteSource({{"glyph 9", tooLongGlyph}}),
         "t.pekd:19: glyph 9 (crowded): 34 points with markers, the slot holds 32"},
        {"a link over 32 points", CompleteSource({{"link 4", tooLongLink}}),
         "link 4 (long): 33 points with markers, the slot holds 32"},
        {"a figure over 64 points", CompleteSource({{"figure 20", tooLongFigure}}),
         "figure 20 (busy): 65 points with markers, the slot holds 64"},
        {"a missing glyph", CompleteSource({{"glyph 60", ""}}), "glyph 60 is missing"},
        {"a missing figure", CompleteSource({{"figure 0", ""}}), "figure 0 is missing"},
        {"a missing link", CompleteSource({{"link 13", ""}}), "link 13 is missing"},
        {"a missing Latin letter", CompleteSource({{"latin " + lastLatin, ""}}),
         "latin " + lastLatin + " is missing (latin.ldt needs records 0 to " + lastLatin + ")"},
        {"a Latin point outside the cell", CompleteSource({{"latin 0", "latin 0 A\n  10,10 20,300\n"}}),
         "latin 0 (A): coordinate 20,300 outside 0..256"},
        {"a Latin index beyond the table",
         CompleteSource() + "latin " + std::to_string(LatinGlyphCount) + " extra\n  10,10 20,20\n",
         "syntax error: latin index '" + std::to_string(LatinGlyphCount) + "' must be 0 to " + lastLatin},
        {"a glyph point outside the cell", CompleteSource({{"glyph 3", "glyph 3 wide\n  10,10 257,20\n"}}),
         "t.pekd:8: glyph 3 (wide): coordinate 257,20 outside 0..256"},
        {"a negative glyph point", CompleteSource({{"glyph 0", "glyph 0\n  -1,10 20,20\n"}}),
         "t.pekd:2: glyph 0: coordinate -1,10 outside"},
        {"a figure point far away", CompleteSource({{"figure 2", "figure 2 far\n  0,0 0,-5000\n"}}),
         "figure 2 (far): coordinate 0,-5000 outside"},
        {"a malformed point", CompleteSource({{"glyph 1", "glyph 1\n  10,10 20;20\n"}}),
         "t.pekd:4: glyph 1: syntax error: '20;20' is not a point x,y"},
        {"a word in place of a point", CompleteSource({{"link 2", "link 2\n  lamp\n"}}),
         "link 2: syntax error: 'lamp' is not a point x,y"},
        {"an index beyond the table", CompleteSource() + "glyph 61 extra\n  10,10 20,20\n",
         "syntax error: glyph index '61' must be 0 to 60"},
        {"points before any record", "  1,2 3,4\n" + CompleteSource(),
         "t.pekd:1: syntax error: points before any record header"},
        {"a record defined twice", CompleteSource() + "glyph 4 again\n  10,10 20,20\n",
         "glyph 4 is defined twice (first at"},
        {"a continuation in a glyph", CompleteSource({{"glyph 7", "glyph 7\n  10,10 20,20\n  + 30,30\n"}}),
         "glyph 7: syntax error: '+' continuations exist only in figures"},
        {"a one-point glyph stroke", CompleteSource({{"glyph 8", "glyph 8\n  10,10\n"}}),
         "glyph 8: a polyline needs at least two points"},
        {"a figure starting with a continuation", CompleteSource({{"figure 5", "figure 5\n  + 1,1\n"}}),
         "figure 5: the first polyline cannot be a continuation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Removing hira.ldt first means its absence afterwards shows that this failing compile
        // wrote nothing.
        fs::remove(dir_ / "hira.ldt");
        const CompileResult r = Compile(c.Source);
        EXPECT_NE(r.Status, 0);
        EXPECT_NE(r.Errors.find(c.Expected), std::string::npos) << "got:\n" << r.Errors;
        EXPECT_FALSE(fs::exists(dir_ / "hira.ldt")) << "nothing is written when the source has errors";
    }
}

}  // namespace
}  // namespace pek
