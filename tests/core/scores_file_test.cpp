// High-score tables on disk: the 780-byte format, loading damaged or missing
// files, saves that fail without harming the old file, and the score texts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/le32.h"
#include "file_fixtures.h"
#include "program/events.h"
#include "scores/hiscore.h"
#include "text/sjis.h"
#include "score_tables.h"

namespace pek {
namespace {

namespace fs = std::filesystem;

// This returns the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream truncates any existing file and writes exactly these bytes in binary
    // mode.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    // The names are sorted, so directory order does not matter when lists are compared.
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// One 260-byte record as a file holds it.
std::string Record(u32 score, const std::string& name, char padding = '\0') {
    // The record is 260 bytes: a 4-byte little-endian score, one length byte at offset 4, the name
    // from offset 5, and padding after it. A 255-byte name fills the record exactly (4 + 1 + 255).
    std::string r(260, padding);
    WriteLe32(reinterpret_cast<unsigned char*>(r.data()), static_cast<i32>(score));
    r[4] = static_cast<char>(name.size());
    r.replace(5, name.size(), name);
    return r;
}

class ScoresFile : public ::testing::Test {
protected:
    fs::path Dir;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pekscoresXXXXXX").string();
        // mkdtemp replaces the X's in place and creates a new folder. If it fails, the ASSERT
        // stops the test before Dir is used.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        // Every table is emptied, so nothing from an earlier test is mistaken for a loaded or
        // default value.
        for (auto& table : HighScores.Tables) table = HighScoreTable{};
    }
    void TearDown() override { fs::remove_all(Dir); }

    // Marks every table with values no default or file gives.
    void MarkAllTables() {
        // Kind k gets 7000 + k, 8000 + k and 9000 + k, which no default or test file holds. Any
        // table a load should not touch stays recognisable.
        for (int k = 0; k < HighScoreKindCount; ++k)
            HighScores.Tables[k] = {{{7000 + k, "x"}, {8000 + k, "y"}, {9000 + k, "z"}}};
    }
    void ExpectDefaults(HighScoreKind kind) {
        for (const HighScoreEntry& entry : TableOf(kind)) {
            EXPECT_EQ(entry.Score, ScoreTableOf(kind).DefaultScore);
            EXPECT_EQ(entry.Name, "---");
        }
    }
    void ExpectMarked(HighScoreKind kind) {
        const int k = static_cast<int>(kind);
        // Only the first score and the last name are checked, which is enough to tell a marked
        // table from a default or loaded one.
        EXPECT_EQ(TableOf(kind)[0].Score, 7000 + k);
        EXPECT_EQ(TableOf(kind)[2].Name, "z");
    }
};

TEST_F(ScoresFile, SaveAndLoadKeepEveryScoreAndName) {
    std::string longName;
    // The name holds every byte value from 1 to 255 once, so any byte the format could mangle
    // would show.
    for (int i = 0; i < 255; ++i) longName.push_back(static_cast<char>(1 + i));  // ends in 0xFF
    const HighScoreTable stored = {{{INT32_MIN, longName}, {-1500, ""}, {INT32_MAX, "ﾍﾟｹﾀ"_sj.str()}}};
    for (const HighScoreKind kind : HighScoreFileOrder) {
        TableOf(kind) = stored;
        // Each kind is saved and reloaded in turn. The table is emptied between the two steps, so
        // the values can only come from the file.
        ASSERT_TRUE(SaveHighScores(ScoreTableOf(kind), Dir.string()));
        TableOf(kind) = {};
        LoadHighScores(ScoreTableOf(kind), Dir.string());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(TableOf(kind)[i].Score, stored[i].Score) << ScoreTableOf(kind).FileName << " entry " << i;
            EXPECT_EQ(TableOf(kind)[i].Name, stored[i].Name) << ScoreTableOf(kind).FileName << " entry " << i;
        }
    }
    // Each kind writes only its own file, and no temporary files remain.
    EXPECT_EQ(FilesIn(Dir), (std::vector<std::string>{"gfi.hsc", "hng.hsc", "kak.hsc", "ook.hsc",
                                                       "tob.hsc", "ttl.hsc"}));
}

