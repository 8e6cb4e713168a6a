// The stroke-data record reader behind LoadShapes, LoadLinkShapes and the glyph
// loader: fixed-size records of little-endian int32 pairs, read to the end of
// file, and the check of a drawing file's layout before any of it is used.
#include "render/ldt.h"

#include "base/file_read.h"
#include "base/le32.h"

namespace pek {

namespace {

// Each point is two little-endian int32 values, x then y.
constexpr std::size_t PointBytes = 8;

// Markers live in x, and their y is never range-checked.
bool IsMarker(i32 x) { return x == RecordEnd || x == PolylineEnd || x == ContinuationStart; }

bool WithinLimit(i32 v) { return v >= -CoordinateLimit && v <= CoordinateLimit; }

// A record holds its end, and every point before it is a marker or lies
// within the coordinate limit.
bool WellFormedRecord(const unsigned char* record, std::size_t points) {
    // Points after the record end inside the slot are neither checked nor needed.
    for (std::size_t k = 0; k < points; ++k) {
        const i32 x = ReadLe32(record + k * PointBytes);
        const i32 y = ReadLe32(record + k * PointBytes + 4);
        if (x == RecordEnd) return true;
        if (!IsMarker(x) && (!WithinLimit(x) || !WithinLimit(y))) return false;
    }
    // A slot with no record end anywhere fails the check.
    return false;
}

// NotRegular and Unreadable both become Unreadable, and only Missing stays distinct.
LoadResult FromFileRead(FileRead read) {
    switch (read) {
        case FileRead::Ok:
            return LoadResult::Ok;
        case FileRead::Missing:
            return LoadResult::Missing;
        case FileRead::NotRegular:
        case FileRead::Unreadable:
            break;
    }
    return LoadResult::Unreadable;
}

}  // namespace

bool HasDrawingLayout(const unsigned char* bytes, std::size_t size, const DrawingLayout& layout) {
    const std::size_t recordBytes = layout.PointsPerRecord * PointBytes;
    // A zero record size is rejected before the modulo, which would otherwise divide by zero. For
    // example, 32 points make 256 bytes per record, and 14 records need exactly 3584 bytes.
    if (recordBytes == 0 || size % recordBytes != 0) return false;
    const std::size_t records = size / recordBytes;
    // The extra `records == 0` test rejects an empty file even for a layout whose MinRecords is 0.
    if (records < layout.MinRecords || records > layout.MaxRecords || records == 0) return false;
    for (std::size_t r = 0; r < records; ++r)
        if (!WellFormedRecord(bytes + r * recordBytes, layout.PointsPerRecord)) return false;
    return true;
}

std::size_t DecodeRecords(const unsigned char* bytes, std::size_t size, std::size_t pointsPerRecord,
                          std::size_t maxRecords, Point* table) {
    const std::size_t recordBytes = pointsPerRecord * PointBytes;
    if (recordBytes == 0) return 0;
    std::size_t count = 0;
    // A record is decoded only when it fits completely. For example, 600 bytes at 256 bytes per
    // record decode 2 records and drop the 88-byte tail.
    for (; count < maxRecords && (count + 1) * recordBytes <= size; ++count) {
        const unsigned char* record = bytes + count * recordBytes;
        Point* out = table + count * pointsPerRecord;
        for (std::size_t k = 0; k < pointsPerRecord; ++k) {
            out[k].X = ReadLe32(record + k * PointBytes);
            out[k].Y = ReadLe32(record + k * PointBytes + 4);
        }
    }
    return count;
}

LoadResult LoadRecords(const std::string& path, std::size_t pointsPerRecord,
                       std::size_t maxRecords, Point* table, std::size_t* recordsRead) {
    if (recordsRead) *recordsRead = 0;
    std::string bytes;
    // The limit passed is exactly the table's room, with no extra byte, since this reader never
    // rejects a file for its size.
    const FileRead read = ReadSmallFile(path, pointsPerRecord * PointBytes * maxRecords, bytes);
    if (read != FileRead::Ok) return FromFileRead(read);
    const std::size_t count = DecodeRecords(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                            pointsPerRecord, maxRecords, table);
    if (recordsRead) *recordsRead = count;
    return LoadResult::Ok;
}

LoadResult LoadDrawingFile(const std::string& path, const DrawingLayout& layout, Point* table, int* readError) {
    if (readError) *readError = 0;
    std::string bytes;
    // One byte past the room: an oversized file shows as one.
    const std::size_t room = layout.PointsPerRecord * PointBytes * layout.MaxRecords;
    const FileRead read = ReadSmallFile(path, room + 1, bytes, readError);
    if (read != FileRead::Ok) return FromFileRead(read);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The whole file is checked before anything is decoded, so a Damaged file leaves the table
    // unchanged.
    if (!HasDrawingLayout(data, bytes.size(), layout)) return LoadResult::Damaged;
    // The count is not needed here: the layout check has already guaranteed whole records, no more
    // than MaxRecords of them.
    DecodeRecords(data, bytes.size(), layout.PointsPerRecord, layout.MaxRecords, table);
    return LoadResult::Ok;
}

}  // namespace pek
