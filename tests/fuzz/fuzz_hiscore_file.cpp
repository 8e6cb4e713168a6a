// Fuzz target: a high-score file. The input is loaded as kak.hsc; whatever was
// kept must save, load back unchanged, and show as score texts and UTF-8 names.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz_files.h"
#include "program/events.h"
#include "scores/hiscore.h"

using namespace pek;

namespace {

bool SameTable(const HighScoreTable& a, const HighScoreTable& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Score != b[i].Score || a[i].Name != b[i].Name) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr HighScoreKind kind = HighScoreKind::Kak;
    const ScoreTableInfo& table = ScoreTableOf(kind);
    fuzz::EmptyFolder();
    fuzz::WriteInput(table.FileName, data, size);
    const HighScoreLoad first = LoadHighScores(table, fuzz::Folder());
    // A damaged file (short, not empty) is moved aside; a whole one stays.
    fuzz::Check(first.Damaged == (size > 0 && size < 780));
    fuzz::Check(first.Damaged == !first.KeptAs.empty());
    const HighScoreTable loaded = TableOf(kind);
    for (const HighScoreEntry& e : loaded) {
        fuzz::Check(e.Name.size() <= 255);
        ScoreText(table.Unit, e.Score);
        NameToUtf8(e.Name);
    }
    fuzz::Check(SaveHighScores(table, fuzz::Folder()));
    fuzz::Check(std::filesystem::file_size(fuzz::Folder() + "/" + table.FileName) == 780);
    ResetHighScores(table);
    fuzz::Check(!LoadHighScores(table, fuzz::Folder()).Damaged);
    fuzz::Check(SameTable(TableOf(kind), loaded));
    return 0;
}
