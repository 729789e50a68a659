/*
 * Moves blocks and strings between host buffers and the emulated memory. Reads mask each address
 * themselves; block writes go through write_linear8, which wraps the address and marks text cells
 * as written.
 */
#include "memory.h"

#include <cstring>

namespace pc {

Memory::Memory() { std::memset(bytes_, 0, sizeof bytes_); }

void Memory::read_block(uint16_t segment, uint16_t offset, void* out, size_t count) const {
  auto* p = static_cast<uint8_t*>(out);
  uint32_t a = linear(segment, offset);
  // The mask wraps each byte on its own: two bytes read from FFFF:000F come from linear FFFFF and
  // then 0.
  for (size_t i = 0; i < count; ++i) p[i] = bytes_[(a + i) & (kSize - 1)];
}

void Memory::write_block(uint16_t segment, uint16_t offset, const void* in, size_t count) {
  auto* p = static_cast<const uint8_t*>(in);
  uint32_t a = linear(segment, offset);
  for (size_t i = 0; i < count; ++i) write_linear8(uint32_t(a + i), p[i]);
}

void Memory::fill(uint16_t segment, uint16_t offset, uint8_t value, size_t count) {
  uint32_t a = linear(segment, offset);
  for (size_t i = 0; i < count; ++i) write_linear8(uint32_t(a + i), value);
}

// Without a zero byte the string ends at max_length. The scan runs on linearly past offset FFFF
// instead of returning to the segment's start.
std::string Memory::read_asciiz(uint16_t segment, uint16_t offset, size_t max_length) const {
  std::string s;
  uint32_t a = linear(segment, offset);
  for (size_t i = 0; i < max_length; ++i) {
    uint8_t c = bytes_[(a + i) & (kSize - 1)];
    if (c == 0) break;
    s.push_back(char(c));
  }
  return s;
}

void Memory::write_asciiz(uint16_t segment, uint16_t offset, std::string_view text) {
  write_block(segment, offset, text.data(), text.size());
  write8(segment, uint16_t(offset + text.size()), 0);
}

} // namespace pc
