// Writes 16-bit PCM to a WAV file (RIFF, little-endian): the sound of a run
// for tools and tests.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace pek {

// `samples` (interleaved when `channels` > 1) as a canonical 44-byte-header
// WAV file at `rate` samples a second. False when the file cannot be written
// or the data would not fit a WAV's 32-bit sizes.
bool WriteWav(const std::string& path, std::span<const std::int16_t> samples, int rate, int channels = 1);

// The same file's bytes, for writing elsewhere or checking.
std::string WavBytes(std::span<const std::int16_t> samples, int rate, int channels = 1);

}  // namespace pek
