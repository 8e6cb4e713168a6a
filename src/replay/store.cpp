// The replays of the table rows: which rows have one, the new ones held in
// memory until the tables are saved, the files beside the tables.
#include "replay/store.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "base/file_read.h"
#include "base/file_replace.h"
#include "base/folders.h"
#include "replay/replay.h"

namespace pek {

namespace {

// Every function here works on the one shared ReplayStoreState inside Replays.
ReplayStoreState& Store() { return Replays.Store; }

// Rows are numbered 1 to 3 but stored from index 0. There is no bounds check, so callers must pass
// a valid table and row.
ReplayRow& RowOf(i32 table, int row) {
    return Store().Rows[static_cast<std::size_t>(table)][static_cast<std::size_t>(row - 1)];
}

// An empty name marks a table that LoadStoredReplays never saw. The empty path it yields makes
// SaveStoredReplays skip the row.
std::string PathOf(int table, int row) {
    const std::string& name = Store().Names[static_cast<std::size_t>(table)];
    if (name.empty()) return {};
    const std::string file = name + "-" + std::to_string(row) + ".pekrec";
    return PathInFolder(Store().Folder, file);
}

// The file of a row as it lies on the disk now.
std::optional<std::string> ReadRowFile(int table, int row) {
    std::string bytes;
    if (ReadSmallFile(PathOf(table, row), ReplayFileLimit + 1, bytes) != FileRead::Ok) return std::nullopt;
    return bytes;
}

// Does the file's header say it is this row's replay? A newer version
// cannot say; it stays with its row.
bool BelongsToRow(const std::string& bytes, const ScoreTableInfo& table, int row) {
    ReplayHeader header;
    const ReplayProblem problem = PeekReplayHeader(bytes, header);
    if (problem == ReplayProblem::Newer) return true;
    // Matches on the recorded table id and on the score in that row of the loaded table. The
    // recorded rank is not compared.
    return problem == ReplayProblem::None && header.Table == table.Id &&
           header.Score == TableOf(table)[static_cast<std::size_t>(row - 1)].Score;
}

}  // namespace

std::string ReplayFolderOf(const std::string& scoreFolder) {
    return PathInFolder(scoreFolder, "replays");
}

std::string ReplayFileName(const ScoreTableInfo& table, int row) {
    std::string name = table.FileName;
    // Drops only the last extension: a table file "kak.hsc" gives "kak-2.pekrec" for row 2. A name
    // without a dot is kept whole.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return name + "-" + std::to_string(row) + ".pekrec";
}

void LoadStoredReplays(std::span<const ScoreTableInfo* const> tables, const std::string& scoreFolder, bool readOnly) {
    ReplayStoreState& s = Store();
    // Everything from an earlier load is discarded, including replays held in memory but not yet
    // saved.
    s = ReplayStoreState{};
    s.Folder = ReplayFolderOf(scoreFolder);
    s.ReadOnly = readOnly;
    s.Loaded = true;
    for (const ScoreTableInfo* table : tables) {
        const int kind = table->Id;
        std::string name = ReplayFileName(*table, 1);
        // Strips the "-1.pekrec" that ReplayFileName added, leaving the base name that PathOf
        // joins to each row number.
        name.resize(name.size() - std::string("-1.pekrec").size());
        s.Names[static_cast<std::size_t>(kind)] = name;
        for (int row = 1; row <= 3; ++row) {
            const std::string path = PathOf(kind, row);
            if (!readOnly) RemoveStaleTemporaries(path);
            std::string bytes;
            // The header is all that the match needs.
            const FileRead read = ReadSmallFile(path, ReplayHeaderBytes, bytes);
            // Missing leaves the row without a replay. An Ok read that matches marks the row on
            // disk, and one that does not match is deleted unless read-only. Any other read
            // outcome leaves both the file and the row alone.
            if (read == FileRead::Missing) continue;
            if (read == FileRead::Ok && BelongsToRow(bytes, *table, row)) {
                RowOf(table->Id, row).OnDisk = true;
            } else if (!readOnly && read == FileRead::Ok) {
                std::remove(path.c_str());
            }
        }
    }
}

std::vector<std::string> SaveStoredReplays() {
    ReplayStoreState& s = Store();
    std::vector<std::string> failed;
    // Without a load the names are empty, and a read-only start-up never writes.
    if (!s.Loaded || s.ReadOnly) return failed;
    bool folderMade = false;
    for (int table = 0; table < MaxScoreTables; ++table) {
        for (int row = 1; row <= 3; ++row) {
            ReplayRow& r = RowOf(table, row);
            const std::string path = PathOf(table, row);
            if (!r.Changed || path.empty()) continue;
            if (r.InMemory) {
                // The folder is made once, just before the first write, so a save that only
                // removes files creates none.
                if (!folderMade) {
                    MakeOwnerFolder(s.Folder);
                    folderMade = true;
                }
                if (!ReplaceFileContents(path, r.Bytes.data(), r.Bytes.size())) {
                    failed.push_back(path);
                    // Changed stays set on failure, so the next save tries again.
                    continue;
                }
                r.OnDisk = true;
            } else if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
                failed.push_back(path);
                continue;
            }
            r.Changed = false;
        }
    }
    return failed;
}

