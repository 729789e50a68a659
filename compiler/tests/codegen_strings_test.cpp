// Reference modification, INSPECT, STRING and UNSTRING as code: the shape
// each takes (the offsets, the SUBSCRIPT of a variable start, the length
// cell, the text instructions' operand words) and what is refused at its
// line.
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc {
namespace {

using testing::code_of;
using testing::Result;
using testing::sh;
using testing::tool;
using testing::compile;
using testing::messages;
using testing::program;

const char kItems[] =
    "       01  A5   PIC X(5).\n"                 // 0x0000
    "       01  B5   PIC X(5).\n"                 // 0x0005
    "       01  N2   PIC 99.\n"                   // 0x000A
    "       01  B4   PIC S9(4) COMP.\n"           // 0x000C
    "       01  T.\n"
    "           05  E PIC X(4) OCCURS 3.\n";      // 0x000E

struct ShapeCase {
  std::string statement;
  std::string code;
};

class TextShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TextShapes, OfStatements) { EXPECT_EQ(code_of(kItems, GetParam().statement), GetParam().code); }

INSTANTIATE_TEST_SUITE_P(
    Statements, TextShapes,
    ::testing::Values(
        // A literal start moves the reference; the part is 3 bytes.
        ShapeCase{"MOVE A5 (2:3) TO B5.", " .word 0xB000, 0x1001, 0x1005, 0x0003, 0x0005\n"},
        // A variable start is a subscript of element size 1 (occurs entry 0: 2 digits, size 1).
        ShapeCase{"MOVE A5 (N2:2) TO B5.",
                  " subscript 1, 0x1000, 1, 0\n .word 0xB000, 0x0003, 0x1005, 0x0002, 0x0005\n"},
        // With the element's own subscript in the same instruction.
        ShapeCase{"MOVE E (N2) (B4:2) TO B5.",
                  " subscript 1, 0x100E, 2, 0\n .word 0xB000, 0x0003, 0x1005, 0x0002, 0x0005\n"},
        // A variable length goes into a cell (the first after the statement's cell, which the
        // SUBSCRIPT checking it for at least 1 takes), and the move is the text move naming it.
        ShapeCase{"MOVE A5 (2:N2) TO B5.",
                  " .word 0x5862, 0x0045, 0x100A, 0x101A\n .word 0x8C05, 0x101A, 2\n subscript 1, 0x1000, 1, 0\n"
                  " .word 0xB800, 0x1001, 0x8000 + 2, 0x1005, 0x0005\n"},
        // TALLYING: subject, 1 clause (ALL, BEFORE), counter (2 unsigned digits), pattern, delimiter.
        ShapeCase{"INSPECT A5 TALLYING N2 FOR ALL \"A\" BEFORE \"X\".",
                  " .word 0xB802, 0x1000, 0x0005, 1, 0x0011, 0x6100, 0x100A, 0x101A, 0x0001, 0x101B, 0x0001\n"},
        // REPLACING with a figurative replacement (repeated: 0x4000).
        ShapeCase{"INSPECT A5 REPLACING LEADING \"0\" BY SPACE.",
                  " .word 0xB803, 0x1000, 0x0005, 1, 0x0002, 0x101A, 0x0001, 0x101B, 0x4000\n"},
        ShapeCase{"INSPECT A5 CONVERTING \"ab\" TO \"AB\".",
                  " .word 0xB804, 0x1000, 0x0005, 0x0000, 0x101A, 0x0002, 0x101C, 0x0002\n"},
        // STRING: receiver, 2 sources and a pointer (binary: kind 14), then the ON OVERFLOW branch.
        ShapeCase{"STRING A5 DELIMITED SPACE \"-\" DELIMITED SIZE\n"
                  "               INTO B5 POINTER B4 ON OVERFLOW CONTINUE.",
                  " .word 0xB805, 0x1005, 0x0005, 0x0201, 0xE200, 0x100C, 0x1000, 0x0005, 1, 0x101A, 0x4000,"
                  " 0x101B, 0x0001, 0\n branch 3, L2\n line 14\n goto L3\n"},
        // UNSTRING: 1 delimiter (ALL), 1 receiver with COUNT IN, TALLYING IN.
        ShapeCase{"UNSTRING A5 DELIMITED ALL \",\" INTO B5 COUNT N2\n"
                  "               TALLYING B4.",
                  " .word 0xB806, 0x1000, 0x0005, 1, 1, 0x101A, 0x0001, 1, 0x0010, 0x1005, 0x0005, 0x6100, 0x100A, 2,"
                  " 0xE200, 0x100C\n"}));

struct RefusedCase {
  std::string statement;
  std::string message;
};

class TextRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(TextRefused, AtItsLine) {
  Compilation c = compile(program(kItems, "       P.\n           " + GetParam().statement + "\n"));
  EXPECT_EQ(messages(c), "13: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Statements, TextRefused,
    ::testing::Values(
        // ALL of a literal with no characters once repeated it for ever.
        RefusedCase{"MOVE ALL X\"\" TO A5.", "ALL needs a literal of at least one character"},
        RefusedCase{"MOVE A5 (0:1) TO B5.", "reference modification start 0 is outside 1 to 5 of A5"},
        RefusedCase{"MOVE A5 (6:) TO B5.", "reference modification start 6 is outside 1 to 5 of A5"},
        RefusedCase{"MOVE A5 (2:5) TO B5.", "reference modification length 5 does not fit A5 from position 2"},
        RefusedCase{"MOVE A5 (N2:0) TO B5.", "reference modification length 0 does not fit A5"},
        RefusedCase{"ADD A5 (1:N2) TO N2.", "a reference modification of variable length in this statement not supported"},
        RefusedCase{"DISPLAY A5 (N2:N2) UPON PRINTER.",
                    "DISPLAY UPON PRINTER of a reference modification of variable length not supported"},
        RefusedCase{"IF A5 (1:N2) = ALL \"AB\" CONTINUE.",
                    "ALL with a literal of several characters against a reference modification of variable length not supported"},
        RefusedCase{"INSPECT B4 TALLYING N2 FOR ALL \"A\".", "INSPECT needs an item of characters"},
        RefusedCase{"INSPECT A5 TALLYING B5 FOR ALL \"A\".", "an integer item expected"},
        RefusedCase{"INSPECT A5 REPLACING ALL \"AB\" BY \"X\".", "the REPLACING value must be as long as what it replaces"},
        RefusedCase{"INSPECT A5 CONVERTING \"AB\" TO \"X\".", "CONVERTING needs as many characters after TO as before it"},
        RefusedCase{"STRING A5 DELIMITED SIZE INTO N2.",
                    "STRING needs an unedited alphanumeric receiving item without JUSTIFIED"},
        RefusedCase{"STRING B4 DELIMITED SIZE INTO A5.", "a COMP or COMP-3 item cannot be used as characters here"}));

// Statements that need a whole item refuse a part of one.
class WholeItems : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeItems, RefuseAReferenceModification) {
  Compilation c = compile(program("       01  G.\n           05  G1 PIC X(4).\n       01  F PIC X.\n"
                                  "           88  F-ON VALUE \"Y\".\n",
                                  "       P.\n           " + GetParam() + "\n"));
  EXPECT_EQ(messages(c), "11: reference modification is not allowed here\n");
}

INSTANTIATE_TEST_SUITE_P(Statements, WholeItems,
                         ::testing::Values("INITIALIZE G (1:2).", "MOVE CORRESPONDING G (1:2) TO G.",
                                           "MOVE CORRESPONDING G TO G (2:).", "SET F-ON (1:1) TO TRUE.",
                                           "IF F-ON (1:1) CONTINUE."));

// Starts and lengths below 1 stop the run with SUBSCRIPT FAULT on their line.
class Faults : public testing::Folder, public ::testing::WithParamInterface<std::string> {};

TEST_P(Faults, AreSubscriptFaults) {
  testing::write(dir / "fault.cob", program("       01  T PIC X(8) VALUE \"ABCDEFGH\".\n       01  N PIC S99 VALUE -1.\n"
                                            "       01  U PIC X(8).\n",
                                            "       P.\n           " + GetParam() + "\n           DISPLAY \"ON\".\n"));
  ASSERT_EQ(sh(dir, tool("cobolc") + " fault.cob").status, 0);
  Result r = sh(dir, tool("corun") + " fault.obj");
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_EQ(r.output, "** RUN-TIME ERR:\r\nSUBSCRIPT FAULT \r\nTESTPR\r\n00010\r\n");
}

INSTANTIATE_TEST_SUITE_P(StartsAndLengths, Faults,
                         ::testing::Values("DISPLAY T (N:2).", "DISPLAY T (2:N).", "MOVE T (1:N + 1) TO U.",
                                           "IF T (N + 1:) = SPACES CONTINUE.", "INSPECT T (1:N) CONVERTING \"A\" TO \"B\"."));

// A part of run-time length goes to a number through a temporary of its
// most characters, which must be digits a number can hold.
TEST(TextMove, ToANumberTakesAtMost31Characters) {
  Compilation c = compile(program("       01  L40 PIC X(40).\n       01  N2 PIC 99.\n",
                                  "       P.\n           MOVE L40 (1:N2) TO N2.\n           MOVE L40 (10:N2) TO N2.\n"));
  EXPECT_EQ(messages(c),
            "9: a MOVE of a variable-length reference modification of more than 31 characters to a numeric or edited"
            " item not supported\n");
}

}  // namespace
}  // namespace cobolc
