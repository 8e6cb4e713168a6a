// Start-up and shutdown in a folder of their own: the load order, the message
// for a missing drawing file (and that nothing after it is read), the seed,
// and a shutdown save that writes every file it can and names the others.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/le32.h"
#include "base/random.h"
#include "file_fixtures.h"
#include "headless/headless_host.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "program/game_start.h"
#include "program/settings.h"
#include "program/state.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"
#include "text/glyphs.h"
#include "text/latin.h"
#include "lang/language.h"
#include "text/renditions.h"
#include "text/sjis.h"
#include "text/texts.h"
#include "score_tables.h"

namespace pek {
namespace {

namespace fs = std::filesystem;

constexpr Point Unread{-5, -5};
// The first point of the one record each fixture drawing file holds.
constexpr Point GlyphMark{11, 12}, LatinMark{41, 42}, LinkMark{21, 22}, ShapeMark{31, 32};

bool Same(Point a, Point b) { return a.X == b.X && a.Y == b.Y; }

void PutLe32(std::ofstream& out, i32 v) {
    unsigned char b[4];
    WriteLe32(b, v);
    out.write(reinterpret_cast<const char*>(b), 4);
}

// A drawing file of its whole layout: the first record the mark and its end,
// the others empty, each padded to its fixed size.
void WriteDrawingFile(const std::string& name, int pointsPerRecord, int records, Point mark) {
    std::ofstream out(name, std::ios::binary);
    for (int r = 0; r < records; ++r) {
        if (r == 0) {
            PutLe32(out, mark.X);
            PutLe32(out, mark.Y);
        }
        PutLe32(out, RecordEnd);
        PutLe32(out, 0);
        for (int i = r == 0 ? 2 : 1; i < pointsPerRecord; ++i) {
            PutLe32(out, 0);
            PutLe32(out, 0);
        }
    }
}

std::uintmax_t SizeOf(const std::string& name) {
    std::error_code ec;
    const auto size = fs::file_size(name, ec);
    return ec ? 0 : size;
}

class ShellStartupTest : public ::testing::Test {
protected:
    HeadlessHost host;
    fs::path oldDir, dir;

    void SetUp() override {
        UseHeadless(&host);
        // The tables are the game's, as after its start.
        UseSceneTable(&GameScenes);
        oldDir = fs::current_path();
        dir = fs::temp_directory_path() /
              ("pek_startup_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(oldDir);
        fs::remove_all(dir);
        Settings = WindowSettings{};
        SettingsFile = SettingsFileState{};
        HighScores.KeepFile = {};
        ResetAllHighScores();
        ClearTexts();
        Scenes = SceneState{};
        Input = InputState{};
        UseHeadless(nullptr);
    }

    void WriteDrawingFiles(const std::string& except = "") {
        if (except != "hira.ldt") WriteDrawingFile("hira.ldt", GlyphPoints, GlyphCount, GlyphMark);
        if (except != "latin.ldt") WriteDrawingFile("latin.ldt", GlyphPoints, LatinGlyphCount, LatinMark);
        if (except != "dlch.ldt") WriteDrawingFile("dlch.ldt", LinkShapePoints, LinkShapeCount, LinkMark);
        if (except != "man.ldt") WriteDrawingFile("man.ldt", ShapePoints, ShapeFileRecords, ShapeMark);
    }
    // A pek.cfg and a kak.hsc on disk that differ from what is in memory.
    void WriteTableAndSettingsFiles() {
        Settings = {100, 50, 700, 500};
        ASSERT_TRUE(SaveSettings());
        TableOf(HighScoreKind::Kak)[0].Score = 4242;
        ASSERT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Kak)));
    }
    void MarkEverythingUnread() {
        Settings = {9, 9, 999, 999};
        TableOf(HighScoreKind::Kak)[0].Score = 31337;
        GlyphTable.Glyphs[0][0] = Unread;
        LatinTable.Glyphs[0][0] = Unread;
        Chain.LinkShapes[0][0] = Unread;
        ShapeTable.Shapes[0][0] = Unread;
        Input.TravelDivisor = 5;
        NameEntry.NameEntryOpen = true;
        SetScene(SceneWithoutRoutine);
    }

    static constexpr i32 SceneWithoutRoutine = 17;
};

