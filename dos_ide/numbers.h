// Numbers read from text, the way the run-time reads them: VAL for a
// number at the start of a text, INPUT for a number typed at a prompt, and
// CINT's rounding into a 16-bit integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet {

// VAL: the number the text begins with; blanks, tabs and line feeds are
// skipped wherever they stand, and reading stops at the first character
// that cannot continue the number. 0 when the text begins with no number.
double Val(std::string_view text);

// INPUT of one number: the whole text, blanks around it aside, must be a
// number (sign, digits, a decimal point, an exponent E or D); nothing
// otherwise, an empty text included.
std::optional<double> TypedNumber(std::string_view text);

// CINT: rounded to the nearest whole number, halves to the even one; a
// result outside -32768..32767 is error 6 (overflow).
int16_t RoundToInt16(double value);

} // namespace quillet
