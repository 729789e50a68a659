// The console primitives: video state, cursor, clearing, the text
// attribute, screen character output, key reading and translation, and
// console line input; the services that offer them to extension modules.
//
// Screen output goes through the video BIOS (INT 10h), keys through DOS
// (functions 07h and 0Ah). The run-time's current position is a linear,
// 1-based position, (row - 1) x columns + column; the character output
// keeps it at the BIOS cursor.
#include <algorithm>

#include "cobolrt_module.h"

namespace cobolrt {

using namespace layout;

namespace {
constexpr uint8_t kCtrlC = 0x03;
constexpr uint16_t kHiddenCursor = 0x2000;  // bit 5 of the start line
constexpr int kOutputRows = 25, kOutputColumns = 80;

void bios(DosPort& dos, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  pc::Regs r;
  r.ax = ax;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  dos.int10(r);
}
}  // namespace

void Runtime::init_console_tables() {
  const uint8_t edit[] = {0x18, 0x08, 0x1C, 0x1A, '+', '-', 0};
  const uint8_t actions[] = {0x15, 0x7F, 0x06, 0x08, '+', '-'};
  const uint8_t terminators[] = {0x02, 0x1B, 0x09, 0x0D, 0x0A, 0};
  const uint8_t translation[] = {0x4B, 0x1A, 0x4D, 0x1C, 0x75, 0x18, 0x0F, 0x02, 0};
  for (unsigned i = 0; i < sizeof edit; ++i) set_d8(uint16_t(kEditKeys + i), edit[i]);
  for (unsigned i = 0; i < sizeof actions; ++i) set_d8(uint16_t(kEditActions + i), actions[i]);
  set_d8(kKeptPlusKey, '+');
  for (unsigned i = 0; i < sizeof terminators; ++i) set_d8(uint16_t(kTerminatorKeys + i), terminators[i]);
  for (unsigned i = 0; i < 10; ++i) set_d8(uint16_t(kFunctionKeys + i), uint8_t(0x0E + i));
  set_d8(kFunctionKeys + 10, 0);
  for (unsigned i = 0; i < sizeof translation; ++i) set_d8(uint16_t(kKeyTranslation + i), translation[i]);
}

// ---- video state -------------------------------------------------------------

void Runtime::init_video() {
  pc::Regs q;
  q.ax = 0x0F00;
  dos_.int10(q);
  const uint8_t mode = q.al() & 0x7F;
  const uint8_t cols = q.ah() ? q.ah() : kOutputColumns;
  set_d8(d16(kScreenRowsPointer), kOutputRows);
  set_d8(d16(kScreenColumnsPointer), cols);
  set_d16(kCursorShape, (mode == 1 || mode == 3 || mode == 4) ? 0x0707 : 0x0B0C);
  set_d16(kEndPosition, uint16_t(cols * kOutputRows + 1));
  set_d16(kCurrentPosition, linear(kOutputRows, 1));
  set_d8(kDefaultAttribute, 0x07);
  set_d8(kCurrentAttribute, 0x07);
}

void Runtime::set_cursor(unsigned row, unsigned column) {
  row = std::clamp(row, 1u, unsigned(kOutputRows));
  column = std::clamp(column, 1u, unsigned(kOutputColumns));
  bios(dos_, 0x0200, 0, 0, uint16_t((row - 1) << 8 | (column - 1)));
}

void Runtime::show_cursor(bool shown) { bios(dos_, 0x0100, 0, shown ? d16(kCursorShape) : kHiddenCursor); }

void Runtime::cursor_to_current() {
  const uint16_t p = d16(kCurrentPosition);
  const unsigned cols = std::max<unsigned>(columns(), 1);
  set_cursor((p ? p - 1 : 0) / cols + 1, (p ? p - 1 : 0) % cols + 1);
}

void Runtime::current_from_cursor() {
  pc::Regs q;
  q.ax = 0x0300;
  dos_.int10(q);
  set_d16(kCurrentPosition, linear(q.dh() + 1u, q.dl() + 1u));
}

// Spaces in the current attribute through the scroll function, which
// writes no characters: the rest of the position's row, then the rows
// below it.
void Runtime::clear_to_end_of_screen(uint16_t position) {
  const unsigned cols = std::max<unsigned>(columns(), 1);
  const unsigned p = position ? position - 1u : 0u;
  const unsigned row = std::min(p / cols, unsigned(kOutputRows - 1)), column = std::min(p % cols, unsigned(kOutputColumns - 1));
  const uint16_t fill = uint16_t(d8(kCurrentAttribute) << 8);
  bios(dos_, 0x0600, fill, uint16_t(row << 8 | column), uint16_t(row << 8 | (kOutputColumns - 1)));
  if (row + 1 < kOutputRows)
    bios(dos_, 0x0600, fill, uint16_t((row + 1) << 8), uint16_t((kOutputRows - 1) << 8 | (kOutputColumns - 1)));
}

void Runtime::clear_to_end_of_line(unsigned column) {
  pc::Regs q;
  q.ax = 0x0300;
  dos_.int10(q);
  const unsigned c = std::clamp(column, 1u, unsigned(kOutputColumns)) - 1;
  bios(dos_, 0x0600, uint16_t(d8(kCurrentAttribute) << 8), uint16_t(q.dh() << 8 | c),
       uint16_t(q.dh() << 8 | (kOutputColumns - 1)));
}

void Runtime::bell() { dos_char(0x07); }

// BL colours (background in bits 7-4, foreground in 3-0), BH options: bit 0
// foreground given, 1 background given, 2 high intensity, 3 reverse, 4
// underline, 5 blink, 7 the result becomes the default.
void Runtime::set_attribute(uint16_t bx) {
  const uint8_t colours = uint8_t(bx), options = uint8_t(bx >> 8);
  const bool colour_adapter = d16(kCursorShape) == 0x0707;
  const uint8_t base = d8(kDefaultAttribute);
  uint8_t a = 0x07;
  if (colour_adapter) {
    a = colours;
    if (!(options & 1)) a = uint8_t((a & 0xF0) | (base & 0x0F));
    if (!(options & 2)) a = uint8_t((a & 0x0F) | (base & 0xF0));
  }
  if (options & 0x08) a = uint8_t((a & 0x88) | (a & 0x07) << 4 | (a >> 4 & 0x07));
  if ((options & 0x10) && !colour_adapter) a = uint8_t(a & ~0x06);
  if (options & 0x20) a |= 0x80;
  if (options & 0x04) a |= 0x08;
  set_d8(kCurrentAttribute, a);
  if (options & 0x80) set_d8(kDefaultAttribute, a);
}

// ---- output ------------------------------------------------------------------

// A character of 0x20 or more is written at the BIOS cursor with the
// current attribute; CR, LF and the bell act; the cursor then moves, wraps
// after column 80 and scrolls the screen at the bottom.
void Runtime::put_char(uint8_t ch) {
  pc::Regs q;
  q.ax = 0x0300;
  dos_.int10(q);
  int row = q.dh(), column = q.dl();
  const uint8_t attribute = d8(kCurrentAttribute);
  if (ch == 0x07) {
    bell();
    return;
  }
  if (ch >= 0x20) bios(dos_, uint16_t(0x0900 | ch), attribute, 1);
  if (ch == '\r') {
    column = 0;
  } else if (ch == '\n') {
    ++row;
  } else if (++column >= kOutputColumns) {
    column = 0;
    ++row;
  }
  if (row >= kOutputRows) {
    bios(dos_, 0x0601, uint16_t(attribute << 8), 0, uint16_t((kOutputRows - 1) << 8 | (kOutputColumns - 1)));
    row = kOutputRows - 1;
    column = 0;
  }
  bios(dos_, 0x0200, 0, 0, uint16_t(row << 8 | column));
  set_d16(kCurrentPosition, linear(unsigned(row) + 1, unsigned(column) + 1));
}

void Runtime::dos_char(uint8_t ch) {
  pc::Regs r;
  r.ax = 0x0200;
  r.set_dl(ch);
  dos_.int21(r);
}

// ---- keys --------------------------------------------------------------------

uint8_t Runtime::read_key_no_echo() {
  pc::Regs r;
  r.ax = 0x0700;
  dos_.int21(r);
  if (r.al() == kCtrlC) stop_run();
  return r.al();
}

// An extended key (0, then its scan code): F1-F10 and Shift-F1-F10 become
// 0x0E-0x17, the scan codes of the translation table their result, any
// other scan code + 0x80.
uint8_t Runtime::read_key() {
  const uint8_t ch = read_key_no_echo();
  if (ch != 0) return ch;
  pc::Regs r;
  r.ax = 0x0700;
  dos_.int21(r);
  const uint8_t scan = r.al();
  if (scan >= 0x3B && scan <= 0x44) return uint8_t(scan - 0x3B + 0x0E);
  if (scan >= 0x54 && scan <= 0x5D) return uint8_t(scan - 0x54 + 0x0E);
  for (uint16_t at = kKeyTranslation; at + 1 < kConsoleTablesEnd && d8(at) != 0; at = uint16_t(at + 2))
    if (d8(at) == scan) return d8(uint16_t(at + 1));
  return uint8_t(scan + 0x80);
}

// A line is read through DOS (which echoes it) when none is pending, then
// a line feed is written; each call delivers one typed character, then
// the CR that ended the line.
uint8_t Runtime::line_input_char() {
  if (d8(kLinePending) == 0) {
    set_d8(kLineInput, 81);
    set_d8(kLineInput + 1, 0);
    pc::Regs r;
    r.ax = 0x0A00;
    r.ds = ds_;
    r.dx = kLineInput;
    dos_.int21(r);
    dos_char('\n');
    set_d8(kLineNext, 0);
    set_d8(kLinePending, uint8_t(std::min<unsigned>(d8(kLineInput + 1), 80) + 1));
  }
  const uint8_t left = d8(kLinePending);
  set_d8(kLinePending, uint8_t(left - 1));
  if (left == 1) return '\r';
  const uint8_t next = d8(kLineNext);
  set_d8(kLineNext, uint8_t(next + 1));
  return d8(uint16_t(kLineInput + 2 + next));
}

// ---- services ----------------------------------------------------------------

bool Runtime::console_service(unsigned k, pc::Regs& r) {
  switch (k) {
    case 32: r.set_al(line_input_char()); return true;
    case 33: r.set_al(read_key_no_echo()); return true;
    case 34:
      dos_char(r.al());
      current_from_cursor();
      return true;
    case 48: print_line(r.bx, r.ch(), r.al()); return true;
    case 49: {
      const uint16_t save_cs = cs, save_ip = ip;
      cs = r.es;
      ip = r.si;
      accept(r.cx);
      r.si = ip;
      cs = save_cs;
      ip = save_ip;
      return true;
    }
    case 50: {
      const unsigned cols = std::max<unsigned>(columns(), 1), p = r.bx ? r.bx - 1u : 0u;
      r.set_bh(uint8_t(p / cols + 1));
      r.set_bl(uint8_t(p % cols + 1));
      return true;
    }
    case 51: r.bx = linear(r.bh(), r.bl()); return true;
    case 57:
      set_cursor(r.bh(), r.bl());
      set_d16(kCurrentPosition, linear(r.bh(), r.bl()));
      return true;
    case 58: show_cursor(true); return true;
    case 59: show_cursor(false); return true;
    case 60:
      bios(dos_, 0x0E08);
      current_from_cursor();
      return true;
    case 61: clear_to_end_of_screen(r.bx); return true;
    case 62: bell(); return true;
    case 63: clear_to_end_of_line(r.bl()); return true;
    case 64: set_attribute(r.bx); return true;
    case 65: set_d8(kCurrentAttribute, d8(kDefaultAttribute)); return true;
    case 66: r.set_al(read_key()); return true;
    case 67: put_char(r.al()); return true;
    case 68: init_video(); return true;
    default: return false;
  }
}

}  // namespace cobolrt
