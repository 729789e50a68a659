#include "decimal_engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

namespace cobolrt::decimal {

namespace {
void trim(Number& n) {
  while (n.size > 0 && n.limb[n.size - 1] == 0) --n.size;
}
}  // namespace

namespace {
// Four ASCII digits as one limb, the first the most significant, checked
// and combined a byte lane at a time: a lane is a digit when its high
// nibble is 3 and adding 6 keeps it there.
bool group_of_four(const uint8_t* p, uint32_t& limb) {
  static_assert(std::endian::native == std::endian::little, "byte lanes in memory order");
  uint32_t x;
  std::memcpy(&x, p, 4);
  const bool digits = ((x & 0xF0F0F0F0u) | (((x + 0x06060606u) & 0xF0F0F0F0u) >> 4)) == 0x33333333u;
  x &= 0x0F0F0F0Fu;
  x = (x * 10 + (x >> 8)) & 0x00FF00FFu;   // lanes 0 and 2: two-digit numbers
  limb = (x * 100 + (x >> 16)) & 0xFFFFu;
  return digits;
}

// Eight ASCII digits as two limbs (high: the first four), the same way.
bool group_of_eight(const uint8_t* p, uint32_t& high, uint32_t& low) {
  uint64_t x;
  std::memcpy(&x, p, 8);
  const bool digits = ((x & 0xF0F0F0F0F0F0F0F0u) | (((x + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) ==
                      0x3333333333333333u;
  x &= 0x0F0F0F0F0F0F0F0Fu;
  x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFu;
  x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFu;
  high = uint32_t(x & 0xFFFF);
  low = uint32_t(x >> 32);
  return digits;
}
}  // namespace

bool from_digits(const uint8_t* text, unsigned count, unsigned zeros, Number& out) {
  assert(count + zeros <= kOperandLimbs * kDigitsPerLimb);
  // Whole limbs of shift zeros at the bottom, then the digits grouped in
  // fours from the right, each times the rest of the zeros as a factor.
  const unsigned zero_limbs = zeros / kDigitsPerLimb;
  static constexpr uint32_t kPower[] = {1, 10, 100, 1000};
  const uint32_t scale = kPower[zeros % kDigitsPerLimb];
  unsigned k = 0;
  for (; k < zero_limbs; ++k) out.limb[k] = 0;
  bool digits = true;
  uint32_t carry = 0;
  unsigned end = count;
  for (; end >= 2 * kDigitsPerLimb; end -= 2 * kDigitsPerLimb) {
    uint32_t high, low;
    digits &= group_of_eight(text + end - 2 * kDigitsPerLimb, high, low);
    low = low * scale + carry;
    out.limb[k++] = low % kBase;
    high = high * scale + low / kBase;
    out.limb[k++] = high % kBase;
    carry = high / kBase;
  }
  for (; end >= kDigitsPerLimb; end -= kDigitsPerLimb) {
    uint32_t v;
    digits &= group_of_four(text + end - kDigitsPerLimb, v);
    v = v * scale + carry;
    out.limb[k++] = v % kBase;
    carry = v / kBase;
  }
  if (end > 0) {
    uint32_t v = 0;
    for (unsigned i = 0; i < end; ++i) {
      const uint32_t d = uint8_t(text[i] - '0');
      digits &= d <= 9;
      v = v * 10 + d;
    }
    v = v * scale + carry;
    out.limb[k++] = v % kBase;
    carry = v / kBase;
  }
  if (carry) out.limb[k++] = carry;
  out.size = k;
  trim(out);
  return digits;
}

namespace {
// Eight ASCII digits as a number, the first the most significant: the
// lanes combined in pairs, fours and eights.
uint64_t eight_digits(uint64_t x) {
  x &= 0x0F0F0F0F0F0F0F0Fu;
  x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFu;
  x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFu;
  return (x * 10000 + (x >> 32)) & 0xFFFFFFFFu;
}

constexpr uint64_t kPowers[] = {1u,
                                10u,
                                100u,
                                1000u,
                                10000u,
                                100000u,
                                1000000u,
                                10000000u,
                                100000000u,
                                1000000000u,
                                10000000000u,
                                100000000000u,
                                1000000000000u,
                                10000000000000u,
                                100000000000000u,
                                1000000000000000u,
                                10000000000000000u,
                                100000000000000000u,
                                1000000000000000000u,
                                10000000000000000000u};
}  // namespace

uint64_t word_from_digits(const uint8_t* text, unsigned count, unsigned zeros) {
  assert(count + zeros <= kWordDigits);
  uint64_t v = 0, x;
  unsigned i = count % 8;
  if (i != 0) {
    // The first count % 8 digits: moved up to the high lanes, the low ones
    // then count as leading zeros.
    std::memcpy(&x, text, 8);
    v = eight_digits(x << (8 * (8 - i)));
  }
  for (; i < count; i += 8) {
    std::memcpy(&x, text + i, 8);
    v = v * 100000000u + eight_digits(x);
  }
  return v * kPowers[zeros];
}

namespace {
constexpr Wide kWordLimit = Wide(1) << 64;

// 10^n for n = 0-38.
constexpr auto kWidePowers = [] {
  std::array<Wide, 39> p{};
  p[0] = 1;
  for (unsigned n = 1; n < p.size(); ++n) p[n] = p[n - 1] * 10;
  return p;
}();
Wide power(unsigned n) { return kWidePowers[n]; }

// Eight digits of n (below 10^8) at out, two at a time.
void write_eight(uint32_t n, uint8_t* out) {
  const uint32_t high = n / 10000, low = n % 10000;
  std::memcpy(out, kPairs + 2 * (high / 100), 2);
  std::memcpy(out + 2, kPairs + 2 * (high % 100), 2);
  std::memcpy(out + 4, kPairs + 2 * (low / 100), 2);
  std::memcpy(out + 6, kPairs + 2 * (low % 100), 2);
}

// Exactly n digits of v (v below 10^n) at out, leading zeros included:
// the zeros in one fill, then v's own digits from the right.
void write_digits(Wide v, uint8_t* out, unsigned n) {
  zero_digits(out, n);
  uint8_t* at = out + n;
  while (v >= kWordLimit) {
    // Past 64 bits: eight digits at a time by the wide division.
    const Wide high = v / 100000000u;
    at -= 8;
    write_eight(uint32_t(v - high * 100000000u), at);
    v = high;
  }
  uint64_t u = uint64_t(v);
  for (; u >= 100000000u; u /= 100000000u) {
    at -= 8;
    write_eight(uint32_t(u % 100000000u), at);
  }
  uint32_t w = uint32_t(u);
  for (; w >= 10; w /= 100) {
    at -= 2;
    std::memcpy(at, kPairs + 2 * (w % 100), 2);
  }
  if (w) *--at = uint8_t('0' + w);
}

// u / 10^n for n = 1-19, each a division by a constant (which the
// compiler turns into a multiplication).
template <unsigned... N>
uint64_t drop_word_digits(uint64_t u, unsigned n, std::integer_sequence<unsigned, N...>) {
  uint64_t q = 0;
  ((n == N + 1 ? (q = u / kPowers[N + 1], true) : false) || ...);
  return q;
}

// v / 10^n, on 64 bits where both fit.
Wide drop_digits(Wide v, unsigned n) {
  if (n == 0) return v;
  if (v < kWordLimit && n < 20) return drop_word_digits(uint64_t(v), n, std::make_integer_sequence<unsigned, 19>{});
  return n > 38 ? 0 : v / power(n);
}
}  // namespace

bool store_wide(Wide value, const StoreRule& rule, uint8_t* out) {
  // The digits the shift drops, then the rounding digit.
  Wide q = rule.shift_inserts ? value : drop_digits(value, rule.shift);
  unsigned carry = 0;
  if (rule.rounded) {
    if (q < kWordLimit) {
      carry = uint64_t(q) % 10 >= 5;
      q = uint64_t(q) / 10;
    } else {
      carry = q % 10 >= 5;
      q /= 10;
    }
  }
  // The item's digits: inserted zeros at the right, the source's digits
  // before them; the carry goes into the last digit stored.
  const unsigned zeros = rule.shift_inserts ? std::min(rule.shift, rule.digits) : 0;
  const Wide room = power(rule.digits - zeros);
  bool size_error = q >= room;
  if (size_error) q %= room;
  Wide stored = q * power(zeros) + carry;
  if (stored >= power(rule.digits)) {
    // Only a carry past the leftmost digit gets here.
    size_error = true;
    stored -= power(rule.digits);
  }
  write_digits(stored, out, rule.digits);
  return size_error;
}


int compare(const Number& a, const Number& b) {
  if (a.size != b.size) return a.size < b.size ? -1 : 1;
  for (unsigned i = a.size; i-- > 0;)
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
  return 0;
}

void add(const Number& a, const Number& b, Number& out) {
  const Number& longer = a.size >= b.size ? a : b;
  const Number& shorter = a.size >= b.size ? b : a;
  const unsigned n = longer.size, m = shorter.size;
  uint32_t carry = 0;
  unsigned i = 0;
  for (; i < m; ++i) {
    const uint32_t s = longer.limb[i] + shorter.limb[i] + carry;
    carry = s >= kBase;
    out.limb[i] = carry ? s - kBase : s;
  }
  for (; i < n; ++i) {
    const uint32_t s = longer.limb[i] + carry;
    carry = s >= kBase;
    out.limb[i] = carry ? s - kBase : s;
  }
  // A carry out of the leading limb becomes a new leading limb of 1.
  if (carry) out.limb[i++] = 1;
  out.size = i;
}

void subtract(const Number& a, const Number& b, Number& out) {
  assert(compare(a, b) >= 0);
  uint32_t borrow = 0;
  unsigned i = 0;
  for (; i < b.size; ++i) {
    const uint32_t take = b.limb[i] + borrow;
    borrow = a.limb[i] < take;
    out.limb[i] = a.limb[i] + (borrow ? kBase : 0) - take;
  }
  for (; i < a.size; ++i) {
    const uint32_t take = borrow;
    borrow = a.limb[i] < take;
    out.limb[i] = a.limb[i] + (borrow ? kBase : 0) - take;
    if (!borrow) {
      for (++i; i < a.size; ++i) out.limb[i] = a.limb[i];
      break;
    }
  }
  out.size = a.size;
  trim(out);
}

void add_signed(const Number& a, bool a_negative, const Number& b, bool b_negative, Number& out,
                bool& out_negative) {
  if (a_negative == b_negative) {
    add(a, b, out);
    out_negative = a_negative;
  } else if (compare(a, b) >= 0) {
    // |A| - |B| with A's sign; when that would borrow, |B| - |A| with B's.
    subtract(a, b, out);
    out_negative = a_negative;
  } else {
    subtract(b, a, out);
    out_negative = b_negative;
  }
}

void multiply(const Number& a, const Number& b, Number& out) {
  assert(&out != &a && &out != &b && a.size + b.size <= kMaxLimbs);
  if (a.zero() || b.zero()) {
    out.size = 0;
    return;
  }
  const unsigned n = a.size + b.size;
  // One limb of b at a time from the right, each partial product added into
  // its column; a column holds at most 16 products below 10^8, so the
  // carries wait for one pass at the end.
  uint64_t column[kMaxLimbs] = {};
  for (unsigned j = 0; j < b.size; ++j) {
    const uint64_t bj = b.limb[j];
    for (unsigned i = 0; i < a.size; ++i) column[i + j] += a.limb[i] * bj;
  }
  uint64_t carry = 0;
  for (unsigned k = 0; k < n; ++k) {
    const uint64_t t = column[k] + carry;
    out.limb[k] = uint32_t(t % kBase);
    carry = t / kBase;
  }
  out.size = n;
  trim(out);
}

namespace {
// quotient := a / d for one limb d; the remainder is dropped.
void divide_by_limb(const Number& a, uint32_t d, Number& quotient) {
  uint32_t r = 0;
  for (unsigned i = a.size; i-- > 0;) {
    const uint32_t t = r * kBase + a.limb[i];
    quotient.limb[i] = t / d;
    r = t % d;
  }
  quotient.size = a.size;
  trim(quotient);
}

// u[0..n) *= f, returning the limb carried out.
uint32_t scale_limbs(uint32_t* u, unsigned n, uint32_t f) {
  uint32_t carry = 0;
  for (unsigned i = 0; i < n; ++i) {
    const uint32_t t = u[i] * f + carry;
    u[i] = t % kBase;
    carry = t / kBase;
  }
  return carry;
}
}  // namespace

bool divide(const Number& a, const Number& b, Number& quotient) {
  assert(&quotient != &a && &quotient != &b);
  if (b.zero()) {
    quotient.size = 0;
    return false;
  }
  if (compare(a, b) < 0) {
    quotient.size = 0;
    return true;
  }
  if (b.size == 1) {
    divide_by_limb(a, b.limb[0], quotient);
    return true;
  }
  const unsigned n = b.size, m = a.size - b.size;
  uint32_t u[kMaxLimbs + 1], v[kMaxLimbs];
  for (unsigned i = 0; i < a.size; ++i) u[i] = a.limb[i];
  for (unsigned i = 0; i < n; ++i) v[i] = b.limb[i];
  // D1: normalise, so that the divisor's leading limb is at least 5000.
  const uint32_t f = kBase / (v[n - 1] + 1);
  u[a.size] = 0;
  if (f > 1) {
    u[a.size] = scale_limbs(u, a.size, f);
    scale_limbs(v, n, f);
  }
  const uint32_t v1 = v[n - 1], v2 = v[n - 2];
  // D2: quotient limbs from the top, j = m down to 0.
  for (unsigned j = m + 1; j-- > 0;) {
    // D3: estimate qhat from the top two dividend limbs and the divisor's
    // leading limb; lower it while the second divisor limb shows it too big.
    const uint32_t top = u[j + n] * kBase + u[j + n - 1];
    uint32_t qhat = top / v1, rhat = top % v1;
    while (qhat >= kBase || qhat * v2 > rhat * kBase + u[j + n - 2]) {
      --qhat;
      rhat += v1;
      if (rhat >= kBase) break;
    }
    // D4: multiply and subtract qhat * v from u[j .. j + n].
    int32_t borrow = 0;
    uint32_t carry = 0;
    for (unsigned i = 0; i < n; ++i) {
      const uint32_t p = qhat * v[i] + carry;
      carry = p / kBase;
      int32_t t = int32_t(u[i + j]) - int32_t(p % kBase) - borrow;
      borrow = t < 0;
      u[i + j] = uint32_t(t + (borrow ? int32_t(kBase) : 0));
    }
    int32_t t = int32_t(u[j + n]) - int32_t(carry) - borrow;
    borrow = t < 0;
    u[j + n] = uint32_t(t + (borrow ? int32_t(kBase) : 0));
    // D5, D6: a negative partial remainder means qhat was one too big; add back.
    if (borrow) {
      --qhat;
      uint32_t c = 0;
      for (unsigned i = 0; i < n; ++i) {
        const uint32_t s = u[i + j] + v[i] + c;
        c = s >= kBase;
        u[i + j] = c ? s - kBase : s;
      }
      u[j + n] = (u[j + n] + c) % kBase;
    }
    quotient.limb[j] = qhat;
    // D7: loop on j.
  }
  // D8: the remainder (u / f) is not wanted.
  quotient.size = m + 1;
  trim(quotient);
  return true;
}

}  // namespace cobolrt::decimal
