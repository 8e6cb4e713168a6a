// Writes the back buffer to a PNG file through the ramp (tools and tests).
#pragma once
#include <string>
#include <vector>

namespace pek {

// The current back buffer's pixels through the ramp: RGB, rows top first.
std::vector<unsigned char> BackBufferRgb();
// The current back buffer, shown through the ramp. False on a write error.
bool WriteBackBufferPng(const std::string& path);
// An RGB picture (3 bytes per pixel, rows top first). False on a write error.
bool WriteRgbPng(const std::string& path, int width, int height, const unsigned char* rgb);
// An RGBA picture (4 bytes per pixel, straight alpha, rows top first).
bool WriteRgbaPng(const std::string& path, int width, int height, const unsigned char* rgba);

}  // namespace pek
