// Binary conversion (opcode 17): between 16-bit binary items and display
// digits, in the field pairs (a, b) that have a meaning:
//   a = 0,  b = 0      copy the binary item X to Y
//   a = 0,  b = d      binary X to d digits at Y and a sign byte "+" or "-"
//   a = 19, b = d      binary X to d digits at Y, the magnitude only
//   a = d,  b = 0      d digits at X and the sign byte after them to binary Y
//   a = d,  b = 19     d unsigned digits at X to binary Y
// with d = 1-18; every other pair is error 13.
#include "data_access.h"
#include "numeric_decode.h"

namespace cobolrt {

using namespace layout;

namespace {
constexpr uint8_t kNonNumeric = 5;
constexpr uint8_t kObjectCodeError = 13;
constexpr unsigned kUnsignedField = 19;

bool digit_count(unsigned v) { return v >= 1 && v <= 18; }

// Binary to display: d digits of |x| right to left (higher digits of a
// value that does not fit are lost), then the sign byte when signed.
void to_display(Runtime& rt, uint16_t x, uint16_t y, unsigned d, bool signed_form) {
  const int16_t value = int16_t(rt.dbe(x));
  uint32_t magnitude = uint32_t(value < 0 ? -int32_t(value) : value);
  uint8_t text[19];
  for (unsigned i = d; i-- > 0;) {
    text[i] = uint8_t('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (signed_form) text[d] = value < 0 ? '-' : '+';
  write_data(rt, y, text, d + (signed_form ? 1 : 0));
}

// Display to binary: the digits left to right through the overpunch
// table, accumulated as an unsigned 16-bit number and negated when
// negative. Past 65535 the condition register becomes 3 and the value
// reached at that digit is stored without its sign.
void to_binary(Runtime& rt, uint16_t x, uint16_t y, unsigned d, bool signed_form) {
  uint8_t text[19];
  read_data(rt, x, text, d + (signed_form ? 1 : 0));
  bool negative = signed_form && text[d] == '-';
  uint32_t value = 0;
  bool overflow = false;
  uint16_t stored = 0;
  for (unsigned i = 0; i < d; ++i) {
    uint8_t digit = 0;
    if (!decode_overpunch(text[i], digit, negative)) rt.error(kNonNumeric);
    if (overflow) continue;  // the rest must still be digits
    value = value * 10 + digit;
    if (value > 0xFFFF) {
      overflow = true;
      stored = uint16_t(value);
    }
  }
  if (overflow) {
    rt.set_d8(kCondition, 3);
  } else {
    stored = negative ? uint16_t(-int32_t(value)) : uint16_t(value);
  }
  rt.set_dbe(y, stored);
}
}  // namespace

namespace instructions {

void binary_conversion(Runtime& rt, uint16_t word) {
  const unsigned a = word & 31;
  const unsigned b = (word >> 5) & 31;
  const uint16_t x = rt.fetch_reference();
  const uint16_t y_word = rt.fetch_word();
  const bool meaningful = (a == 0 && (b == 0 || digit_count(b))) || (a == kUnsignedField && digit_count(b)) ||
                          (digit_count(a) && (b == 0 || b == kUnsignedField));
  if (!meaningful) rt.error(kObjectCodeError);
  const uint16_t y = (op_flags(word) & 4) ? rt.integer_cell_address(y_word) : rt.resolve(y_word);
  if (a == 0 && b == 0) rt.set_dbe(y, rt.dbe(x));
  else if (a == 0) to_display(rt, x, y, b, true);
  else if (a == kUnsignedField) to_display(rt, x, y, b, false);
  else to_binary(rt, x, y, a, b == 0);
}

}  // namespace instructions
}  // namespace cobolrt
