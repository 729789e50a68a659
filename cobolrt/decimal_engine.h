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

// ---- storing a result -----------------------------------------------------

// How a result item takes its digits from a source.
struct StoreRule {
  unsigned digits = 0;         // digit count of the item (0-31)
  unsigned shift = 0;          // shift count (0-31)
  bool shift_inserts = false;  // set: the first `shift` digits stored are zeros;
                               // clear: `shift` source digits are dropped
  bool rounded = false;        // one more source digit rounds the stored ones
};

// The digits of a Number, least significant first, then zeros.
class LimbDigits {
public:
  explicit LimbDigits(const Number& n) : n_(n) {}
  unsigned next() {
    if (left_ == 0) {
      if (index_ >= n_.size) return 0;
      current_ = n_.limb[index_++];
      left_ = kDigitsPerLimb;
    }
    const unsigned d = current_ % 10;
    current_ /= 10;
    --left_;
    return d;
  }
  // Drops n digits, whole limbs at a time where it can.
  void skip(unsigned n) {
    while (n >= kDigitsPerLimb && left_ == 0 && index_ < n_.size) {
      ++index_;
      n -= kDigitsPerLimb;
    }
    while (n-- > 0) next();
  }
  bool rest_is_zero() const { return current_ == 0 && index_ >= n_.size; }

private:
  const Number& n_;
  unsigned index_ = 0;     // next limb to open
  uint32_t current_ = 0;   // unread digits of the open limb
  unsigned left_ = 0;      // how many digits of it are unread
};

// The digits of a string of ASCII digits read from its right end, after
// `zeros` zeros; then zeros.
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
    while (n > 0 && zeros_ > 0) { --zeros_; --n; }
    left_ = n >= left_ ? 0 : left_ - n;
  }
  bool rest_is_zero() const {
    for (unsigned i = 0; i < left_; ++i)
      if (text_[i] != '0') return false;
    return true;
  }

private:
  const uint8_t* text_;
  unsigned left_;
  unsigned zeros_;
};

// Writes rule.digits ASCII digits into out, right to left, from the
// source: first the shift (drop or zeros), then with ROUNDED one more
// source digit whose 5 or more carries 1 into the first stored digit.
// Returns true on a size error: a carry left after the leftmost digit, or
// a non-zero digit left unread in the source. The digits are written in
// any case.
template <class Source>
bool store(Source& source, const StoreRule& rule, uint8_t* out) {
  unsigned zeros = 0;
  if (rule.shift_inserts) zeros = rule.shift;
  else source.skip(rule.shift);
  unsigned carry = 0;
  if (rule.rounded) carry = source.next() >= 5 ? 1 : 0;
  for (unsigned i = rule.digits; i-- > 0;) {
    unsigned d;
    if (zeros > 0) {
      --zeros;
      d = 0;
    } else {
      d = source.next();
    }
    d += carry;
    carry = d == 10 ? 1 : 0;
    out[i] = uint8_t('0' + (carry ? 0 : d));
  }
  return carry != 0 || !source.rest_is_zero();
}

}  // namespace cobolrt::decimal
