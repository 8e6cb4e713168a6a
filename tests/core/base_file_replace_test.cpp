// ReplaceFileContents: the new contents in place and nothing beside them, a
// temporary name already taken, and failures that leave the old file alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_replace.h"
#include "render_fixtures.h"

namespace pek {
namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
    EXPECT_EQ(Names(dir.File("")), (std::vector<std::string>{"f.bin", fs::path(taken).filename().string()}));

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
        EXPECT_EQ(Names(dir.File("")), (std::vector<std::string>{"busy", "folder", "plain"})) << c.What;
    }
    EXPECT_TRUE(fs::is_directory(dir.File("folder")));
    EXPECT_TRUE(fs::exists(dir.File("busy/inside")));
    EXPECT_EQ(Contents(dir.File("plain")), "x");
}

}  // namespace
}  // namespace pek
