// The 1 MiB real-mode memory of the emulated PC.
//
// Every address is segment:offset, turned into a 20-bit linear address with
// the 8086's wrap-around ((segment * 16 + offset) mod 1 MiB), so no access
// can leave the memory. Words are little-endian, as the x86 stores them; a
// word whose second byte lies past the end wraps to linear address 0.
//
// Writes that land in the colour text page (B800:0000, 80 x 25 cells of
// character and attribute) mark their cell as written, so that a backend
// can repaint exactly the cells a program wrote, even when it wrote the
// value that was already there.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

class Memory {
public:
  static constexpr uint32_t kSize = 1u << 20;
  static constexpr uint16_t kVideoSegment = 0xB800;
  static constexpr uint32_t kVideoBase = uint32_t(kVideoSegment) << 4;
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr int kCells = kColumns * kRows;
  static constexpr uint32_t kVideoBytes = kCells * 2;

  Memory();

  static constexpr uint32_t linear(uint16_t segment, uint16_t offset) {
    return ((uint32_t(segment) << 4) + offset) & (kSize - 1);
  }

  uint8_t read8(uint16_t segment, uint16_t offset) const {
    return bytes_[linear(segment, offset)];
  }
  uint16_t read16(uint16_t segment, uint16_t offset) const {
    uint32_t a = linear(segment, offset);
    return uint16_t(bytes_[a] | (bytes_[(a + 1) & (kSize - 1)] << 8));
  }
  uint32_t read32(uint16_t segment, uint16_t offset) const {
    return read16(segment, offset) | (uint32_t(read16(segment, uint16_t(offset + 2))) << 16);
  }
  void write8(uint16_t segment, uint16_t offset, uint8_t value) {
    write_linear8(linear(segment, offset), value);
  }
  void write16(uint16_t segment, uint16_t offset, uint16_t value) {
    uint32_t a = linear(segment, offset);
    write_linear8(a, uint8_t(value));
    write_linear8((a + 1) & (kSize - 1), uint8_t(value >> 8));
  }
  void write32(uint16_t segment, uint16_t offset, uint32_t value) {
    write16(segment, offset, uint16_t(value));
    write16(segment, uint16_t(offset + 2), uint16_t(value >> 16));
  }

  // Byte access by linear address (taken mod 1 MiB).
  uint8_t read_linear8(uint32_t address) const { return bytes_[address & (kSize - 1)]; }
  void write_linear8(uint32_t address, uint8_t value) {
    address &= kSize - 1;
    bytes_[address] = value;
    uint32_t v = address - kVideoBase;
    if (v < kVideoBytes) written_cells_.set(v >> 1);
  }

  // Block copies, byte by byte with wrap-around at the end of memory.
  void read_block(uint16_t segment, uint16_t offset, void* out, size_t count) const;
  void write_block(uint16_t segment, uint16_t offset, const void* in, size_t count);
  void fill(uint16_t segment, uint16_t offset, uint8_t value, size_t count);
  // A zero-terminated string of at most max_length bytes (the terminator
  // not included).
  std::string read_asciiz(uint16_t segment, uint16_t offset, size_t max_length = 0xFFFF) const;
  // Writes the bytes of text and a terminating 0.
  void write_asciiz(uint16_t segment, uint16_t offset, std::string_view text);

  // Direct view of the whole memory for readers that want speed. Writes
  // through it bypass the written-cell marks of the text page.
  const uint8_t* data() const { return bytes_; }
  uint8_t* data() { return bytes_; }

  // Cells of the text page written since the last clear (index = row * 80 + column, 0-based).
  const std::bitset<kCells>& written_cells() const { return written_cells_; }
  void clear_written_cells() { written_cells_.reset(); }
  void mark_all_cells_written() { written_cells_.set(); }

private:
  alignas(64) uint8_t bytes_[kSize];
  std::bitset<kCells> written_cells_;
};

} // namespace pc
