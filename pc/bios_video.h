// INT 10h over the colour text page at B800:0000 (80 x 25 cells of
// character and attribute). The cursor position, shape and video mode are
// kept in the BIOS data area, as the BIOS keeps them.
//
// Rows and columns are 0-based here, as the BIOS counts them; the 1-based
// screen of the editors is the job of their own primitives, which also
// decide what an off-screen position means for them.
#pragma once

#include <cstdint>
#include <string_view>

#include "regs.h"

namespace pc {

class Machine;

class Video {
public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  explicit Video(Machine& machine);

  // INT 10h: functions 00h (set mode), 01h (cursor shape), 02h/03h (cursor
  // position), 05h (page 0 only), 06h/07h (scroll window), 08h (read cell),
  // 09h/0Ah (write character with / without attribute, with count), 0Eh
  // (teletype), 0Fh (video mode), 13h (write string).
  void int10(Regs& r);
  bool int21(Regs&) { return false; }

  // The cell at (row, column); both must be on the screen.
  uint8_t char_at(int row, int column) const;
  uint8_t attribute_at(int row, int column) const;
  void put(int row, int column, uint8_t ch, uint8_t attribute);
  void put_char(int row, int column, uint8_t ch);  // the attribute stays

  // Cursor, as INT 10h functions 02h/03h and 01h keep it.
  int cursor_row() const;
  int cursor_column() const;
  void set_cursor(int row, int column);  // off-screen positions are ignored
  uint16_t cursor_shape() const;          // start line in the high byte
  void set_cursor_shape(uint16_t shape);  // bit 5 of the start line hides it
  bool cursor_visible() const;
  void show_cursor(bool visible);

  // Writes count copies of ch with attribute at the cursor, the cursor not
  // moving (function 09h); cells past the end of the screen are not written.
  void write_repeated(uint8_t ch, uint8_t attribute, int count);

  // Teletype output (function 0Eh): CR, LF, BS and BEL act, every other
  // character is written at the cursor, which moves on; leaving the last
  // row scrolls the screen up one line. Written characters take
  // `attribute`; the blank line that scrolls in takes the attribute of the
  // cell at the cursor, as the BIOS does.
  void teletype(uint8_t ch);
  void teletype(uint8_t ch, uint8_t attribute);

  // Scrolls the window (top, left)-(bottom, right) up (lines > 0) or down
  // (lines < 0); lines = 0 or more than the window's height clears it. New
  // lines are blanks in `attribute` (functions 06h and 07h).
  void scroll(int top, int left, int bottom, int right, int lines, uint8_t attribute);
  void clear(uint8_t attribute);  // whole screen, cursor home

private:
  Machine& machine_;
};

} // namespace pc
