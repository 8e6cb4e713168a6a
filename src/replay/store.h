// The replays kept with the high-score tables: one per table row that a run
// with a replay entered, in the folder "replays" beside the .hsc files as
// "<table>-<row>.pekrec" (kak-1.pekrec ...). A new result moves the rows'
// replays down with the rows; the files are written with the tables, each
// replaced crash-safely. At start-up a replay whose recorded table and score
// do not match its row is removed.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "base/int32.h"
#include "replay/replay_file.h"
#include "scores/hiscore.h"

namespace pek {

// The folder of the replays beside the tables in `scoreFolder` (empty: the
// working folder).
std::string ReplayFolderOf(const std::string& scoreFolder);
// "kak-1.pekrec" for row 1..3 of `table`.
std::string ReplayFileName(const ScoreTableInfo& table, int row);

// Start-up, after the tables were read: notes which rows have a replay, and
// (unless `readOnly`) removes the left-overs of a crashed save and every file
// whose table and score do not match its row. A file of a newer version is
// kept with its row, unread.
void LoadStoredReplays(std::span<const ScoreTableInfo* const> tables, const std::string& scoreFolder,
                       bool readOnly);
// Writes every row's replay that changed since start-up and removes the files
// of rows that lost theirs; returns the paths that could not be written.
// Nothing when start-up was read-only.
std::vector<std::string> SaveStoredReplays();

// A result took row `rank` (1..3) of `table`: the replays below it move down
// one row with their rows, the last one drops out, and the new row keeps
// `record` (null: it has none).
void KeepReplayAtRow(const ScoreTableInfo& table, int rank, const ReplayRecord* record);
// Every row of every table without a replay (the tables were reset).
void ForgetStoredReplays();

bool HasStoredReplay(i32 table, int row);
// The replay of a row, read and checked (from the file, or as recorded in
// this run); Missing when the row has none.
ReplayRead StoredReplay(i32 table, int row);

}  // namespace pek