TEST_F(ScoresFile, SavedFileIsThreeRecordsOf260Bytes) {
    TableOf(HighScoreKind::Hng) = {{{0x01020304, "abc"}, {-2, ""}, {-99999, std::string(255, 'n')}}};
    ASSERT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Hng), Dir.string()));
    const std::string bytes = ReadBytes(Dir / "hng.hsc");
    ASSERT_EQ(bytes.size(), 780u);
    EXPECT_EQ(bytes.substr(0, 260), Record(0x01020304, "abc"));
    // 0x01020304 is stored low byte first as 04 03 02 01, then the length 3, the name, and zero
    // padding.
    EXPECT_EQ(bytes.substr(0, 9), std::string("\x04\x03\x02\x01\x03" "abc\0", 9));
    EXPECT_EQ(bytes.substr(260, 260), Record(static_cast<u32>(-2), ""));
    // -2 is stored as FE FF FF FF, followed by a length byte of 0.
    EXPECT_EQ(bytes.substr(260, 5), "\xFE\xFF\xFF\xFF" + std::string(1, '\0'));
    EXPECT_EQ(bytes.substr(520, 260), Record(static_cast<u32>(-99999), std::string(255, 'n')));
    // The third record starts at 520, so its length byte sits at 524 and holds 255.
    EXPECT_EQ(static_cast<unsigned char>(bytes[524]), 255u);
}

TEST_F(ScoresFile, FreshTablesAreDefaults) {
    struct Case {
        HighScoreKind kind;
        const char* text;  // UTF-8 score text of the default
    } cases[] = {
        {HighScoreKind::Kak, "99ﾋﾞｮｳ999"}, {HighScoreKind::Tob, "0ﾀﾞﾝ"}, {HighScoreKind::Ook, "99ﾋﾞｮｳ999"},
        {HighScoreKind::Hng, "-99999ﾐﾘ"},  {HighScoreKind::Gfi, "0ﾐﾘ"},   {HighScoreKind::Ttl, "0ﾃﾝ"},
    };
    for (const Case& c : cases) {
        ResetHighScores(ScoreTableOf(c.kind));
        ExpectDefaults(c.kind);
        EXPECT_EQ(SjisTextToUtf8(ScoreText(ScoreTableOf(c.kind).Unit, TableOf(c.kind)[0].Score)), c.text);
    }
}

TEST_F(ScoresFile, ShortFilesKeepTheirWholeRecordsAndAreMovedAside) {
    const std::string good = Record(1234, "abc") + Record(2345, "de") + Record(3456, "f");
    struct Case {
        const char* what;
        std::optional<std::string> contents;  // of kak.hsc; nullopt: no file
        int kept;                             // whole records taken from it
        bool damaged;
    } cases[] = {
        {"missing file", std::nullopt, 0, false},
        {"empty file", "", 0, false},
        {"a single byte", "x", 0, true},
        {"one record and a bit (300 bytes)", good.substr(0, 300), 1, true},
        {"two records (520 bytes)", good.substr(0, 520), 2, true},
        {"one byte short (779 bytes)", good.substr(0, 779), 2, true},
    };
    const HighScoreTable want = {{{1234, "abc"}, {2345, "de"}, {3456, "f"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is recreated for each case, so no file from the previous case is moved aside
        // or counted.
        fs::remove_all(Dir);
        fs::create_directory(Dir);
        if (c.contents) WriteBytes(Dir / "kak.hsc", *c.contents);
        MarkAllTables();
        for (const HighScoreKind kind : HighScoreFileOrder)
            if (kind != HighScoreKind::Kak) WriteBytes(Dir / ScoreTableOf(kind).FileName, good);
        HighScoreLoad kak;
        for (const HighScoreKind kind : HighScoreFileOrder) {
            const HighScoreLoad load = LoadHighScores(ScoreTableOf(kind), Dir.string());
            if (kind == HighScoreKind::Kak) kak = load;
            else EXPECT_FALSE(load.Damaged) << ScoreTableOf(kind).FileName;
        }
        for (int i = 0; i < 3; ++i) {
            const HighScoreEntry& e = TableOf(HighScoreKind::Kak)[i];
            EXPECT_EQ(e.Score, i < c.kept ? want[i].Score : ScoreTableOf(HighScoreKind::Kak).DefaultScore) << "entry " << i;
            EXPECT_EQ(e.Name, i < c.kept ? want[i].Name : "---") << "entry " << i;
        }
        EXPECT_EQ(TableOf(HighScoreKind::Tob)[0].Score, 1234);
        EXPECT_EQ(TableOf(HighScoreKind::Ttl)[2].Name, "f");
        EXPECT_EQ(kak.Damaged, c.damaged);
        if (c.damaged) {
            // The damaged file's bytes lie beside, whole, and what was
            // recovered from it is in the file already: no later crash loses it.
            EXPECT_EQ(kak.KeptAs, (Dir / "kak.hsc.damaged").string());
            EXPECT_EQ(ReadBytes(Dir / "kak.hsc.damaged"), *c.contents);
            const HighScoreTable recovered = TableOf(HighScoreKind::Kak);
            ResetHighScores(ScoreTableOf(HighScoreKind::Kak));
            // After the reset, the rewritten kak.hsc loads as undamaged and gives back the
            // recovered rows, so the load wrote them.
            EXPECT_FALSE(LoadHighScores(ScoreTableOf(HighScoreKind::Kak), Dir.string()).Damaged);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(TableOf(HighScoreKind::Kak)[i].Score, recovered[i].Score) << "entry " << i;
                EXPECT_EQ(TableOf(HighScoreKind::Kak)[i].Name, recovered[i].Name) << "entry " << i;
            }
            EXPECT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Kak), Dir.string()));
            // There are six table files plus kak.hsc.damaged. The save leaves no temporary file.
            EXPECT_EQ(FilesIn(Dir).size(), 7u) << "one file kept aside, nothing else";
        } else {
            EXPECT_EQ(kak.KeptAs, "");
            // An empty file stays in place, and a missing one is not created by the load.
            EXPECT_EQ(FilesIn(Dir).size(), c.contents ? 6u : 5u) << "nothing moved or added";
        }
    }
}

