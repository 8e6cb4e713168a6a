// The animated PNG writer: chunks by hand, each frame's rows filtered with
// "none" and compressed with zlib.
#include "apng_writer.h"

#include <zlib.h>

#include <vector>

#include "png_writer.h"

namespace pek {

namespace {

// Writes the value most significant byte first, as PNG needs; for example 300 becomes 00 00 01 2C.
void PutBe32(std::string& out, unsigned long value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}
void PutBe16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

// The CRC covers the chunk type and then its data, but not the length field.
unsigned long Crc(const char type[4], const std::string& data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(type), 4);
    return crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
}

// The rows, each behind its filter byte 0, deflated.
bool Deflate(const unsigned char* rgb, int width, int height, std::string& out) {
    // Each row is 3 bytes per pixel plus a leading filter byte 0. A 2 x 2 frame gives 7 bytes per
    // row, 14 in all.
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    std::string raw;
    raw.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(rgb + y * stride), stride);
    }
    // compressBound gives the worst-case size, so compress2 cannot run out of room. The string is
    // then shrunk to the real compressed size.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    out.resize(size);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    out.resize(size);
    return true;
}

}  // namespace

ApngWriter::~ApngWriter() {
    // Closing here does not patch the acTL frame count; only Close does that.
    if (File_) std::fclose(File_);
}

// The length field counts only the data. Failed_ stays set once set, so after any failed write
// every later call returns false.
bool ApngWriter::Chunk(const char type[4], const std::string& data) {
    std::string head;
    PutBe32(head, data.size());
    head.append(type, 4);
    std::string tail;
    PutBe32(tail, Crc(type, data));
    if (std::fwrite(head.data(), 1, head.size(), File_) != head.size() ||
        std::fwrite(data.data(), 1, data.size(), File_) != data.size() ||
        std::fwrite(tail.data(), 1, tail.size(), File_) != tail.size())
        Failed_ = true;
    return !Failed_;
}

bool ApngWriter::Open(const std::string& path, int width, int height, int delayNum, int delayDen) {
    // The delay limits match the 16-bit fields in fcTL. A second Open while a file is still open
    // is refused.
    if (File_ || width <= 0 || height <= 0 || delayNum < 0 || delayDen <= 0 || delayNum > 65535 || delayDen > 65535)
        return false;
    File_ = std::fopen(path.c_str(), "wb");
    if (!File_) return false;
    Width_ = width;
    Height_ = height;
    DelayNum_ = delayNum;
    DelayDen_ = delayDen;
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (std::fwrite(signature, 1, 8, File_) != 8) Failed_ = true;
    std::string ihdr;
    PutBe32(ihdr, static_cast<unsigned long>(width));
    PutBe32(ihdr, static_cast<unsigned long>(height));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter choice, no interlace
    Chunk("IHDR", ihdr);
    // Skips the acTL length and type, so Close can rewrite the 8 data bytes and the CRC that
    // follows them.
    ActlAt_ = std::ftell(File_) + 8;
    std::string actl;
    PutBe32(actl, 0);  // frames: put in place by Close
    PutBe32(actl, 0);  // plays forever
    Chunk("acTL", actl);
    return !Failed_;
}

bool ApngWriter::AddFrame(const unsigned char* rgb) {
    if (!File_ || Failed_) return false;
    std::string fctl;
    // fcTL and fdAT share one sequence counter. The first frame uses fcTL 0 and IDAT, which has no
    // number; the second uses fcTL 1 and fdAT 2.
    PutBe32(fctl, Sequence_++);
    PutBe32(fctl, static_cast<unsigned long>(Width_));
    PutBe32(fctl, static_cast<unsigned long>(Height_));
    // Offsets 0,0: each frame covers the whole image.
    PutBe32(fctl, 0);
    PutBe32(fctl, 0);
    PutBe16(fctl, static_cast<unsigned>(DelayNum_));
    PutBe16(fctl, static_cast<unsigned>(DelayDen_));
    fctl.push_back('\0');  // dispose: none
    fctl.push_back('\0');  // blend: source
    Chunk("fcTL", fctl);
    std::string pixels;
    if (!Deflate(rgb, Width_, Height_, pixels)) {
        Failed_ = true;
        return false;
    }
    // The first frame goes in IDAT, so viewers without APNG support show it as a still image.
    if (Frames_ == 0) {
        Chunk("IDAT", pixels);
    } else {
        std::string fdat;
        PutBe32(fdat, Sequence_++);
        // fdAT data is its sequence number followed by the same zlib stream that IDAT would hold.
        Chunk("fdAT", fdat + pixels);
    }
    ++Frames_;
    return !Failed_;
}

bool ApngWriter::AddFrame(const api::Frame& frame) {
    if (frame.Width != Width_ || frame.Height != Height_) return false;
    // The temporary returned by FrameRgb lives until the end of this full expression, so the
    // pointer stays valid during the call.
    return AddFrame(FrameRgb(frame).data());
}

bool ApngWriter::Close() {
    if (!File_) return false;
    bool ok = !Failed_ && Frames_ > 0;
    // IEND is written even when ok is already false, so the file still ends as PNG requires.
    Chunk("IEND", {});
    if (ok && !Failed_) {
        std::string actl;
        PutBe32(actl, Frames_);
        PutBe32(actl, 0);
        std::string crc;
        PutBe32(crc, Crc("acTL", actl));
        ok = std::fseek(File_, ActlAt_, SEEK_SET) == 0 && std::fwrite(actl.data(), 1, 8, File_) == 8 &&
             std::fwrite(crc.data(), 1, 4, File_) == 4;
    }
    // The file is always closed. The result is true only if fclose succeeds and no earlier step
    // failed.
    ok = std::fclose(File_) == 0 && ok && !Failed_;
    File_ = nullptr;
    return ok;
}

}  // namespace pek
