// The stream backend: the PC runs with its console on the host's standard
// streams (a pipe or a file), as a DOS program runs with its input and
// output redirected.
//
// - DOS console output (INT 21h functions 02h, 06h, 09h, the echo of 01h,
//   writes on handles 1 and 2) goes out byte for byte as the program wrote
//   it; DOS console input (functions 01h, 06h-0Ch, reads on handle 0) is
//   read from the input stream, LF read as CR, without echo (the CR that
//   ends a buffered line is echoed, as the console does), Backspace
//   editing as on the keyboard. The end of the input reads as Ctrl-Z once
//   (handle 0 reads nothing then, as at the end of a file);
//   a program that goes on reading after that is sent Ctrl-Break (its
//   INT 23h handler runs), so it cannot wait for input that never comes.
// - What a program writes on the text page through INT 10h (teletype,
//   character writes, strings) comes out as lines of text, in the order of
//   the writes: the characters of one row follow each other, a write on
//   another row than the line's ends the line (CR LF), so does DOS
//   output on another row and a teletype line feed; a scroll moves the
//   line's row with its text. A line still open when the program ends
//   through DOS is ended then. So positioned
//   output writes one line per row change, and a run in a pipe can be
//   compared with another compiler's output.
// - Time is the host's clock, as for a program on the screen (a program run
//   with its output in a file dates its report today), or a virtual clock
//   the owner hands in; tones are silent.
//   Children inherit the streams (the output is flushed before they start).
#pragma once

#include <istream>
#include <memory>
#include <ostream>

#include "backend.h"

namespace pc {

class StreamBackend final : public Backend, public ConsoleStream {
public:
  // Without a clock the backend keeps the host's.
  StreamBackend(std::ostream& out, std::istream& in, std::unique_ptr<Clock> clock = nullptr)
      : out_(out), in_(in), clock_(clock ? std::move(clock) : std::make_unique<HostClock>()) {}

  void present() override {}
  void pump(int) override {}
  void tone(unsigned, double) override {}
  Clock& clock() override { return *clock_; }
  bool hands_terminal_to_children() const override { return true; }
  void suspend() override { out_.flush(); }

  ConsoleStream* console_stream() override { return this; }
  int read() override;
  bool ready() override;
  void write(uint8_t ch, int row) override;

  void page_written(int row, int column, uint8_t ch) override;
  void page_line_feed() override;
  void page_scrolled(int top, int bottom, int lines) override;
  void program_ended() override;

private:
  void end_line();

  std::ostream& out_;
  std::istream& in_;
  std::unique_ptr<Clock> clock_;
  bool line_open_ = false;  // text written on the current line
  bool page_line_ = false;  // that text came through INT 10h
  int line_row_ = 0;        // the screen row that text is on
};

} // namespace pc