// A file that is no regular file is never opened for reading: a FIFO would
// block the start-up. It is moved aside like a damaged file, and the table
// takes its place at once.
TEST_F(ScoresFile, NonRegularFilesAreDamagedAndMovedAside) {
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Dir / "ook.hsc");
        fs::remove_all(Dir / "ook.hsc.damaged");
        c.make(Dir / "ook.hsc");
        MarkAllTables();
        const HighScoreLoad load = LoadHighScores(ScoreTableOf(HighScoreKind::Ook), Dir.string());
        // The Ook table falls back to defaults while the marked Kak table is untouched. The load
        // changes only its own kind.
        ExpectDefaults(HighScoreKind::Ook);
        ExpectMarked(HighScoreKind::Kak);
        EXPECT_TRUE(load.Damaged);
        EXPECT_EQ(load.KeptAs, (Dir / "ook.hsc.damaged").string());
        EXPECT_FALSE(fs::is_regular_file(Dir / "ook.hsc.damaged"));
        EXPECT_TRUE(fs::is_regular_file(Dir / "ook.hsc"));
        // The load replaces the moved entry with a regular 780-byte file of the defaults.
        EXPECT_EQ(fs::file_size(Dir / "ook.hsc"), 780u);
        EXPECT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Ook), Dir.string()));
    }
}