void KeepReplayAtRow(const ScoreTableInfo& table, int rank, const ReplayRecord* record) {
    if (rank < 1 || rank > 3) return;
    const int kind = table.Id;
    // Works from the bottom up so that each row is copied before it becomes a target: for rank 1,
    // row 3 takes row 2, then row 2 takes row 1. The old row 3 is dropped.
    for (int row = 3; row > rank; --row) {
        ReplayRow& to = RowOf(table.Id, row);
        ReplayRow& from = RowOf(table.Id, row - 1);
        to = ReplayRow{};
        to.Changed = true;
        // A replay held in memory is copied. One on disk is read in now; if that read fails, the
        // row is left empty but Changed, so saving removes its file.
        if (from.InMemory) {
            to.InMemory = true;
            to.Bytes = from.Bytes;
        } else if (from.OnDisk) {
            // Read before the file of the row above is replaced.
            if (const std::optional<std::string> bytes = ReadRowFile(kind, row - 1)) {
                to.InMemory = true;
                to.Bytes = *bytes;
            }
        }
    }
    ReplayRow& mine = RowOf(table.Id, rank);
    mine = ReplayRow{};
    mine.Changed = true;
    // With no record, the row stays Changed and empty, so saving deletes any old file at that
    // path.
    if (record) {
        mine.InMemory = true;
        mine.Bytes = ReplayFileBytes(*record);
    }
}

void ForgetStoredReplays() {
    for (auto& rows : Store().Rows)
        for (ReplayRow& r : rows) {
            // Only rows that held or were about to change something are marked, so the next save
            // deletes just their files.
            const bool had = r.InMemory || r.OnDisk || r.Changed;
            r = ReplayRow{};
            r.Changed = had;
        }
}

bool HasStoredReplay(i32 table, int row) {
    // Checks the bounds that RowOf does not.
    if (row < 1 || row > 3 || !IsTableNumber(table)) return false;
    const ReplayRow& r = RowOf(table, row);
    return r.InMemory || r.OnDisk;
}

ReplayRead StoredReplay(i32 table, int row) {
    if (!HasStoredReplay(table, row)) {
        ReplayRead none;
        none.Problem = ReplayProblem::Missing;
        return none;
    }
    const ReplayRow& r = RowOf(table, row);
    // A replay recorded in this run is checked from memory; otherwise the file is read and
    // checked.
    if (r.InMemory) return ReadReplayBytes(r.Bytes);
    return ReadReplayFile(PathOf(table, row));
}

}  // namespace pek
