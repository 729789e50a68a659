// The BASIC-style run-time: 16-bit integers, number text, positions and
// colours, string trims, PRINT's wrap and scroll, key reads, line input and timed waits.
#include "basic_runtime.h"

#include "quillet_fixture.h"

namespace quillet {
namespace {

using testing::QuilletTest;

// Returns 0 when nothing is raised. The plain function pointer accepts only lambdas without
// captures.
int16_t CodeOf(void (*f)()) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.code();
  }
  return 0;
}

TEST(Int16, ArithmeticTable) {
  struct Case { char op; int a, b, result, error; };
  const Case cases[] = {
      {'+', 32766, 1, 32767, 0},   {'+', 32767, 1, 0, 6},      {'-', -32767, 1, -32768, 0},
      {'-', -32768, 1, 0, 6},      {'*', 181, 181, 32761, 0},  {'*', 182, 181, 0, 6},
      {'\\', 7, 2, 3, 0},          {'\\', -7, 2, -3, 0},       {'\\', 7, -2, -3, 0},
      {'\\', -1, 2, 0, 0},         {'\\', 5, 0, 0, 11},        {'\\', -32768, -1, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + c.op + " " + std::to_string(c.b));
    int16_t a = int16_t(c.a), b = int16_t(c.b);
    try {
      int16_t r = c.op == '+' ? add16(a, b) : c.op == '-' ? sub16(a, b)
                : c.op == '*' ? mul16(a, b) : idiv16(a, b);
      // Reached only when nothing was raised, so a case that expects an error fails here; its
      // result column is just a filler.
      EXPECT_EQ(c.error, 0);
      EXPECT_EQ(r, c.result);
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), c.error);
    }
  }
}

TEST(Int16, NumberTextHasItsBlanks) {
  // The leading place holds a blank or the minus sign, and a blank follows the number; str_text
  // leaves out that trailing blank.
  EXPECT_EQ(num_text(5), " 5 ");
  EXPECT_EQ(num_text(-5), "-5 ");
  EXPECT_EQ(num_text(0), " 0 ");
  EXPECT_EQ(num_text(-32768), "-32768 ");
  EXPECT_EQ(str_text(4999), " 4999");
}

TEST(Int16, LengthPastStringSpaceFails) {
  EXPECT_EQ(len16(std::string(32767, 'x')), 32767);
  EXPECT_EQ(CodeOf([] { len16(std::string(32768, 'x')); }), code::kOutOfStringSpace);
}

