// Line-mode ACCEPT, ACCEPT FROM and the switch prompt, with the operator's
// lines on standard input (the stream console) or typed on the headless
// machine's keyboard.
#include <chrono>

#include "program_fixture.h"

namespace {

using namespace cobolrt_test;

// Assembles small object programs, gives them their operator lines, runs them and judges them by
// exit status, output and the bytes left in the data space. Reference 0x1000 in a program and
// data(0x868) in the checks name the same receiving bytes. The fixture's `input`, `keys` and
// `headless` have to be set before run(), and the data is read after it. The switch test runs a
// caller and its subprogram together and then looks into the data of both.
class ConsoleAccept : public ProgramTest {};

constexpr unsigned kJustified = 0x80, kNumeric = 0x40;

TEST_F(ConsoleAccept, AlphanumericLines) {
  struct Case {
    std::string typed;
    bool justified;
    std::string item;
  };
  // The receiving item is five bytes. A longer line loses its right end, or its left end when
  // justified: "ABCDEFG" gives "ABCDE" or "CDEFG". A shorter line is padded on the opposite side,
  // and an empty line gives all spaces.
  const Case cases[] = {
      {"ABCDEFG\n", false, "ABCDE"}, {"ABCDEFG\n", true, "CDEFG"}, {"AB\n", true, "   AB"},
      {"AB\n", false, "AB   "},      {"\n", true, "     "},        {"ABCDE\n", true, "ABCDE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + (c.justified ? " justified" : ""));
    input = c.typed;
    Outcome r = run(program(text_at(0, "#######") + accept(0x1000, 5, c.justified ? kJustified : 0) + " stop\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(bytes_at(data(0x868), 7), c.item + "##") << "the item, and not a byte past it";
  }
}

TEST_F(ConsoleAccept, NumericLines) {
  const std::string retype = "INVALID NUMERIC INPUT -- PLEASE RETYPE\r\n";
  struct Case {
    std::string typed;
    unsigned size;  // digits, 0x20 signed, decimal places << 6
    std::string item;
    int retypes;
  };
  const unsigned kSigned52 = 5 | 0x20 | 2 << 6;
  // Digits are aligned on the decimal point, so "12.5" with two places is stored as 01250 and the
  // sign byte follows. Excess decimals are cut without rounding, and excess leading digits are
  // dropped without a retype ("123456" in three digits is "456"). A refused line costs one message
  // and the next line is read; an empty line is accepted as zero.
  const Case cases[] = {
      {"12.5\n", kSigned52, "01250+", 0},
      {"-3\n", kSigned52, "00300-", 0},
      {"3-\n", kSigned52, "00300-", 0},
      {"+7\n", kSigned52, "00700+", 0},
      {"1 2\n4\n", kSigned52, "00400+", 1},
      {"3-4\n1.2.3\n\n", kSigned52, "00000+", 2},
      {"1.2345\n", kSigned52, "00123+", 0},
      {"123456\n", 3, "456", 0},
      {"-5\n5\n", 3, "005", 1},
      {"42\n", 4 | 20 << 6, "0042", 0},  // an integer entered from the right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    input = c.typed;
    Outcome r = run(program(accept(0x1000, c.size, kNumeric) + " stop\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(bytes_at(data(0x868), c.item.size()), c.item);
    const std::string output = r.output;
    int found = 0;
    // The search resumes one character after each hit, so the loop advances and counts every
    // retype message in the output.
    for (size_t at = output.find(retype); at != std::string::npos; at = output.find(retype, at + 1)) ++found;
    EXPECT_EQ(found, c.retypes) << output;
  }
}

TEST_F(ConsoleAccept, DecimalCommaTakesTheCommaAsThePoint) {
  // With two of the four digits after the point, "3,25" must be stored as 0325.
  input = "3,25\n";
  // Special names, op bit 0: DECIMAL-POINT IS COMMA.
  Outcome r = run(program(word_line({cobolrt::make_word(6, 1, 0)}) + accept(0x1000, 4 | 2 << 6, kNumeric) + " stop\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(bytes_at(data(0x868), 4), "0325");
}

// Typed on the keyboard, the line is echoed where the cursor is, and the
// run-time's line feed follows it.
TEST_F(ConsoleAccept, TypedOnTheKeyboardTheLineIsEchoed) {
  headless = true;
  keys = [](pc::HeadlessBackend& k) { k.type("HELLO\r"); };
  Outcome r = run(program(accept(0x1000, 5, 0) + " stop\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(bytes_at(data(0x868), 5), "HELLO");
  EXPECT_EQ(row_text(23), "HELLO") << "typed on the last row, which then scrolled";
}

// Microseconds from the epoch to the given wall-clock time, with no time zone applied.
int64_t local_us(std::chrono::year_month_day day, int hours = 0, int minutes = 0) {
  using namespace std::chrono;
  // The seconds are widened to 64 bits before the multiplication: 9:30 is 34200 seconds, or
  // 34,200,000,000 microseconds, too much for 32 bits.
  return (sys_days(day).time_since_epoch() / microseconds(1)) + int64_t(hours * 3600 + minutes * 60) * 1000000;
}

TEST_F(ConsoleAccept, FromDateDayAndTime) {
  using namespace std::chrono;
  struct Case {
    year_month_day day;
    unsigned form;
    std::string text;
  };
  // Form 2 is the year and the day of the year, so 1 March is day 61 in 2024 (31 + 29 + 1) but day
  // 60 in 2026. Form 1 gives year, month and day, form 3 the time down to hundredths of a second.
  const Case cases[] = {
      {2024y / March / 1, 2, "24061"}, {2026y / March / 1, 2, "26060"}, {2024y / December / 31, 2, "24366"},
      {2026y / January / 1, 2, "26001"}, {2024y / March / 1, 1, "240301"}, {2024y / March / 1, 3, "09300000"},
      {2024y / March / 1, 4, "00"},      {2024y / March / 1, 5, "00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    headless = true;
    keys = [&](pc::HeadlessBackend& k) { k.virtual_clock().set(local_us(c.day, 9, 30)); };
    Outcome r = run(program(text_at(0, "##########") + accept_from(c.form, 0x1000) + " stop\n"));
    EXPECT_EQ(r.status, 0);
    // One byte more than the text is compared: the "#" placed beforehand must survive behind the
    // item.
    EXPECT_EQ(bytes_at(data(0x868), c.text.size() + 1), c.text + "#");
  }
}

// Forms 1 to 5 are accepted in the test above; 6 is the first value past them and must end the run
// with status 13.
TEST_F(ConsoleAccept, UndefinedFromFormIsAnObjectCodeError) {
  Outcome r = run(program(accept_from(6, 0x1000) + " stop\n"));
  EXPECT_EQ(r.status, 13);
}

// A main program and the program it calls both use the switches: the
// operator is asked once, and both receive the settings.
TEST_F(ConsoleAccept, SwitchPromptOncePerProcess) {
  auto with_switches = [](std::string source) {
    // Only the seven characters ".addr 0" are replaced, so the "occurs:" label stays. If the
    // pattern were not in the source, rfind would give npos and replace would throw, rather than
    // leave the test running without switches.
    source.replace(source.rfind(".addr 0\noccurs:"), 7, ".addr 1");
    return source;
  };
  // Non-blank characters stand in columns 1, 3 and 8, which gives the settings expected in `on`.
  input = "X X    Y\n";
  Outcome r = run({{"MAIN", with_switches(program("line 1\n call_program SUB\n line 2\n stop\n", ".byte 0, 0", "", "MAIN  "))},
                   {"SUB", with_switches(program("line 10\n exit\n", ".byte 0, 1", "", "SUB   "))}});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.lines, (std::vector<int>{1, 10, 2}));
  EXPECT_EQ(r.output, "Enter switch settings (blank=OFF, non-blank=ON) :\r\n12345678\r\n\r\n");
  const std::vector<uint16_t> on = {1, 0, 1, 0, 0, 0, 0, 1};
  for (const auto& p : host->programs()) {
    SCOPED_TRACE(p.name);
    std::vector<uint16_t> words;
    // The address is built from each program's own data base, so a setting that reached only the
    // caller would fail for SUB. The eight switches are big-endian words from scratch + 0x0A to
    // scratch + 0x18.
    const uint16_t scratch = uint16_t(p.data_base + 0x168);
    for (int k = 0; k < 8; ++k) words.push_back(host->runtime().dbe(uint16_t(scratch + 0x0A + 2 * k)));
    EXPECT_EQ(words, on);
  }
}

}  // namespace
