// The stroke-data record reader behind LoadShapes, LoadLinkShapes and the glyph
// loader: fixed-size records of little-endian int32 pairs, read to the end of file.
#include "render/ldt.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "base/le32.h"

namespace pek {

LoadResult LoadRecords(const std::string& path, std::size_t pointsPerRecord,
                       std::size_t maxRecords, Point* table, std::size_t* recordsRead) {
    if (recordsRead) *recordsRead = 0;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return LoadResult::Missing;  // opens, but reads nothing
    std::ifstream file(path, std::ios::binary);
    if (!file) return LoadResult::Missing;

    const std::size_t recordBytes = pointsPerRecord * 8;
    std::vector<unsigned char> record(recordBytes);
    std::size_t count = 0;
    while (count < maxRecords && recordBytes > 0) {
        file.read(reinterpret_cast<char*>(record.data()), static_cast<std::streamsize>(recordBytes));
        if (static_cast<std::size_t>(file.gcount()) != recordBytes) break;  // end, or a partial record
        Point* out = table + count * pointsPerRecord;
        for (std::size_t k = 0; k < pointsPerRecord; ++k) {
            out[k].X = ReadLe32(&record[k * 8]);
            out[k].Y = ReadLe32(&record[k * 8 + 4]);
        }
        ++count;
    }
    if (recordsRead) *recordsRead = count;
    return LoadResult::Ok;
}

}  // namespace pek
