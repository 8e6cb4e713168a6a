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
    // A damaged file that could not be kept aside, or a file that could not
    // be read: the save leaves it alone.
    std::array<bool, 6> KeepFile{};
    // Each table as its last load gave it.
    std::array<HighScoreTable, 6> AsLoaded;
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
    // Where the damaged file is kept, beside it ("kak.hsc.damaged"); empty
    // when it could not be kept, and then SaveHighScores leaves it alone.
    std::string KeptAs;
    // The file is there but could not be read (no permission, an I/O
    // error): the defaults are shown and SaveHighScores leaves it alone.
    bool Unreadable = false;
    int ReadError = 0;  // then: the system's error number
};

// A missing or empty file gives the defaults, silently. A short file keeps
// every whole record it holds (defaults for the rest) and, like a file that is
// no regular file, is reported as damaged and kept aside: a copy of its bytes
// (the thing itself moved, when it is no regular file) as "kak.hsc.damaged",
// then the table as recovered written over it at once, so that no crash from
// then on can lose what was recovered (unless `moveAside` is false: then
// nothing is written, and the save leaves the file alone). A file that cannot
// be read gives the defaults and is reported and left alone.
// `dir` prefixes the bare file name (empty: the working folder).
HighScoreLoad LoadHighScores(const ScoreTableInfo& table, const std::string& dir = "", bool moveAside = true);
// Writes a temporary file and replaces the old one only when it is complete.
// False (and the old file untouched) on failure, and for a file left alone (a
// damaged file that could not be kept aside, a file that could not be read).
bool SaveHighScores(const ScoreTableInfo& table, const std::string& dir = "");
// True when SaveHighScores leaves the table's file alone and the table still
// holds what the load gave: not writing it loses nothing of this run.
bool LeftAloneAsLoaded(const ScoreTableInfo& table);

// Player names: CP932 bytes in the files, UTF-8 in the window system.
std::string NameToUtf8(const std::string& cp932);
// Unconvertible characters become "?"; the result is cut to at most 255 bytes
// without splitting a double-byte character.
std::string NameFromUtf8(const std::string& utf8);

}  // namespace pek