TEST_F(ShellStartupTest, AMissingDrawingFileStopsBeforeAnyTableOrSetting) {
    struct Case {
        const char* missing;
        const char* message;
        bool glyphsRead, latinRead, linksRead;
    };
    const Case cases[] = {
        {"hira.ldt", "ﾌｧｲﾙ hira.ldt が見つかりません", false, false, false},
        {"latin.ldt", "ﾌｧｲﾙ latin.ldt が見つかりません", true, false, false},
        {"dlch.ldt", "ﾌｧｲﾙ dlch.ldt が見つかりません", true, true, false},
        {"man.ldt", "ﾌｧｲﾙ man.ldt が見つかりません", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        for (const auto& f : fs::directory_iterator(dir)) fs::remove(f.path());
        WriteDrawingFiles(c.missing);
        WriteTableAndSettingsFiles();
        MarkEverythingUnread();

        const StartUpResult result = StartUpLoad({.Seed = 1});
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Message, c.message);
        EXPECT_EQ(result.DataFile, c.missing);
        EXPECT_EQ(result.Fault, DataFileFault::Missing);

        EXPECT_EQ(Same(GlyphTable.Glyphs[0][0], GlyphMark), c.glyphsRead);
        EXPECT_EQ(Same(LatinTable.Glyphs[0][0], LatinMark), c.latinRead);
        EXPECT_EQ(Same(Chain.LinkShapes[0][0], LinkMark), c.linksRead);
        EXPECT_FALSE(Same(ShapeTable.Shapes[0][0], ShapeMark));
        // Everything was reset, and nothing after the drawing files was read.
        EXPECT_FALSE(Same(ShapeTable.Shapes[0][0], Unread));
        EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Score, ScoreTableOf(HighScoreKind::Kak).DefaultScore);
        EXPECT_EQ(Settings.ClientWidth, 640);
    }
}

// A drawing file that is there but cannot be used stops the start as a
// missing one does, with a message that says what is wrong with it; a FIFO
// must not hold the start-up waiting for a writer.
TEST_F(ShellStartupTest, ADrawingFileThatCannotBeUsedStopsWithWhatIsWrong) {
    struct Case {
        const char* What;
        void (*Make)(const char* name);
        DataFileFault Fault;
        const char* Says;  // after "ﾌｧｲﾙ <name> "
    };
    const Case cases[] = {
        {"a FIFO", [](const char* name) {
             fs::remove(name);
             ASSERT_EQ(mkfifo(name, 0644), 0);
         }, DataFileFault::Unreadable,
         "を読めません (通常のﾌｧｲﾙではありません)"},
        {"a folder", [](const char* name) {
             fs::remove(name);
             fs::create_directory(name);
         }, DataFileFault::Unreadable,
         "を読めません (通常のﾌｧｲﾙではありません)"},
        {"a link to itself", [](const char* name) { testing::MakeUnreadableForEveryone(name); },
         DataFileFault::Unreadable, "を読めません ("},
        {"empty", [](const char* name) { std::ofstream(name, std::ios::binary).flush(); }, DataFileFault::Damaged,
         "が壊れています"},
        {"700 bytes", [](const char* name) { std::ofstream(name, std::ios::binary) << std::string(700, '\0'); },
         DataFileFault::Damaged, "が壊れています"},
        {"cut in the middle of its last record",
         [](const char* name) { fs::resize_file(name, fs::file_size(name) - 12); }, DataFileFault::Damaged,
         "が壊れています"},
        {"one record too many",
         [](const char* name) {
             const std::uintmax_t size = fs::file_size(name);
             std::ofstream(name, std::ios::binary | std::ios::app) << std::string(size / 2, '\0');
         },
         DataFileFault::Damaged, "が壊れています"},
        {"random bytes of the right size",
         [](const char* name) {
             std::string bytes(fs::file_size(name), '\0');
             u32 x = 12345;
             for (char& c : bytes) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
             std::ofstream(name, std::ios::binary) << bytes;
         },
         DataFileFault::Damaged, "が壊れています"},
    };
    for (const Case& c : cases) {
        for (const char* name : {"hira.ldt", "latin.ldt", "dlch.ldt", "man.ldt"}) {
            SCOPED_TRACE(std::string(name) + ": " + c.What);
            for (const auto& f : fs::directory_iterator(dir)) fs::remove_all(f.path());
            WriteDrawingFiles();
            WriteTableAndSettingsFiles();
            c.Make(name);
            MarkEverythingUnread();
            const StartUpResult result = StartUpLoad({.Seed = 1});
            EXPECT_FALSE(result.Ok);
            EXPECT_EQ(result.DataFile, name);
            EXPECT_EQ(result.Fault, c.Fault);
            EXPECT_TRUE(result.Message.starts_with(std::string("ﾌｧｲﾙ ") + name + " " + c.Says)) << result.Message;
            if (c.Fault == DataFileFault::Unreadable) {
                EXPECT_NE(result.ReadError, 0);
            }
            // Nothing after the drawing files was read.
            EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Score, ScoreTableOf(HighScoreKind::Kak).DefaultScore);
            EXPECT_EQ(Settings.ClientWidth, 640);
        }
    }
}

