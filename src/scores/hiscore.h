// The six high-score tables (three entries, best first) and their 780-byte
// files, one per event and one for the challenge run. What a table is (its
// file, its order, its unit, its title) is said by its owner: each event in
// its export, the challenge run in title/challenge.h; program/events.h finds
// them by kind and lists them in file order.
#pragma once
#include <array>
#include <string>

#include "base/int32.h"
#include "platform/host.h"

namespace pek {

enum class HighScoreKind : int { Kak = 0, Tob, Ook, Hng, Gfi, Ttl };
constexpr int HighScoreKindCount = 6;

// One table as its owner describes it.
struct ScoreTableInfo {
    HighScoreKind Kind;
    const char* FileName;  // "kak.hsc" ...
    bool LowerIsBetter;
    i32 DefaultScore;
    ScoreUnit Unit;
    const char* Title;     // UTF-8: "かけぬけろどうげんざか" ...
};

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
// Score text in the program's single-byte Shift-JIS: "12ﾋﾞｮｳ345", "-99999ﾐﾘ".
std::string ScoreText(ScoreUnit unit, i32 score);

// Every entry at the table's default score, named "---".
void ResetHighScores(const ScoreTableInfo& table);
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
HighScoreLoad LoadHighScores(const ScoreTableInfo& table, const std::string& dir = "", bool moveAside = true);
// Writes a temporary file and replaces the old one only when it is complete.
// False (and the old file untouched) on failure, and for a damaged file that
// could not be moved aside.
bool SaveHighScores(const ScoreTableInfo& table, const std::string& dir = "");

// Player names: CP932 bytes in the files, UTF-8 in the window system.
std::string NameToUtf8(const std::string& cp932);
// Unconvertible characters become "?"; the result is cut to at most 255 bytes
// without splitting a double-byte character.
std::string NameFromUtf8(const std::string& utf8);

}  // namespace pek
