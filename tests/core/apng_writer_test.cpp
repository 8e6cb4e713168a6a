// The animated PNG writer: chunks in APNG's order with their sequence numbers
// and CRCs, the frame count filled in at the close, each frame's pixels as
// given, and the first frame what a plain PNG reader shows.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apng_writer.h"

namespace pek {
namespace {

// Type is the chunk's four letters; Data is its body without the length and the CRC.
struct PngChunk {
    std::string Type;
    std::string Data;
};

// Four bytes read big-endian: 00 00 01 0E give 270. Going through unsigned char stops bytes above
// 0x7F from being sign-extended.
unsigned long Be32(const std::string& s, std::size_t at) {
    return (static_cast<unsigned long>(static_cast<unsigned char>(s[at])) << 24) |
           (static_cast<unsigned long>(static_cast<unsigned char>(s[at + 1])) << 16) |
           (static_cast<unsigned long>(static_cast<unsigned char>(s[at + 2])) << 8) |
           static_cast<unsigned long>(static_cast<unsigned char>(s[at + 3]));
}

// The chunks of a PNG file, each CRC checked.
std::vector<PngChunk> ChunksOf(const std::string& file) {
    std::vector<PngChunk> chunks;
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // Past the 8-byte signature each chunk is a 4-byte length, a 4-byte type, the data and a
    // 4-byte CRC taken over type and data only, hence the 12 bytes added to each length.
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const unsigned long length = Be32(file, at);
        PngChunk c{file.substr(at + 4, 4), file.substr(at + 8, length)};
        const std::string typed = c.Type + c.Data;
        EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())),
                  Be32(file, at + 8 + length))
            << c.Type;
        chunks.push_back(c);
        at += 12 + length;
    }
    // The last chunk must end exactly at the end of the file, with no bytes left over.
    EXPECT_EQ(at, file.size());
    return chunks;
}

// A frame's zlib data back as RGB rows without their filter bytes.
std::vector<unsigned char> Inflated(const std::string& data, int width, int height) {
    // Each row is one filter byte and then width * 3 bytes: 5 by 3 gives 16 * 3 = 48 bytes.
    std::vector<unsigned char> raw(static_cast<std::size_t>(width * 3 + 1) * height);
    uLongf size = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(data.data()), data.size()), Z_OK);
    // An equal size also catches data that inflates to fewer bytes than the frame needs.
    EXPECT_EQ(size, raw.size());
    std::vector<unsigned char> rgb;
    for (int y = 0; y < height; ++y) {
        const auto row = raw.begin() + y * (width * 3 + 1);
        EXPECT_EQ(*row, 0) << "filter none";
        rgb.insert(rgb.end(), row + 1, row + 1 + width * 3);
    }
    return rgb;
}

TEST(ApngWriter, WritesEveryFrameInOrderWithItsDelay) {
    constexpr int W = 5, H = 3;
    std::vector<std::vector<unsigned char>> frames;
    for (int f = 0; f < 3; ++f) {
        std::vector<unsigned char> rgb(W * H * 3);
        // Shifting each frame by f * 50, wrapping in a byte, makes the three frames differ, so a
        // frame written in the wrong place is noticed.
        for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7 + f * 50);
        frames.push_back(rgb);
    }
    const std::string path = (std::filesystem::temp_directory_path() / "pek_apng_test.png").string();
    ApngWriter writer;
    ASSERT_TRUE(writer.Open(path, W, H, 1, 30));
    for (const auto& f : frames) ASSERT_TRUE(writer.AddFrame(f.data()));
    ASSERT_TRUE(writer.Close());

    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<PngChunk> chunks = ChunksOf(file);
    std::vector<std::string> types;
    for (const PngChunk& c : chunks) types.push_back(c.Type);
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "acTL", "fcTL", "IDAT", "fcTL", "fdAT", "fcTL", "fdAT", "IEND"}));
    // acTL holds the frame count, then the play count, where 0 means repeat forever.
    EXPECT_EQ(Be32(chunks[1].Data, 0), 3u) << "frames";
    EXPECT_EQ(Be32(chunks[1].Data, 4), 0u) << "loops forever";
    // fcTL and fdAT share one sequence counter from 0, while IDAT has no sequence number; the
    // first four bytes of fdAT are that number, so its image data starts at byte 4.
    unsigned long sequence = 0;
    int frame = 0;
    for (const PngChunk& c : chunks) {
        if (c.Type == "fcTL") {
            EXPECT_EQ(Be32(c.Data, 0), sequence++);
            EXPECT_EQ(Be32(c.Data, 4), static_cast<unsigned long>(W));
            EXPECT_EQ(Be32(c.Data, 8), static_cast<unsigned long>(H));
            // Bytes 20 to 23 of fcTL are the delay as numerator 1 and denominator 30 (0x1e), as
            // passed to Open.
            EXPECT_EQ(c.Data.substr(20, 4), std::string("\0\x01\0\x1e", 4)) << "1/30 s";
        } else if (c.Type == "IDAT") {
            EXPECT_EQ(Inflated(c.Data, W, H), frames[frame++]);
        } else if (c.Type == "fdAT") {
            EXPECT_EQ(Be32(c.Data, 0), sequence++);
            EXPECT_EQ(Inflated(c.Data.substr(4), W, H), frames[frame++]);
        }
    }
    EXPECT_EQ(frame, 3);

    // A reader that knows no APNG shows the first frame.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> shown(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, shown.data(), 0, nullptr));
    EXPECT_EQ(shown, frames[0]);
    std::filesystem::remove(path);
}

TEST(ApngWriter, RefusesWhatCannotMakeAFile) {
    ApngWriter none;
    // A file in a folder that does not exist cannot be opened, and closing after a failed open is
    // false too.
    EXPECT_FALSE(none.Open((std::filesystem::temp_directory_path() / "no-such-folder" / "x.png").string(), 4, 4, 1, 30));
    EXPECT_FALSE(none.Close());
    const std::string path = (std::filesystem::temp_directory_path() / "pek_apng_empty.png").string();
    ApngWriter empty;
    ASSERT_TRUE(empty.Open(path, 4, 4, 1, 30));
    // Closing with no frame added reports failure even though the file opened.
    EXPECT_FALSE(empty.Close()) << "no frame";
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace pek
