// The decimal arithmetic engine: exact magnitudes in base-10000 limbs,
// built straight from display digits, the four operations on them, and
// the storing of a result through a digit source with truncation,
// decimal shifts and rounding. Nothing here knows the interpreter; the
// arithmetic instruction (arithmetic.cpp) reads the operands and writes
// the results.
//
// An operand has at most 31 digits and at most 31 shift zeros, so at most
// 62 digits (16 limbs); a product of two has at most 32 limbs.
#pragma once

#include <cstdint>
#include <cstring>

#include "short_copy.h"

namespace cobolrt::decimal {

constexpr uint32_t kBase = 10000;
constexpr unsigned kDigitsPerLimb = 4;
constexpr unsigned kOperandLimbs = 16;
constexpr unsigned kMaxLimbs = 2 * kOperandLimbs;

// A magnitude, least significant limb first; limbs from `size` on are not
// significant and not kept (size 0 is zero; limb[size - 1] is never 0).
struct Number {
  unsigned size = 0;
  uint32_t limb[kMaxLimbs];
  bool zero() const { return size == 0; }
};

// Builds the magnitude of `count` ASCII digits followed by `zeros` zeros
// (count + zeros <= 64). Returns false when a byte is not "0"-"9".
bool from_digits(const uint8_t* text, unsigned count, unsigned zeros, Number& out);

// -1, 0 or 1 as |a| is below, equal to or above |b|.
int compare(const Number& a, const Number& b);

// out := a + b (magnitudes). out may be a or b.
void add(const Number& a, const Number& b, Number& out);
// out := a - b for a >= b. out may be a or b.
void subtract(const Number& a, const Number& b, Number& out);

// A signed sum: a with sign a_negative plus b with sign b_negative. Equal
// signs add the magnitudes; different signs subtract the smaller from the
// larger and take the larger one's sign. out may be a or b.
void add_signed(const Number& a, bool a_negative, const Number& b, bool b_negative, Number& out, bool& out_negative);

// out := a * b, schoolbook, one limb of b at a time (a.size + b.size <= 32).
// out must be neither a nor b.
void multiply(const Number& a, const Number& b, Number& out);

// quotient := a / b truncated (the remainder is dropped); long division
// after Knuth, TAOCP Vol. 2, 4.3.1, Algorithm D. Returns false, with a zero
// quotient, when b is zero. quotient must be neither a nor b.
bool divide(const Number& a, const Number& b, Number& quotient);

// ---- operands that fit machine integers ------------------------------------

// An operand of at most 19 digits with its shift zeros is below 10^19, so
// it fits 64 bits, and the sum, difference, product and quotient of two
// such operands fit 128 bits. The arithmetic instruction computes those
// with the processor's own operations, exactly as the limbs would.
constexpr unsigned kWordDigits = 19;
using Wide = unsigned __int128;

// The value of `count` ASCII digits "0"-"9" followed by `zeros` zeros
// (count + zeros <= 19), eight digits at a time; the bytes must be digits
// (checked before), and the 8 bytes from text on must be readable.
uint64_t word_from_digits(const uint8_t* text, unsigned count, unsigned zeros);

// ---- storing a result -----------------------------------------------------

// How a result item takes its digits from a source.
struct StoreRule {
  unsigned digits = 0;         // digit count of the item (0-31)
  unsigned shift = 0;          // shift count (0-31)
  bool shift_inserts = false;  // set: the first `shift` digits stored are zeros;
                               // clear: `shift` source digits are dropped
  bool rounded = false;        // one more source digit rounds the stored ones
};

// A digit source: yields a number's digits least significant first, then
// zeros. Both kinds keep the digits as ASCII text, most significant first,
// and read it from the right:
//   next()         the next digit (0 once the digits are used up)
//   skip(n)        drops the next n digits
//   put(out, n)    the next n digits into out[0 .. n), right to left, over
//                  an out that holds "0"s already (n <= 32)
//   rest_is_zero() whether every digit not yet read is 0

// store() for a source that is the digits of `value`, computed on the
// number instead of digit by digit: writes exactly rule.digits digits at
// out and returns the same size error.
bool store_wide(Wide value, const StoreRule& rule, uint8_t* out);

// The room a stored result needs: digit counts are 0-31.
constexpr unsigned kStoreRoom = 32;

// "00" to "99": the digits of 0-99, two at a time.
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of a Number: its limbs written out once, two digits at a
// time from a table.
class LimbDigits {
public:
  explicit LimbDigits(const Number& n) : left_(n.size * kDigitsPerLimb) {
    uint8_t* at = text_ + left_;
    for (unsigned i = 0; i < n.size; ++i) {
      const uint32_t v = n.limb[i];
      at -= kDigitsPerLimb;
      std::memcpy(at, kPairs + 2 * (v / 100), 2);
      std::memcpy(at + 2, kPairs + 2 * (v % 100), 2);
    }
  }
  unsigned next() { return left_ > 0 ? unsigned(text_[--left_] - '0') : 0; }
  void skip(unsigned n) { left_ = n >= left_ ? 0 : left_ - n; }
  void put(uint8_t* out, unsigned n) {
    const unsigned k = n < left_ ? n : left_;
    copy_short(out + n - k, text_ + left_ - k, k);
    left_ -= k;
  }
  bool rest_is_zero() const {
    for (unsigned i = 0; i < left_; ++i)
      if (text_[i] != '0') return false;
    return true;
  }

private:
  uint8_t text_[kMaxLimbs * kDigitsPerLimb];
  unsigned left_;  // digits not yet read: text_[0 .. left_)
};

// The digits of a string of ASCII digits, after `zeros` zeros.
class TextDigits {
public:
  TextDigits(const uint8_t* text, unsigned count, unsigned zeros) : text_(text), left_(count), zeros_(zeros) {}
  unsigned next() {
    if (zeros_ > 0) {
      --zeros_;
      return 0;
    }
    return left_ > 0 ? unsigned(text_[--left_] - '0') : 0;
  }
  void skip(unsigned n) {
    const unsigned z = n < zeros_ ? n : zeros_;
    zeros_ -= z;
    n -= z;
    left_ = n >= left_ ? 0 : left_ - n;
  }
  void put(uint8_t* out, unsigned n) {
    const unsigned z = n < zeros_ ? n : zeros_;
    zeros_ -= z;
    n -= z;
    const unsigned k = n < left_ ? n : left_;
    copy_short(out + n - k, text_ + left_ - k, k);
    left_ -= k;
  }
  bool rest_is_zero() const {
    for (unsigned i = 0; i < left_; ++i)
      if (text_[i] != '0') return false;
    return true;
  }

private:
  const uint8_t* text_;
  unsigned left_;   // digits not yet read: text_[0 .. left_)
  unsigned zeros_;  // zeros still to come before them
};

// Writes rule.digits ASCII digits into out (room for kStoreRoom bytes, of
// which those past the digits may be overwritten), right to left, from the
// source: first the shift (drop or zeros), then with ROUNDED one more
// source digit whose 5 or more carries 1 into the first stored digit,
// the carry running on through nines. Returns true on a size error: a
// carry left after the leftmost digit, or a non-zero digit left unread in
// the source. The digits are written in any case.
template <class Source>
bool store(Source& source, const StoreRule& rule, uint8_t* out) {
  unsigned zeros = 0;
  if (rule.shift_inserts) zeros = rule.shift;
  else source.skip(rule.shift);
  bool carry = rule.rounded && source.next() >= 5;
  const unsigned z = zeros < rule.digits ? zeros : rule.digits;
  std::memset(out, '0', kStoreRoom);
  source.put(out, rule.digits - z);
  for (unsigned i = rule.digits; carry && i-- > 0;) {
    carry = out[i] == '9';
    out[i] = carry ? '0' : uint8_t(out[i] + 1);
  }
  return carry || !source.rest_is_zero();
}

}  // namespace cobolrt::decimal
