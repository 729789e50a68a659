#include "backend_stream.h"

namespace pc {

int StreamBackend::read() {
  out_.flush();  // what the program asked before it reads is out first
  int c = in_.get();
  if (c == std::char_traits<char>::eof()) return -1;
  return c == '\n' ? '\r' : c;
}

bool StreamBackend::ready() {
  out_.flush();
  in_.peek();  // a file answers at once, a pipe when its writer has written
  return true;
}

void StreamBackend::write(uint8_t ch, int row) {
  // A line of page writes ends where DOS writes on another row; DOS's own
  // lines are its bytes, whatever rows they take on the screen.
  if (line_open_ && page_line_ && row != line_row_) end_line();
  out_.put(char(ch));
  if (ch == '\n') {
    line_open_ = false;
  } else if (ch >= 0x20 || ch == '\t') {
    line_open_ = true;
    page_line_ = false;
    line_row_ = row;
  }
}

void StreamBackend::end_line() {
  out_ << "\r\n";
  line_open_ = false;
}

void StreamBackend::page_written(int row, int, uint8_t ch) {
  if (line_open_ && row != line_row_) end_line();
  out_.put(char(ch));
  line_open_ = true;
  page_line_ = true;
  line_row_ = row;
}

void StreamBackend::program_ended() {
  if (line_open_) end_line();
  out_.flush();
}

void StreamBackend::page_line_feed() { end_line(); }

void StreamBackend::page_scrolled(int top, int bottom, int lines) {
  if (line_open_ && line_row_ >= top && line_row_ <= bottom) line_row_ -= lines;
}

} // namespace pc
