#include "dos_console.h"

#include <gtest/gtest.h>

#include "backend_headless.h"
#include "machine.h"
#include "screen_dump.h"

namespace pc {
namespace {

class ConsoleTest : public testing::Test {
protected:
  Regs int21(uint8_t ah, uint8_t al = 0, uint16_t dx = 0, uint16_t ds = 0) {
    Regs r;
    r.set_ah(ah);
    r.set_al(al);
    r.dx = dx;
    r.ds = ds;
    m.int21(r);
    return r;
  }
  std::string row(int r) { return screen_dump::row_text(m, r); }
  Machine m{MachineOptions{}};
  HeadlessBackend& script = HeadlessBackend::of(m);
};

TEST_F(ConsoleTest, OutputGoesByTeletypeInTheCellsAttribute) {
  m.video.put(0, 0, ' ', 0x1E);
  int21(0x02, 0, 'A');
  EXPECT_EQ(row(0), "A");
  EXPECT_EQ(m.video.attribute_at(0, 0), 0x1E);
  m.memory.write_asciiz(0x3000, 0x10, "\r\nline two$not this");
  int21(0x09, 0, 0x10, 0x3000);
  EXPECT_EQ(row(1), "line two");
  m.console.output("\tx");  // a tab moves to the next multiple of 8 columns
  EXPECT_EQ(row(1), "line two        x");
  int21(0x02, 0, 0x07);  // the bell sounds
  EXPECT_EQ(script.tones().size(), 1u);
}

TEST_F(ConsoleTest, ReadFunctionsAndExtendedKeys) {
  struct Case { uint8_t function; bool echoes; };
  for (Case c : {Case{0x01, true}, Case{0x07, false}, Case{0x08, false}}) {
    Machine fresh{MachineOptions{}};
    HeadlessBackend::of(fresh).type("z");
    HeadlessBackend::of(fresh).press_extended(0x3D);  // F3
    Regs r;
    r.set_ah(c.function);
    fresh.int21(r);
    EXPECT_EQ(r.al(), 'z');
    r.set_ah(c.function);
    fresh.int21(r);
    EXPECT_EQ(r.al(), 0);  // an extended key: 0, then its scan code
    r.set_ah(c.function);
    fresh.int21(r);
    EXPECT_EQ(r.al(), 0x3D);
    EXPECT_EQ(screen_dump::row_text(fresh, 0), c.echoes ? "z" : "") << int(c.function);
  }
}

TEST_F(ConsoleTest, DirectInputAndStatusDoNotWait) {
  Regs r = int21(0x06, 0, 0xFF);
  EXPECT_TRUE(r.zero());
  EXPECT_EQ(int21(0x0B).al(), 0x00);
  m.keyboard.push(DosKey{0, 0x48});
  EXPECT_EQ(int21(0x0B).al(), 0xFF);
  r = int21(0x06, 0, 0xFF);
  EXPECT_FALSE(r.zero());
  EXPECT_EQ(r.al(), 0);
  EXPECT_EQ(int21(0x0B).al(), 0xFF);  // the scan code is still to come
  EXPECT_EQ(int21(0x06, 0, 0xFF).al(), 0x48);
  int21(0x06, 0, 'Q');  // DL other than FFh is output
  EXPECT_EQ(row(0), "Q");
}

TEST_F(ConsoleTest, FlushThenRead) {
  m.keyboard.push_text("typed ahead");
  script.type("n");
  Regs r = int21(0x0C, 0x08);
  EXPECT_EQ(r.al(), 'n');
  m.keyboard.push_text("x");
  int21(0x0C, 0x00);  // no function: only the flush
  EXPECT_FALSE(m.keyboard.queued());
}

TEST_F(ConsoleTest, BufferedInputEditsAndEchoes) {
  m.memory.write8(0x3000, 0x20, 6);  // room for 5 characters and the CR
  script.type("ab\bcdefgh\r");
  int21(0x0A, 0, 0x20, 0x3000);
  EXPECT_EQ(m.memory.read8(0x3000, 0x21), 5);
  EXPECT_EQ(m.memory.read_asciiz(0x3000, 0x22, 6), "acdef\r");
  EXPECT_EQ(row(0), "acdef");
  EXPECT_EQ(m.video.cursor_column(), 0);  // the CR is echoed, no line feed
  EXPECT_EQ(script.tones().size(), 2u);   // g and h did not fit: the bell
}

TEST_F(ConsoleTest, EscapeStartsTheLineAgain) {
  script.type("wrong\x1bright\r");
  EXPECT_EQ(m.console.read_line(20), "right");
  EXPECT_EQ(row(0), "wrong\\");
  EXPECT_EQ(row(1), "right");
}

TEST_F(ConsoleTest, CookedReadGivesTheLineWithCrLfInPieces) {
  script.type("hello\r");
  uint8_t buf[4];
  EXPECT_EQ(m.console.read_cooked(buf, 4), 4u);
  EXPECT_EQ(std::string(buf, buf + 4), "hell");
  EXPECT_EQ(m.console.read_cooked(buf, 4), 3u);
  EXPECT_EQ(std::string(buf, buf + 3), "o\r\n");
  EXPECT_EQ(m.video.cursor_row(), 1);  // the line was ended on the screen
}

TEST_F(ConsoleTest, CtrlCCallsTheBreakHandlerOnlyWhereDosChecks) {
  struct Stop {};
  m.console.set_break_handler([] { throw Stop{}; });
  script.type("\x03\x03");
  EXPECT_EQ(int21(0x07).al(), 0x03);  // function 07h does not check
  EXPECT_THROW(int21(0x08), Stop);
  EXPECT_EQ(row(0), "^C");
  // Without a handler Ctrl-C is an ordinary character.
  Machine plain{MachineOptions{}};
  HeadlessBackend::of(plain).type("\x03");
  Regs r;
  r.set_ah(0x08);
  plain.int21(r);
  EXPECT_EQ(r.al(), 0x03);
}

} // namespace
} // namespace pc