// A drawing file of one's own that one may not read: the reason is the
// permission, not a missing file.
TEST_F(ShellStartupTest, ADrawingFileWithoutReadPermissionSaysSo) {
    WriteDrawingFiles();
    const std::string found = testing::AsOrdinaryUser(dir.string(), [] {
        if (::chmod("man.ldt", 0) != 0) return std::string("!chmod failed");
        const StartUpResult result = StartUpLoad({.Seed = 1}, {}, /*readOnly=*/true);
        return result.Message + "|" + std::to_string(static_cast<int>(result.Fault));
    });
    if (found.starts_with("!")) GTEST_SKIP() << found;
    EXPECT_EQ(found, "ﾌｧｲﾙ man.ldt を読めません (読み取りの許可がありません)|" +
                         std::to_string(static_cast<int>(DataFileFault::Unreadable)));
}

TEST_F(ShellStartupTest, AFullStartLoadsEverything) {
    WriteDrawingFiles();
    WriteTableAndSettingsFiles();
    MarkEverythingUnread();
    SetCamera(40, 50, 512);
    SetPenColour(3);
    PostBanner("ﾃｽﾄ"_sj, 0, 0, 16, 100);
    ChooseTextLanguage("en", {});

    const StartUpResult result = StartUpLoad({.Seed = 1});
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(Language.Current, "ja") << "the texts' language is the start's (no pek.lang, no system languages)";
    EXPECT_TRUE(Same(GlyphTable.Glyphs[0][0], GlyphMark));
    EXPECT_TRUE(Same(LatinTable.Glyphs[0][0], LatinMark));
    EXPECT_TRUE(Same(Chain.LinkShapes[0][0], LinkMark));
    EXPECT_TRUE(Same(ShapeTable.Shapes[0][0], ShapeMark));
    EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Score, 4242);
    EXPECT_EQ(Settings.Left, 100);
    EXPECT_EQ(Settings.Top, 50);
    EXPECT_EQ(Settings.ClientWidth, 700);
    EXPECT_EQ(Settings.ClientHeight, 500);
    EXPECT_EQ(Input.TravelDivisor, 128);
    EXPECT_FALSE(NameEntry.NameEntryOpen);
    EXPECT_EQ(CurrentScene(), SceneTitle);
    EXPECT_EQ(Pen.CameraX, 0);
    EXPECT_EQ(Pen.CameraY, 0);
    EXPECT_EQ(Pen.CameraZoom, 256);
}

TEST_F(ShellStartupTest, WithoutTableOrSettingsFilesTheDefaultsHold) {
    WriteDrawingFiles();
    MarkEverythingUnread();
    ASSERT_TRUE(StartUpLoad({.Seed = 1}).Ok);
    EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Score, ScoreTableOf(HighScoreKind::Kak).DefaultScore);
    EXPECT_EQ(Settings.Left, 20);
    EXPECT_EQ(Settings.ClientWidth, 640);
}

