#include "bios_video.h"

#include <algorithm>

#include "machine.h"

namespace pc {
namespace {

// The video state in the BIOS data area (segment 0040h).
constexpr uint16_t kBda = 0x0040;
constexpr uint16_t kVideoMode = 0x49;      // byte: current mode (3: 80 x 25 colour text)
constexpr uint16_t kColumnsWord = 0x4A;    // word: columns on the screen
constexpr uint16_t kPageSize = 0x4C;       // word: bytes in one page (4096)
constexpr uint16_t kPageStart = 0x4E;      // word: offset of the shown page in B800h
constexpr uint16_t kCursorPos = 0x50;      // 8 words: cursor of pages 0-7 (column low, row high)
constexpr uint16_t kCursorShape = 0x60;    // word: end line low byte, start line high byte
constexpr uint16_t kActivePage = 0x62;     // byte: shown page
constexpr uint16_t kCrtcPort = 0x63;       // word: CRT controller port (3D4h for colour)
constexpr uint16_t kRowsMinusOne = 0x84;   // byte: rows on the screen - 1

constexpr uint16_t kDefaultShape = 0x0607;
constexpr uint8_t kHiddenBit = 0x20;       // bit 5 of the start line hides the cursor
constexpr uint8_t kBlank = 0x07;           // light grey on black

constexpr int kRows = Video::kRows;
constexpr int kColumns = Video::kColumns;

uint16_t cell_offset(int row, int column) { return uint16_t((row * kColumns + column) * 2); }

} // namespace

Video::Video(Machine& machine) : machine_(machine) {
  Memory& m = machine_.memory;
  m.write8(kBda, kVideoMode, 3);
  m.write16(kBda, kColumnsWord, kColumns);
  m.write16(kBda, kPageSize, 4096);
  m.write16(kBda, kPageStart, 0);
  for (int page = 0; page < 8; ++page) m.write16(kBda, uint16_t(kCursorPos + 2 * page), 0);
  m.write16(kBda, kCursorShape, kDefaultShape);
  m.write8(kBda, kActivePage, 0);
  m.write16(kBda, kCrtcPort, 0x3D4);
  m.write8(kBda, kRowsMinusOne, kRows - 1);
  for (int i = 0; i < kRows * kColumns; ++i)
    m.write16(Memory::kVideoSegment, uint16_t(i * 2), uint16_t(kBlank << 8 | ' '));
}

uint8_t Video::char_at(int row, int column) const {
  return machine_.memory.read8(Memory::kVideoSegment, cell_offset(row, column));
}

uint8_t Video::attribute_at(int row, int column) const {
  return machine_.memory.read8(Memory::kVideoSegment, uint16_t(cell_offset(row, column) + 1));
}

void Video::put(int row, int column, uint8_t ch, uint8_t attribute) {
  machine_.memory.write16(Memory::kVideoSegment, cell_offset(row, column),
                          uint16_t(attribute << 8 | ch));
}

void Video::put_char(int row, int column, uint8_t ch) {
  machine_.memory.write8(Memory::kVideoSegment, cell_offset(row, column), ch);
}

int Video::cursor_row() const {
  return std::min<int>(machine_.memory.read8(kBda, kCursorPos + 1), kRows - 1);
}

int Video::cursor_column() const {
  return std::min<int>(machine_.memory.read8(kBda, kCursorPos), kColumns - 1);
}

void Video::set_cursor(int row, int column) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
  machine_.memory.write16(kBda, kCursorPos, uint16_t(row << 8 | column));
}

uint16_t Video::cursor_shape() const { return machine_.memory.read16(kBda, kCursorShape); }

void Video::set_cursor_shape(uint16_t shape) {
  machine_.memory.write16(kBda, kCursorShape, shape);
}

bool Video::cursor_visible() const { return !((cursor_shape() >> 8) & kHiddenBit); }

void Video::show_cursor(bool visible) {
  uint16_t shape = cursor_shape();
  shape = visible ? uint16_t(shape & ~(kHiddenBit << 8)) : uint16_t(shape | (kHiddenBit << 8));
  set_cursor_shape(shape);
}

void Video::write_repeated(uint8_t ch, uint8_t attribute, int count) {
  int first = cursor_row() * kColumns + cursor_column();
  int end = std::min(first + std::max(count, 0), kRows * kColumns);
  for (int i = first; i < end; ++i) {
    put(i / kColumns, i % kColumns, ch, attribute);
    if (program_writes_) machine_.backend().page_written(i / kColumns, i % kColumns, ch);
  }
}

void Video::teletype(uint8_t ch) { teletype_impl(ch, std::nullopt); }
void Video::teletype(uint8_t ch, uint8_t attribute) { teletype_impl(ch, attribute); }

void Video::teletype_impl(uint8_t ch, std::optional<uint8_t> attribute) {
  int row = cursor_row(), column = cursor_column();
  switch (ch) {
    case 0x07:  // BEL
      machine_.sound.beep();
      return;
    case 0x08:  // BS: back one column, nothing erased
      if (column > 0) --column;
      break;
    case 0x0D:  // CR
      column = 0;
      break;
    case 0x0A:  // LF
      ++row;
      if (program_writes_) machine_.backend().page_line_feed();
      break;
    default:
      if (attribute) put(row, column, ch, *attribute);
      else put_char(row, column, ch);
      if (program_writes_) machine_.backend().page_written(row, column, ch);
      if (++column == kColumns) {
        column = 0;
        ++row;
      }
      break;
  }
  if (row == kRows) {
    // The new bottom line takes the attribute of the cell at the cursor.
    row = kRows - 1;
    uint8_t fill = attribute_at(row, column);
    scroll(0, 0, kRows - 1, kColumns - 1, 1, fill);
  }
  set_cursor(row, column);
}

