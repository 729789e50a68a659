/*
 * Turns a page of character and attribute bytes into terminal escape sequences by comparing it
 * with a shadow of what was last sent. render() either hands over to the size message or walks the
 * cells in row order, passing each differing one through move_to() and set_attribute(), then
 * settles the cursor. The helpers append to the caller's string and update the tracked position
 * and colours, so the output must reach the terminal complete and in order. A tracked value of -1
 * matches nothing real, which forces the next use to send it outright.
 */
#include "screen_renderer.h"

#include <cstdio>

#include "cp437.h"

namespace pc {
namespace {

// ANSI colour numbers of the PC's colours 0-7 (black, blue, green, cyan,
// red, magenta, brown, light grey).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Twelve bytes hold the longest 32-bit int, -2147483648, with its terminating null.
void append_number(std::string& out, int n) {
  char buf[12];
  int len = std::snprintf(buf, sizeof buf, "%d", n);
  out.append(buf, size_t(len));
}

// Attribute 1Eh gives foreground 90 + kAnsi[6] = 93 and background 40 + kAnsi[1] = 44.
int fg_code(uint8_t a) { return (a & 0x08 ? 90 : 30) + kAnsi[a & 7]; }
int bg_code(uint8_t a) { return 40 + kAnsi[(a >> 4) & 7]; }

} // namespace

std::string ScreenRenderer::too_small_message(int columns, int rows) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "Terminal too small: %d x %d needed, %d x %d here", kColumns,
                kRows, columns, rows);
  return buf;
}

void ScreenRenderer::set_terminal_size(int columns, int rows) {
  if (columns == term_columns_ && rows == term_rows_) return;
  term_columns_ = columns;
  term_rows_ = rows;
  message_shown_ = false;
  invalidate();
}

void ScreenRenderer::invalidate() {
  known_.reset();
  clear_needed_ = true;
  lent_ = false;
  row_ = column_ = -1;
  attribute_ = -1;
  cursor_visible_ = cursor_block_ = -1;
}

// Unlike invalidate(), this keeps known_ and shown_, so unchanged cells are not repainted.
void ScreenRenderer::terminal_was_lent() {
  lent_ = true;
  row_ = column_ = -1;
  attribute_ = -1;
  cursor_visible_ = cursor_block_ = -1;
}

void ScreenRenderer::append_sgr(uint8_t a, std::string& out) {
  out += "\x1b[0;";
  append_number(out, fg_code(a));
  out += ';';
  append_number(out, bg_code(a));
  if (a & 0x80) out += ";5";
  out += 'm';
}

// The early return guarantees at least one parameter below; an empty ESC [ m would reset
// everything. Going from 07h to 17h sends just ESC [ 44 m.
void ScreenRenderer::set_attribute(uint8_t a, std::string& out) {
  if (attribute_ == a) return;
  if (attribute_ < 0) {
    append_sgr(a, out);
  } else {
    uint8_t old = uint8_t(attribute_);
    out += "\x1b[";
    bool first = true;
    auto param = [&](int n) {
      if (!first) out += ';';
      first = false;
      append_number(out, n);
    };
    if ((old & 0x0F) != (a & 0x0F)) param(fg_code(a));
    if ((old & 0x70) != (a & 0x70)) param(bg_code(a));
    if ((old & 0x80) != (a & 0x80)) param(a & 0x80 ? 5 : 25);
    out += 'm';
  }
  attribute_ = a;
}

void ScreenRenderer::move_to(int row, int column, std::string& out) {
  if (row == row_ && column == column_) return;
  // CUP with its defaults left out; on the same row CHA when shorter.
  std::string cup = "\x1b[";
  if (row > 0 || column > 0) {
    append_number(cup, row + 1);
    if (column > 0) {
      cup += ';';
      append_number(cup, column + 1);
    }
  }
  cup += 'H';
  // An unknown row_ is -1 and never equals row, so the column-only form is used only when the row
  // is certain. For row 4, column 9, ESC [ 10 G beats ESC [ 5;10 H.
  if (row == row_) {
    std::string cha = "\x1b[";
    append_number(cha, column + 1);
    cha += 'G';
    if (cha.size() < cup.size()) cup = cha;
  }
  out += cup;
  row_ = row;
  column_ = column;
}

void ScreenRenderer::render_message(std::string& out) {
  if (message_shown_) return;
  std::string text = too_small_message(term_columns_, term_rows_);
  out += "\x1b[0m\x1b[?25l\x1b[2J\x1b[H";
  if (int(text.size()) <= term_columns_) {
    out += text;
  } else {
    // Too narrow for one line: one word group per line.
    size_t colon = text.find(':');
    size_t comma = text.find(',');
    out += text.substr(0, colon + 1);
    out += "\r\n";
    // The length takes in the comma, so this line reads "80 x 25 needed,".
    out += text.substr(colon + 2, comma - colon - 1);
    out += "\r\n";
    out += text.substr(comma + 2);
  }
  message_shown_ = true;
  row_ = column_ = -1;
  attribute_ = -1;
  cursor_visible_ = 0;
}

void ScreenRenderer::render(const uint8_t* page, const Cursor& cursor,
                            const std::bitset<kCells>* written, std::string& out) {
  if (too_small()) {
    render_message(out);
    return;
  }
  if (clear_needed_) {
    // Colours are reset before the clear because many terminals erase with the current background.
    out += "\x1b[0m\x1b[2J";
    attribute_ = -1;
    clear_needed_ = false;
  }
  bool hid_cursor = false;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      int i = row * kColumns + column;
      uint16_t cell = uint16_t(page[2 * i] | page[2 * i + 1] << 8);
      // lent_ stays set after the frame, until invalidate(), since a child's leftovers may sit
      // under cells written much later.
      bool redraw = !known_[i] || shown_[i] != cell || (lent_ && written && (*written)[i]);
      if (!redraw) continue;
      if (!hid_cursor && cursor_visible_ != 0) {
        // No cursor flickers across the screen while it is drawn.
        out += "\x1b[?25l";
        cursor_visible_ = 0;
      }
      hid_cursor = true;
      move_to(row, column, out);
      set_attribute(uint8_t(cell >> 8), out);
      out += cp437::to_utf8(uint8_t(cell));
      shown_[i] = cell;
      known_[i] = true;
      if (column + 1 < kColumns) {
        column_ = column + 1;
      } else {
        row_ = column_ = -1;  // at the margin: where the terminal put it is its business
      }
    }
  }
  if (cursor.visible) {
    // Positions off the page are clamped: row 30 becomes 24.
    int r = cursor.row < 0 ? 0 : cursor.row >= kRows ? kRows - 1 : cursor.row;
    int c = cursor.column < 0 ? 0 : cursor.column >= kColumns ? kColumns - 1 : cursor.column;
    move_to(r, c, out);
    if (cursor_block_ != int(cursor.block)) {
      out += cursor.block ? "\x1b[1 q" : "\x1b[3 q";
      cursor_block_ = cursor.block;
    }
    if (cursor_visible_ != 1) {
      out += "\x1b[?25h";
      cursor_visible_ = 1;
    }
  } else if (cursor_visible_ != 0) {
    out += "\x1b[?25l";
    cursor_visible_ = 0;
  }
}

} // namespace pc
