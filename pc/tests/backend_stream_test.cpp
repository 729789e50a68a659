// The stream backend: the DOS console on an input and an output stream,
// and what programs write on the text page through INT 10h rendered as
// lines of text.
#include "backend_stream.h"

#include <gtest/gtest.h>

#include <sstream>

#include "machine.h"

namespace {

struct StreamMachine {
  explicit StreamMachine(const std::string& input = "")
      : in(input), machine(pc::MachineOptions{}, std::make_unique<pc::StreamBackend>(out, in)) {}
  void int21(uint16_t ax, uint16_t dx = 0) {
    pc::Regs r;
    r.ax = ax;
    r.dx = dx;
    r.ds = kBuffer;
    machine.int21(r);
    last = r;
  }
  void int10(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    pc::Regs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    machine.int10(r);
  }
  void put(int row, int column, char ch) {  // set the cursor, write one cell
    int10(0x0200, 0, 0, uint16_t(row << 8 | column));
    int10(uint16_t(0x0900 | uint8_t(ch)), 0x07, 1);
  }
  // Function 0Ah into a buffer of `size`; the line read.
  std::string read_line(uint8_t size = 80) {
    machine.memory.write8(kBuffer, 0, size);
    int21(0x0A00, 0);
    std::string s;
    for (int i = 0; i < machine.memory.read8(kBuffer, 1); ++i) s += char(machine.memory.read8(kBuffer, uint16_t(2 + i)));
    return s;
  }
  static constexpr uint16_t kBuffer = 0x3000;
  std::ostringstream out;
  std::istringstream in;
  pc::Machine machine;
  pc::Regs last;
};

TEST(StreamBackend, DosOutputGoesOutAsWrittenAndThePageFollows) {
  StreamMachine m;
  for (char c : std::string("A\tB\r\n")) m.int21(0x0200, uint8_t(c));
  EXPECT_EQ(m.out.str(), "A\tB\r\n") << "the tab is not expanded on the stream";
  EXPECT_EQ(m.machine.video.char_at(0, 0), 'A');
  EXPECT_EQ(m.machine.video.char_at(0, 8), 'B') << "on the page the tab went to column 8";
  EXPECT_EQ(m.machine.video.cursor_row(), 1);
  m.machine.memory.write_block(StreamMachine::kBuffer, 0x100, "HI$", 3);
  m.int21(0x0900, 0x100);
  EXPECT_EQ(m.out.str(), "A\tB\r\nHI");
}

// Text-page writes through INT 10h: one line per row change, in the order
// of the writes, whatever the columns.
TEST(StreamBackend, PageWritesBecomeLinesOnePerRowChange) {
  struct Write {
    int row, column;
    char ch;
  };
  struct Case {
    const char* name;
    std::vector<Write> writes;
    std::string expected;
  };
  const Case cases[] = {
      {"one row", {{3, 0, 'A'}, {3, 1, 'B'}}, "AB\r\n"},
      {"the order of the writes, not of the columns", {{3, 5, 'X'}, {3, 1, 'Y'}}, "XY\r\n"},
      {"a row change ends the line", {{3, 0, 'A'}, {7, 10, 'B'}, {7, 11, 'C'}}, "A\r\nBC\r\n"},
      {"back to an earlier row is a change too", {{7, 0, 'A'}, {3, 0, 'B'}}, "A\r\nB\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StreamMachine m;
    for (const Write& w : c.writes) m.put(w.row, w.column, w.ch);
    m.machine.backend().program_ended();
    EXPECT_EQ(m.out.str(), c.expected);
  }
}

TEST(StreamBackend, TeletypeLinesAndScrollingAtTheBottom) {
  StreamMachine m;
  m.int10(0x0200, 0, 0, 24 << 8);  // the last row
  for (char c : std::string("ONE\r\nTWO\r\n")) m.int10(uint16_t(0x0E00 | uint8_t(c)));
  // The screen scrolled: the next cell written is on row 24 again, but it
  // is not the line "TWO" was on.
  m.put(24, 0, 'Z');
  m.int10(0x0200, 0, 0, 24 << 8);
  m.int10(0x0601, 0x0700, 0, 0x184F);  // scroll the whole screen up one line
  m.put(24, 1, 'Q');
  m.machine.backend().program_ended();
  EXPECT_EQ(m.out.str(), "ONE\r\nTWO\r\nZ\r\nQ\r\n");
  EXPECT_EQ(m.machine.video.char_at(23, 0), 'Z') << "the page scrolled as well";
}

TEST(StreamBackend, DosLinesAndPageWritesMeet) {
  StreamMachine m;
  for (char c : std::string("ERR\r\n")) m.int21(0x0200, uint8_t(c));
  m.put(m.machine.video.cursor_row(), 0, '5');
  m.put(m.machine.video.cursor_row(), 1, '6');
  m.machine.backend().program_ended();
  EXPECT_EQ(m.out.str(), "ERR\r\n56\r\n");
}

// A page line ends where DOS writes on another row; a DOS line that wraps
// on the screen is still one line of its bytes.
TEST(StreamBackend, DosOutputOnAnotherRowEndsAPageLine) {
  StreamMachine m;
  m.put(4, 0, 'P');
  m.int10(0x0200, 0, 0, 5 << 8);
  const std::string long_line(100, 'D');
  for (char c : long_line + "\r\n") m.int21(0x0200, uint8_t(c));
  EXPECT_EQ(m.out.str(), "P\r\n" + long_line + "\r\n");
}

// Buffered input (function 0Ah) from the stream: no echo but the CR,
// Backspace and Delete edit the line, LF ends it, the size is kept.
TEST(StreamBackend, BufferedInputIsEditedAsOnTheKeyboard) {
  struct Case {
    std::string input;
    uint8_t size;
    std::string line;
  };
  const Case cases[] = {
      {"HELLO\n", 80, "HELLO"},
      {"HEX\bLLO\n", 80, "HELLO"},
      {"AB\x7f\x7f\x7f" "C\n", 80, "C"},
      {"ABCDEFG\n", 5, "ABCD"},
      {"AB\x1b" "CD\n", 80, "CD"},
      {"LAST", 80, "LAST"},
      {"", 80, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    StreamMachine m(c.input);
    EXPECT_EQ(m.read_line(c.size), c.line);
    EXPECT_EQ(m.out.str(), "\r");
  }
}

TEST(StreamBackend, HandleZeroAndStatusReadTheSameStream) {
  StreamMachine m("AB\nC");
  uint8_t buffer[16] = {};
  EXPECT_EQ(m.machine.console.read_cooked(buffer, sizeof buffer), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "AB\r\n");
  m.int21(0x0B00);
  EXPECT_EQ(m.last.al(), 0xFF) << "input waiting";
  m.int21(0x0C07);  // flush, then read: the stream is not type-ahead
  EXPECT_EQ(m.last.al(), 'C');
  m.int21(0x0700);
  EXPECT_EQ(m.last.al(), 0x1A) << "the end of the input reads as Ctrl-Z";
}

TEST(StreamBackend, HandleZeroReadsNothingAtTheEnd) {
  StreamMachine m("LAST");
  uint8_t buffer[16] = {};
  EXPECT_EQ(m.machine.console.read_cooked(buffer, sizeof buffer), 6u) << "the last line, ended";
  EXPECT_EQ(m.machine.console.read_cooked(buffer, sizeof buffer), 0u) << "then the end, as of a file";
}

TEST(StreamBackend, ReadingOnAfterTheEndRunsTheBreakHandler) {
  StreamMachine m("X");
  int breaks = 0;
  m.machine.console.set_break_handler([&] { ++breaks; });
  m.int21(0x0700);
  EXPECT_EQ(m.last.al(), 'X');
  m.int21(0x0700);
  EXPECT_EQ(m.last.al(), 0x1A);
  EXPECT_EQ(breaks, 0);
  m.int21(0x0700);
  EXPECT_EQ(breaks, 1) << "a second read at the end is stopped";
}

TEST(StreamBackend, CtrlCInALineRunsTheBreakHandler) {
  StreamMachine m("A\x03" "B\n");
  int breaks = 0;
  m.machine.console.set_break_handler([&] { ++breaks; });
  m.read_line();
  EXPECT_EQ(breaks, 1);
}

}  // namespace
