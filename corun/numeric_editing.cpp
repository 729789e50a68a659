// Numeric and alphanumeric editing, and de-editing (numeric_editing.h).
#include "numeric_editing.h"

#include <algorithm>
#include <vector>

namespace toolchain {

namespace {

// What a position of a numeric-edited item is.
enum class Role {
  kDigit,          // 9 Z *, or a floating symbol after the first
  kPoint,          // the decimal point
  kInsert,         // B 0 / and the comma or period that is not the point
  kFloatLead,      // the first symbol of a floating string: never a digit
  kFixedSign,      // a + or - of its own at either end
  kFixedCurrency,  // a currency sign of its own
  kCredit,         // one of the two positions of CR or DB
};

struct Position {
  char symbol = 0;
  Role role = Role::kInsert;
  int exponent = 0;  // digits: the power of ten the position shows
};

struct Layout {
  std::vector<Position> positions;
  char floating = 0;          // + - or $ when the picture has a floating string
  size_t lead = 0, last = 0;  // the floating string's first and last positions
  bool check_protection = false;  // the picture has *
  bool all_suppressible = true;   // no digit position is a 9
  char point = '.';
};

std::optional<Layout> parse(const NumericPicture& picture) {
  Layout out;
  out.point = picture.decimal_comma ? ',' : '.';
  const std::string& s = picture.symbols;
  int plus = 0, minus = 0, currency = 0;
  for (char c : s) {
    plus += c == '+';
    minus += c == '-';
    currency += c == '$';
  }
  if ((plus > 1) + (minus > 1) + (currency > 1) > 1) return std::nullopt;
  out.floating = plus > 1 ? '+' : minus > 1 ? '-' : currency > 1 ? '$' : 0;
  // Digit positions and P, in order, as indexes into positions (-1 for a P).
  std::vector<int> slots;
  int point_after = -1;  // slots before the decimal point
  bool seen_floating = false;
  for (size_t k = 0; k < s.size(); ++k) {
    const char c = s[k];
    Position p;
    p.symbol = c;
    if (c == 'V') {
      if (point_after >= 0) return std::nullopt;
      point_after = int(slots.size());
      continue;
    }
    if (c == 'P') {
      slots.push_back(-1);
      continue;
    }
    if (c == '9' || c == 'Z' || c == '*') {
      p.role = Role::kDigit;
      out.check_protection |= c == '*';
      out.all_suppressible &= c != '9';
    } else if (c == out.floating) {
      p.role = seen_floating ? Role::kDigit : Role::kFloatLead;
      if (!seen_floating) out.lead = out.positions.size();
      out.last = out.positions.size();
      seen_floating = true;
    } else if (c == '+' || c == '-') {
      p.role = Role::kFixedSign;
    } else if (c == '$') {
      p.role = Role::kFixedCurrency;
    } else if (c == out.point) {
      if (point_after >= 0) return std::nullopt;
      point_after = int(slots.size());
      p.role = Role::kPoint;
    } else if (c == 'B' || c == '0' || c == '/' || c == ',' || c == '.') {
      p.role = Role::kInsert;
    } else if ((c == 'C' || c == 'D') && k + 1 < s.size() && s[k + 1] == (c == 'C' ? 'R' : 'B')) {
      p.role = Role::kCredit;
      out.positions.push_back(p);
      p.symbol = s[++k];
    } else {
      return std::nullopt;
    }
    if (p.role == Role::kDigit) slots.push_back(int(out.positions.size()));
    out.positions.push_back(p);
  }
  // Without a point the number ends after the last digit position, or,
  // when the picture starts with P, begins before the first P.
  if (point_after < 0) point_after = !slots.empty() && slots.front() < 0 ? 0 : int(slots.size());
  for (size_t j = 0; j < slots.size(); ++j)
    if (slots[j] >= 0) out.positions[size_t(slots[j])].exponent = point_after - 1 - int(j);
  return out;
}

// The digit of `value` (scale decimal places) at power of ten e.
char digit_at(const cobolrt::Digits& value, int scale, int e) {
  const long i = long(value.count) - 1 - scale - e;
  return i >= 0 && i < long(value.count) ? char(value.digit[i]) : '0';
}

}  // namespace

size_t edited_size(const std::string& pattern) {
  return size_t(std::count_if(pattern.begin(), pattern.end(), [](char c) { return c != 'V' && c != 'P'; }));
}

std::optional<std::string> edit_number(const NumericPicture& picture, const cobolrt::Digits& value, int scale) {
  const std::optional<Layout> parsed = parse(picture);
  if (!parsed) return std::nullopt;
  const Layout& l = *parsed;
  const size_t n = l.positions.size();
  std::string out(n, ' ');
  bool zero = true;
  for (const Position& p : l.positions)
    if (p.role == Role::kDigit && digit_at(value, scale, p.exponent) != '0') zero = false;
  // A zero shows no sign.
  const bool negative = value.negative && !zero;
  if (zero && picture.blank_when_zero) return out;
  if (zero && l.all_suppressible) {
    // Nothing but suppression: spaces, or asterisks with the point kept.
    if (l.check_protection)
      for (size_t i = 0; i < n; ++i) out[i] = l.positions[i].role == Role::kPoint ? l.point : '*';
    return out;
  }
  const char suppressed = l.check_protection ? '*' : ' ';
  bool significant = false, suppressing = false;
  size_t first_significant = n;
  auto begin_significance = [&](size_t i) {
    if (!significant) first_significant = i;
    significant = true;
  };
  for (size_t i = 0; i < n; ++i) {
    const Position& p = l.positions[i];
    switch (p.role) {
      case Role::kDigit: {
        const char d = digit_at(value, scale, p.exponent);
        if (p.symbol == '9' || significant || d != '0') {
          begin_significance(i);
          out[i] = d;
        } else {
          suppressing = true;
          out[i] = p.symbol == '*' ? '*' : ' ';
        }
        break;
      }
      case Role::kPoint:
        begin_significance(i);
        out[i] = l.point;
        break;
      case Role::kInsert:
        if (suppressing && !significant) out[i] = suppressed;
        else out[i] = p.symbol == 'B' ? ' ' : p.symbol;
        break;
      case Role::kFloatLead:
        suppressing = true;
        out[i] = ' ';
        break;
      case Role::kFixedSign:
        out[i] = negative ? '-' : p.symbol == '+' ? '+' : ' ';
        break;
      case Role::kFixedCurrency:
        out[i] = picture.currency;
        break;
      case Role::kCredit:
        out[i] = negative ? p.symbol : ' ';
        break;
    }
  }
  if (l.floating) {
    // The floating symbol stands just left of the first significant
    // position, within its string.
    size_t at = first_significant == 0 ? 0 : std::min(first_significant - 1, l.last);
    at = std::max(at, l.lead);
    out[at] = l.floating == '$' ? picture.currency : negative ? '-' : l.floating == '+' ? '+' : ' ';
  }
  return out;
}

std::optional<std::string> edit_text(const std::string& pattern, const std::string& text) {
  std::string out(pattern.size(), ' ');
  size_t next = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == 'X' || c == 'A' || c == '9') {
      if (next < text.size()) out[i] = text[next++];
    } else if (c == '0' || c == '/') {
      out[i] = c;
    } else if (c != 'B') {
      return std::nullopt;
    }
  }
  return out;
}

std::optional<cobolrt::Digits> de_edit(const NumericPicture& picture, const std::string& shown, unsigned digits,
                                       int scale) {
  const std::optional<Layout> parsed = parse(picture);
  if (!parsed || parsed->positions.size() != shown.size() || digits > 31) return std::nullopt;
  const Layout& l = *parsed;
  cobolrt::Digits out;
  out.count = digits;
  std::fill(out.digit, out.digit + 32, uint8_t('0'));
  for (size_t i = 0; i < shown.size(); ++i) {
    const Position& p = l.positions[i];
    const char c = shown[i];
    if ((p.symbol == '+' || p.symbol == '-') && c == '-') out.negative = true;
    if (p.role == Role::kCredit && c != ' ') out.negative = true;
    if (p.role != Role::kDigit || c < '0' || c > '9') continue;
    // Result digit k shows the power of ten digits - 1 - k - scale.
    const long k = long(digits) - 1 - scale - p.exponent;
    if (k >= 0 && k < long(digits)) out.digit[k] = uint8_t(c);
  }
  return out;
}

}  // namespace toolchain
