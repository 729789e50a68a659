// Alphanumeric MOVE (opcode 22) and the numeric move (opcode 11, service 53).
#include "data_move.h"

#include "data_access.h"
#include "numeric_decode.h"
#include "short_copy.h"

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
    unsigned bad = 0;
    for (unsigned i = 0; i < out.count; ++i) {
      const unsigned n = skip + i;
      const unsigned nibble = (n % 2 == 0) ? bytes[n / 2] >> 4 : bytes[n / 2] & 0xF;
      bad |= nibble > 9;
      out.digit[i] = uint8_t('0' + nibble);
    }
    if (bad) rt.error(kNonNumeric);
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
  copy_short(out.digit, digits, out.count);
  // The overpunch kinds' sign digit first, then the rest in one check.
  const bool negative = out.negative;
  if (out.count > 0 && (form == kTrailingOverpunch || form == kLeadingOverpunch)) {
    const unsigned at = form == kTrailingOverpunch ? out.count - 1 : 0;
    uint8_t digit = 0;
    if (decode_overpunch(digits[at], digit, out.negative)) out.digit[at] = uint8_t('0' + digit);
  }
  static_assert(sizeof out.digit == 32);
  if (all_digits(out.digit, out.count)) return out;
  // Overpunched (or bad) characters elsewhere: every digit through the table.
  out.negative = negative;
  for (unsigned i = 0; i < out.count; ++i) {
    uint8_t digit = 0;
    if (!decode_overpunch(digits[i], digit, out.negative)) rt.error(kNonNumeric);
    out.digit[i] = uint8_t('0' + digit);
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
      const unsigned n = skip + i, d = digits.digit[i] - '0';
      bytes[n / 2] = uint8_t(bytes[n / 2] | (n % 2 == 0 ? d << 4 : d));
    }
    bytes[size - 1] = uint8_t(bytes[size - 1] | (digits.negative ? 0xD : 0xC));
    write_data(rt, item.address, bytes, size);
    return;
  }
  const unsigned form = sign_form(item.kind);
  uint8_t bytes[33];
  uint8_t* text = bytes + (form == kLeadingSeparate ? 1 : 0);
  copy_short(text, digits.digit, count);
  const uint8_t sign = digits.negative ? '-' : '+';
  if (form == kLeadingSeparate) bytes[0] = sign;
  if (form == kTrailingSeparate) text[count] = sign;
  if (count > 0 && form == kTrailingOverpunch) text[count - 1] = overpunch(text[count - 1] - '0', digits.negative);
  if (count > 0 && form == kLeadingOverpunch) text[0] = overpunch(text[0] - '0', digits.negative);
  write_data(rt, item.address, bytes, count + (separate_sign(form) ? 1 : 0));
}

namespace {
// Display to display in place, for items that are runs of memory bytes and
// do not overlap, whose digits are plain but for the sign digit of an
// overpunch form: the same bytes and result as the digit-by-digit move
// below. Returns false, having changed nothing, for any other case.
bool move_display_in_place(Runtime& rt, const NumericItem& from, const NumericItem& to, int scale, bool& lost) {
  const unsigned from_form = sign_form(from.kind), to_form = sign_form(to.kind);
  const unsigned n = from.digits & 31, m = to.digits & 31;
  const unsigned from_length = n + (separate_sign(from_form) ? 1 : 0), to_length = m + (separate_sign(to_form) ? 1 : 0);
  const uint8_t* source = data_run(rt, from.address, from_length);
  uint8_t* target = data_run(rt, to.address, to_length);
  if (!source || !target || (source < target + to_length && target < source + from_length)) return false;
  const uint8_t* digits = source + (from_form == kLeadingSeparate ? 1 : 0);
  bool negative = (from_form == kLeadingSeparate && source[0] == '-') || (from_form == kTrailingSeparate && source[n] == '-');
  // The overpunched digit, decoded, and the plain ones around it.
  int at = -1;
  uint8_t sign_digit = 0;
  if (n > 0 && (from_form == kTrailingOverpunch || from_form == kLeadingOverpunch)) {
    at = from_form == kTrailingOverpunch ? int(n) - 1 : 0;
    if (!decode_overpunch(digits[at], sign_digit, negative)) return false;
    if (!all_digits(digits + (at == 0 ? 1 : 0), n - 1)) return false;
  } else if (!all_digits(digits, n)) {
    return false;
  }
  // Sending digit i lands on receiving digit i + offset, as below.
  const int offset = int(m) - int(n) + scale;
  const int first = std::max(0, -offset), end = std::min(int(n), int(m) - offset);
  const int lost_end = std::min(int(n), int(n) - std::max(int(m) + scale, 0));
  lost = false;
  for (int i = 0; i < lost_end; ++i) lost |= (i == at ? sign_digit : digits[i] - '0') != 0;
  uint8_t* text = target + (to_form == kLeadingSeparate ? 1 : 0);
  if (end > first) {
    zero_digits(text, unsigned(first + offset));
    std::memcpy(text + first + offset, digits + first, unsigned(end - first));
    if (at >= first && at < end) text[at + offset] = uint8_t('0' + sign_digit);
    zero_digits(text + end + offset, unsigned(int(m) - end - offset));
  } else {
    zero_digits(text, m);
  }
  const uint8_t sign = negative ? '-' : '+';
  if (to_form == kLeadingSeparate) target[0] = sign;
  if (to_form == kTrailingSeparate) text[m] = sign;
  if (m > 0 && to_form == kTrailingOverpunch) text[m - 1] = overpunch(text[m - 1] - '0', negative);
  if (m > 0 && to_form == kLeadingOverpunch) text[0] = overpunch(text[0] - '0', negative);
  return true;
}
}  // namespace

bool move_numeric(Runtime& rt, const NumericItem& from, const NumericItem& to, int scale) {
  bool lost = false;
  if (!(from.kind & kPackedKind) && !(to.kind & kPackedKind) && move_display_in_place(rt, from, to, scale, lost)) return lost;
  const Digits in = read_numeric(rt, from);
  Digits out;
  out.count = to.digits & 31;
  out.negative = in.negative;
  // Right-aligned after the scale: sending digit i lands on receiving
  // digit i + offset; the rest of the receiving digits are "0".
  const int n = int(in.count), m = int(out.count), offset = m - n + scale;
  std::memset(out.digit, '0', sizeof out.digit);
  const int first = std::max(0, -offset), end = std::min(n, m - offset);
  if (end > first) copy_short(out.digit + first + offset, in.digit + first, unsigned(end - first));
  // Digits left of the receiving item must be zeros (those the scale drops
  // on the right are truncated).
  const int lost_end = std::min(n, n - std::max(m + scale, 0));
  for (int i = 0; i < lost_end; ++i) lost |= in.digit[i] != '0';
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
