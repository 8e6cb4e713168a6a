// An animated PNG of RGB frames, written as they come: the first frame is the
// image every PNG viewer shows, the others follow in APNG's frame chunks
// (acTL, fcTL, fdAT). The frame count is filled in when the file is closed.
#pragma once
#include <cstdio>
#include <string>

#include "api/pek.h"

namespace pek {

class ApngWriter {
public:
    ApngWriter() = default;
    ApngWriter(const ApngWriter&) = delete;
    ApngWriter& operator=(const ApngWriter&) = delete;
    ~ApngWriter();

    // Creates `path` for frames of width x height shown `delayNum`/`delayDen`
    // seconds each, looping forever. False when it cannot be created.
    bool Open(const std::string& path, int width, int height, int delayNum, int delayDen);
    // One frame: 3 bytes per pixel, rows top first.
    bool AddFrame(const unsigned char* rgb);
    // The frame count put in place and the file closed. False on any write
    // error since Open, or when no frame was added.
    bool Close();
    // A frame of the core through its colours; false when its size is not
    // the animation's.
    bool AddFrame(const api::Frame& frame);

private:
    bool Chunk(const char type[4], const std::string& data);

    std::FILE* File_ = nullptr;
    int Width_ = 0, Height_ = 0, DelayNum_ = 1, DelayDen_ = 30;
    unsigned Frames_ = 0, Sequence_ = 0;
    long ActlAt_ = 0;  // where the acTL chunk's data begins
    bool Failed_ = false;
};

}  // namespace pek
