// The tests that end in a conditional branch: alphanumeric compare
// (opcode 8), class test (opcode 24) and condition-name test (control
// sub-operation 10).
#include "data_access.h"
#include "numeric_decode.h"

namespace cobolrt {

using namespace layout;

namespace {

// 0 when a < b, 1 equal, 2 greater: the condition register's relations.
int compare_bytes(const uint8_t* a, const uint8_t* b, unsigned n) {
  const int c = std::memcmp(a, b, n);
  return c < 0 ? 0 : c == 0 ? 1 : 2;
}
int compare_with_byte(const uint8_t* a, uint8_t b, unsigned n) {
  for (unsigned i = 0; i < n; ++i)
    if (a[i] != b) return a[i] < b ? 0 : 2;
  return 1;
}

// An operand of at most 8191 bytes, read into the routine's own buffer.
struct Bytes {
  uint8_t b[kMaxItem];
  Bytes(Runtime& rt, uint16_t address, unsigned n) { read_data(rt, address, b, n); }
};

// Exchanges less and greater of a test code (equal and exception stay).
unsigned reverse_relation(unsigned test) {
  const unsigned r = test & 3;
  return (test & ~3u) | (r == 0 ? 2 : r == 2 ? 0 : r);
}

bool is_digit(uint8_t c) { return c >= '0' && c <= '9'; }
bool is_overpunch(uint8_t c) {
  uint8_t digit;
  bool negative;
  return decode_overpunch(c, digit, negative);
}
bool is_sign(uint8_t c) { return c == '+' || c == '-' || c == ' '; }
bool all_digits(const uint8_t* b, unsigned n) {
  for (unsigned i = 0; i < n; ++i)
    if (!is_digit(b[i])) return false;
  return true;
}

bool alphabetic(const uint8_t* b, unsigned n) {
  for (unsigned i = 0; i < n; ++i)
    if (!(b[i] == ' ' || (b[i] >= 'A' && b[i] <= 'Z'))) return false;
  return true;
}

// Packed: n / 2 + 1 bytes, every nibble a digit but the sign nibble, which
// is 0xC, 0xD or 0xF.
bool numeric_packed(const uint8_t* b, unsigned digits) {
  const unsigned size = unsigned(packed_size(digits));
  for (unsigned i = 0; i + 1 < size; ++i)
    if ((b[i] >> 4) > 9 || (b[i] & 0xF) > 9) return false;
  const uint8_t last = b[size - 1];
  const unsigned sign = last & 0xF;
  return (last >> 4) <= 9 && (sign == 0xC || sign == 0xD || sign == 0xF);
}

// Display digits by sign form: 1 trailing separate, 2 leading separate,
// 5 trailing overpunch, 6 leading overpunch, the rest unsigned.
bool numeric_display(const uint8_t* b, unsigned digits, unsigned form) {
  switch (form) {
    case 1: return is_sign(b[digits]) && all_digits(b, digits);
    case 2: return is_sign(b[0]) && all_digits(b + 1, digits);
    case 5: return digits == 0 || (is_overpunch(b[digits - 1]) && all_digits(b, digits - 1));
    case 6: return digits == 0 || (is_overpunch(b[0]) && all_digits(b + 1, digits - 1));
    default: return all_digits(b, digits);  // 0, 4 unsigned; 3 and 7 taken as unsigned
  }
}

}  // namespace

namespace instructions {

// Opcode 8: A against B over the common length, then the longer one's
// rest against spaces.
void compare(Runtime& rt, uint16_t word) {
  const bool flag = op_flags(word) & 4;
  const bool has_extra = modifier(word) != 0;
  const unsigned extra = has_extra ? rt.fetch_word() : 0;
  const uint16_t a = rt.fetch_reference();
  const uint16_t b = rt.fetch_reference();
  const uint16_t length_word = rt.fetch_word();
  const unsigned length = length_word >> 3;
  unsigned test = length_word & 7;
  int result;
  {
    Bytes left(rt, a, length);
    if (!has_extra && flag) {
      result = compare_with_byte(left.b, rt.d8(b), length);
    } else {
      Bytes right(rt, b, length);
      result = compare_bytes(left.b, right.b, length);
    }
  }
  if (result == 1 && has_extra) {
    // Deliberate: when B is the longer operand the register keeps B's rest
    // against spaces and the branch reverses its relation instead.
    const uint16_t longer = uint16_t((flag ? b : a) + length);
    for (unsigned done = 0; done < extra && result == 1;) {
      const unsigned n = std::min(extra - done, kMaxItem);
      Bytes rest(rt, uint16_t(longer + done), n);
      result = compare_with_byte(rest.b, ' ', n);
      done += n;
    }
    if (flag) test = reverse_relation(test);
  }
  rt.set_d8(kCondition, uint8_t(result));
  rt.conditional_branch(test);
}

// Opcode 24: ALPHABETIC or NUMERIC (packed, or display by sign form).
void class_test(Runtime& rt, uint16_t word) {
  const unsigned m = modifier(word);
  const uint16_t item = rt.fetch_reference();
  const uint16_t length_word = rt.fetch_word();
  const unsigned length = length_word >> 3;
  bool holds;
  if (m & 2) {
    Bytes b(rt, item, length);
    holds = alphabetic(b.b, length);
  } else if (m & 4) {
    Bytes b(rt, item, unsigned(packed_size(length)));
    holds = numeric_packed(b.b, length);
  } else {
    const unsigned form = (m >> 3) & 7;
    Bytes b(rt, item, length + (form == 1 || form == 2 ? 1 : 0));
    holds = numeric_display(b.b, length, form);
  }
  rt.set_d8(kCondition, holds ? 1 : 0);
  rt.conditional_branch(1 | (length_word & 4));
}

// Control sub-operation 10: the variable against a list of values, or
// against the first (low, high) pair of a THRU range.
void condition_name(Runtime& rt) {
  const uint16_t shape = rt.fetch_word();
  const bool thru = shape & 1;
  const unsigned count = (shape >> 1) & 0x1FF;
  const uint16_t variable = rt.fetch_reference();
  const uint16_t values = rt.ip;
  rt.ip = uint16_t(rt.ip + 2 * count);
  const uint16_t length_word = rt.fetch_word();
  const unsigned length = length_word >> 3;
  const uint16_t after = rt.ip;
  Bytes var(rt, variable, length);
  // The variable against value word i: 0xC1 and a character, or a reference.
  auto against = [&](unsigned i) {
    const uint16_t v = rt.code_be(rt.cs, uint16_t(values + 2 * i));
    if ((v >> 8) == 0xC1) return compare_with_byte(var.b, uint8_t(v), length);
    Bytes value(rt, rt.resolve(v), length);
    return compare_bytes(var.b, value.b, length);
  };
  bool holds = false;
  if (thru) {
    if (count >= 1) holds = against(0) != 0 && against(count >= 2 ? 1 : 0) != 2;
  } else {
    for (unsigned i = 0; i < count && !holds; ++i) holds = against(i) == 1;
  }
  rt.ip = after;
  rt.set_d8(kCondition, holds ? 0 : 2);
  rt.conditional_branch(length_word & 4);
}

}  // namespace instructions
}  // namespace cobolrt