// Only a file that does not exist is missing. One that is there but cannot be
// read may hold years of records: the defaults show, the load says why, and
// no save puts anything over it, until a load reads it again.
TEST_F(ScoresFile, AFileThatCannotBeReadIsLeftAlone) {
    testing::MakeUnreadableForEveryone((Dir / "tob.hsc").string());
    MarkAllTables();
    const HighScoreLoad load = LoadHighScores(ScoreTableOf(HighScoreKind::Tob), Dir.string());
    EXPECT_TRUE(load.Unreadable);
    EXPECT_EQ(load.ReadError, ELOOP);
    EXPECT_FALSE(load.Damaged);
    ExpectDefaults(HighScoreKind::Tob);
    // While the load was unreadable, every save fails, whether or not the table has changed since.
    EXPECT_FALSE(SaveHighScores(ScoreTableOf(HighScoreKind::Tob), Dir.string()));
    // LeftAloneAsLoaded tells whether the refused save loses nothing. It is true while the table
    // still equals the defaults the load gave, and false once a new entry is in it.
    EXPECT_TRUE(LeftAloneAsLoaded(ScoreTableOf(HighScoreKind::Tob))) << "nothing of this run is lost";
    TableOf(HighScoreKind::Tob)[0] = {12, "new"};
    EXPECT_FALSE(SaveHighScores(ScoreTableOf(HighScoreKind::Tob), Dir.string()));
    EXPECT_FALSE(LeftAloneAsLoaded(ScoreTableOf(HighScoreKind::Tob))) << "a record of this run is not in the file";
    EXPECT_TRUE(fs::is_symlink(Dir / "tob.hsc"));
    EXPECT_EQ(FilesIn(Dir), std::vector<std::string>{"tob.hsc"});

    // Once it reads again, it is saved as any other.
    fs::remove(Dir / "tob.hsc");
    WriteBytes(Dir / "tob.hsc", Record(1, "a") + Record(2, "b") + Record(3, "c"));
    EXPECT_FALSE(LoadHighScores(ScoreTableOf(HighScoreKind::Tob), Dir.string()).Unreadable);
    EXPECT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Tob), Dir.string()));
}

TEST_F(ScoresFile, AFileWithoutReadPermissionIsLeftAlone) {
    const std::string stored = Record(4242, "me") + Record(2, "b") + Record(3, "c");
    WriteBytes(Dir / "kak.hsc", stored);
    // The helper runs the lambda as an ordinary user, for whom a mode of 0 denies reading. The
    // lambda packs the unreadable flag, the errno, the save result and the first score into one
    // string. A leading '!' means the setup failed, and the test is skipped.
    const std::string found = testing::AsOrdinaryUser(Dir.string(), [this] {
        if (::chmod((Dir / "kak.hsc").c_str(), 0) != 0) return std::string("!chmod failed");
        const HighScoreLoad load = LoadHighScores(ScoreTableOf(HighScoreKind::Kak), Dir.string());
        const bool saved = SaveHighScores(ScoreTableOf(HighScoreKind::Kak), Dir.string());
        return std::to_string(load.Unreadable) + std::to_string(load.ReadError) + " saved " + std::to_string(saved) +
               " score " + std::to_string(TableOf(HighScoreKind::Kak)[0].Score);
    });
    if (found.starts_with("!")) GTEST_SKIP() << found;
    EXPECT_EQ(found, "1" + std::to_string(EACCES) + " saved 0 score " +
                         std::to_string(ScoreTableOf(HighScoreKind::Kak).DefaultScore));
    // Read permission is restored, so the test can check that the stored bytes were not touched.
    fs::permissions(Dir / "kak.hsc", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(Dir / "kak.hsc"), stored);
    EXPECT_EQ(FilesIn(Dir), std::vector<std::string>{"kak.hsc"});
}

TEST_F(ScoresFile, AnEarlierDamagedFileIsNeverOverwritten) {
    WriteBytes(Dir / "gfi.hsc.damaged", "first");
    WriteBytes(Dir / "gfi.hsc.damaged2", "second");
    WriteBytes(Dir / "gfi.hsc", "third");
    // The names .damaged and .damaged2 are taken, so the file goes to the next free suffix,
    // .damaged3, and neither earlier file is touched.
    EXPECT_EQ(LoadHighScores(ScoreTableOf(HighScoreKind::Gfi), Dir.string()).KeptAs, (Dir / "gfi.hsc.damaged3").string());
    EXPECT_EQ(ReadBytes(Dir / "gfi.hsc.damaged"), "first");
    EXPECT_EQ(ReadBytes(Dir / "gfi.hsc.damaged2"), "second");
    EXPECT_EQ(ReadBytes(Dir / "gfi.hsc.damaged3"), "third");
}

