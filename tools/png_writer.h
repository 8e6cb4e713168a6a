// Writes the core's frames to PNG files through their colours (tools and tests).
#pragma once
#include <string>
#include <vector>

#include "api/pek.h"

namespace pek {

// A frame's pixels through its colours: RGB, rows top first.
std::vector<unsigned char> FrameRgb(const api::Frame& frame);
// A frame (the one drawn last by default), shown through its colours. False
// on a write error.
bool WriteFramePng(const std::string& path, const api::Frame& frame = api::LastFrame());
// An RGB picture (3 bytes per pixel, rows top first). False on a write error.
bool WriteRgbPng(const std::string& path, int width, int height, const unsigned char* rgb);
// An RGBA picture (4 bytes per pixel, straight alpha, rows top first).
bool WriteRgbaPng(const std::string& path, int width, int height, const unsigned char* rgba);

}  // namespace pek
