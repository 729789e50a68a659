// Numeric items and the numeric move between any two of their kinds. The
// numeric move instruction (opcode 11) and service 53 use it; so can any
// instruction that converts a number it reads or writes (DISPLAY, ACCEPT).
//
// Numeric kind (4 bits): bit 0 set = packed decimal; otherwise bits 3-1 are
// the display sign form:
//   1 trailing separate (sign byte after the digits), 2 leading separate
//   (sign byte before them), 3 and 4 unsigned, 5 trailing overpunch,
//   6 leading overpunch; 0 and 7 are taken as unsigned.
// A separate sign byte means negative exactly when it is "-"; an overpunch
// "}" or "J"-"R" makes the number negative.
#pragma once

#include <cstdint>

namespace cobolrt {

class Runtime;

enum SignForm : unsigned {
  kTrailingSeparate = 1,
  kLeadingSeparate = 2,
  kUnsigned = 4,
  kTrailingOverpunch = 5,
  kLeadingOverpunch = 6,
};
constexpr unsigned display_kind(SignForm form) { return unsigned(form) << 1; }
constexpr unsigned kPackedKind = 1;

struct NumericItem {
  uint16_t address = 0;  // data-space address of the item
  unsigned kind = 0;     // numeric kind, above
  unsigned digits = 0;   // digit count, 0-31
};

// The digits of a number, most significant first, as the characters
// "0"-"9" (room for 32).
struct Digits {
  uint8_t digit[32];
  unsigned count = 0;
  bool negative = false;
};

// Reads the digits and sign of an item; a byte (or packed nibble) that is
// not a digit is run-time error 5, NON-NUMERIC DATA.
Digits read_numeric(Runtime& rt, const NumericItem& item);
// Writes digits (count = item.digits) and sign in the item's kind.
void write_numeric(Runtime& rt, const NumericItem& item, const Digits& digits);

// Moves the value of `from` into `to`, right-aligned after dropping
// `scale` rightmost sending digits (scale > 0) or appending -scale zeros
// (scale < 0), without rounding. The receiving item is written in any
// case; returns true when non-zero digits were lost on the left.
bool move_numeric(Runtime& rt, const NumericItem& from, const NumericItem& to, int scale);

}  // namespace cobolrt
