// What stands between the emulated PC and the person at it: a backend shows
// the B800h text page and turns host input into DOS keys.
//
// Three backends exist: the terminal backend (an xterm-compatible
// terminal), the headless backend (scripted keys, cells read back by tests)
// and the stream backend (standard input and output are a pipe or a file:
// the DOS console reads and writes them, and what programs write on the
// text page through INT 10h comes out as lines of text).
#pragma once

#include <cstdint>
#include <memory>

#include "clock.h"

namespace pc {

class Machine;
class Keyboard;

// The DOS console device as a byte stream instead of the keyboard and the
// screen (the stream backend).
class ConsoleStream {
public:
  virtual ~ConsoleStream() = default;
  // The next input byte, waiting for it; -1 when the input has ended.
  virtual int read() = 0;
  // True when read() would not wait: a byte is there or the input ended.
  virtual bool ready() = 0;
  // One byte of DOS console output, as the program wrote it; `row` is the
  // screen row the console wrote it on (the text page still follows).
  virtual void write(uint8_t ch, int row) = 0;
};

class Backend {
public:
  virtual ~Backend() = default;

  // Called once the machine is built.
  virtual void attach(Machine& machine) { machine_ = &machine; }

  // Brings what the user sees up to date with the text page and the cursor.
  virtual void present() = 0;

  // Collects input into the keyboard, waiting up to timeout_ms for some to
  // arrive (0: do not wait; -1: until something arrives).
  virtual void pump(int timeout_ms) = 0;

  // A tone of hz for the given number of timer ticks (1/18.2 s each).
  virtual void tone(unsigned hz, double ticks) = 0;

  // The host terminal goes to a child program and comes back. After
  // resume(child_drew_page = false) the backend cannot know what the child
  // left on the screen: it keeps what is shown until the program writes
  // those cells again. With true, the child was one of our own programs
  // and left the text page in the screen hand-over; it is shown as is.
  virtual void suspend() {}
  // True when children get the real terminal (suspend/resume around them);
  // false when the machine must catch their output and put it on the page.
  virtual bool hands_terminal_to_children() const { return false; }
  virtual void resume(bool child_drew_page) { (void)child_drew_page; }

  virtual Clock& clock() = 0;

  // After the program wrote: shows it at once. A backend whose input
  // arrives by itself (a terminal) also collects what was typed meanwhile,
  // so a Ctrl-Break among it is seen; scripted and streamed input is taken
  // only when the program reads.
  virtual void show_output() { present(); }

  // Ctrl-Break from the host (SIGINT on a terminal, when asked for):
  // true once per signal.
  virtual bool take_host_break() { return false; }

  // The console device, when it is a stream rather than keys and screen.
  virtual ConsoleStream* console_stream() { return nullptr; }

  // What a program writes on the text page through INT 10h, in the order
  // of the writes: a character put in a cell (0-based row and column), a
  // teletype line feed, and rows top..bottom moved up by `lines` (down
  // when negative) by a scroll from any source.
  virtual void page_written(int row, int column, uint8_t ch) { (void)row, (void)column, (void)ch; }
  virtual void page_line_feed() {}
  virtual void page_scrolled(int top, int bottom, int lines) { (void)top, (void)bottom, (void)lines; }

  // The program ends through DOS (INT 20h, function 4Ch).
  virtual void program_ended() {}

protected:
  Machine* machine_ = nullptr;
};

} // namespace pc
