// The arithmetic instruction (opcode 10, service 52): a sequence of
// elementary operations on display digit strings, computed exactly by the
// decimal engine and stored with truncation, shifts and rounding.
//
//   instruction word: op bit 0 and modifier bits 7-1 = c, the number of
//   operation words that follow; modifier bit 0 clears the condition
//   register first. Each operation:
//
//   word 1   15-13 operation (0 ADD, 1 SUBTRACT, 2 COMPARE, 3 MOVE,
//                  4 MULTIPLY, 5 DIVIDE; 6 hands the instruction to hook 12)
//            12    word 2 follows
//            11/10 A / B has no sign byte
//            9-5   digits of A, 4-0 digits of B
//   A, B     data references
//   word 2   12    MOVE: ROUNDED; others: word 3 and reference C follow
//            11/10 A's / B's shift inserts zeros (clear: a store drops digits)
//            9-5   A's shift, 4-0 B's shift
//   word 3   12 ROUNDED, 11 C has no sign byte, 10 C's shift inserts zeros,
//            9-5 digits of C, 4-0 shift of C
//   C        data reference
//
// A signed operand is a string of digits and a sign byte after them,
// negative exactly when that byte is "-". MOVE stores A into B; the other
// operations store into C when word 3 is there, otherwise into A.
#include "data_access.h"
#include "decimal_engine.h"
#include "numeric_decode.h"

