// ReplaceFileContents: the new contents in place and nothing beside them, a
// temporary name already taken, and failures that leave the old file alone;
// RemoveStaleTemporaries: what a crashed save left goes, nothing else.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_replace.h"
#include "file_fixtures.h"
#include "render_fixtures.h"

namespace pek {
namespace {

namespace fs = std::filesystem;

// The whole file as bytes, binary mode so nothing is translated.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(ReplaceFileContents, ReplacesWholeAndLeavesNothingBeside) {
    testing::ScratchDir dir;
    const std::string path = dir.File("f.bin");
    std::ofstream(path) << "an older and longer content";
    // Our own temporary name for this process is taken: the next one is used.
    const std::string taken = path + ".tmp" + std::to_string(getpid()) + "-0";
    std::ofstream(taken) << "someone else's";
    ASSERT_TRUE(ReplaceFileContents(path, "new", 3));
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Contents(taken), "someone else's");
    // Only the target and the file that was there before remain, so the temporary used is gone
    // after success.
    EXPECT_EQ(testing::NamesIn(dir.File("")), (std::vector<std::string>{"f.bin", fs::path(taken).filename().string()}));

    // Empty contents shrink the file to 0 bytes instead of leaving the old text.
    ASSERT_TRUE(ReplaceFileContents(path, "", 0));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(ReplaceFileContents, AFailureKeepsWhatWasThere) {
    testing::ScratchDir dir;
    struct Case {
        const char* What;
        std::string Path;
    };
    fs::create_directory(dir.File("folder"));
    fs::create_directories(dir.File("busy/inside"));
    std::ofstream(dir.File("plain")) << "x";
    const Case cases[] = {
        {"the name is an empty folder", dir.File("folder")},
        {"the name is a folder with files", dir.File("busy")},
        {"the folder is a file", dir.File("plain") + "/f.bin"},
        {"the folder does not exist", dir.File("none") + "/f.bin"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ReplaceFileContents(c.Path, "new", 3)) << c.What;
        // After every failure the folder holds the same three names, so no temporary is left
        // behind.
        EXPECT_EQ(testing::NamesIn(dir.File("")), (std::vector<std::string>{"busy", "folder", "plain"})) << c.What;
    }
    EXPECT_TRUE(fs::is_directory(dir.File("folder")));
    EXPECT_TRUE(fs::exists(dir.File("busy/inside")));
    EXPECT_EQ(Contents(dir.File("plain")), "x");
}

TEST(RemoveStaleTemporaries, RemovesOnlyOurLeftOversOfEndedProcesses) {
    testing::ScratchDir dir;
    // The pid of a process that has ended, so its temporaries count as stale, while this process's
    // own pid stands for a save still running.
    const std::string dead = std::to_string(testing::EndedProcess()), alive = std::to_string(getpid());
    // A bare .tmp with no pid goes as well, but a name off the exact pattern of pid, dash and
    // digits stays.
    const std::vector<std::string> stale = {"kak.hsc.tmp" + dead + "-0", "kak.hsc.tmp" + dead + "-12", "kak.hsc.tmp"};
    const std::vector<std::string> kept = {
        "kak.hsc",
        "kak.hsc.damaged",
        "kak.hsc.tmp" + alive + "-0",  // a save running now
        "kak.hsc.tmp" + dead,          // not our naming
        "kak.hsc.tmp" + dead + "-x",
        "kak.hsc.tmp" + dead + "-0.bak",
        "kak.hsc.tmp-" + dead + "-0",
        "ook.hsc.tmp" + dead + "-0",  // another file's
    };
    for (const auto& name : stale) std::ofstream(dir.File(name)) << "x";
    for (const auto& name : kept) std::ofstream(dir.File(name)) << "x";
    // A folder with a stale temporary's name is kept, because only regular files are removed.
    fs::create_directory(dir.File("kak.hsc.tmp" + dead + "-1"));  // not a regular file
    RemoveStaleTemporaries(dir.File("kak.hsc"));
    std::vector<std::string> want = kept;
    want.push_back("kak.hsc.tmp" + dead + "-1");
    // Sorted, as in the other lists compared with NamesIn.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(testing::NamesIn(dir.File("")), want);
}

}  // namespace
}  // namespace pek
