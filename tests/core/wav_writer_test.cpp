// The WAV writer: a canonical PCM header that readers accept, the samples
// little-endian after it, and a file that is complete or reported as failed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "wav_writer.h"

namespace pek {
namespace {

// Reads `bytes` bytes at `at` as a little-endian unsigned number, byte i shifted left by 8*i; the
// cast through unsigned char stops chars of 0x80 and up from sign-extending, so bytes 0x10 0x00
// 0x00 0x00 give 16.
std::uint32_t Le(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return v;
}

TEST(WavWriter, WritesTheHeaderAndTheSamples) {
    struct Case {
        int Rate, Channels;
        std::vector<std::int16_t> Samples;
    };
    // Mono with both int16 extremes, stereo, and no samples at all, which must still give a whole
    // 44-byte header.
    const Case cases[] = {
        {48000, 1, {0, 1, -1, 32767, -32768}},
        {44100, 2, {100, -100, 200, -200}},
        {48000, 1, {}},
    };
    for (const Case& c : cases) {
        const std::string w = WavBytes(c.Samples, c.Rate, c.Channels);
        ASSERT_EQ(w.size(), 44 + 2 * c.Samples.size());
        EXPECT_EQ(w.substr(0, 4), "RIFF");
        // The RIFF size counts everything after its own first 8 bytes.
        EXPECT_EQ(Le(w, 4, 4), w.size() - 8);
        EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(Le(w, 16, 4), 16u);
        EXPECT_EQ(Le(w, 20, 2), 1u);  // PCM
        EXPECT_EQ(Le(w, 22, 2), static_cast<std::uint32_t>(c.Channels));
        EXPECT_EQ(Le(w, 24, 4), static_cast<std::uint32_t>(c.Rate));
        // Byte rate is rate times channels times 2, so the stereo case expects 44100 * 2 * 2 =
        // 176400.
        EXPECT_EQ(Le(w, 28, 4), static_cast<std::uint32_t>(c.Rate * c.Channels * 2));
        EXPECT_EQ(Le(w, 32, 2), static_cast<std::uint32_t>(c.Channels * 2));
        EXPECT_EQ(Le(w, 34, 2), 16u);
        EXPECT_EQ(w.substr(36, 4), "data");
        EXPECT_EQ(Le(w, 40, 4), 2 * c.Samples.size());
        for (std::size_t i = 0; i < c.Samples.size(); ++i) {
            // Casting back to int16 restores the sign, so the stored 0xFFFF reads as -1.
            EXPECT_EQ(static_cast<std::int16_t>(Le(w, 44 + 2 * i, 2)), c.Samples[i]) << i;
        }
    }
}

TEST(WavWriter, WritesTheFileOrSaysItCouldNot) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "wav_writer_test";
    std::filesystem::create_directories(dir);
    const std::vector<std::int16_t> samples = {1, 2, 3};
    const std::string path = (dir / "three.wav").string();
    ASSERT_TRUE(WriteWav(path, samples, 48000));
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file on disk must match the in-memory bytes exactly.
    EXPECT_EQ(file, WavBytes(samples, 48000));
    // A missing parent folder is not created; the write reports failure.
    EXPECT_FALSE(WriteWav((dir / "no-such-folder" / "x.wav").string(), samples, 48000));
    EXPECT_FALSE(WriteWav(path, samples, 0));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pek
