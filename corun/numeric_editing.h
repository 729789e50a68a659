// Editing of numbers and texts into the characters of an edited item, and
// reading the number back out of a numeric-edited item (de-editing). The
// edit instructions of extension_instructions.h use these; they touch no
// memory of their own.
//
// A pattern is the item's PICTURE with every repetition written out, one
// symbol a byte, the currency sign written as "$" whatever CURRENCY SIGN
// names:
//   numeric-edited       9 Z * + - $ , . B 0 / V P and the pairs CR DB
//   alphanumeric-edited  X A 9 B 0 /
// V and P take no position in the item; every other symbol takes one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data_move.h"

namespace toolchain {

struct NumericPicture {
  std::string symbols;       // the pattern
  bool blank_when_zero = false;
  bool decimal_comma = false;  // DECIMAL-POINT IS COMMA: "," is the point, "." an insertion
  char currency = '$';       // what a "$" position shows
};

// The characters of `picture` for the number `value`, whose digits carry
// `scale` decimal places (negative: that many zeros implied on the right).
// Digits that find no position are dropped; nothing is rounded. Empty
// when the pattern is not a numeric-edited picture.
std::optional<std::string> edit_number(const NumericPicture& picture, const cobolrt::Digits& value, int scale);

// The characters of an alphanumeric-edited `pattern` for `text`: X, A and
// 9 take the next character (a space once the text is used up), B, 0 and
// / insert themselves. Empty when the pattern holds another symbol.
std::optional<std::string> edit_text(const std::string& pattern, const std::string& text);

// The number shown in `shown`, the characters of a numeric-edited item of
// `picture`, as `digits` digits with `scale` decimal places: the digits in
// its digit positions (anything else there counts as 0), negative when a
// sign position shows "-" or CR or DB is shown. Empty for a pattern that
// is not numeric-edited or whose size is not the text's.
std::optional<cobolrt::Digits> de_edit(const NumericPicture& picture, const std::string& shown, unsigned digits,
                                       int scale);

// The number of characters an item of the pattern takes (V and P take none).
size_t edited_size(const std::string& pattern);

}  // namespace toolchain
