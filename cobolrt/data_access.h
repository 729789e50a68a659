// Block access to items in the data space for the data and arithmetic
// instructions. An item's byte i lies at data offset (address + i) mod 64 KiB,
// as the 8086 addresses it; items that neither wrap at the end of the data
// segment nor touch the colour text page are read and written straight
// through the memory's bytes, everything else byte by byte.
#pragma once

#include <cstdint>
#include <cstring>

#include "cobolrt_module.h"
#include "short_copy.h"

namespace cobolrt {

// The largest item the data instructions handle at once (a length word's
// 13-bit length).
constexpr unsigned kMaxItem = 8192;

namespace data_access_detail {
// Whether n bytes at data offset a can be reached as one run of memory
// bytes without wrapping and without writing into the text page.
inline bool contiguous(uint32_t linear, uint16_t a, unsigned n) {
  if (uint32_t(a) + n > 0x10000 || linear + n > pc::Memory::kSize) return false;
  return linear + n <= pc::Memory::kVideoBase || linear >= pc::Memory::kVideoBase + pc::Memory::kVideoBytes;
}
}  // namespace data_access_detail

// The memory bytes of an item of n bytes at data offset a, to be read or
// written in place, when they are one run of memory bytes (as read_data
// and write_data would find them) with 64 bytes from the item's start inside
// the memory (word-at-a-time reads may go past its end); nullptr otherwise.
constexpr unsigned kRunReadRoom = 64;
inline uint8_t* data_run(Runtime& rt, uint16_t a, unsigned n) {
  const uint32_t linear = pc::Memory::linear(rt.data_segment(), a);
  if (!data_access_detail::contiguous(linear, a, n) || linear + kRunReadRoom > pc::Memory::kSize) return nullptr;
  return rt.memory().data() + linear;
}

inline void read_data(Runtime& rt, uint16_t a, uint8_t* out, unsigned n) {
  const uint32_t linear = pc::Memory::linear(rt.data_segment(), a);
  if (data_access_detail::contiguous(linear, a, n)) {
    if (n <= 32) copy_short(out, rt.memory().data() + linear, n);
    else std::memcpy(out, rt.memory().data() + linear, n);
    return;
  }
  for (unsigned i = 0; i < n; ++i) out[i] = rt.d8(uint16_t(a + i));
}

inline void write_data(Runtime& rt, uint16_t a, const uint8_t* in, unsigned n) {
  const uint32_t linear = pc::Memory::linear(rt.data_segment(), a);
  if (data_access_detail::contiguous(linear, a, n)) {
    if (n <= 32) copy_short(rt.memory().data() + linear, in, n);
    else std::memcpy(rt.memory().data() + linear, in, n);
    return;
  }
  for (unsigned i = 0; i < n; ++i) rt.set_d8(uint16_t(a + i), in[i]);
}

inline void fill_data(Runtime& rt, uint16_t a, uint8_t value, unsigned n) {
  const uint32_t linear = pc::Memory::linear(rt.data_segment(), a);
  if (data_access_detail::contiguous(linear, a, n)) {
    std::memset(rt.memory().data() + linear, value, n);
    return;
  }
  for (unsigned i = 0; i < n; ++i) rt.set_d8(uint16_t(a + i), value);
}

// Copies n bytes forward, one at a time from the first, as a string move
// does: where the receiving item starts inside the sending one, the bytes
// already copied are copied again (a one-byte offset spreads the first
// byte).
inline void copy_data(Runtime& rt, uint16_t from, uint16_t to, unsigned n) {
  const uint32_t source = pc::Memory::linear(rt.data_segment(), from);
  const uint32_t target = pc::Memory::linear(rt.data_segment(), to);
  if (data_access_detail::contiguous(source, from, n) && data_access_detail::contiguous(target, to, n)) {
    uint8_t* m = rt.memory().data();
    if (target <= source || target >= source + n) {
      std::memmove(m + target, m + source, n);
    } else {
      for (unsigned i = 0; i < n; ++i) m[target + i] = m[source + i];
    }
    return;
  }
  for (unsigned i = 0; i < n; ++i) rt.set_d8(uint16_t(to + i), rt.d8(uint16_t(from + i)));
}

}  // namespace cobolrt
