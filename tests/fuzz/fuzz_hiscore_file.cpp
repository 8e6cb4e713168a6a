// Fuzz target: a high-score file. The input is loaded as each of the game's
// six tables in turn. A short file (not empty) is damaged: its bytes are kept
// beside it exactly as they were, and what was recovered from it is in the
// file at once, whole; a file of 780 bytes or more is taken as it is. Either
// way the table shows as score texts and UTF-8 names, saves and loads back
// unchanged, and no temporary file is left.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_files.h"
#include "program/events.h"
#include "program/game_start.h"
#include "scores/hiscore.h"

using namespace pek;

namespace {

namespace fs = std::filesystem;

bool SameTable(const HighScoreTable& a, const HighScoreTable& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Score != b[i].Score || a[i].Name != b[i].Name) return false;
    return true;
}

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t FilesInFolder() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fuzz::Folder())) ++n;
    return n;
}

void CheckTable(const ScoreTableInfo& table, const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Folder() + "/" + table.FileName;
    fuzz::EmptyFolder();
    fuzz::WriteInput(table.FileName, data, size);
    const HighScoreLoad first = LoadHighScores(table, fuzz::Folder());
    const bool damaged = size > 0 && size < 780;
    fuzz::Check(first.Damaged == damaged);
    fuzz::Check(!first.Unreadable);
    fuzz::Check(first.Damaged == !first.KeptAs.empty());
    if (damaged) {
        fuzz::Check(first.KeptAs == path + ".damaged");
        fuzz::Check(BytesOf(first.KeptAs) == std::string(reinterpret_cast<const char*>(data), size));
    }
    const HighScoreTable loaded = TableOf(table);
    for (const HighScoreEntry& e : loaded) {
        fuzz::Check(e.Name.size() <= 255);
        ScoreText(table.Unit, e.Score);
        fuzz::Check(fuzz::ValidUtf8(NameToUtf8(e.Name)));
    }
    // What a damaged file gave is in the file already: a crash now loses nothing.
    if (damaged) {
        fuzz::Check(fs::file_size(path) == 780);
        ResetHighScores(table);
        fuzz::Check(!LoadHighScores(table, fuzz::Folder()).Damaged);
        fuzz::Check(SameTable(TableOf(table), loaded));
    }
    fuzz::Check(SaveHighScores(table, fuzz::Folder()));
    fuzz::Check(fs::file_size(path) == 780);
    fuzz::Check(FilesInFolder() == (damaged ? 2u : 1u));
    ResetHighScores(table);
    fuzz::Check(!LoadHighScores(table, fuzz::Folder()).Damaged);
    fuzz::Check(SameTable(TableOf(table), loaded));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UseSceneTable(&GameScenes);
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder()) CheckTable(*table, data, size);
    return 0;
}
