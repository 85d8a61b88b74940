#pragma once
// Unsigned integers as DLIS stores them: big-endian, read from raw record bytes.

#include <cstdint>

namespace DLIS_file::big_endian {

inline uint8_t U8(const char* p) { return static_cast<uint8_t>(*p); }
inline uint16_t U16(const char* p) { return static_cast<uint16_t>((U8(p) << 8) | U8(p + 1)); }
inline uint32_t U32(const char* p)
{
  return (uint32_t(U8(p)) << 24) | (uint32_t(U8(p + 1)) << 16) | (uint32_t(U8(p + 2)) << 8) | uint32_t(U8(p + 3));
}
inline uint64_t U64(const char* p) { return (uint64_t(U32(p)) << 32) | U32(p + 4); }

}  // namespace DLIS_file::big_endian
