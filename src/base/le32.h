// Little-endian int32 in byte buffers: the stroke-data files, pek.cfg and the
// high-score files. Header-only, so that the data compiler (which does not
// link the core) reads and writes the same way.
#pragma once
#include <string>

#include "base/int32.h"

namespace pek {

inline i32 ReadLe32(const unsigned char* p) {
    return static_cast<i32>(u32{p[0]} | u32{p[1]} << 8 | u32{p[2]} << 16 | u32{p[3]} << 24);
}

inline void WriteLe32(unsigned char* p, i32 value) {
    const u32 v = static_cast<u32>(value);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Appends the four bytes of `value` to `bytes`.
inline void AppendLe32(std::string& bytes, i32 value) {
    unsigned char b[4];
    WriteLe32(b, value);
    bytes.append(reinterpret_cast<const char*>(b), 4);
}

}  // namespace pek
