// The decimal engine against an exact reference of its own: numbers as
// strings of decimal digits with schoolbook operations on single digits,
// and the storing rule stated arithmetically (drop or append the shift
// digits, round on the next digit, keep the item's digits, a size error
// when more were needed).
#include "decimal_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

namespace cobolrt::decimal {
namespace {

// ---- the reference -----------------------------------------------------------

// A magnitude as decimal digits without leading zeros ("" is zero).
using Ref = std::string;

// All zeros and an empty string both come out as "", the one form of zero that the other reference
// functions test for with empty().
Ref strip(const std::string& s) {
  size_t i = s.find_first_not_of('0');
  return i == std::string::npos ? "" : s.substr(i);
}
// Comparing lengths first is right only without leading zeros: an unstripped "007" would rank
// above "10". At equal lengths the order of the strings is the order of the numbers.
int ref_compare(const Ref& a, const Ref& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a < b ? -1 : a == b ? 0 : 1;
}
Ref ref_add(const Ref& a, const Ref& b) {
  std::string out;
  int carry = 0;
  // The loop runs on while a carry is left, so 99 + 1 gets its third digit: 0 carry 1, 0 carry 1,
  // then 1.
  for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    int s = carry;
    if (i < a.size()) s += a[a.size() - 1 - i] - '0';
    if (i < b.size()) s += b[b.size() - 1 - i] - '0';
    out.insert(out.begin(), char('0' + s % 10));
    carry = s / 10;
  }
  return strip(out);
}
// A borrow left after the top digit is dropped, so a smaller a gives a wrong digit and no error: 3
// - 5 would return "8". Callers compare first.
Ref ref_subtract(const Ref& a, const Ref& b) {  // a >= b
  std::string out;
  int borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int s = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = s < 0;
    // s lies between -10 and 9 here, so a single added 10 always brings it back to one digit.
    out.insert(out.begin(), char('0' + s + (borrow ? 10 : 0)));
  }
  return strip(out);
}
Ref ref_multiply(const Ref& a, const Ref& b) {
  if (a.empty() || b.empty()) return "";
  // A product of m and n digits has at most m + n digits. Index 0 is the most significant, so a[i]
  // * b[j] belongs at i + j + 1. For 12 * 34 the columns are 0, 3, 10, 8 before the carries and 0,
  // 4, 0, 8 after them.
  std::vector<int> acc(a.size() + b.size(), 0);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) acc[i + j + 1] += (a[i] - '0') * (b[j] - '0');
  // Carries go from the last column to the first. The loop stops at k = 1, and column 0 needs no
  // reduction because the whole product fits the columns.
  for (size_t k = acc.size(); k-- > 1;) {
    acc[k - 1] += acc[k] / 10;
    acc[k] %= 10;
  }
  std::string out;
  for (int d : acc) out += char('0' + d);
  return strip(out);
}
// Long division one decimal digit at a time by repeated subtraction.
Ref ref_divide(const Ref& a, const Ref& b) {
  // b must not be zero: every remainder compares as at least "", and subtracting nothing would
  // repeat the inner loop without end.
  std::string q;
  Ref r;
  for (char c : a) {
    // The remainder is below b before the next digit is appended, so b can be subtracted at most 9
    // times and d stays one digit. Stripping keeps a zero remainder followed by a 0 in the form
    // ref_compare needs.
    r = strip(r + c);
    int d = 0;
    while (ref_compare(r, b) >= 0) {
      r = ref_subtract(r, b);
      ++d;
    }
    q += char('0' + d);
  }
  return strip(q);
}

// The operands may carry a negative zero, but ref_sum never returns one.
struct Signed {
  Ref magnitude;
  bool negative = false;
};
Signed ref_sum(const Signed& a, const Signed& b) {
  if (a.negative == b.negative) return {ref_add(a.magnitude, b.magnitude), a.negative && !ref_add(a.magnitude, b.magnitude).empty()};
  const int c = ref_compare(a.magnitude, b.magnitude);
  if (c == 0) return {"", false};
  // With unlike signs the larger magnitude gives the sign: 3 + (-5) subtracts 3 from 5 and takes
  // the sign of b, giving -2.
  if (c > 0) return {ref_subtract(a.magnitude, b.magnitude), a.negative};
  return {ref_subtract(b.magnitude, a.magnitude), b.negative};
}