// What a crashed save left is removed; damaged tables are moved aside and
// listed, in the order of loading, for the window to report.
TEST_F(ShellStartupTest, StartUpClearsLeftOversAndListsDamagedTables) {
    WriteDrawingFiles();
    const std::string dead = std::to_string(testing::EndedProcess());
    for (const std::string& name : {std::string("pek.cfg.tmp"), "pek.cfg.tmp" + dead + "-0", "kak.hsc.tmp" + dead + "-3"})
        std::ofstream(name) << "left over";
    std::ofstream("tob.hsc", std::ios::binary) << std::string(520, '\0');
    ASSERT_EQ(mkfifo("ttl.hsc", 0644), 0);

    const GameStartUpResult result = StartUpLoad({.Seed = 1});
    ASSERT_TRUE(result.Ok);
    ASSERT_EQ(result.Damaged.size(), 2u);
    EXPECT_EQ(result.Damaged[0].Name, "tob.hsc");
    EXPECT_EQ(result.Damaged[0].KeptAs, "tob.hsc.damaged");
    EXPECT_EQ(result.Damaged[1].Name, "ttl.hsc");
    EXPECT_EQ(result.Damaged[1].KeptAs, "ttl.hsc.damaged");
    // The recovered tables are back in their files at once.
    EXPECT_EQ(testing::NamesIn(dir), (std::vector<std::string>{"dlch.ldt", "hira.ldt", "latin.ldt", "man.ldt", "tob.hsc",
                                                               "tob.hsc.damaged", "ttl.hsc", "ttl.hsc.damaged"}));
    EXPECT_EQ(SizeOf("tob.hsc"), 780u);
    EXPECT_EQ(SizeOf("tob.hsc.damaged"), 520u);
    // The tables came out of the short file whole: its two records of zeros.
    EXPECT_EQ(TableOf(HighScoreKind::Tob)[1].Score, 0);
    EXPECT_EQ(TableOf(HighScoreKind::Tob)[1].Name, "");
    EXPECT_EQ(TableOf(HighScoreKind::Tob)[2].Name, "---");
}

// The records recovered from a damaged table survive a crash at any moment
// after the start: the next start (with no shutdown save in between) shows
// them, and reports nothing more.
TEST_F(ShellStartupTest, RecoveredRecordsSurviveACrashAfterTheStart) {
    WriteDrawingFiles();
    TableOf(HighScoreKind::Kak) = {{{1111, "one"}, {2222, "two"}, {3333, "three"}}};
    ASSERT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Kak)));
    fs::resize_file("kak.hsc", 600);  // two whole records and a bit
    ResetAllHighScores();

    const GameStartUpResult first = StartUpLoad({.Seed = 1});
    ASSERT_TRUE(first.Ok);
    ASSERT_EQ(first.Damaged.size(), 1u);
    // No ShutDownSave: the program was killed.
    ResetAllHighScores();
    const GameStartUpResult second = StartUpLoad({.Seed = 1});
    ASSERT_TRUE(second.Ok);
    EXPECT_TRUE(second.Damaged.empty());
    const HighScoreTable& kak = TableOf(HighScoreKind::Kak);
    EXPECT_EQ(kak[0].Score, 1111);
    EXPECT_EQ(kak[1].Name, "two");
    EXPECT_EQ(kak[2].Score, ScoreTableOf(HighScoreKind::Kak).DefaultScore);
    EXPECT_EQ(SizeOf("kak.hsc.damaged"), 600u);
    EXPECT_FALSE(fs::exists("kak.hsc.damaged2"));
}

// A table or pek.cfg that is there but cannot be read is listed with its
// reason, shows the defaults, and the shutdown save leaves it as it was,
// naming a table only when a record of this run could not go into it.
TEST_F(ShellStartupTest, FilesThatCannotBeReadAreListedAndLeftAlone) {
    WriteDrawingFiles();
    testing::MakeUnreadableForEveryone("hng.hsc");
    testing::MakeUnreadableForEveryone("pek.cfg");
    testing::MakeUnreadableForEveryone("ook.hsc");
    const GameStartUpResult result = StartUpLoad({.Seed = 1});
    ASSERT_TRUE(result.Ok);
    EXPECT_TRUE(result.Damaged.empty());
    ASSERT_EQ(result.Unreadable.size(), 3u);
    EXPECT_EQ(result.Unreadable[0].Path, "hng.hsc");
    EXPECT_EQ(result.Unreadable[1].Path, "ook.hsc");
    EXPECT_EQ(result.Unreadable[2].Path, "pek.cfg");
    for (const UnreadableFile& f : result.Unreadable) EXPECT_EQ(f.ReadError, ELOOP) << f.Path;
    EXPECT_EQ(TableOf(HighScoreKind::Hng)[0].Score, ScoreTableOf(HighScoreKind::Hng).DefaultScore);
    EXPECT_EQ(Settings.ClientWidth, 640);

    TableOf(HighScoreKind::Ook)[0] = {5000, "new"};  // a record of this run
    Settings.Left = 77;
    EXPECT_EQ(ShutDownSave(), std::vector<std::string>{"ook.hsc"});
    for (const char* name : {"hng.hsc", "ook.hsc", "pek.cfg"}) EXPECT_TRUE(fs::is_symlink(name)) << name;
    EXPECT_EQ(SizeOf("kak.hsc"), 780u);
}

