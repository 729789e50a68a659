// Draws the 80 x 25 text page on an xterm-compatible terminal, writing
// only what changed since the last frame.
//
// The renderer remembers what it last wrote to every cell, the terminal's
// cursor position and its current colours, and emits the fewest cursor
// moves and SGR changes it can: a one-cell change on a full screen costs a
// cursor move, at most one colour change, the glyph and the move back to
// the cursor, whatever the rest of the screen holds.
//
// Cells: code page 437 glyphs as UTF-8. Attributes: foreground in bits
// 0-3 (16 colours, 8-15 as the bright colours 90-97), background in bits
// 4-6 (8 colours), bit 7 as blink. The PC's colour order (blue = 1, red =
// 4) is turned into ANSI order. The cursor: DECSCUSR block when the shape
// starts in the upper half of the cell, underline otherwise; DECTCEM for
// visibility. Autowrap is never relied upon: the last column is written
// with the cursor position then taken as unknown.
//
// A terminal smaller than 80 x 25 gets a message instead of the page
// until it grows; then the page is drawn in full.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

namespace pc {

class ScreenRenderer {
public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr int kCells = kColumns * kRows;

  struct Cursor {
    int row = 0, column = 0;  // 0-based
    bool visible = true;
    bool block = false;       // false: underline
  };

  // The terminal's size in cells. A change means a full repaint.
  void set_terminal_size(int columns, int rows);
  int terminal_columns() const { return term_columns_; }
  int terminal_rows() const { return term_rows_; }
  bool too_small() const { return term_columns_ < kColumns || term_rows_ < kRows; }
  static std::string too_small_message(int columns, int rows);

  // The next frame clears the terminal and draws every cell.
  void invalidate();
  // The terminal was someone else's for a while (a child program): its
  // cursor, colours and modes are unknown, and its cells may show what the
  // child left. Cells are kept as they are shown until the program writes
  // them again (written in render()), then drawn even when their value is
  // the one drawn before.
  void terminal_was_lent();

  // Appends to out what brings the terminal to the page (80 x 25 cells of
  // character and attribute, 4000 bytes) and the cursor. written: cells the
  // program wrote since the last frame (may be null).
  void render(const uint8_t* page, const Cursor& cursor, const std::bitset<kCells>* written,
              std::string& out);

  // Appends the SGR sequence that selects a PC attribute from scratch.
  static void append_sgr(uint8_t attribute, std::string& out);

private:
  void move_to(int row, int column, std::string& out);
  void set_attribute(uint8_t attribute, std::string& out);
  void render_message(std::string& out);

  int term_columns_ = kColumns, term_rows_ = kRows;
  uint16_t shown_[kCells] = {};        // character | attribute << 8, as last written
  std::bitset<kCells> known_;          // cells whose shown_ is what the terminal shows
  bool clear_needed_ = true;           // the next frame starts with a clear
  bool lent_ = false;                  // cells written by the program are redrawn
  bool message_shown_ = false;
  int row_ = -1, column_ = -1;         // terminal cursor, -1: unknown
  int attribute_ = -1;                 // current SGR as a PC attribute, -1: unknown
  int cursor_visible_ = -1, cursor_block_ = -1;  // -1: unknown
};

} // namespace pc
