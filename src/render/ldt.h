// The stroke-data record format shared by hira.ldt, man.ldt and dlch.ldt and by
// the saver's built-in lists: fixed-size records of points, each point two
// little-endian int32 (x, y), with marker values in x.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/int32.h"

namespace pek {

struct Point {
    i32 X = 0, Y = 0;
};

constexpr i32 PolylineEnd = -32760;
constexpr i32 RecordEnd = -32768;
constexpr i32 ContinuationStart = -32700;

// Missing: nothing of that name exists. Unreadable: something is there that
// cannot be read (no permission, not a regular file, ...). Damaged: a file
// whose layout is not that of its table (DrawingLayout).
enum class LoadResult { Ok, Missing, Unreadable, Damaged };

// What a drawing file must hold: whole records of PointsPerRecord points, at
// least MinRecords of them (every record the program draws) and at most
// MaxRecords (the table's room). Each record ends with a record end marker
// within its slot, and every point before it is a marker or has both
// coordinates within CoordinateLimit (the data compiler keeps far inside:
// 256 for a glyph cell, offsets of a few hundred for figures and links).
struct DrawingLayout {
    std::size_t PointsPerRecord, MinRecords, MaxRecords;
};
constexpr i32 CoordinateLimit = 8192;

// True when `bytes` is a whole drawing file of that layout.
bool HasDrawingLayout(const unsigned char* bytes, std::size_t size, const DrawingLayout& layout);

// Decodes whole records of `pointsPerRecord` points from `bytes` into `table`
// (room for `maxRecords`); a trailing partial record is ignored. Returns the
// count decoded.
std::size_t DecodeRecords(const unsigned char* bytes, std::size_t size, std::size_t pointsPerRecord,
                          std::size_t maxRecords, Point* table);

// Reads records of `pointsPerRecord` points one after another into `table`
// (room for `maxRecords`) until the end of the file, whatever the layout:
// records beyond the room and a trailing partial record are ignored; slots not
// read keep their content. Missing or Unreadable as ReadSmallFile says.
// `recordsRead` (optional) gets the count. The tests and tools read the
// build's files with it; the program reads them through LoadDrawingFile.
LoadResult LoadRecords(const std::string& path, std::size_t pointsPerRecord,
                       std::size_t maxRecords, Point* table, std::size_t* recordsRead = nullptr);

// Reads a drawing file of `layout` into `table` (room for layout.MaxRecords):
// its records replace records 0, 1, 2, ... and the others keep their
// content. Missing, Unreadable (with the reason in `readError`, as
// ReadSmallFile gives it) or Damaged leave the table untouched.
LoadResult LoadDrawingFile(const std::string& path, const DrawingLayout& layout, Point* table,
                           int* readError = nullptr);

// A table whose records are all empty: the first point of each ends it.
template <std::size_t Points, std::size_t Records>
constexpr std::array<std::array<Point, Points>, Records> EmptyRecords() {
    std::array<std::array<Point, Points>, Records> table{};
    for (auto& record : table) record[0] = Point{RecordEnd, 0};
    return table;
}

// LoadDrawingFile into a table of fixed-size records, which must get at
// least `minRecords` of them.
template <std::size_t Points, std::size_t Records>
LoadResult LoadTable(const std::string& path, std::array<std::array<Point, Points>, Records>& table,
                     std::size_t minRecords, int* readError = nullptr) {
    std::vector<Point> flat;
    flat.reserve(Points * Records);
    for (const auto& record : table) flat.insert(flat.end(), record.begin(), record.end());
    const LoadResult result = LoadDrawingFile(path, {Points, minRecords, Records}, flat.data(), readError);
    if (result != LoadResult::Ok) return result;
    for (std::size_t k = 0; k < Records; ++k)
        for (std::size_t i = 0; i < Points; ++i) table[k][i] = flat[k * Points + i];
    return result;
}

}  // namespace pek