// A table of one's own with no permission to read it is not replaced with
// the defaults.
TEST_F(ShellStartupTest, ATableWithoutReadPermissionKeepsItsRecords) {
    WriteDrawingFiles();
    TableOf(HighScoreKind::Kak)[0].Score = 4242;
    ASSERT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Kak)));
    Settings = {100, 50, 700, 500};
    ASSERT_TRUE(SaveSettings());
    const auto bytesOf = [](const char* name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string table = bytesOf("kak.hsc"), settings = bytesOf("pek.cfg");
    const std::string found = testing::AsOrdinaryUser(dir.string(), [] {
        if (::chmod("kak.hsc", 0) != 0 || ::chmod("pek.cfg", 0) != 0) return std::string("!chmod failed");
        const GameStartUpResult result = StartUpLoad({.Seed = 1});
        std::string seen;
        for (const UnreadableFile& f : result.Unreadable) seen += f.Path + ":" + std::to_string(f.ReadError) + " ";
        seen += "saved:";
        for (const std::string& failed : ShutDownSave()) seen += " " + failed;
        return seen;
    });
    if (found.starts_with("!")) GTEST_SKIP() << found;
    EXPECT_EQ(found, "kak.hsc:" + std::to_string(EACCES) + " pek.cfg:" + std::to_string(EACCES) + " saved:");
    ASSERT_EQ(::chmod("kak.hsc", 0600), 0);
    ASSERT_EQ(::chmod("pek.cfg", 0600), 0);
    EXPECT_EQ(bytesOf("kak.hsc"), table);
    EXPECT_EQ(bytesOf("pek.cfg"), settings);
}

// The headless frame tool reads the folder and changes nothing in it.
TEST_F(ShellStartupTest, AReadOnlyStartUpLeavesTheFolderAsItWas) {
    WriteDrawingFiles();
    std::ofstream("kak.hsc.tmp" + std::to_string(testing::EndedProcess()) + "-0") << "left over";
    std::ofstream("tob.hsc", std::ios::binary) << std::string(520, '\0');
    const std::vector<std::string> before = testing::NamesIn(dir);

    const GameStartUpResult result = StartUpLoad({.Seed = 1}, {}, /*readOnly=*/true);
    ASSERT_TRUE(result.Ok);
    ASSERT_EQ(result.Damaged.size(), 1u);
    EXPECT_EQ(result.Damaged[0].KeptAs, "");
    EXPECT_EQ(TableOf(HighScoreKind::Tob)[2].Name, "---");
    EXPECT_EQ(testing::NamesIn(dir), before);
    EXPECT_FALSE(SaveHighScores(ScoreTableOf(HighScoreKind::Tob))) << "the damaged file it left is not overwritten";
    EXPECT_EQ(SizeOf("tob.hsc"), 520u);
}

TEST_F(ShellStartupTest, TheGivenSeedDecidesTheRun) {
    WriteDrawingFiles();
    ASSERT_TRUE(StartUpLoad({.Seed = 12345}).Ok);
    const u32 first = Random.Seed;
    RandInt(100);  // whatever ran in between
    ASSERT_TRUE(StartUpLoad({.Seed = 12345}).Ok);
    EXPECT_EQ(Random.Seed, first);
    ASSERT_TRUE(StartUpLoad({.Seed = 12346}).Ok);
    EXPECT_NE(Random.Seed, first);
}

TEST_F(ShellStartupTest, InitWindowStateResetsPenCameraAndInput) {
    CaptureMouse();
    KeyDown(KeyOther, ShiftKey);
    Pen.PenWidth = 9;
    Pen.JitterStep = 5;
    SetCamera(1, 2, 3);
    InitWindowState(400, 300);
    EXPECT_EQ(Pen.PenWidth, 3);  // fitted to the picture: 4 x 400 / 640, to the nearest
    EXPECT_EQ(Pen.JitterStep, 1);
    EXPECT_EQ(Pen.CameraX, 0);
    EXPECT_EQ(Pen.CameraY, 0);
    EXPECT_EQ(Pen.CameraZoom, 256);
    EXPECT_FALSE(Input.Captured);
    EXPECT_EQ(host.ReleaseCalls, 1);
    EXPECT_EQ(Input.ShiftBurst, 0);
    EXPECT_TRUE(Input.ShiftArmed);
    EXPECT_EQ(Input.ClientWidth, 400);
    EXPECT_EQ(Input.ClientHeight, 300);
}