// The text has exactly as many characters as the rule has digits, with leading zeros; after a size
// error it holds the low digits only.
struct Stored {
  std::string text;
  bool size_error;
};
// The arithmetic definition of storing `value` into `digits` digits.
Stored ref_store(Ref value, const StoreRule& rule) {
  if (rule.shift_inserts) value = strip(value + std::string(rule.shift, '0'));
  else value = value.size() > rule.shift ? value.substr(0, value.size() - rule.shift) : "";
  // After the shift the last digit left is the rounding digit. For 12355 into 3 digits with a
  // dropping shift of 1, 1235 remains, its 5 rounds up, and 123 becomes 124.
  if (rule.rounded) {
    const bool up = !value.empty() && value.back() >= '5';
    value = value.empty() ? "" : strip(value.substr(0, value.size() - 1));
    // The carry is added before the size is checked, so 996 rounded into 2 digits becomes 100:
    // "00" is stored with a size error.
    if (up) value = ref_add(value, "1");
  }
  const bool size_error = value.size() > rule.digits;
  // Padding makes the string at least rule.digits long, so the start of the substr below cannot
  // wrap. With 0 digits the text is empty and any value left is a size error.
  std::string padded = std::string(rule.digits > value.size() ? rule.digits - value.size() : 0, '0') + value;
  return {padded.substr(padded.size() - rule.digits), size_error};
}

// ---- generated cases ---------------------------------------------------------

class Generator {
public:
  explicit Generator(uint32_t seed) : rng_(seed) {}
  // n must be at least 1, since n - 1 wraps around for 0.
  unsigned below(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng_); }
  // 0-31 digits: random, all nines, all zeros, or a 1 and zeros.
  std::string digits() {
    const unsigned n = below(32);
    std::string s(n, '0');
    // Three shapes in eight are extremes: nines carry through the whole number, a 1 and zeros
    // makes a subtraction borrow through it, and all zeros gives a zero that still has a length.
    const unsigned shape = below(8);
    for (unsigned i = 0; i < n; ++i) {
      if (shape == 0) s[i] = '9';
      else if (shape == 1) s[i] = '0';
      else if (shape == 2) s[i] = i == 0 ? '1' : '0';
      else s[i] = char('0' + below(10));
    }
    return s;
  }
  // Rounding together with an inserting shift is drawn only on request, because ref_store appends
  // the zeros before it rounds. For 75 into 2 digits with a shift of 1 it gives 75, where the
  // StoreRules test expects 71.
  StoreRule rule(bool allow_rounded_inserts = false) {
    StoreRule r;
    r.digits = below(32);
    r.shift = below(4) == 0 ? 0 : below(32);
    r.shift_inserts = below(3) == 0;
    // below(2) stands to the left of the && so that a number is drawn whatever the other
    // conditions are, and the sequence of later cases does not depend on them.
    r.rounded = below(2) == 0 && (allow_rounded_inserts || !r.shift_inserts);
    return r;
  }

private:
  std::mt19937 rng_;
};

// The value is the digits followed by the given count of zeros. A refusal is reported as a
// failure, but the test goes on with n.
Number number(const std::string& digits, unsigned zeros) {
  Number n;
  EXPECT_TRUE(from_digits(reinterpret_cast<const uint8_t*>(digits.data()), unsigned(digits.size()), zeros, n));
  return n;
}

Stored engine_store(const Number& n, const StoreRule& rule) {
  LimbDigits source(n);
  uint8_t out[32];
  const bool size_error = store(source, rule, out);
  return {std::string(reinterpret_cast<char*>(out), rule.digits), size_error};
}

// A magnitude of at most 38 digits as a machine integer.
Wide wide_of(const std::string& digits) {
  Wide v = 0;
  for (char c : digits) v = v * 10 + unsigned(c - '0');
  return v;
}

Stored wide_store(Wide value, const StoreRule& rule) {
  uint8_t out[40];
  // The filler is not a digit, so a write one place past the result shows. The buffer is larger
  // than the 31 digits a generated rule can ask for, which leaves room for that check.
  std::memset(out, '#', sizeof out);
  const bool size_error = store_wide(value, rule, out);
  EXPECT_EQ(out[rule.digits], '#') << "nothing is written past the digits";
  return {std::string(reinterpret_cast<char*>(out), rule.digits), size_error};
}

enum class Op { kAdd, kSubtract, kMultiply, kDivide };

constexpr int kCasesPerOperation = 3000;

