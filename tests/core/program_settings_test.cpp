// pek.cfg: reading (defaults for a missing, short or absurd file), the exact
// 16-byte little-endian record, and a save that never damages the old file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/file_read.h"
#include "base/le32.h"
#include "file_fixtures.h"
#include "program/settings.h"

namespace pek {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

Bytes Record(i32 left, i32 top, i32 width, i32 height) {
    Bytes b(16);
    for (int k = 0; const i32 v : {left, top, width, height}) WriteLe32(b.data() + 4 * k++, v);
    return b;
}

class ShellSettingsTest : public ::testing::Test {
protected:
    fs::path dir;
    std::string cfg;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("pek_settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        cfg = (dir / "pek.cfg").string();
    }
    void TearDown() override {
        fs::remove_all(dir);
        Settings = WindowSettings{};
        SettingsFile = SettingsFileState{};
    }

    void Write(const std::string& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
};

void ExpectSettings(i32 left, i32 top, i32 width, i32 height) {
    EXPECT_EQ(Settings.Left, left);
    EXPECT_EQ(Settings.Top, top);
    EXPECT_EQ(Settings.ClientWidth, width);
    EXPECT_EQ(Settings.ClientHeight, height);
}

TEST_F(ShellSettingsTest, UnusableFilesGiveTheDefaults) {
    struct Case {
        const char* what;
        bool present;
        Bytes content;
        mode_t special = 0;  // S_IFIFO or S_IFDIR: that in place of the file
    };
    Bytes fifteen = Record(1, 2, 300, 200);
    fifteen.pop_back();
    const Case cases[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"15 bytes", true, fifteen},
        {"zero width", true, Record(1, 2, 0, 200)},
        {"negative height", true, Record(1, 2, 300, -480)},
        {"width beyond any display", true, Record(1, 2, 16385, 200)},
        {"height beyond any display", true, Record(1, 2, 300, 1000000)},
        {"a FIFO (never opened for a blocking read)", false, {}, S_IFIFO},
        {"a folder", false, {}, S_IFDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(cfg);
        if (c.present) Write(cfg, c.content);
        if (c.special == S_IFIFO) {
            ASSERT_EQ(mkfifo(cfg.c_str(), 0644), 0);
        }
        if (c.special == S_IFDIR) fs::create_directory(cfg);
        Settings = {7, 8, 9, 10};
        const SettingsLoad load = LoadSettings(cfg);
        ExpectSettings(20, 20, 640, 480);
        // Only what is there and cannot be read is reported (and kept).
        EXPECT_EQ(load.Unreadable, c.special != 0);
        EXPECT_EQ(load.ReadError, c.special != 0 ? NotARegularFile : 0);
        EXPECT_EQ(SettingsFile.KeepFile, c.special != 0);
    }
}

// A pek.cfg that is there but cannot be read is not replaced by the
// defaults: the save leaves it, until a load reads it again.
TEST_F(ShellSettingsTest, AFileThatCannotBeReadIsLeftAlone) {
    testing::MakeUnreadableForEveryone(cfg);
    const SettingsLoad load = LoadSettings(cfg);
    EXPECT_TRUE(load.Unreadable);
    EXPECT_EQ(load.ReadError, ELOOP);
    ExpectSettings(20, 20, 640, 480);
    Settings.Left = 300;
    EXPECT_FALSE(SaveSettings(cfg));
    EXPECT_TRUE(fs::is_symlink(cfg));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    fs::remove(cfg);
    Write(cfg, Record(1, 2, 300, 200));
    EXPECT_FALSE(LoadSettings(cfg).Unreadable);
    EXPECT_TRUE(SaveSettings(cfg));

    // One's own file without the permission to read it.
    const Bytes stored = Record(-5, 6, 700, 500);
    Write(cfg, stored);
    const std::string found = testing::AsOrdinaryUser(dir.string(), [this] {
        if (::chmod(cfg.c_str(), 0) != 0) return std::string("!chmod failed");
        const SettingsLoad mine = LoadSettings(cfg);
        Settings.Left = 1;
        return std::to_string(mine.ReadError) + " " + std::to_string(Settings.ClientWidth) + " " +
               std::to_string(SaveSettings(cfg));
    });
    if (found.starts_with("!")) GTEST_SKIP() << found;
    EXPECT_EQ(found, std::to_string(EACCES) + " 640 0");
    fs::permissions(cfg, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(cfg), stored);
}

TEST_F(ShellSettingsTest, ReadsTheFirstRecord) {
    struct Case {
        const char* what;
        Bytes content;
        WindowSettings expected;
    };
    Bytes longer = Record(5, 6, 700, 500);
    longer.insert(longer.end(), {1, 2, 3, 4, 5});
    const Case cases[] = {
        {"plain", Record(100, 50, 700, 500), {100, 50, 700, 500}},
        {"negative position", Record(-1200, -3, 400, 300), {-1200, -3, 400, 300}},
        {"smallest and largest size", Record(0, 0, 1, 16384), {0, 0, 1, 16384}},
        {"longer file", longer, {5, 6, 700, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(cfg, c.content);
        LoadSettings(cfg);
        ExpectSettings(c.expected.Left, c.expected.Top, c.expected.ClientWidth, c.expected.ClientHeight);
    }
}

TEST_F(ShellSettingsTest, SaveWritesOneLittleEndianRecordThatLoadsBack) {
    Write(cfg, Bytes(40, 0xEE));  // an older, longer file is replaced whole
    Settings = {-70000, 0x01020304, 800, 600};
    ASSERT_TRUE(SaveSettings(cfg));
    EXPECT_EQ(Read(cfg), Record(-70000, 0x01020304, 800, 600));
    Settings = WindowSettings{};
    LoadSettings(cfg);
    ExpectSettings(-70000, 0x01020304, 800, 600);
    // Nothing but the file itself is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ShellSettingsTest, AFailedSaveReportsItAndKeepsTheOldFile) {
    // The name is taken by a folder: nothing can be written there.
    fs::create_directory(cfg);
    Settings = {1, 2, 3, 4};
    EXPECT_FALSE(SaveSettings(cfg));
    EXPECT_TRUE(fs::is_directory(cfg));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // A good file whose new contents cannot be written whole (the file size
    // limit stands in for a full disk) stays as it was, with nothing beside it.
    fs::remove(cfg);
    const Bytes old = Record(11, 12, 640, 480);
    Write(cfg, old);
    EXPECT_FALSE(testing::WithFileSizeLimit(8, [&] { return SaveSettings(cfg); }));
    EXPECT_EQ(Read(cfg), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // A folder that does not exist.
    EXPECT_FALSE(SaveSettings((dir / "no" / "pek.cfg").string()));
}

}  // namespace
}  // namespace pek