void Video::scroll(int top, int left, int bottom, int right, int lines, uint8_t attribute) {
  bottom = std::min(bottom, kRows - 1);
  right = std::min(right, kColumns - 1);
  top = std::max(top, 0);
  left = std::max(left, 0);
  if (top > bottom || left > right) return;
  int height = bottom - top + 1;
  if (lines == 0 || lines >= height || -lines >= height) lines = height;  // clear
  else machine_.backend().page_scrolled(top, bottom, lines);
  auto copy_row = [&](int to, int from) {
    for (int c = left; c <= right; ++c) put(to, c, char_at(from, c), attribute_at(from, c));
  };
  auto blank_row = [&](int r) {
    for (int c = left; c <= right; ++c) put(r, c, ' ', attribute);
  };
  if (lines > 0) {
    for (int r = top; r + lines <= bottom; ++r) copy_row(r, r + lines);
    for (int r = std::max(top, bottom - lines + 1); r <= bottom; ++r) blank_row(r);
  } else {
    int n = -lines;
    for (int r = bottom; r - n >= top; --r) copy_row(r, r - n);
    for (int r = top; r < top + n; ++r) blank_row(r);
  }
}

void Video::clear(uint8_t attribute) {
  scroll(0, 0, kRows - 1, kColumns - 1, 0, attribute);
  set_cursor(0, 0);
}

void Video::write_string(uint8_t mode, uint8_t attribute, int row, int column,
                         uint16_t segment, uint16_t offset, int count) {
  int saved_row = cursor_row(), saved_column = cursor_column();
  set_cursor(row, column);
  for (int i = 0; i < count; ++i) {
    uint8_t ch = machine_.memory.read8(segment, uint16_t(offset++));
    if (mode & 0x02) attribute = machine_.memory.read8(segment, uint16_t(offset++));
    if (ch == 0x07 || ch == 0x08 || ch == 0x0A || ch == 0x0D) teletype(ch);
    else teletype(ch, attribute);
  }
  if (!(mode & 0x01)) set_cursor(saved_row, saved_column);
}

void Video::int10(Regs& r) {
  // What the program writes here reaches the backend as page writes.
  struct ProgramWrites {
    bool& flag;
    bool saved;
    explicit ProgramWrites(bool& f) : flag(f), saved(f) { flag = true; }
    ~ProgramWrites() { flag = saved; }
  } program_writes(program_writes_);
  switch (r.ah()) {
    case 0x00: {  // set video mode: the 80 x 25 colour text modes are kept
      uint8_t mode = r.al() & 0x7F;
      if (mode != 2 && mode != 3) break;
      machine_.memory.write8(kBda, kVideoMode, mode);
      set_cursor_shape(kDefaultShape);
      if (!(r.al() & 0x80)) clear(kBlank);
      else set_cursor(0, 0);
      break;
    }
    case 0x01:  // cursor shape: CH start line, CL end line
      set_cursor_shape(r.cx);
      break;
    case 0x02:  // set cursor position (page 0 only): DH row, DL column
      set_cursor(r.dh(), r.dl());
      break;
    case 0x03:  // cursor position and shape
      r.set_dh(uint8_t(cursor_row()));
      r.set_dl(uint8_t(cursor_column()));
      r.cx = cursor_shape();
      break;
    case 0x05:  // select page: only page 0 exists
      break;
    case 0x06:  // scroll up: AL lines, BH fill attribute, CH,CL to DH,DL
      scroll(r.ch(), r.cl(), r.dh(), r.dl(), r.al(), r.bh());
      break;
    case 0x07:  // scroll down
      scroll(r.ch(), r.cl(), r.dh(), r.dl(), -int(r.al()), r.bh());
      break;
    case 0x08:  // read character and attribute at the cursor
      r.set_al(char_at(cursor_row(), cursor_column()));
      r.set_ah(attribute_at(cursor_row(), cursor_column()));
      break;
    case 0x09:  // write AL with attribute BL, CX times
      write_repeated(r.al(), r.bl(), r.cx);
      break;
    case 0x0A: {  // write AL CX times, attributes kept
      int first = cursor_row() * kColumns + cursor_column();
      int end = std::min(first + int(r.cx), kRows * kColumns);
      for (int i = first; i < end; ++i) {
        put_char(i / kColumns, i % kColumns, r.al());
        machine_.backend().page_written(i / kColumns, i % kColumns, r.al());
      }
      break;
    }
    case 0x0E:  // teletype
      teletype(r.al());
      break;
    case 0x0F:  // video mode: AL mode, AH columns, BH page
      r.set_al(machine_.memory.read8(kBda, kVideoMode));
      r.set_ah(uint8_t(machine_.memory.read16(kBda, kColumnsWord)));
      r.set_bh(0);
      break;
    case 0x13:  // write string ES:BP, CX characters, at DH,DL; AL bit 0 moves the cursor, bit 1 attributes inline
      write_string(r.al(), r.bl(), r.dh(), r.dl(), r.es, r.bp, r.cx);
      break;
    default:
      break;  // the BIOS ignores functions it does not have
  }
}

} // namespace pc
