// Alphanumeric MOVE (opcode 22) and the numeric move (opcode 11, service 53).
#include "data_move.h"

#include "data_access.h"
#include "numeric_decode.h"

namespace cobolrt {

using namespace layout;

namespace {
constexpr uint8_t kNonNumeric = 5;

unsigned sign_form(unsigned kind) { return (kind >> 1) & 7; }
bool separate_sign(unsigned form) { return form == kTrailingSeparate || form == kLeadingSeparate; }

// Overpunched digit d (0-9) with a sign: "{" "A"-"I" positive, "}" "J"-"R" negative.
uint8_t overpunch(unsigned d, bool negative) {
  if (d == 0) return negative ? '}' : '{';
  return uint8_t((negative ? 'J' : 'A') + d - 1);
}
}  // namespace

Digits read_numeric(Runtime& rt, const NumericItem& item) {
  Digits out;
  out.count = item.digits & 31;
  if (item.kind & kPackedKind) {
    uint8_t bytes[16];
    const unsigned size = unsigned(packed_size(out.count));
    read_data(rt, item.address, bytes, size);
    // Nibbles before the sign: 2 * size - 1, the first a pad when the count is even.
    const unsigned skip = 2 * size - 1 - out.count;
    for (unsigned i = 0; i < out.count; ++i) {
      const unsigned n = skip + i;
      const unsigned nibble = (n % 2 == 0) ? bytes[n / 2] >> 4 : bytes[n / 2] & 0xF;
      if (nibble > 9) rt.error(kNonNumeric);
      out.digit[i] = uint8_t(nibble);
    }
    out.negative = (bytes[size - 1] & 0xF) == 0xD;
    return out;
  }
  const unsigned form = sign_form(item.kind);
  uint8_t bytes[33];
  read_data(rt, item.address, bytes, out.count + (separate_sign(form) ? 1 : 0));
  const uint8_t* digits = bytes;
  if (form == kLeadingSeparate) {
    out.negative = bytes[0] == '-';
    ++digits;
  } else if (form == kTrailingSeparate) {
    out.negative = bytes[out.count] == '-';
  }
  for (unsigned i = 0; i < out.count; ++i) {
    const uint8_t c = digits[i];
    if (c >= '0' && c <= '9') {
      out.digit[i] = uint8_t(c - '0');
    } else if (!decode_overpunch(c, out.digit[i], out.negative)) {
      rt.error(kNonNumeric);
    }
  }
  return out;
}

void write_numeric(Runtime& rt, const NumericItem& item, const Digits& digits) {
  const unsigned count = item.digits & 31;
  if (item.kind & kPackedKind) {
    // Digits fill from the last byte's high nibble leftwards; a leading
    // half byte is zero.
    uint8_t bytes[16] = {};
    const unsigned size = unsigned(packed_size(count));
    const unsigned skip = 2 * size - 1 - count;
    for (unsigned i = 0; i < count; ++i) {
      const unsigned n = skip + i;
      bytes[n / 2] = uint8_t(bytes[n / 2] | (n % 2 == 0 ? digits.digit[i] << 4 : digits.digit[i]));
    }
    bytes[size - 1] = uint8_t(bytes[size - 1] | (digits.negative ? 0xD : 0xC));
    write_data(rt, item.address, bytes, size);
    return;
  }
  const unsigned form = sign_form(item.kind);
  uint8_t bytes[33];
  uint8_t* text = bytes + (form == kLeadingSeparate ? 1 : 0);
  for (unsigned i = 0; i < count; ++i) text[i] = uint8_t('0' + digits.digit[i]);
  const uint8_t sign = digits.negative ? '-' : '+';
  if (form == kLeadingSeparate) bytes[0] = sign;
  if (form == kTrailingSeparate) text[count] = sign;
  if (count > 0 && form == kTrailingOverpunch) text[count - 1] = overpunch(digits.digit[count - 1], digits.negative);
  if (count > 0 && form == kLeadingOverpunch) text[0] = overpunch(digits.digit[0], digits.negative);
  write_data(rt, item.address, bytes, count + (separate_sign(form) ? 1 : 0));
}

bool move_numeric(Runtime& rt, const NumericItem& from, const NumericItem& to, int scale) {
  const Digits in = read_numeric(rt, from);
  Digits out;
  out.count = to.digits & 31;
  out.negative = in.negative;
  // Receiving position q (0 = units) takes sending position q + scale.
  const int n = int(in.count), m = int(out.count);
  for (int q = 0; q < m; ++q) {
    const int p = q + scale;
    out.digit[m - 1 - q] = (p >= 0 && p < n) ? in.digit[n - 1 - p] : 0;
  }
  bool lost = false;
  for (int p = std::max(m + scale, 0); p < n; ++p) lost |= in.digit[n - 1 - p] != 0;
  write_numeric(rt, to, out);
  return lost;
}

namespace instructions {

// Opcode 22. Short form: L bytes (10 bits of op flags and modifier); long
// form (L = 0): sending and receiving lengths, JUSTIFIED RIGHT.
void move(Runtime& rt, uint16_t word) {
  const unsigned short_length = word & 0x3FF;
  const bool fill = op_flags(word) & 4;
  const uint16_t from = rt.fetch_reference();
  const uint16_t to = rt.fetch_reference();
  if (short_length != 0) {
    if (fill) fill_data(rt, to, rt.d8(from), short_length);
    else copy_data(rt, from, to, short_length);
    return;
  }
  const unsigned sending = rt.fetch_word() & 0xFFF;
  const uint16_t receiving_word = rt.fetch_word();
  const unsigned receiving = receiving_word & 0xFFF;
  const bool justified = receiving_word & 0x8000;
  if (fill) {
    fill_data(rt, to, rt.d8(from), receiving);
    return;
  }
  if (receiving >= sending) {
    const unsigned pad = receiving - sending;
    if (justified) {
      // The copy first, so that a sending item under the padding is read
      // before it is overwritten.
      copy_data(rt, from, uint16_t(to + pad), sending);
      fill_data(rt, to, ' ', pad);
    } else {
      copy_data(rt, from, to, sending);
      fill_data(rt, uint16_t(to + sending), ' ', pad);
    }
  } else {
    copy_data(rt, justified ? uint16_t(from + sending - receiving) : from, to, receiving);
  }
}

// Opcode 11: sending kind in op bit 0 and modifier bits 7-5, sending digits
// in modifier bits 4-0; word W: scale difference (bits 15-9, signed),
// receiving kind (8-5) and digits (4-0); then S and R.
void numeric_move(Runtime& rt, uint16_t word) {
  const uint16_t w = rt.fetch_word();
  NumericItem from, to;
  from.kind = (op_flags(word) & 1) | ((modifier(word) >> 5) << 1);
  from.digits = modifier(word) & 31;
  to.kind = (w >> 5) & 15;
  to.digits = w & 31;
  const int scale = int16_t(w) >> 9;
  from.address = rt.fetch_reference();
  to.address = rt.fetch_reference();
  if (move_numeric(rt, from, to, scale)) rt.set_d8(kCondition, 3);
}

}  // namespace instructions
}  // namespace cobolrt
