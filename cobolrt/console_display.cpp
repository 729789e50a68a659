// The DISPLAY instruction (opcode 13): on the screen through the character
// output, at a position or at the current one, or collected into printer
// lines; the STOP-literal form waits for Enter.
#include <algorithm>

#include "cobolrt_module.h"

namespace cobolrt {

using namespace layout;

namespace {
// Display flags, modifier bits 4-0.
constexpr unsigned kUponPrinter = 0x01, kFormOne = 0x02, kErase = 0x08, kEndOfLine = 0x10;
constexpr unsigned kPrinterWidth = 80;
}  // namespace

// Trailing spaces are not printed; advancing n is n line feeds, 0x7F a
// form feed, 0 none; with bit 7 set the advance comes before the line.
void Runtime::print_line(uint16_t text, unsigned length, uint8_t advancing) {
  while (length > 0 && d8(uint16_t(text + length - 1)) == ' ') --length;
  auto send = [&](uint8_t ch) {
    pc::Regs r;
    r.ax = 0x0500;
    r.set_dl(ch);
    dos_.int21(r);
  };
  auto advance = [&](unsigned n) {
    if (n == 0x7F) send(0x0C);
    else
      for (unsigned i = 0; i < n; ++i) send('\n');
  };
  if (advancing & 0x80) advance(advancing & 0x7F);
  for (unsigned i = 0; i < length; ++i) send(d8(uint16_t(text + i)));
  send('\r');
  if (!(advancing & 0x80)) advance(advancing);
}

// The line literal plus the line variable (the low byte of the big-endian
// word at offset 4 of base slot 15), the column likewise (offset 6); a line
// or column of 0 keeps the current one.
uint16_t Runtime::field_position(unsigned flags, uint16_t position) {
  unsigned line = (flags & 8) ? position >> 8 : 0;
  unsigned column = (flags & 2) ? position & 0xFF : 0;
  if (flags & 4) line += dbe(resolve(0xF004)) & 0xFF;
  if (flags & 1) column += dbe(resolve(0xF006)) & 0xFF;
  const unsigned cols = std::max<unsigned>(columns(), 1);
  const unsigned current = d16(kCurrentPosition) ? d16(kCurrentPosition) - 1u : 0u;
  if (line == 0) line = current / cols + 1;
  if (column == 0) column = current % cols + 1;
  line = std::min(line, std::max<unsigned>(rows(), 1));
  column = std::min(column, cols);
  return linear(line, column);
}

void Runtime::display(uint16_t word) {
  const unsigned flags = modifier(word) & 0x1F;
  unsigned length = 0, position_flags = 0;
  uint16_t text = 0, position = 0;
  if (flags & kFormOne) {
    length = (word >> 2) & 0x1FF;
    text = fetch_reference();
  } else {
    const uint16_t w = fetch_word();
    length = w & 0x7FF;
    position_flags = (w >> 11) & 0xF;
    const uint16_t reference = fetch_word();
    if (length) text = resolve(reference);
    position = fetch_word();
  }
  if (flags & kUponPrinter) {
    // 80 characters a line; the end of the statement prints what is left.
    auto print = [&] {
      pc::Regs r;
      r.bx = kPrinterLine;
      r.set_ch(d8(kPrinterFill));
      r.set_al(1);
      set_d8(kPrinterFill, 0);
      call_service(48, r);
    };
    for (unsigned i = 0; i < length; ++i) {
      const uint8_t fill = std::min<uint8_t>(d8(kPrinterFill), kPrinterWidth - 1);
      set_d8(uint16_t(kPrinterLine + fill), d8(uint16_t(text + i)));
      set_d8(kPrinterFill, uint8_t(fill + 1));
      if (fill + 1u == kPrinterWidth) print();
    }
    if ((flags & kEndOfLine) && d8(kPrinterFill) != 0) print();
    return;
  }
  cursor_to_current();
  show_cursor(true);
  const bool positioned = !(flags & kFormOne) && position_flags != 0;
  if (positioned) {
    set_d16(kCurrentPosition, field_position(position_flags, position));
    cursor_to_current();
  }
  if (flags & kErase) clear_to_end_of_screen(d16(kCurrentPosition));
  for (unsigned i = 0; i < length; ++i) put_char(d8(uint16_t(text + i)));
  if (!(flags & (kEndOfLine | kFormOne)) || positioned) {
    show_cursor(false);
    return;
  }
  put_char('\r');
  put_char('\n');
  if (flags & kFormOne) {
    while (line_input_char() != '\r') {
    }
    current_from_cursor();
    show_cursor(false);
  }
}

namespace instructions {
void display(Runtime& rt, uint16_t word) { rt.display(word); }
void accept(Runtime& rt, uint16_t word) { rt.accept(word); }
}  // namespace instructions

}  // namespace cobolrt