TEST(Strings, TrimsTakeSpacesOnlyAndUcaseOnlyLetters) {
  struct Case { std::string_view text, rtrimmed, ltrimmed, trimmed, upper; };
  // Tabs survive the trims. The bytes 84 and 81 are letters in code page 437 but stay as they are,
  // since only a to z are raised; "{" is the character just after "z".
  const Case cases[] = {
      {"  a b  ", "  a b", "a b  ", "a b", "  A B  "},
      {"", "", "", "", ""},
      {"    ", "", "", "", "    "},
      {"\tx\t", "\tx\t", "\tx\t", "\tx\t", "\tX\t"},
      {"Hello.cob ", "Hello.cob", "Hello.cob ", "Hello.cob", "HELLO.COB "},
      {"z\x84\x81{", "z\x84\x81{", "z\x84\x81{", "z\x84\x81{", "Z\x84\x81{"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(rtrim(c.text), c.rtrimmed);
    EXPECT_EQ(ltrim(c.text), c.ltrimmed);
    EXPECT_EQ(trim(c.text), c.trimmed);
    EXPECT_EQ(ucase(c.text), c.upper);
  }
}

class RuntimeScreen : public QuilletTest {};

TEST_F(RuntimeScreen, LocateOffTheScreenIsIllegalFunctionCall) {
  struct Case { int row, column; bool ok; };
  const Case cases[] = {{1, 1, true}, {25, 80, true}, {0, 1, false}, {26, 1, false},
                        {1, 0, false}, {1, 81, false}, {-3, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
    try {
      // A refused position must raise before the checks below; an accepted one is read back
      // through csrlin and pos.
      locate(c.row, c.column);
      EXPECT_TRUE(c.ok);
      EXPECT_EQ(csrlin(), c.row);
      EXPECT_EQ(pos(), c.column);
    } catch (const RuntimeError& e) {
      EXPECT_FALSE(c.ok);
      EXPECT_EQ(e.code(), code::kIllegalFunctionCall);
    }
  }
}

TEST_F(RuntimeScreen, ColorMakesAttributesAndBlinksFrom16) {
  struct Case { int fg, bg; int attribute; };
  // The low three bits of the background go to bits 4 to 6, the low four of the foreground to bits
  // 0 to 3, and 16 or more sets bit 7. So 30 on 4 gives 80 + 40 + 0E = CE hex, and background 9
  // counts as 1.
  const Case cases[] = {{7, 1, 0x17}, {1, 7, 0x71}, {15, 0, 0x0F}, {16 + 14, 4, 0xCE},
                        {7, 9, 0x17}, {31, 15, 0xFF}};
  for (const Case& c : cases) {
    color(c.fg, c.bg);
    EXPECT_EQ(current_attribute(), c.attribute) << c.fg << "/" << c.bg;
  }
  EXPECT_EQ(CodeOf([] { color(32, 0); }), code::kIllegalFunctionCall);
  EXPECT_EQ(CodeOf([] { color(7, 16); }), code::kIllegalFunctionCall);
  EXPECT_EQ(CodeOf([] { color(-1, 0); }), code::kIllegalFunctionCall);
}

TEST_F(RuntimeScreen, PrintWritesInTheCurrentColourAndWrapsAtColumn80) {
  color(14, 1);
  // Columns 78 to 80 take "ABC"; "DE" goes to row 4 and leaves the cursor at column 3. Row's text
  // counts from 0, so column 78 is index 77.
  print_at(3, 78, "ABCDE");
  EXPECT_EQ(Row(3).substr(77), "ABC");
  EXPECT_EQ(Row(4).substr(0, 2), "DE");
  EXPECT_EQ(Attribute(3, 78), 0x1E);
  EXPECT_EQ(Attribute(4, 2), 0x1E);
  EXPECT_EQ(Attribute(4, 3), 0x07);  // not written
  EXPECT_EQ(csrlin(), 4);
  EXPECT_EQ(pos(), 3);
}

TEST_F(RuntimeScreen, FillingTheLastRowDoesNotScrollButTheNextCharacterDoes) {
  print_at(1, 1, "top");
  // Writing column 80 of row 25 only leaves a wrap pending; scrolling at once would lose row 1
  // before anything needs the space.
  print_at(25, 1, std::string(80, 'z'));
  EXPECT_EQ(Row(1).substr(0, 3), "top");
  EXPECT_EQ(Row(25), std::string(80, 'z'));
  print("!");
  EXPECT_EQ(Row(1).substr(0, 3), "   ");  // scrolled off
  EXPECT_EQ(Row(24), std::string(80, 'z'));
  EXPECT_EQ(Row(25)[0], '!');
}

TEST_F(RuntimeScreen, PrintLineEndsTheLineOnceAfterAFullRow) {
  print_at(5, 1, std::string(80, 'x'));
  // The pending wrap and the line end count as one move, to row 6 and not row 7.
  print_line();
  EXPECT_EQ(csrlin(), 6);
  EXPECT_EQ(pos(), 1);
  print_at(25, 3, "end");
  // On the last row the line end scrolls instead, so the text moves up to row 24 and the cursor
  // stays on row 25.
  print_line();
  EXPECT_EQ(csrlin(), 25);
  EXPECT_EQ(Row(24).substr(0, 5), "  end");
}

TEST_F(RuntimeScreen, InkeyGivesOneCharacterOrZeroAndTheScanCode) {
  EXPECT_EQ(inkey(), "");
  keys().type("a");
  keys().press_extended(pc::scan::kF1);
  EXPECT_EQ(wait_key(), "a");
  // The length is given because the first byte is zero and would otherwise end the literal.
  EXPECT_EQ(wait_key(), std::string("\0\x3B", 2));
  EXPECT_EQ(inkey(), "");
}

TEST_F(RuntimeScreen, LineInputEchoesTakesBackspaceAndEndsTheLine) {
  color(15, 1);
  locate(10, 5);
  keys().type("abc");
  // Backspace removes "c", so "d" lands in column 7 and the result is "abd"; the Left key neither
  // moves the cursor nor enters the text.
  keys().press(pc::DosKey{8, 0});
  keys().press_extended(pc::scan::kLeft);  // ignored
  keys().type("d\r");
  EXPECT_EQ(line_input(), "abd");
  EXPECT_EQ(Row(10).substr(4, 4), "abd ");
  EXPECT_EQ(Attribute(10, 7), 0x1F);
  EXPECT_EQ(csrlin(), 11);
  EXPECT_EQ(pos(), 1);
}

TEST_F(RuntimeScreen, WaitTicksLetsTheTimePassAndKeepsTypedKeysQueued) {
  // The key arrives one second into a wait of about four, so the wait must neither end early nor
  // swallow it.
  keys().pause_ms(1000);
  keys().type("k");
  uint32_t start = timer_ticks();
  int64_t before = keys().virtual_clock().now_us();
  wait_ticks(73);
  EXPECT_GE(timer_ticks() - start, 73u);
  // At about 18.2 ticks a second, 73 ticks last some 4.01 seconds. The wait can begin partway
  // through a tick of about 55 ms, hence the 60 ms allowance.
  EXPECT_GE(keys().virtual_clock().now_us() - before, 4'000'000 - 60'000);
  EXPECT_EQ(inkey(), "k");  // typed during the wait, read afterwards
}

} // namespace
} // namespace quillet
