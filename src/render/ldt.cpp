// The stroke-data record reader behind LoadShapes, LoadLinkShapes and the glyph
// loader: fixed-size records of little-endian int32 pairs, read to the end of file.
#include "render/ldt.h"

#include "base/file_read.h"
#include "base/le32.h"

namespace pek {

std::size_t DecodeRecords(const unsigned char* bytes, std::size_t size, std::size_t pointsPerRecord,
                          std::size_t maxRecords, Point* table) {
    const std::size_t recordBytes = pointsPerRecord * 8;
    if (recordBytes == 0) return 0;
    std::size_t count = 0;
    for (; count < maxRecords && (count + 1) * recordBytes <= size; ++count) {
        const unsigned char* record = bytes + count * recordBytes;
        Point* out = table + count * pointsPerRecord;
        for (std::size_t k = 0; k < pointsPerRecord; ++k) {
            out[k].X = ReadLe32(record + k * 8);
            out[k].Y = ReadLe32(record + k * 8 + 4);
        }
    }
    return count;
}

LoadResult LoadRecords(const std::string& path, std::size_t pointsPerRecord,
                       std::size_t maxRecords, Point* table, std::size_t* recordsRead) {
    if (recordsRead) *recordsRead = 0;
    std::string bytes;
    // A folder, a FIFO or a device in place of the file counts as missing.
    if (ReadSmallFile(path, pointsPerRecord * 8 * maxRecords, bytes) != FileRead::Ok) return LoadResult::Missing;
    const std::size_t count = DecodeRecords(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                            pointsPerRecord, maxRecords, table);
    if (recordsRead) *recordsRead = count;
    return LoadResult::Ok;
}

}  // namespace pek