// When every name to keep the damaged file under is taken, it stays where it
// is and the save leaves it alone (and says so), until a load finds it whole.
TEST_F(ScoresFile, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
    // This fills every name the move tries: .damaged for n = 1, then .damaged2 through
    // .damaged100.
    for (int n = 1; n <= 100; ++n)
        WriteBytes(Dir / ("hng.hsc.damaged" + (n == 1 ? std::string() : std::to_string(n))), "taken");
    const std::string cut = Record(77, "me") + "xyz";
    WriteBytes(Dir / "hng.hsc", cut);
    const HighScoreLoad load = LoadHighScores(ScoreTableOf(HighScoreKind::Hng), Dir.string());
    EXPECT_TRUE(load.Damaged);
    EXPECT_EQ(load.KeptAs, "");
    // The file is 263 bytes, so its whole first record is still taken even though the move failed.
    EXPECT_EQ(TableOf(HighScoreKind::Hng)[0].Score, 77);
    EXPECT_FALSE(SaveHighScores(ScoreTableOf(HighScoreKind::Hng), Dir.string()));
    EXPECT_EQ(ReadBytes(Dir / "hng.hsc"), cut);

    WriteBytes(Dir / "hng.hsc", Record(1, "a") + Record(2, "b") + Record(3, "c"));
    // A whole file loads as undamaged, and from then on saving works again.
    EXPECT_FALSE(LoadHighScores(ScoreTableOf(HighScoreKind::Hng), Dir.string()).Damaged);
    EXPECT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Hng), Dir.string()));
}

TEST_F(ScoresFile, LoadTakesTheStoredLengthAndIgnoresTrailingBytes) {
    // Garbage in the padding and after the third record; a name of 255 bytes
    // that ends in a lone lead byte is taken as it is.
    const std::string name255 = std::string(254, 'a') + "\x82";
    // The length byte alone bounds each name, so the '#' padding is never read as part of a name.
    // The 300 bytes after the third record are ignored.
    WriteBytes(Dir / "gfi.hsc", Record(-5, "ab", '#') + Record(0, "", '#') + Record(77, name255) +
                                    std::string(300, '\x7F'));
    LoadHighScores(ScoreTableOf(HighScoreKind::Gfi), Dir.string());
    const HighScoreTable& table = TableOf(HighScoreKind::Gfi);
    EXPECT_EQ(table[0].Score, -5);
    EXPECT_EQ(table[0].Name, "ab");
    EXPECT_EQ(table[1].Name, "");
    EXPECT_EQ(table[2].Score, 77);
    EXPECT_EQ(table[2].Name, name255);
}

TEST_F(ScoresFile, EmptyFolderMeansTheWorkingFolder) {
    const fs::path before = fs::current_path();
    // The working folder is restored before any EXPECT. A failing check therefore cannot leave the
    // process inside Dir, which TearDown deletes.
    fs::current_path(Dir);
    ResetHighScores(ScoreTableOf(HighScoreKind::Tob));
    TableOf(HighScoreKind::Tob)[0].Score = 42;
    // With no folder argument, the file goes to the working folder.
    const bool saved = SaveHighScores(ScoreTableOf(HighScoreKind::Tob));
    ResetHighScores(ScoreTableOf(HighScoreKind::Tob));
    LoadHighScores(ScoreTableOf(HighScoreKind::Tob));
    fs::current_path(before);
    EXPECT_TRUE(saved);
    EXPECT_EQ(TableOf(HighScoreKind::Tob)[0].Score, 42);
    EXPECT_EQ(FilesIn(Dir), std::vector<std::string>{"tob.hsc"});
    // A folder written with a trailing slash names the same file.
    TableOf(HighScoreKind::Tob)[0].Score = 43;
    EXPECT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Tob), Dir.string() + "/"));
    // 43 is 0x2B, and the score's low byte comes first. The save with a trailing slash replaced
    // the same tob.hsc.
    EXPECT_EQ(ReadBytes(Dir / "tob.hsc").substr(0, 1), "\x2B");
}

TEST_F(ScoresFile, SaveIntoAFolderThatCannotExistFails) {
    WriteBytes(Dir / "plain", "not a folder");
    ResetHighScores(ScoreTableOf(HighScoreKind::Kak));
    // The three saves target a plain file, a path under that file and a missing folder. All fail,
    // and the save creates no folder.
    EXPECT_FALSE(SaveHighScores(ScoreTableOf(HighScoreKind::Kak), (Dir / "plain").string()));
    EXPECT_FALSE(SaveHighScores(ScoreTableOf(HighScoreKind::Kak), (Dir / "plain" / "sub").string()));
    EXPECT_FALSE(SaveHighScores(ScoreTableOf(HighScoreKind::Kak), (Dir / "missing").string()));
    EXPECT_EQ(FilesIn(Dir), std::vector<std::string>{"plain"});
}

