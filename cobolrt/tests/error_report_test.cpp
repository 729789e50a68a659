// Run-time error reports: the four lines byte for byte in a pipe, the
// placeholders, the line number through the module's object-code sequence,
// the tab of message 1 on the screen, and a program without base slot 15.
#include "program_fixture.h"

namespace {

using namespace cobolrt_test;

class ErrorReport : public ProgramTest {
protected:
  // Hook 0 (an extension's statement) reports error n through service 0,
  // after setting the substitution characters when given.
  void report_through_hook(uint8_t n, std::string substitution = "") {
    before_run = [this, n, substitution] {
      auto& rt = host->runtime();
      rt.set_hook(0, rt.add_native([&rt, n, substitution](pc::Regs&) {
        for (size_t i = 0; i < substitution.size(); ++i)
          rt.set_d8(uint16_t(cobolrt::layout::kSubstitution + i), uint8_t(substitution[i]));
        pc::Regs r;
        r.set_al(n);
        rt.call_service(0, r);
      }));
    };
  }
};

const std::string kHook0 = word_line({cobolrt::make_control(cobolrt::kSubHook0, 0)});

TEST_F(ErrorReport, TheFourLinesInAPipe) {
  struct Case {
    const char* name;
    uint8_t error;
    std::string substitution;
    std::string body;
    std::string expected;
  };
  const Case cases[] = {
      {"error 13 after line 120", 0, "", "line 120\n .word 0xA800\n",
       "** RUN-TIME ERR:\r\nOBJ. CODE ERROR \r\nTESTPG\r\n00120\r\n"},
      {"no line number yet", 0, "", " .word 0xA800\n", "** RUN-TIME ERR:\r\nOBJ. CODE ERROR \r\nTESTPG\r\n00000\r\n"},
      {"error 22, substitution 0 and 7", 22, "07", "line 4095\n" + kHook0,
       "** RUN-TIME ERR:\r\nSEG 07 LOAD ERR \r\nTESTPG\r\n04095\r\n"},
      {"error 22, untouched", 22, "", "line 3\n" + kHook0, "** RUN-TIME ERR:\r\nSEG 00 LOAD ERR \r\nTESTPG\r\n00003\r\n"},
      {"error 26", 26, "0042", "line 3\n" + kHook0, "** RUN-TIME ERR:\r\nSORT ERROR 42   \r\nTESTPG\r\n00003\r\n"},
      {"error 1 keeps its tab", 1, "", "line 7\n" + kHook0, "** RUN-TIME ERR:\r\nREDUNDANT OPEN\t \r\nTESTPG\r\n00007\r\n"},
      {"error 15", 15, "", "line 9\n" + kHook0, "** RUN-TIME ERR:\r\nGO TO  (NOT SET)\r\nTESTPG\r\n00009\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error) report_through_hook(c.error, c.substitution);
    else before_run = nullptr;
    Outcome r = run(program(c.body + " stop\n"));
    EXPECT_EQ(r.output, c.expected);
    EXPECT_EQ(r.status, c.error ? c.error : 13);
    // The line number went through slot 15: binary at offset 0, five
    // digits and a sign after it.
    const std::string digits = c.expected.substr(c.expected.size() - 7, 5);
    EXPECT_EQ(bytes_at(data(0x968 + 2), 6), digits + "+");
  }
}

// On the screen the tab of message 1 moves to the next tab stop.
TEST_F(ErrorReport, OnTheScreenTheTabGoesToTheNextTabStop) {
  headless = true;
  report_through_hook(1);
  Outcome r = run(program("line 7\n" + kHook0 + " stop\n"));
  EXPECT_EQ(r.status, 1);
  int row = -1;
  for (int i = 0; i < 25; ++i)
    if (row_text(i) == "** RUN-TIME ERR:") row = i;
  ASSERT_GE(row, 0);
  EXPECT_EQ(row_text(row + 1), "REDUNDANT OPEN");
  EXPECT_EQ(machine->video.char_at(row + 1, 16), ' ');
  EXPECT_EQ(row_text(row + 2), "TESTPG");
  EXPECT_EQ(row_text(row + 3), "00007") << "the line number comes right below, written through the BIOS";
}

// Without base slot 15 the report cannot show the line number: it ends
// after the name, once, instead of reporting DATA UNAVAILABLE from inside.
TEST_F(ErrorReport, WithoutBaseSlotFifteenTheLineNumberIsLeftOut) {
  std::string source = program("line 120\n .word 0xA800\n stop\n");
  source.replace(source.find(", scratch\n"), 9, ", 0");
  Outcome r = run(source);
  EXPECT_EQ(r.output, "** RUN-TIME ERR:\r\nOBJ. CODE ERROR \r\nTESTPG\r\n");
  EXPECT_EQ(r.status, 13);
  ASSERT_FALSE(r.trace.empty());
  EXPECT_EQ(r.trace.back(), "stop") << "the run ends through STOP RUN (its hook, files, cursor)";
}

}  // namespace
