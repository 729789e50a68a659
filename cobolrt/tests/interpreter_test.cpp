// The control-flow instructions, run as assembler programs through the host.
#include "program_fixture.h"

namespace cobolrt_test {
namespace {

using Lines = std::vector<int>;

class Interpreter : public ProgramTest {};

// ---- GO TO DEPENDING ON --------------------------------------------------------

TEST_F(Interpreter, GoToDependingOnTakesTheNthAddressOrFallsThrough) {
  struct Case { int value; Lines lines; };
  const Case cases[] = {{0, {1, 9}}, {-1, {1, 9}}, {4, {1, 9}}, {1, {1, 10}}, {2, {1, 20}}, {3, {1, 30}}};
  for (const Case& c : cases) {
    Outcome r = run(program(cell(1, c.value) +
                        "line 1\n goto_depending 1, a, b, c\n line 9\n stop\n"
                        "a: line 10\n stop\nb: line 20\n stop\nc: line 30\n stop\n"));
    EXPECT_EQ(r.lines, c.lines) << "value " << c.value;
    EXPECT_EQ(r.status, 0);
  }
}

// Overlay 1 is entered by a segment entry followed by a GO TO; from there
// a GO TO DEPENDING ON without a segment list lands in the root segment,
// with a segment list in the listed segment.
TEST_F(Interpreter, GoToDependingOnInsideAnOverlay) {
  const std::string overlay =
      "nofix: .word 0xFFFF\n"
      ".overlay 1\n .addr nofix\n"
      "o1: line 2\n goto_depending 1, back\n line 8\n stop\n"
      "o2: line 2\n goto_depending_in 1, o3, 1\n line 8\n stop\n"
      "o3: line 4\n stop\n";
  Outcome plain = run(program(cell(1, 1) + "line 1\n segment 1\n goto o1\nback: line 3\n stop\n", ".byte 0, 0", overlay));
  EXPECT_EQ(plain.lines, (Lines{1, 2, 3}));
  Outcome listed = run(program(cell(1, 1) + "line 1\n segment 1\n goto o2\nback: line 3\n stop\n", ".byte 0, 0", overlay));
  EXPECT_EQ(listed.lines, (Lines{1, 2, 4}));
}

// ---- PERFORM and range end -----------------------------------------------------

TEST_F(Interpreter, PerformTimes) {
  struct Case { int times; Lines lines; };
  const Case cases[] = {{0, {1, 9}}, {-2, {1, 9}}, {1, {1, 5, 9}}, {3, {1, 5, 5, 5, 9}}};
  for (const Case& c : cases) {
    Outcome r = run(program(cell(1, c.times) + "line 1\n perform p, pend, 1\n line 9\n stop\np: line 5\npend: end_range\n"));
    EXPECT_EQ(r.lines, c.lines) << c.times << " TIMES";
    if (c.times > 0) EXPECT_EQ(cell_value(1), 0) << "the counter runs down to 0";
    else EXPECT_EQ(int16_t(cell_value(1)), c.times) << "the counter is untouched";
  }
}

TEST_F(Interpreter, PerformOverlap) {
  const char* cases[] = {
      // an inner PERFORM with the same end
      "line 1\n perform p, pend\n stop\np: line 2\n perform q, pend\n stop\nq: line 3\npend: end_range\n",
      // a paragraph that performs itself
      "line 1\n perform p, pend\n stop\np: line 2\n perform p, pend\npend: end_range\n",
  };
  for (const char* body : cases) {
    Outcome r = run(program(body));
    EXPECT_EQ(r.output, report("PERFORM OVERLAP ", "TESTPG", 2)) << body;
    EXPECT_EQ(r.status, 6);
    EXPECT_EQ(r.lines, (Lines{1, 2}));
  }
}

// p0 performs p1, p1 performs p2, ...: every range has its own end, so
// only the stack's size stops the 26th PERFORM.
TEST_F(Interpreter, TwentySixthPerformEntryOverflows) {
  std::string body = "perform p0, e0\n stop\n";
  for (int i = 0; i <= 25; ++i)
    body += "p" + std::to_string(i) + ": line " + std::to_string(i + 1) + "\n perform p" + std::to_string(i + 1) +
            ", e" + std::to_string(i + 1) + "\ne" + std::to_string(i) + ": end_range\n";
  body += "p26: line 99\ne26: end_range\n";
  Outcome r = run(program(body));
  Lines expected;
  for (int i = 1; i <= 25; ++i) expected.push_back(i);
  EXPECT_EQ(r.lines, expected);
  EXPECT_EQ(r.output, report("PERFORM OVERLAP ", "TESTPG", 25));
  EXPECT_EQ(host->runtime().d16(cobolrt::layout::kPerformTop), cobolrt::layout::kPerformTop);
}

TEST_F(Interpreter, RangeEndWithoutPerformFallsThrough) {
  Outcome one = run(program("line 1\n end_range\n line 2\n stop\n"));
  EXPECT_EQ(one.lines, (Lines{1, 2}));
  // The two-word form skips its second word (here 0xF063, which would be line 99).
  Outcome two = run(program("line 1\n .word 0x8001, 0xF063\n line 2\n stop\n"));
  EXPECT_EQ(two.lines, (Lines{1, 2}));
}

TEST_F(Interpreter, GoToOutOfARangeLeavesItsEntry) {
  Outcome r = run(program("line 1\n perform p, pend\n line 9\n stop\np: line 2\n goto out\npend: end_range\n"
                      "out: line 3\n perform p, pend\n stop\n"));
  EXPECT_EQ(r.lines, (Lines{1, 2, 3}));
  EXPECT_EQ(r.status, 6) << "the abandoned entry makes the second PERFORM overlap";
}

// ---- conditional branch -----------------------------------------------------------

TEST_F(Interpreter, ConditionalBranch) {
  struct Case { int condition, second, test; bool taken; };
  const Case cases[] = {
      {0, 0, 1, true},    // sense clear, relation equal: branches when not equal
      {1, 0, 1, false},
      {1, 0, 5, true},    // sense set
      {2, 0, 5, false},
      {3, 0, 7, true},    // relation 3: the exception state
      {2, 0, 7, false},
      {3, 0, 3, false},
      {1, 0, 13, true},   // bit 3 plays no part
      {0, 0, 15, true},   // 15: unless the second condition byte is 3
      {0, 3, 15, false},
  };
  for (const Case& c : cases) {
    Outcome r = run(program("set_store #" + std::to_string(c.condition * 256 + c.second) + ", 0x2008\n line 1\n branch " +
                        std::to_string(c.test) + ", yes\n line 2\n stop\nyes: line 3\n stop\n"));
    EXPECT_EQ(r.lines, (Lines{1, c.taken ? 3 : 2})) << "condition " << c.condition << " test " << c.test;
  }
}

// ---- line numbers, SET, range branch ------------------------------------------------

TEST_F(Interpreter, LineNumberTakesTwelveBits) {
  Outcome r = run(program(".word 0xFFFF\n .word 0xF000\n .word 0xF123\n stop\n"));
  EXPECT_EQ(r.lines, (Lines{4095, 0, 0x123}));
  EXPECT_EQ(host->runtime().d16(cobolrt::layout::kLineRegister), 0x123);
}

TEST_F(Interpreter, SetAddsSubtractsAndStores) {
  Outcome r = run(program(cell(2, 7) +
                      "set_store #0x7FFF, 0x1000, 0x1002\n set_add #1, 0x1000\n set_subtract 2, 0x1002\n"
                      "set_store 2, 0x1004\n stop\n"));
  EXPECT_EQ(r.status, 0);
  const auto& rt = host->runtime();
  const uint16_t items = rt.base_slot(1);
  EXPECT_EQ(rt.dbe(items), 0x8000) << "sums wrap at 16 bits";
  EXPECT_EQ(rt.dbe(uint16_t(items + 2)), 0x7FF8);
  EXPECT_EQ(rt.dbe(uint16_t(items + 4)), 7);
}

TEST_F(Interpreter, RangeBranch) {
  struct Case { int value, flags; int line; };
  // L = 3: 0 < v <= 3 goes to T2; otherwise bit 2 continues, else T1.
  const Case cases[] = {{1, 0, 12}, {3, 0, 12}, {0, 0, 11}, {4, 0, 11}, {-1, 4, 10}, {2, 4, 12}};
  for (const Case& c : cases) {
    Outcome r = run(program("set_store #" + std::to_string(c.value) + ", 0x1000\n range_branch 0x1000, " +
                        std::to_string(3 * 16 + c.flags) + ", t1, t2\n line 10\n stop\nt1: line 11\n stop\nt2: line 12\n stop\n"));
    EXPECT_EQ(r.lines, (Lines{c.line})) << c.value << " flags " << c.flags;
  }
}

// ---- ALTER --------------------------------------------------------------------------

TEST_F(Interpreter, AlterThenTheAlteredGoTo) {
  const std::string tail = "para: paragraph pend, \"PARA\"\n line 4\n goto_altered 0\npend: end_range\n"
                           "newt: line 7\n goto pend\n";
  Outcome altered = run(program("line 1\n alter para, newt\n perform para, pend\n line 9\n stop\n" + tail));
  EXPECT_EQ(altered.lines, (Lines{1, 4, 7, 9}));
  Outcome never = run(program("line 1\n perform para, pend\n line 9\n stop\n" + tail));
  EXPECT_EQ(never.output, report("GO TO  (NOT SET)", "TESTPG", 4));
  EXPECT_EQ(never.status, 15);
}

// ---- independent segments -------------------------------------------------------------

// Overlay 1 carries a fix-up list that resets label 0 to o_def; overlay 2
// has none. An ALTER in the root points label 0 at r_alt first.
TEST_F(Interpreter, SegmentEntryAppliesFixupsOnlyWhenTheLoaderAsks) {
  const std::string extra =
      "fix1: .word 0\n .addr o_def\n .word 1\n .word 0xFFFF\n"
      "nofix: .word 0xFFFF\n"
      ".overlay 1\n .addr fix1\n"
      "o1: line 2\n goto_depending_in 1, r_back, 0\n"
      "o_def: line 4\n stop\n"
      ".overlay 2\n .addr nofix\n"
      "o2: line 2\n goto_depending_in 1, r_back, 0\n";
  const std::string para = "para: paragraph pend\n goto_altered 0\npend: end_range\nr_alt: line 5\n stop\n";
  // With fix-ups: the altered GO TO finds the segment's initial target.
  Outcome with = run(program(cell(1, 1) + "line 1\n alter para, r_alt\n segment 1\n goto o1\nr_back: line 3\n perform para, pend\n stop\n" + para,
                         ".byte 0, 0", extra));
  EXPECT_EQ(with.lines, (Lines{1, 2, 3, 4}));
  // Without: the ALTER stands.
  Outcome without = run(program(cell(1, 1) + "line 1\n alter para, r_alt\n segment 2\n goto o2\nr_back: line 3\n perform para, pend\n stop\n" + para,
                            ".byte 0, 0", extra));
  EXPECT_EQ(without.lines, (Lines{1, 2, 3, 5}));
}

TEST_F(Interpreter, SegmentEnteredTwiceFromItselfKeepsItsAlteredTargets) {
  // Inside overlay 1: ALTER its own paragraph, then GO TO DEPENDING into
  // segment 1 again: the loader reports it present and the executing
  // segment is the overlay, so the fix-ups are not applied.
  const std::string extra =
      "fix1: .word 0\n .addr o_def\n .word 1\n .word 0xFFFF\n"
      ".overlay 1\n .addr fix1\n"
      "o1: line 2\n alter opara, o_alt, 1\n goto_depending_in 1, o_again, 1\n"
      "o_again: line 3\n perform opara, oend\n stop\n"
      "opara: paragraph oend\n goto_altered 0\noend: end_range\n"
      "o_def: line 4\n stop\n"
      "o_alt: line 6\n stop\n";
  Outcome r = run(program(cell(1, 1) + "line 1\n segment 1\n goto o1\n", ".byte 0, 0", extra));
  EXPECT_EQ(r.lines, (Lines{1, 2, 3, 6}));
}

TEST_F(Interpreter, MissingSegmentIsALoadError) {
  Outcome r = run(program("line 1\n segment 7\n goto 0x10\n"));
  EXPECT_EQ(r.output, report("SEG 07 LOAD ERR ", "TESTPG", 1));
  EXPECT_EQ(r.status, 22);
}

// ---- SUBSCRIPT ------------------------------------------------------------------------

TEST_F(Interpreter, Subscript) {
  // One subscript: element size 10; the subscript item at items + 0x10.
  struct Case { std::string item; int shape_digits; int packed; int adjust; int error; int offset; };
  const Case cases[] = {
      {".word 3", 0, 0, 0, 0, 20},             // binary 3: (3 - 1) * 10
      {".word 0", 0, 0, 0, 3, 0},              // below 1
      {".word -2", 0, 0, 0, 3, 0},
      {".word 1", 0, 0, 2, 0, 20},             // relative subscript +2
      {".byte \"04\"", 2, 0, 0, 0, 30},        // display digits
      {".byte \"0}\"", 2, 0, 0, 3, 0},         // overpunched -0... 0 is below 1
      {".byte \"1J\"", 2, 0, 0, 3, 0},         // -11
      {".byte \"1A\"", 2, 0, 0, 0, 100},       // +11
      {".byte \"1X\"", 2, 0, 0, 5, 0},         // not a digit
      {".byte 0x00, 0x5C", 3, 1, 0, 0, 40},    // packed +5, three digits
      {".byte 0x00, 0x5D", 3, 1, 0, 3, 0},     // packed -5
      {".word 3278", 0, 0, 0, 3, 0},           // 3277 * 10 passes 0x7FFF
  };
  for (const Case& c : cases) {
    std::string occ = ".word " + std::to_string(c.shape_digits << 11 | 10) + ", 0x1010, " +
                      std::to_string((c.adjust << 1) | c.packed) + "\n";
    Outcome r = run(program(".data\n.org items + 16\n" + c.item + "\n.code\n subscript 3, 0x1100, 1, 0\n stop\n",
                        ".byte 0, 0", occ));
    if (c.error) {
      EXPECT_EQ(r.status, c.error) << c.item;
    } else {
      EXPECT_EQ(r.status, 0) << c.item << "\n" << r.output;
      EXPECT_EQ(cell_value(3), 0x1100 + c.offset) << c.item;
    }
  }
}

TEST_F(Interpreter, SubscriptResultServesAnIndirectReference) {
  // cell 3 := items + 0x20 + 2 * (2 - 1); reference 7 (indirect, cell 3) names it.
  Outcome r = run(program("set_store #2, 0x1010\n subscript 3, 0x1020, 1, 0\n set_store #0x55, 7\n stop\n",
                      ".byte 0, 0", ".word 2, 0x1010, 0\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(host->runtime().dbe(uint16_t(host->runtime().base_slot(1) + 0x22)), 0x55);
}

// ---- errors -----------------------------------------------------------------------------

TEST_F(Interpreter, ReferenceThroughAnEmptyBaseSlot) {
  Outcome r = run(program("line 3\n set_add #1, 0x5000\n stop\n"));
  EXPECT_EQ(r.output, report("DATA UNAVAILABLE", "TESTPG", 3));
  EXPECT_EQ(r.status, 2);
}

TEST_F(Interpreter, InvalidCodesAreObjectCodeErrors) {
  const char* words[] = {"0xA800", "0x0000", "0x02C0", "0x0300", "0x0340", "0x0400", "0x0500", "0x0600",
                         "0x0640", "0x0700", "0x07C0", "0xE801", "0xE803", "0xE804", "0xE805", "0xE807",
                         "0xE800" /* nested return outside a nested interpretation */};
  for (const char* w : words) {
    Outcome r = run(program(std::string("line 120\n .word ") + w + "\n stop\n"));
    EXPECT_EQ(r.output, report("OBJ. CODE ERROR ", "TESTPG", 120)) << w;
    EXPECT_EQ(r.status, 13) << w;
  }
}

TEST_F(Interpreter, ReportBeforeAnyLineNumberShowsZero) {
  Outcome r = run(program(".word 0xA800\n"));
  EXPECT_EQ(r.output, report("OBJ. CODE ERROR ", "TESTPG", 0));
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(r.trace.back(), "stop") << "the report ends through STOP RUN";
}

TEST_F(Interpreter, ParagraphNamesAreTracedWhenTracingIsOn) {
  Outcome r = run(program("perform p, pend\n trace on\n perform p, pend\n trace off\n perform p, pend\n stop\n"
                      "p: paragraph pend, \"MAIN-PARA\"\npend: end_range\n"));
  EXPECT_EQ(r.output, "MAIN-PARA \r\n");
}

}  // namespace
}  // namespace cobolrt_test
