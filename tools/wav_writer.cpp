// The WAV file: a RIFF chunk holding "fmt " (PCM, 16 bits) and "data".
#include "wav_writer.h"

#include <cstdio>
#include <limits>

namespace pek {

namespace {

// Writes the low `bytes` bytes of v, least significant first. For example, 0x12345678 with 4 bytes
// gives 78 56 34 12.
void PutLe(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The 44 bytes are the 12-byte RIFF header, the 24-byte "fmt " chunk and the 8-byte "data" header.
constexpr std::uint32_t HeaderBytes = 44;

// Allows the largest count whose data plus header fits a 32-bit size: (4294967295 - 44) / 2 =
// 2147483625 samples.
bool FitsWav(std::size_t sampleCount) {
    return sampleCount <= (std::numeric_limits<std::uint32_t>::max() - HeaderBytes) / 2;
}

}  // namespace

// Does no size or argument checks itself. WriteWav applies them before calling.
std::string WavBytes(std::span<const std::int16_t> samples, int rate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::string out;
    out.reserve(HeaderBytes + dataBytes);
    out += "RIFF";
    // The RIFF size counts everything after its own first 8 bytes, which is 36 + dataBytes.
    PutLe(out, HeaderBytes - 8 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);  // the size of the format chunk
    PutLe(out, 1, 2);   // PCM
    PutLe(out, static_cast<std::uint32_t>(channels), 2);
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    // The byte rate is rate * blockAlign. For example, 44100 Hz stereo has a 4-byte block and so
    // 176400 bytes a second.
    PutLe(out, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, 16, 2);  // bits per sample
    out += "data";
    PutLe(out, dataBytes, 4);
    // The cast to uint16_t keeps the two's-complement bits, so -1 is written as FF FF.
    for (const std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

bool WriteWav(const std::string& path, std::span<const std::int16_t> samples, int rate, int channels) {
    if (!FitsWav(samples.size()) || rate <= 0 || channels <= 0) return false;
    const std::string bytes = WavBytes(samples, rate, channels);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // The whole file is built in memory and written with one fwrite. The file is closed even after
    // a short write, and both steps must succeed.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    return written && closed;
}

}  // namespace pek
