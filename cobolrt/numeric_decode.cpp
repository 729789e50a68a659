#include "numeric_decode.h"

namespace cobolrt {

bool decode_overpunch(uint8_t ch, uint8_t& digit, bool& negative) {
  if (ch >= '0' && ch <= '9') { digit = uint8_t(ch - '0'); return true; }
  if (ch == '{') { digit = 0; return true; }
  if (ch >= 'A' && ch <= 'I') { digit = uint8_t(ch - 'A' + 1); return true; }
  if (ch == '}') { digit = 0; negative = true; return true; }
  if (ch >= 'J' && ch <= 'R') { digit = uint8_t(ch - 'J' + 1); negative = true; return true; }
  return false;
}

namespace {
// Appends one digit; an overflow is noted once and the value wraps on.
void accumulate(DecodedNumber& n, unsigned digit) {
  n.magnitude = n.magnitude * 10 + digit;
  if (n.magnitude > 0xFFFF) {
    n.status = DecodedNumber::kOverflow;
    n.magnitude &= 0xFFFF;
  }
}
}  // namespace

DecodedNumber decode_display(const uint8_t* bytes, size_t count) {
  DecodedNumber n;
  for (size_t i = 0; i < count; ++i) {
    uint8_t digit = 0;
    if (!decode_overpunch(bytes[i], digit, n.negative)) {
      n.status = DecodedNumber::kNonNumeric;
      return n;
    }
    DecodedNumber::Status before = n.status;
    accumulate(n, digit);
    if (before == DecodedNumber::kOverflow) n.status = before;
  }
  return n;
}

DecodedNumber decode_packed(const uint8_t* bytes, unsigned digits) {
  DecodedNumber n;
  size_t size = packed_size(digits);
  // Nibbles before the sign: 2 * size - 1; with an even digit count the
  // first one is the zero half byte that pads the item.
  size_t nibbles = 2 * size - 1;
  size_t skip = nibbles - digits;
  for (size_t i = skip; i < nibbles; ++i) {
    unsigned nibble = (i % 2 == 0) ? bytes[i / 2] >> 4 : bytes[i / 2] & 0xF;
    if (nibble > 9) { n.status = DecodedNumber::kNonNumeric; return n; }
    DecodedNumber::Status before = n.status;
    accumulate(n, nibble);
    if (before == DecodedNumber::kOverflow) n.status = before;
  }
  n.negative = (bytes[size - 1] & 0xF) == 0xD;
  return n;
}

}  // namespace cobolrt