TEST_F(ScoresFile, SaveThatCannotReplaceTheFileFailsAndCleansUp) {
    fs::create_directory(Dir / "kak.hsc");
    ResetHighScores(ScoreTableOf(HighScoreKind::Kak));
    // A folder stands where the file would go, so the replace fails. Any temporary file is removed
    // and the folder is left as it was.
    EXPECT_FALSE(SaveHighScores(ScoreTableOf(HighScoreKind::Kak), Dir.string()));
    EXPECT_EQ(FilesIn(Dir), std::vector<std::string>{"kak.hsc"});
    EXPECT_TRUE(fs::is_directory(Dir / "kak.hsc"));
}

// A write that runs out of room midway (the file size limit stands in for a
// full disk) must leave the previous file whole.
TEST_F(ScoresFile, SaveThatFailsMidwayLeavesTheOldFileIntact) {
    TableOf(HighScoreKind::Ttl) = {{{300, "old"}, {200, "old"}, {100, "old"}}};
    ASSERT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Ttl), Dir.string()));
    const std::string good = ReadBytes(Dir / "ttl.hsc");
    TableOf(HighScoreKind::Ttl) = {{{999, "new"}, {998, "new"}, {997, "new"}}};

    // With a 100-byte file size limit, the 780-byte write fails partway. The old file keeps its
    // bytes, no partial file remains, and a reload gives back 300.
    EXPECT_FALSE(testing::WithFileSizeLimit(100, [&] { return SaveHighScores(ScoreTableOf(HighScoreKind::Ttl), Dir.string()); }));
    EXPECT_EQ(ReadBytes(Dir / "ttl.hsc"), good);
    EXPECT_EQ(FilesIn(Dir), std::vector<std::string>{"ttl.hsc"});
    LoadHighScores(ScoreTableOf(HighScoreKind::Ttl), Dir.string());
    EXPECT_EQ(TableOf(HighScoreKind::Ttl)[0].Score, 300);
}

TEST(ScoreText, TimesAndDecimalsWithTheirUnits) {
    struct Case {
        HighScoreKind kind;
        i32 score;
        const char* text;  // UTF-8
    } cases[] = {
        {HighScoreKind::Kak, 12345, "12ﾋﾞｮｳ345"},
        {HighScoreKind::Kak, 3007, "3ﾋﾞｮｳ007"},
        {HighScoreKind::Ook, 99999, "99ﾋﾞｮｳ999"},
        {HighScoreKind::Ook, 0, "0ﾋﾞｮｳ000"},
        {HighScoreKind::Ook, 60, "0ﾋﾞｮｳ060"},
        {HighScoreKind::Kak, -1500, "-1ﾋﾞｮｳ500"},
        {HighScoreKind::Kak, -7, "-0ﾋﾞｮｳ007"},
        {HighScoreKind::Kak, INT32_MIN, "-2147483ﾋﾞｮｳ648"},
        {HighScoreKind::Ook, INT32_MAX, "2147483ﾋﾞｮｳ647"},
        {HighScoreKind::Hng, -99999, "-99999ﾐﾘ"},
        {HighScoreKind::Gfi, 4321, "4321ﾐﾘ"},
        {HighScoreKind::Tob, 12, "12ﾀﾞﾝ"},
        {HighScoreKind::Ttl, 450, "450ﾃﾝ"},
        {HighScoreKind::Ttl, INT32_MIN, "-2147483648ﾃﾝ"},
    };
    for (const Case& c : cases) {
        // The other units print the plain integer followed by the unit's text, INT32_MIN included.
        const std::string text = ScoreText(ScoreTableOf(c.kind).Unit, c.score);
        EXPECT_EQ(text, Utf8ToSjisText(c.text)) << c.text;
        for (const char ch : text)  // single-byte Shift-JIS, drawable by the glyph font
            EXPECT_TRUE(static_cast<unsigned char>(ch) < 0x80 || static_cast<unsigned char>(ch) >= 0xA1) << c.text;
    }
}

}  // namespace
}  // namespace pek
