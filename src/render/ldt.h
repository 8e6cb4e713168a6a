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

enum class LoadResult { Ok, Missing };

// Decodes whole records of `pointsPerRecord` points from `bytes` into `table`
// (room for `maxRecords`); a trailing partial record is ignored. Returns the
// count decoded.
std::size_t DecodeRecords(const unsigned char* bytes, std::size_t size, std::size_t pointsPerRecord,
                          std::size_t maxRecords, Point* table);

// Reads records of `pointsPerRecord` points one after another into `table`
// (room for `maxRecords`) until the end of the file. Records beyond the room
// and a trailing partial record are ignored; slots not read keep their content.
// Missing when the file cannot be opened or is not a regular file. `recordsRead` (optional) gets the count.
LoadResult LoadRecords(const std::string& path, std::size_t pointsPerRecord,
                       std::size_t maxRecords, Point* table, std::size_t* recordsRead = nullptr);

// LoadRecords into a table of fixed-size records: the file's records replace
// records 0, 1, 2, ... and the others keep their content. On Missing the
// table is left untouched.
// A table whose records are all empty: the first point of each ends it.
template <std::size_t Points, std::size_t Records>
constexpr std::array<std::array<Point, Points>, Records> EmptyRecords() {
    std::array<std::array<Point, Points>, Records> table{};
    for (auto& record : table) record[0] = Point{RecordEnd, 0};
    return table;
}

template <std::size_t Points, std::size_t Records>
LoadResult LoadTable(const std::string& path, std::array<std::array<Point, Points>, Records>& table) {
    std::vector<Point> flat;
    flat.reserve(Points * Records);
    for (const auto& record : table) flat.insert(flat.end(), record.begin(), record.end());
    const LoadResult result = LoadRecords(path, Points, Records, flat.data());
    if (result != LoadResult::Ok) return result;
    for (std::size_t k = 0; k < Records; ++k)
        for (std::size_t i = 0; i < Points; ++i) table[k][i] = flat[k * Points + i];
    return result;
}

}  // namespace pek
