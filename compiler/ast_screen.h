// The tree of DISPLAY and ACCEPT at screen positions (the positions, ERASE
// and the ACCEPT options), which a Statement holds in its `screen` member.
#pragma once

#include "ast.h"

namespace cobolc {

// A line or a column: a literal, an integer item, or an item plus a literal.
struct ScreenCoordinate {
  Location where;
  bool given = false;
  int literal = 0;
  std::optional<Reference> item;
};

struct ScreenPosition {
  Location where;
  ScreenCoordinate line, column;
  // AT item: the line in the first half of its 4 or 6 digits, the column
  // in the second.
  std::optional<Reference> combined;
};

// One operand of a DISPLAY: written at its position (none: where the
// cursor is), after ERASE has cleared from there to the end of the screen.
struct ScreenOperand {
  Location where;
  std::optional<ScreenPosition> position;
  bool erase = false;
  std::optional<Operand> value;       // none: the position (and ERASE) alone
};

struct ScreenOption {
  Location where;
  std::string name;                   // as written; "NO BEEP" for the two words
};

struct ScreenStatement {
  std::vector<ScreenOperand> operands;     // DISPLAY
  bool blank_screen = false;               // DISPLAY ... WITH BLANK SCREEN
  std::optional<ScreenPosition> position;  // ACCEPT
  std::vector<ScreenOption> options;       // ACCEPT [WITH] options
};

}  // namespace cobolc
