// The six high-score tables (three entries, best first) and their 780-byte
// files, one per event and one for the challenge run.
#pragma once
#include <array>
#include <string>

#include "base/int32.h"

namespace pek {

enum class HighScoreKind : int { Kak = 0, Tob, Ook, Hng, Gfi, Ttl };
constexpr int HighScoreKindCount = 6;
// Start-up loads and shutdown saves in this order.
constexpr HighScoreKind HighScoreFileOrder[6] = {HighScoreKind::Kak, HighScoreKind::Hng,
                                                 HighScoreKind::Tob, HighScoreKind::Ook,
                                                 HighScoreKind::Gfi, HighScoreKind::Ttl};

struct HighScoreEntry {
    i32 Score = 0;
    std::string Name;  // bytes in Shift-JIS (CP932), at most 255
};
using HighScoreTable = std::array<HighScoreEntry, 3>;

struct HighScoreState {
    std::array<HighScoreTable, 6> Tables;  // entries start at score 0, empty name
    // A damaged file that could not be moved aside: the save leaves it alone.
    std::array<bool, 6> KeepFile{};
};
extern HighScoreState HighScores;

HighScoreTable& TableOf(HighScoreKind kind);
const char* HighScoreFileName(HighScoreKind kind);  // "kak.hsc" ...
bool LowerIsBetter(HighScoreKind kind);
i32 DefaultScore(HighScoreKind kind);
// Score text in the program's single-byte Shift-JIS: "12ﾋﾞｮｳ345", "-99999ﾐﾘ".
std::string ScoreText(HighScoreKind kind, i32 score);
// The table's title in UTF-8: "かけぬけろどうげんざか" ...
const char* HighScoreTitle(HighScoreKind kind);

void ResetHighScores(HighScoreKind kind);
// What LoadHighScores found besides the table.
struct HighScoreLoad {
    // The file held something that is not a whole table: fewer than 780
    // bytes (but not none), or no regular file at all (a FIFO, a folder).
    bool Damaged = false;
    // Where the damaged file now lies, beside it ("kak.hsc.damaged"); empty
    // when it could not be moved, and then SaveHighScores leaves it alone.
    std::string KeptAs;
};

// A missing, unreadable or empty file gives the defaults, silently. A short
// file keeps every whole record it holds (defaults for the rest) and, like a
// file that is no regular file, is reported as damaged and moved aside
// (unless `moveAside` is false: then it stays, and the save leaves it alone).
// `dir` prefixes the bare file name (empty: the working folder).
HighScoreLoad LoadHighScores(HighScoreKind kind, const std::string& dir = "", bool moveAside = true);
// Writes a temporary file and replaces the old one only when it is complete.
// False (and the old file untouched) on failure, and for a damaged file that
// could not be moved aside.
bool SaveHighScores(HighScoreKind kind, const std::string& dir = "");

// Player names: CP932 bytes in the files, UTF-8 in the window system.
std::string NameToUtf8(const std::string& cp932);
// Unconvertible characters become "?"; the result is cut to at most 255 bytes
// without splitting a double-byte character.
std::string NameFromUtf8(const std::string& utf8);

}  // namespace pek
