// Copies of a few bytes (digit strings, small items) without a call.
#pragma once

#include <cstdint>
#include <cstring>

namespace cobolrt {

// Copies n <= 32 bytes with fixed-size moves (two that may overlap), where
// a call to memcpy would cost more than the copy. The two must not overlap.
inline void copy_short(uint8_t* to, const uint8_t* from, unsigned n) {
  if (n >= 16) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    for (unsigned i = 0; i < n; ++i) to[i] = from[i];
  }
}

// Writes n <= 32 "0" digits the same way, from a row of them.
inline void zero_digits(uint8_t* to, unsigned n) {
  static constexpr uint8_t kZeros[32] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                                         '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
  copy_short(to, kZeros, n);
}

}  // namespace cobolrt