namespace cobolrt {

using namespace layout;

namespace {
constexpr uint8_t kNonNumeric = 5;
constexpr uint8_t kObjectCodeError = 13;
constexpr unsigned kArithmeticHook = 12;

enum Operation : unsigned { kAdd, kSubtract, kCompare, kMove, kMultiply, kDivide, kExtension };

// An operand or result item as an operation describes it.
struct Item {
  uint16_t address;
  unsigned digits;
  bool signed_item;
  unsigned shift;
  bool shift_inserts;
};

// The item's digits (and sign byte) read into `text`.
struct ItemText {
  uint8_t text[32];
  bool negative = false;
};

void read_item(Runtime& rt, const Item& item, ItemText& out) {
  read_data(rt, item.address, out.text, item.digits + (item.signed_item ? 1 : 0));
  out.negative = item.signed_item && out.text[item.digits] == '-';
}

// Stores digits from the source into the item, with its sign byte ("+",
// "-", or a space after a division by zero); a size error sets the
// condition register to 3.
template <class Source>
void store_item(Runtime& rt, const Item& item, bool rounded, Source& source, uint8_t sign) {
  decimal::StoreRule rule;
  rule.digits = item.digits;
  rule.shift = item.shift;
  rule.shift_inserts = item.shift_inserts;
  rule.rounded = rounded;
  uint8_t text[decimal::kStoreRoom + 1];  // the digits and the sign byte
  const bool size_error = decimal::store(source, rule, text);
  if (item.signed_item) text[item.digits] = sign;
  write_data(rt, item.address, text, item.digits + (item.signed_item ? 1 : 0));
  if (size_error) rt.set_d8(kCondition, 3);
}

// Word 3 and reference C when word 2 announces them (the target stays A
// otherwise); returns the words read.
unsigned fetch_target(Runtime& rt, uint16_t w2, Item& target, bool& rounded) {
  if (!(w2 & 0x1000)) return 0;
  const uint16_t w3 = rt.fetch_word();
  target = Item{rt.fetch_reference(), (w3 >> 5) & 31u, !(w3 & 0x800), w3 & 31u, (w3 & 0x400) != 0};
  rounded = (w3 & 0x1000) != 0;
  return 2;
}

// An operation whose operands fit 64 bits (digits and shift at most 19
// each), on machine integers: the same results as the limbs give. The
// operands are read, and the result written, in place where the items
// allow. Returns the words of word 3 and C (0 or 2).
unsigned word_operation(Runtime& rt, unsigned op, uint16_t w2, const Item& a, const Item& b) {
  ItemText at, bt;
  const uint8_t* a_text = data_run(rt, a.address, a.digits + (a.signed_item ? 1 : 0));
  if (!a_text) {
    read_item(rt, a, at);
    a_text = at.text;
  }
  const uint8_t* b_text = data_run(rt, b.address, b.digits + (b.signed_item ? 1 : 0));
  if (!b_text) {
    read_item(rt, b, bt);
    b_text = bt.text;
  }
  if (!all_digits(a_text, a.digits) || !all_digits(b_text, b.digits)) rt.error(kNonNumeric);
  // The target is A unless word 2 announces C (pointed to, not copied).
  Item c;
  bool rounded = false;
  const unsigned words = fetch_target(rt, w2, c, rounded);
  const Item& target = words ? c : a;
  const bool a_negative = a.signed_item && a_text[a.digits] == '-';
  const bool b_negative = b.signed_item && b_text[b.digits] == '-';
  const uint64_t x = decimal::word_from_digits(a_text, a.digits, a.shift);
  const uint64_t y = decimal::word_from_digits(b_text, b.digits, b.shift);
  decimal::Wide result = 0;
  bool negative = false;
  uint8_t sign_override = 0;
  switch (op) {
    case kAdd:
    case kSubtract:
    case kCompare: {
      // Equal signs add the magnitudes; different signs subtract the
      // smaller from the larger, whose sign the result takes.
      const bool y_negative = op == kAdd ? b_negative : !b_negative;
      if (a_negative == y_negative) {
        result = decimal::Wide(x) + y;
        negative = a_negative;
      } else if (x >= y) {
        result = x - y;
        negative = a_negative;
      } else {
        result = y - x;
        negative = y_negative;
      }
      if (op == kCompare) {
        rt.set_d8(kCondition, result == 0 ? 1 : negative ? 0 : 2);
        return words;
      }
      break;
    }
    case kMultiply:
      result = decimal::Wide(x) * y;
      negative = a_negative != b_negative;
      break;
    default:  // kDivide
      if (y == 0) sign_override = ' ';
      else result = x / y;
      negative = a_negative != b_negative;
      break;
  }
  if (result == 0) negative = false;
  decimal::StoreRule rule;
  rule.digits = target.digits;
  rule.shift = target.shift;
  rule.shift_inserts = target.shift_inserts;
  rule.rounded = rounded;
  const unsigned length = target.digits + (target.signed_item ? 1 : 0);
  uint8_t local[decimal::kStoreRoom + 1];
  uint8_t* out = data_run(rt, target.address, length);
  const bool size_error = decimal::store_wide(result, rule, out ? out : local);
  const uint8_t sign = sign_override ? sign_override : negative ? '-' : '+';
  if (!out) {
    if (target.signed_item) local[target.digits] = sign;
    write_data(rt, target.address, local, length);
  } else if (target.signed_item) {
    out[target.digits] = sign;
  }
  if (size_error || sign_override) rt.set_d8(kCondition, 3);  // lost digits, division by zero
  return words;
}

// One operation at the code pointer; returns the number of words it used.
unsigned operation(Runtime& rt) {
  const uint16_t w1 = rt.fetch_word();
  const unsigned op = w1 >> 13;
  if (op >= kExtension) rt.error(kObjectCodeError);  // 6 only leads an instruction; 7 is not defined
  const uint16_t a_address = rt.fetch_reference();
  const uint16_t b_address = rt.fetch_reference();
  unsigned words = 3;
  uint16_t w2 = 0;
  if (w1 & 0x1000) {
    w2 = rt.fetch_word();
    ++words;
  }
  const Item a{a_address, (w1 >> 5) & 31u, !(w1 & 0x800), (w2 >> 5) & 31u, (w2 & 0x800) != 0};
  const Item b{b_address, w1 & 31u, !(w1 & 0x400), w2 & 31u, (w2 & 0x400) != 0};

  const bool fits = a.digits + a.shift <= decimal::kWordDigits && b.digits + b.shift <= decimal::kWordDigits;
  if (fits && op != kMove) return words + word_operation(rt, op, w2, a, b);
  ItemText at, bt;
  read_item(rt, a, at);
  if (op == kMove) {
    // The digit source is A itself: after A's shift zeros, or past A's
    // rightmost shift digits.
    if (!all_digits(at.text, a.digits)) rt.error(kNonNumeric);
    decimal::TextDigits source(at.text, a.digits, a.shift_inserts ? a.shift : 0);
    if (!a.shift_inserts) source.skip(a.shift);
    store_item(rt, b, (w2 & 0x1000) != 0, source, at.negative ? '-' : '+');
    return words;
  }
  read_item(rt, b, bt);
  decimal::Number x, y;
  if (!decimal::from_digits(at.text, a.digits, a.shift, x) || !decimal::from_digits(bt.text, b.digits, b.shift, y))
    rt.error(kNonNumeric);

  Item target = a;
  bool rounded = false;
  words += fetch_target(rt, w2, target, rounded);

  decimal::Number result;
  bool negative = false;
  uint8_t sign_override = 0;
  switch (op) {
    case kAdd: decimal::add_signed(x, at.negative, y, bt.negative, result, negative); break;
    case kSubtract: decimal::add_signed(x, at.negative, y, !bt.negative, result, negative); break;
    case kCompare:
      decimal::add_signed(x, at.negative, y, !bt.negative, result, negative);
      rt.set_d8(kCondition, result.zero() ? 1 : negative ? 0 : 2);
      return words;
    case kMultiply:
      decimal::multiply(x, y, result);
      negative = at.negative != bt.negative;
      break;
    default:  // kDivide
      if (!decimal::divide(x, y, result)) sign_override = ' ';
      negative = at.negative != bt.negative;
      break;
  }
  // An exact zero is stored positive, whatever the operands' signs.
  if (result.zero()) negative = false;
  decimal::LimbDigits source(result);
  store_item(rt, target, rounded, source, sign_override ? sign_override : negative ? '-' : '+');
  if (sign_override) rt.set_d8(kCondition, 3);  // division by zero
  return words;
}
}  // namespace

namespace instructions {

void arithmetic(Runtime& rt, uint16_t word) {
  const unsigned count = (op_flags(word) & 1) << 7 | modifier(word) >> 1;
  if (modifier(word) & 1) rt.set_d8(kCondition, 0);
  if (count == 0) return;
  if ((rt.code_be(rt.cs, rt.ip) >> 13) == kExtension) {
    rt.hand_to_hook(kArithmeticHook, word);
    return;
  }
  for (unsigned used = 0; used < count;) used += operation(rt);
}

}  // namespace instructions
}  // namespace cobolrt