TEST_F(ShellStartupTest, ShutDownSaveWritesEveryFileItCanAndNamesTheRest) {
    const char* allFiles[] = {"kak.hsc", "hng.hsc", "tob.hsc", "ook.hsc", "gfi.hsc", "ttl.hsc", "pek.cfg"};
    struct Case {
        const char* blocked;  // a folder takes this name; "" for none
    };
    const Case cases[] = {{""}, {"tob.hsc"}, {"kak.hsc"}, {"pek.cfg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        for (const auto& f : fs::directory_iterator(dir)) fs::remove_all(f.path());
        const std::string blocked = c.blocked;
        if (!blocked.empty()) fs::create_directory(blocked);

        const std::vector<std::string> failed = ShutDownSave();
        EXPECT_EQ(failed, blocked.empty() ? std::vector<std::string>{} : std::vector<std::string>{blocked});
        for (const char* name : allFiles) {
            SCOPED_TRACE(name);
            if (name == blocked) {
                EXPECT_TRUE(fs::is_directory(name));
                continue;
            }
            EXPECT_EQ(SizeOf(name), std::string(name) == "pek.cfg" ? 16u : 780u);
        }
    }
}

// The installed layout: pek.cfg and the tables in folders of their own, which
// the first save creates; the working folder is neither read nor written.
TEST_F(ShellStartupTest, UserFoldersHoldTheTablesAndSettings) {
    const UserFolders folders{(dir / "config/pekgame").string(), (dir / "data/deep/pekgame").string()};
    WriteDrawingFiles();
    WriteTableAndSettingsFiles();  // in the working folder: must not be read
    fs::create_directories(folders.SettingsFolder);
    fs::create_directories(folders.ScoreFolder);
    Settings = {30, 40, 400, 300};
    ASSERT_TRUE(SaveSettings(folders.SettingsFolder + "/pek.cfg"));
    TableOf(HighScoreKind::Kak)[0].Score = 777;
    ASSERT_TRUE(SaveHighScores(ScoreTableOf(HighScoreKind::Kak), folders.ScoreFolder));
    MarkEverythingUnread();

    ASSERT_TRUE(StartUpLoad({.Seed = 1}, folders).Ok);
    EXPECT_EQ(Settings.Left, 30);
    EXPECT_EQ(Settings.ClientWidth, 400);
    EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Score, 777);
}

TEST_F(ShellStartupTest, TheFirstSaveCreatesTheUserFoldersForTheOwnerOnly) {
    const UserFolders folders{(dir / "config/pekgame").string(), (dir / "data/deep/pekgame").string()};
    ASSERT_TRUE(ShutDownSave(folders).empty());
    for (const fs::path& created : {dir / "config", dir / "config/pekgame", dir / "data", dir / "data/deep",
                                   dir / "data/deep/pekgame"}) {
        SCOPED_TRACE(created.string());
        EXPECT_EQ(fs::status(created).permissions(), fs::perms::owner_all);
    }
    EXPECT_EQ(SizeOf(folders.SettingsFolder + "/pek.cfg"), 16u);
    for (const char* name : {"kak.hsc", "hng.hsc", "tob.hsc", "ook.hsc", "gfi.hsc", "ttl.hsc"})
        EXPECT_EQ(SizeOf(folders.ScoreFolder + "/" + name), 780u) << name;
    EXPECT_FALSE(fs::exists(dir / "pek.cfg"));
    EXPECT_FALSE(fs::exists(dir / "kak.hsc"));
    // An existing folder keeps its permissions.
    fs::permissions(folders.ScoreFolder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    ASSERT_TRUE(ShutDownSave(folders).empty());
    EXPECT_EQ(fs::status(folders.ScoreFolder).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(ShellStartupTest, AFolderThatCannotBeMadeNamesEveryFileInIt) {
    std::ofstream(dir / "plain").put('x');  // a file where a folder should go
    const UserFolders folders{(dir / "config").string(), (dir / "plain/pekgame").string()};
    const std::vector<std::string> failed = ShutDownSave(folders);
    const std::string scores = folders.ScoreFolder + "/";
    EXPECT_EQ(failed, (std::vector<std::string>{scores + "kak.hsc", scores + "hng.hsc", scores + "tob.hsc",
                                                scores + "ook.hsc", scores + "gfi.hsc", scores + "ttl.hsc"}));
    EXPECT_EQ(SizeOf(folders.SettingsFolder + "/pek.cfg"), 16u);
}

}  // namespace
}  // namespace pek
