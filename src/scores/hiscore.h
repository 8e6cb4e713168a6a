// The high-score tables (three entries, best first) and their 780-byte files,
// one per event that keeps one and one for the challenge run. What a table is
// (its number, its file, its order, its unit, its titles) is said by its
// owner: each event in its export, the challenge run in title/challenge.h;
// program/events.h finds them through the scene table and lists them in file
// order.
#pragma once
#include <array>
#include <string>

#include "base/int32.h"

namespace pek {

// How a table's scores read: "12ﾋﾞｮｳ345", "7ﾀﾞﾝ", "-99999ﾐﾘ", "4000ﾃﾝ".
enum class ScoreUnit { Time, Tiers, Millimetres, Points };

// Table numbers run from 0 to MaxScoreTables - 1; each owner picks its own,
// as it picks its scene ids. The number is stored in replay files, so a
// table keeps it for good: kak 0, tob 1, ook 2, hng 3, gfi 4, ttl 5.
constexpr int MaxScoreTables = 16;

// One table as its owner describes it.
struct ScoreTableInfo {
    i32 Id;                // the table's number
    const char* FileName;  // "kak.hsc" ...
    i32 FileOrder;         // start-up reads and shutdown writes the tables in this order
    bool LowerIsBetter;
    i32 DefaultScore;
    ScoreUnit Unit;
    // UTF-8, as the sources write them and the translations name them: the
    // table's title (context "HighScores") and its item in the high-score
    // menu (context "MainMenu"), with the item's stable name.
    const char* Title;     // "かけぬけろどうげんざか" ...
    const char* MenuText;  // "かけぬけろ"
    const char* MenuName;  // "K3"
};

struct HighScoreEntry {
    i32 Score = 0;
    std::string Name;  // bytes in Shift-JIS (CP932), at most 255
};
using HighScoreTable = std::array<HighScoreEntry, 3>;

// Every table by its number.
struct HighScoreState {
    std::array<HighScoreTable, MaxScoreTables> Tables;  // entries start at score 0, empty name
    // A damaged file that could not be kept aside, or a file that could not
    // be read: the save leaves it alone.
    std::array<bool, MaxScoreTables> KeepFile{};
    // Each table as its last load gave it.
    std::array<HighScoreTable, MaxScoreTables> AsLoaded;
};
extern HighScoreState HighScores;

// Whether `id` is a table number at all.
constexpr bool IsTableNumber(i32 id) { return id >= 0 && id < MaxScoreTables; }
HighScoreTable& TableOf(i32 id);
HighScoreTable& TableOf(const ScoreTableInfo& table);
// Score text in the program's single-byte Shift-JIS: "12ﾋﾞｮｳ345", "-99999ﾐﾘ".
std::string ScoreText(ScoreUnit unit, i32 score);
// The same in the current language, UTF-8: "12ﾋﾞｮｳ345", "12.345 s".
std::string ScoreCaption(ScoreUnit unit, i32 score);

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
