// PNG files of the back buffer and of plain RGB or RGBA pictures, through libpng.
#include "png_writer.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>


namespace pek {

namespace {

// Writes `height` rows of `width` pixels, top row first, at 8 bits per channel and without
// interlacing. `colourType` and `bytesPerPixel` must agree: RGB with 3, RGBA with 4. `pixels` must
// hold width * height * bytesPerPixel bytes. Returns false on any failure.
bool WritePng(const std::string& path, int width, int height, int colourType, int bytesPerPixel,
              const unsigned char* pixels) {
    if (width <= 0 || height <= 0) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, which then returns nonzero. So any
    // later libpng failure lands here, frees both structs, closes the file and returns false.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // For example, a width of 320 in RGB gives 960 bytes per row. Row y starts at y * stride,
    // counted in size_t.
    const std::size_t stride = static_cast<std::size_t>(width) * bytesPerPixel;
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(pixels + y * stride));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The result comes from fclose, so a failure while flushing the last buffered bytes still
    // returns false.
    return std::fclose(f) == 0;
}

}  // namespace

bool WriteRgbPng(const std::string& path, int width, int height, const unsigned char* rgb) {
    return WritePng(path, width, height, PNG_COLOR_TYPE_RGB, 3, rgb);
}

bool WriteRgbaPng(const std::string& path, int width, int height, const unsigned char* rgba) {
    return WritePng(path, width, height, PNG_COLOR_TYPE_RGBA, 4, rgba);
}

// Each pixel is an index into frame.Colours, whose entry is read as 0xRRGGBB, with the top byte
// ignored. Negative sizes count as zero. With null Pixels or Colours, the full-sized buffer comes
// back all zero, which is black.
std::vector<unsigned char> FrameRgb(const api::Frame& frame) {
    const std::size_t pixels =
        static_cast<std::size_t>(std::max(frame.Width, 0)) * static_cast<std::size_t>(std::max(frame.Height, 0));
    std::vector<unsigned char> rgb(pixels * 3);
    if (!frame.Pixels || !frame.Colours) return rgb;
    for (std::size_t i = 0; i < pixels; ++i) {
        // For example, c = 0x00FF8040 gives the bytes 255, 128, 64.
        const std::uint32_t c = frame.Colours[frame.Pixels[i]];
        rgb[i * 3] = static_cast<unsigned char>(c >> 16);
        rgb[i * 3 + 1] = static_cast<unsigned char>(c >> 8);
        rgb[i * 3 + 2] = static_cast<unsigned char>(c);
    }
    return rgb;
}

bool WriteFramePng(const std::string& path, const api::Frame& frame) {
    // Checked here so that no buffer is built for an empty frame. The temporary vector lives to
    // the end of the full expression, so data() stays valid through the write.
    if (frame.Width <= 0 || frame.Height <= 0) return false;
    return WriteRgbPng(path, frame.Width, frame.Height, FrameRgb(frame).data());
}

}  // namespace pek
