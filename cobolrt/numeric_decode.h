// Decoding of the numeric representations of program items: display digits
// with sign overpunches, and packed decimal. The SUBSCRIPT instruction and
// the conversion services use them; the data-movement instructions will.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cobolrt {

// One display digit: "0"-"9" (positive), "{" and "A"-"I" (+0 to +9),
// "}" and "J"-"R" (-0 to -9). Returns false for any other character.
bool decode_overpunch(uint8_t ch, uint8_t& digit, bool& negative);

// Whether the first n (at most 32) of the 32 bytes at p are all "0"-"9",
// eight at a time: a byte is a digit when its high nibble is 3 and adding 6
// keeps it there; lanes past n count as digits.
inline bool all_digits(const uint8_t* p, unsigned n) {
  static_assert(std::endian::native == std::endian::little);
  bool digits = true;
  for (unsigned k = 0; k < 32 && k < n; k += 8) {
    uint64_t x;
    std::memcpy(&x, p + k, 8);
    if (n - k < 8) {
      const uint64_t keep = (uint64_t(1) << (8 * (n - k))) - 1;
      x = (x & keep) | (0x3030303030303030u & ~keep);
    }
    digits &= ((x & 0xF0F0F0F0F0F0F0F0u) | (((x + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) ==
              0x3333333333333333u;
  }
  return digits;
}

struct DecodedNumber {
  enum Status { kOk, kOverflow, kNonNumeric };
  Status status = kOk;
  bool negative = false;
  uint32_t magnitude = 0;  // exact while status is kOk; at most 65535 then
  int32_t value() const { return negative ? -int32_t(magnitude) : int32_t(magnitude); }
};

// count display digits, each decoded through the overpunch table; any
// negative overpunch makes the number negative. A magnitude past 65535 is
// an overflow (the magnitude then holds the value reached, mod 2^16).
DecodedNumber decode_display(const uint8_t* bytes, size_t count);

// A packed-decimal item of `digits` digits: digits / 2 + 1 bytes, two digits
// a byte high nibble first, the sign in the last byte's low nibble (0xD is
// negative, anything else positive). A digit nibble above 9 is non-numeric.
DecodedNumber decode_packed(const uint8_t* bytes, unsigned digits);
constexpr size_t packed_size(unsigned digits) { return digits / 2 + 1; }

}  // namespace cobolrt
