// INT 10h over the colour text page at B800:0000 (80 x 25 cells of
// character and attribute). The cursor position, shape and video mode are
// kept in the BIOS data area, as the BIOS keeps them: 0040:0049 mode (3),
// 0040:004A columns (80), 0040:0050 the cursor of page 0 (column, row),
// 0040:0060 the cursor shape (end line, start line), 0040:0084 rows - 1.
// The screen starts as blanks in light grey on black (07h), the cursor at
// 0,0 with shape 0607h.
//
// Only page 0 exists: functions that name a page act on page 0.
//
// Rows and columns are 0-based here, as the BIOS counts them; the 1-based
// screen of the editors is the job of their own primitives, which also
// decide what an off-screen position means for them.
#pragma once

#include <cstdint>
#include <optional>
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
  // (teletype), 0Fh (video mode), 13h (write string). The characters it
  // writes, its teletype line feeds and every scroll are also reported to
  // the backend (Backend::page_written and the rest), so a backend that is
  // not a screen can render them; writes by DOS's console are not.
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

  // Function 13h: count characters from segment:offset written at (row,
  // column) as by teletype, with `attribute` (mode bit 1: each character
  // followed by its own attribute); the cursor stays unless mode bit 0.
  void write_string(uint8_t mode, uint8_t attribute, int row, int column, uint16_t segment,
                    uint16_t offset, int count);

private:
  void teletype_impl(uint8_t ch, std::optional<uint8_t> attribute);

  Machine& machine_;
  bool program_writes_ = false;  // inside int10: writes are reported to the backend
};

} // namespace pc
