// DOS character input and output: INT 21h functions 01h, 02h, 06h, 07h,
// 08h, 09h, 0Ah, 0Bh and 0Ch, and the console device behind handles 0-2.
// Output goes to the screen by teletype in the attribute of the cell at the
// cursor; the bell character sounds a tone; a tab moves to the next
// multiple of 8 columns.
//
// Ctrl-C: DOS calls the program's INT 23h handler when Ctrl-C is typed to
// functions 01h, 08h and 0Ah (and the cooked read), or Ctrl-Break was
// pressed before console I/O (not 06h and 07h), or pressed while any of
// them waits for a key. The handler is a native
// routine set with set_break_handler(); it may throw to leave the program.
// Without one, Ctrl-C is an ordinary character and the break flag stays
// for the program to take.
//
// When the backend's console is a stream (Backend::console_stream), input
// is read from it instead of the keyboard, without echo, and every output
// byte is also handed to it as written (tabs unexpanded); the page follows
// as on the screen. The line editing is the same; the end of the input
// ends a line and reads as Ctrl-Z (handle 0 then reads nothing, as at the
// end of a file), and reading on after the end runs the break handler
// (when there is one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "backend.h"
#include "regs.h"

namespace pc {

class Machine;

class Console {
public:
  explicit Console(Machine& machine);
  bool int21(Regs& r);

  void output(uint8_t ch);               // function 02h
  void output(std::string_view text);
  uint8_t read_char_no_echo();           // function 07h: waits; 0 then scan for extended keys
  uint8_t read_char_echo();              // function 01h
  // Function 0Ah: reads a line of at most max_length characters with echo
  // and Backspace editing, ended by Enter (not stored). Echoes the CR.
  std::string read_line(size_t max_length);
  // The console device as a file (handle 0 in cooked mode): one line with
  // echo, returned with CR LF; count bytes at most.
  size_t read_cooked(uint8_t* buffer, size_t count);
  static constexpr size_t kCookedLineLength = 127;

  void set_break_handler(std::function<void()> handler);

private:
  ConsoleStream* stream();
  uint8_t read_stream(ConsoleStream& s);
  uint8_t read_raw();      // function 07h
  uint8_t read_checked();  // function 08h
  bool input_ready();
  void echo(uint8_t ch);   // control characters as ^X
  bool break_requested(uint8_t ch);
  void run_break_handler();

  Machine& machine_;
  std::function<void()> break_handler_;
  std::string pending_;  // rest of a cooked line not yet delivered
  int pending_scan_ = -1;
  int ended_reads_ = 0;  // reads of a stream's input since it ended
};

} // namespace pc