// Runs one operation on generated operands and stores both results by the same rule before
// comparing them, so an error in the operation and an error in storing show up alike. It gives up
// after 10 failures to keep the log readable.
void check_operation(Op op, uint32_t seed) {
  Generator g(seed);
  int failures = 0;
  for (int i = 0; i < kCasesPerOperation && failures < 10; ++i) {
    const std::string a = g.digits(), b = g.digits();
    // About a third of the operands get up to 31 zeros appended, so an operand can reach 62 digits
    // and a product 124, far more than a rule stores.
    const unsigned a_shift = g.below(3) == 0 ? g.below(32) : 0, b_shift = g.below(3) == 0 ? g.below(32) : 0;
    const bool a_negative = g.below(2), b_negative = g.below(2);
    const StoreRule rule = g.rule();
    const Number x = number(a, a_shift), y = number(b, b_shift);
    const Signed rx{strip(a + std::string(a_shift, '0')), a_negative}, ry{strip(b + std::string(b_shift, '0')), b_negative};

    Number result;
    // divided starts as true so that the common check below also holds for the operations that do
    // not set it.
    bool negative = false, divided = true;
    Signed expected;
    switch (op) {
      case Op::kAdd:
        add_signed(x, a_negative, y, b_negative, result, negative);
        expected = ref_sum(rx, ry);
        break;
      case Op::kSubtract:
        // A - B is tested as A + (-B), so the sign of B is flipped for the engine and for the
        // reference alike.
        add_signed(x, a_negative, y, !b_negative, result, negative);
        expected = ref_sum(rx, {ry.magnitude, !ry.negative});
        break;
      case Op::kMultiply:
        multiply(x, y, result);
        expected = {ref_multiply(rx.magnitude, ry.magnitude), false};
        break;
      case Op::kDivide:
        divided = divide(x, y, result);
        // ref_divide cannot take a zero divisor, so zero is expected instead. The engine must then
        // return false and leave a result that stores as zero.
        expected = {ry.magnitude.empty() ? "" : ref_divide(rx.magnitude, ry.magnitude), false};
        break;
    }
    const Stored want = ref_store(expected.magnitude, rule);
    const Stored got = engine_store(result, rule);
    // Multiply and divide get magnitudes only, so their sign is not compared; nor is the sign of a
    // zero sum.
    const bool sign_matters = op == Op::kAdd || op == Op::kSubtract;
    const bool ok = got.text == want.text && got.size_error == want.size_error &&
                    (!sign_matters || result.zero() || negative == expected.negative) &&
                    divided == !(op == Op::kDivide && ry.magnitude.empty());
    if (!ok) {
      ++failures;
      ADD_FAILURE() << "case " << i << ": " << (a_negative ? "-" : "") << a << " shift " << a_shift << ", "
                    << (b_negative ? "-" : "") << b << " shift " << b_shift << " into " << rule.digits << " digits shift "
                    << rule.shift << (rule.shift_inserts ? " inserting" : " dropping") << (rule.rounded ? " rounded" : "")
                    << ": got " << got.text << (got.size_error ? " size error" : "") << (negative ? " -" : " +")
                    << ", want " << want.text << (want.size_error ? " size error" : "") << (expected.negative ? " -" : " +");
    }
  }
}

TEST(DecimalEngine, AddAgainstTheReference) { check_operation(Op::kAdd, 1); }
TEST(DecimalEngine, SubtractAgainstTheReference) { check_operation(Op::kSubtract, 2); }
TEST(DecimalEngine, MultiplyAgainstTheReference) { check_operation(Op::kMultiply, 3); }
TEST(DecimalEngine, DivideAgainstTheReference) { check_operation(Op::kDivide, 4); }

