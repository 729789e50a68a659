#include "numbers.h"

#include <cmath>
#include <string>

#include "basic_runtime.h"

namespace quillet {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads the longest number at the start of text (skipped characters may
// stand anywhere inside it). Sets `used` to the characters it took, 0
// when no digit was found.
double ReadNumber(std::string_view text, size_t& used) {
  std::string number;
  size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && is_skipped(text[i])) ++i;
  };
  used = 0;
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false;
  for (skip(); i < text.size() && is_digit(text[i]); skip()) number += text[i++], digits = true;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    for (skip(); i < text.size() && is_digit(text[i]); skip()) number += text[i++], digits = true;
  }
  if (!digits) return 0;
  used = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    while (j < text.size() && is_skipped(text[j])) ++j;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool exponent_digits = false;
    while (j < text.size() && (is_digit(text[j]) || is_skipped(text[j]))) {
      if (is_digit(text[j])) exponent += text[j], exponent_digits = true;
      ++j;
    }
    if (exponent_digits) {
      number += exponent;
      used = j;
    }
  }
  return std::strtod(number.c_str(), nullptr);
}

} // namespace

double Val(std::string_view text) {
  size_t used = 0;
  return ReadNumber(text, used);
}

std::optional<double> TypedNumber(std::string_view text) {
  size_t used = 0;
  double value = ReadNumber(text, used);
  if (used == 0) return std::nullopt;
  for (size_t i = used; i < text.size(); ++i)
    if (!is_skipped(text[i])) return std::nullopt;
  return value;
}

int16_t RoundToInt16(double value) {
  if (!std::isfinite(value)) raise_error(code::kOverflow);
  double rounded = std::nearbyint(value);  // the default mode: halves to even
  if (rounded < -32768.0 || rounded > 32767.0) raise_error(code::kOverflow);
  return int16_t(rounded);
}

} // namespace quillet