// COMPARE is the sign of A - B: 0 less, 1 equal, 2 greater, against the
// reference's ordering of signed values (a negative zero equals zero).
TEST(DecimalEngine, CompareAgainstTheReference) {
  Generator g(6);
  for (int i = 0; i < kCasesPerOperation; ++i) {
    // Every fourth case reuses A's digits and shift for B, since random operands would seldom be
    // equal. The signs are still drawn apart, so some of these pairs differ only in sign.
    const std::string a = g.digits(), b = i % 4 == 0 ? a : g.digits();
    const unsigned a_shift = g.below(3) == 0 ? g.below(32) : 0, b_shift = i % 4 == 0 ? a_shift : (g.below(3) == 0 ? g.below(32) : 0);
    const bool a_negative = g.below(2), b_negative = g.below(2);
    Number d;
    bool negative = false;
    add_signed(number(a, a_shift), a_negative, number(b, b_shift), !b_negative, d, negative);
    // zero() is asked first, so the sign that comes with a zero difference has no effect on the
    // answer.
    const int got = d.zero() ? 1 : negative ? 0 : 2;
    const Ref ra = strip(a + std::string(a_shift, '0')), rb = strip(b + std::string(b_shift, '0'));
    const bool an = a_negative && !ra.empty(), bn = b_negative && !rb.empty();
    int want;
    if (an != bn) want = an ? 0 : 2;
    else {
      const int c = ref_compare(ra, rb);
      // Between two negative values the larger magnitude is the smaller value: for -3 against -5,
      // c is -1 and an is true, so the answer is 2, greater.
      want = c == 0 ? 1 : ((c < 0) != an) ? 0 : 2;
    }
    ASSERT_EQ(got, want) << "case " << i << ": " << (a_negative ? "-" : "") << a << " shift " << a_shift << " against "
                         << (b_negative ? "-" : "") << b << " shift " << b_shift;
  }
}

// Divisors that make the quotient-limb estimate too big: leading limbs
// just above a power of the base, and divisor and dividend sharing their top.
TEST(DecimalEngine, DivisionCorrectionCases) {
  const std::pair<const char*, const char*> cases[] = {
      {"99999999999999999999999999999", "10000001"},
      {"100000000000000000000000000000", "99999999"},
      {"999999999999999999999999999999", "500000000001"},
      {"4999999999999999999999999999", "50000000000000001"},
      {"1000000000000000000000000000000", "10000000000000000000000000001"},
      {"123456789012345678901234567890", "1234567890123456789"},
      {"99980001", "9999"},
      {"999700029999", "99990001"},
      {"5000", "5001"},
  };
  for (auto [a, b] : cases) {
    Number q;
    ASSERT_TRUE(divide(number(a, 0), number(b, 0), q));
    // No shift, no rounding and 31 digits, enough for each quotient here to be compared in full.
    const StoreRule rule{31, 0, false, false};
    const std::string want = ref_store(ref_divide(a, b), rule).text;
    EXPECT_EQ(engine_store(q, rule).text, want) << a << " / " << b;
  }
}

// The MOVE source: A's own digits from the right.
TEST(DecimalEngine, TextDigitsAgainstTheReference) {
  Generator g(5);
  for (int i = 0; i < kCasesPerOperation; ++i) {
    const std::string a = g.digits();
    const unsigned a_shift = g.below(32);
    const bool inserts = g.below(2);
    const StoreRule rule = g.rule();
    TextDigits source(reinterpret_cast<const uint8_t*>(a.data()), unsigned(a.size()), inserts ? a_shift : 0);
    // Dropping is done by skipping digits at the right end, and the skip may be longer than the
    // text, which leaves zero. The shift of the rule then applies on top of this one.
    if (!inserts) source.skip(a_shift);
    uint8_t out[32];
    const bool size_error = store(source, rule, out);
    const Ref value = inserts ? strip(a + std::string(a_shift, '0'))
                              : (a.size() > a_shift ? strip(a.substr(0, a.size() - a_shift)) : "");
    const Stored want = ref_store(value, rule);
    ASSERT_EQ(std::string(reinterpret_cast<char*>(out), rule.digits), want.text) << "case " << i << " " << a;
    ASSERT_EQ(size_error, want.size_error) << "case " << i << " " << a;
  }
}

// Rows the generated cases once found wrong: a borrow running through
// zero limbs above the subtrahend.
TEST(DecimalEngine, SubtractionBorrowsThroughZeroLimbs) {
  struct Case { const char* a; unsigned a_zeros; const char* b; const char* difference; };
  const Case cases[] = {
      {"100000000", 7, "100", "999999999999900"},
      {"100000000000000000000000", 0, "9999999999999999999", "99990000000000000000001"},
      {"10000000000000000", 0, "1", "9999999999999999"},
  };
  for (const Case& c : cases) {
    Number d;
    // Starts as true so that the check below passes only if add_signed really sets the sign.
    bool negative = true;
    add_signed(number(c.a, c.a_zeros), false, number(c.b, 0), true, d, negative);
    EXPECT_EQ(engine_store(d, StoreRule{31, 0, false, false}).text, ref_store(c.difference, StoreRule{31, 0, false, false}).text) << c.a;
    EXPECT_FALSE(negative);
  }
}

TEST(DecimalEngine, NonDigitsAreRefused) {
  Number n;
  // ":" and "/" are the ASCII neighbours of '9' and '0', which catches a range test that is off by
  // one. The other rows hide the bad character behind good digits.
  for (const char* text : {"12 4", "1-", ":", "/", "0A"})
    EXPECT_FALSE(from_digits(reinterpret_cast<const uint8_t*>(text), unsigned(std::strlen(text)), 0, n)) << text;
}

// Storing through the shift with ROUNDED as the rules ask: the rounding
// digit is taken after the shift, the carry goes into the first digit
// stored (a zero when the shift inserts them).
TEST(DecimalEngine, StoreRules) {
  struct Case { const char* value; StoreRule rule; const char* stored; bool size_error; };
  const Case cases[] = {
      {"245", {2, 0, false, true}, "25", false},
      {"996", {2, 0, false, true}, "00", true},
      {"244", {2, 0, false, true}, "24", false},
      {"12355", {3, 1, false, true}, "124", false},  // drop 5, round on the next 5
      {"12355", {2, 1, false, true}, "24", true},
      {"12345", {4, 1, false, true}, "0123", false},
      {"7", {3, 2, true, false}, "700", false},
      {"7", {1, 2, true, false}, "0", true},
      {"75", {2, 1, true, true}, "71", false},  // 5 rounds into the inserted zero
      {"", {3, 0, false, true}, "000", false},
      {"1", {0, 0, false, false}, "", true},
  };
  // Each row goes through store() and store_wide(), which must agree on the digits and on the size
  // error.
  for (const Case& c : cases) {
    const Stored got = engine_store(number(c.value, 0), c.rule);
    EXPECT_EQ(got.text, c.stored) << c.value;
    EXPECT_EQ(got.size_error, c.size_error) << c.value;
    const Stored wide = wide_store(wide_of(c.value), c.rule);
    EXPECT_EQ(wide.text, c.stored) << c.value << " on machine integers";
    EXPECT_EQ(wide.size_error, c.size_error) << c.value << " on machine integers";
  }
}

// ---- operands on machine integers ----------------------------------------------

TEST(DecimalEngine, WordFromDigitsAgainstTheReference) {
  Generator g(7);
  for (int i = 0; i < 3000; ++i) {
    std::string digits = g.digits();
    digits.resize(std::min<size_t>(digits.size(), kWordDigits));
    // The digits and zeros together never exceed kWordDigits. The + 1 allows the full remainder
    // and keeps the argument of below() from being 0.
    const unsigned zeros = g.below(unsigned(kWordDigits - digits.size()) + 1);
    std::string text = digits + std::string(8, '#');  // the word-at-a-time read may look past them
    const uint64_t got = word_from_digits(reinterpret_cast<const uint8_t*>(text.data()), unsigned(digits.size()), zeros);
    ASSERT_EQ(got, uint64_t(wide_of(digits + std::string(zeros, '0')))) << digits << " and " << zeros << " zeros";
  }
}

// Values of up to 38 digits (what a product of two 19-digit operands
// reaches) stored by every rule as store() stores their digits, rounded
// inserting shifts too (whose rounding digit goes into the inserted zeros).
TEST(DecimalEngine, WideStoreAgainstDigitByDigitStore) {
  Generator g(8);
  int failures = 0;
  for (int i = 0; i < 6000 && failures < 10; ++i) {
    // 31 digits plus at most 7 more keep the value within the 38 that wide_of can take.
    const std::string value = strip(g.digits() + (g.below(2) ? g.digits().substr(0, 7) : ""));
    const StoreRule rule = g.rule(true);
    TextDigits source(reinterpret_cast<const uint8_t*>(value.data()), unsigned(value.size()), 0);
    uint8_t out[32];
    const bool size_error = store(source, rule, out);
    // store() is the reference here instead of ref_store, which treats rounded inserting shifts
    // differently.
    const Stored want{std::string(reinterpret_cast<char*>(out), rule.digits), size_error};
    const Stored got = wide_store(wide_of(value), rule);
    if (got.text != want.text || got.size_error != want.size_error) {
      ++failures;
      ADD_FAILURE() << value << " into " << rule.digits << " digits shift " << rule.shift
                    << (rule.shift_inserts ? " inserting" : " dropping") << (rule.rounded ? " rounded" : "") << ": got "
                    << got.text << (got.size_error ? " size error" : "") << ", want " << want.text
                    << (want.size_error ? " size error" : "");
    }
  }
}

}  // namespace
}  // namespace cobolrt::decimal
