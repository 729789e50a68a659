// The generated code's shape: the instruction words of each statement as
// the assembler text shows them, and the object file they assemble into.
#include "codegen.h"

#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc {
namespace {

using testing::code_of;
using testing::compile;
using testing::messages;
using testing::program;


const char kItems[] =
    "       01  A5   PIC X(5).\n"       // 0x0000
    "       01  B5   PIC X(5).\n"       // 0x0005
    "       01  C3   PIC X(3) JUST.\n"  // 0x000A
    "       01  S3   PIC S9(3).\n"      // 0x000D trailing overpunch
    "       01  U5   PIC 9(3)V99.\n"    // 0x0010 unsigned
    "       01  P5   PIC S9(5) COMP-3.\n"  // 0x0015
    "       01  B4   PIC S9(4) COMP.\n";   // 0x0018

struct ShapeCase {
  std::string statement;
  std::string code;
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, OfStatements) { EXPECT_EQ(code_of(kItems, GetParam().statement), GetParam().code); }

INSTANTIATE_TEST_SUITE_P(
    Statements, Shapes,
    ::testing::Values(
        // Same lengths: the short alphanumeric MOVE.
        ShapeCase{"MOVE A5 TO B5.", " .word 0xB005, 0x1000, 0x1005\n"},
        // Different lengths, JUSTIFIED: two length words, bit 15 for JUSTIFIED.
        ShapeCase{"MOVE A5 TO C3.", " .word 0xB000, 0x1000, 0x100A, 0x0005, 0x8003\n"},
        // A figurative constant fills the receiver (op bit 2) from one byte.
        ShapeCase{"MOVE SPACES TO A5.", " .word 0xB405, 0x101A, 0x1000\n"},
        // Trailing overpunch (kind 10) to unsigned (kind 6), two decimal places more.
        ShapeCase{"MOVE S3 TO U5.", " .word 0x58A3, 0xFCC5, 0x100D, 0x1010\n"},
        // Packed (kind 1) to a binary item goes through a display temporary.
        ShapeCase{"MOVE P5 TO B4.",
                  " .word 0x5905, 0x0045, 0x1015, 0x101F\n .word 0x5825, 0x0044, 0x101F, 0x101A\n"
                  " .word 0x8804, 0x101A, 0x1018\n"},
        // An alphanumeric comparison branches away when the relation fails.
        ShapeCase{"IF A5 = B5 STOP RUN.",
                  " .word 0x4000, 0x1000, 0x1005, 0x0029\n .addr L2\n stop\n"},
        ShapeCase{"IF A5 < \"AB\" STOP RUN.",
                  " .word 0x4001, 0x0003, 0x1000, 0x101A, 0x0010\n .addr L2\n stop\n"},
        ShapeCase{"PERFORM Q 3 TIMES.\n       Q.", " set_store #3, 0x101D\n perform P1, PE1, 1\n"},
        ShapeCase{"GO TO Q.\n       Q.", " goto P1\n"},
        ShapeCase{"DISPLAY \"HI\" A5 WITH NO ADVANCING.",
                  " .word 0x6800, 0x0002, 0x101A, 0\n .word 0x6800, 0x0005, 0x1000, 0\n"},
        ShapeCase{"DISPLAY A5 UPON PRINTER.", " .word 0x6811, 0x0005, 0x1000, 0\n"},
        ShapeCase{"CALL \"SUB\" USING A5 B5.", " call_program \"SUB\", 0x1000, 0x1005\n"},
        ShapeCase{"ACCEPT A5 FROM DAY.", " .word 0x0482, 0x101A\n .word 0xB005, 0x101A, 0x1000\n"}));

TEST(Codegen, ArithmeticGoesThroughTheEngine) {
  // ADD 1.5 TO U5 ROUNDED: U5 is already in the engine's form (unsigned
  // display), so the one ADD stores its sum straight into it. Six words:
  // A = U5 (5 digits, no sign), B = the literal 15 (2 digits, unsigned),
  // shifts 0 and 1 to align one decimal place with two, then the result
  // word (no sign byte, 5 digits, no places dropped) and U5; the first
  // instruction of the statement clears the condition register.
  EXPECT_EQ(code_of(kItems, "ADD 1.5 TO U5 ROUNDED.\n       Q."),
            " .word 0x500D, 0x1CA2, 0x1010, 0x101A, 0x1C01, 0x08A0, 0x1010\n");
  // COMPUTE with ROUNDED into a signed overpunched item: the product of
  // two places is rounded into a temporary of the receiver's form (bit 12,
  // one place dropped before the rounding digit), then moved into S3.
  EXPECT_EQ(code_of(kItems, "COMPUTE S3 ROUNDED = U5 * 1.5.\n       Q."),
            " .word 0x500D, 0x9CA2, 0x1010, 0x101A, 0x1C00, 0x1062, 0x1024\n"
            " .word 0x5823, 0x0143, 0x1024, 0x100D\n");
}

// S3 (overpunched) and P5 (packed) are converted into their shadows,
// arithmetic-form copies after the temporaries (S3's at 0x1022, P5's at
// 0x1026), the first time a statement reads them; each result goes into
// the receiver's shadow and from there into the receiver. The next
// arithmetic statement reads the shadows without converting again, until a
// statement of another kind (DISPLAY here) may have changed the items.
// The ADD's store into P5 is dead: the SUBTRACT stores P5 again before
// anything reads it, so it is left out.
TEST(Codegen, ArithmeticStatementsInARowKeepTheirOperandsConverted) {
  const std::string convert_s3 = " .word 0x58A3, 0x0043, 0x100D, 0x1022\n";
  const std::string convert_p5 = " .word 0x5905, 0x0045, 0x1015, 0x1026\n";
  const std::string add_s3_to_p5 = " .word 0x500D, 0x10A3, 0x1026, 0x1022, 0x1C00, 0x00A0, 0x1026\n";
  const std::string store_p5 = " .word 0x5825, 0x0025, 0x1026, 0x1015\n";
  EXPECT_EQ(code_of(kItems, "ADD 1 TO S3\n           ADD S3 TO P5\n           SUBTRACT S3 FROM P5\n"
                            "           DISPLAY A5\n           ADD S3 TO P5.\n       Q."),
            convert_s3 +
            " .word 0x500D, 0x1461, 0x1022, 0x101A, 0x1C00, 0x0060, 0x1022\n"
            " .word 0x5823, 0x0143, 0x1022, 0x100D\n"
            " line 15\n" + convert_p5 + add_s3_to_p5 +
            " line 16\n .word 0x500D, 0x30A3, 0x1026, 0x1022, 0x1C00, 0x00A0, 0x1026\n" + store_p5 +
            " line 17\n .word 0x6810, 0x0005, 0x1000, 0\n"
            " line 18\n" + convert_s3 + convert_p5 + add_s3_to_p5 + store_p5);
}

// What makes a statement convert its operands again although only
// arithmetic ran since: a receiver that overlaps the item (REDEFINES), a
// receiver reached through a subscript (it may be anywhere), a label (a
// paragraph that control may enter from elsewhere), a statement that is
// not arithmetic. A receiver elsewhere keeps the shadow, and so does one
// with X's bytes and description (W), which shares it.
TEST(Codegen, ShadowsAreForgottenWhenTheItemMayHaveChanged) {
  const std::string items =
      "       01  G.\n           05  X PIC S9(3).\n       01  Y REDEFINES G PIC S99.\n"
      "       01  W REDEFINES G PIC S9(3).\n"
      "       01  Z PIC S9(3).\n       01  T.\n           05  E PIC S9(3) OCCURS 3.\n       01  I PIC 9.\n";
  auto conversions_of_x = [&](const std::string& between) {
    Compilation c = compile(program(items, "       P.\n           ADD 1 TO X\n           " + between +
                                               "\n           ADD X TO Z.\n"));
    EXPECT_TRUE(c.ok()) << messages(c);
    // X (offset 0, three digits, trailing overpunch) into its shadow.
    const std::string convert = " .word 0x58A3, 0x0043, 0x1000, ";
    int n = 0;
    for (size_t at = c.assembly.find(convert); at != std::string::npos; at = c.assembly.find(convert, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(conversions_of_x("ADD 1 TO Z"), 1);
  EXPECT_EQ(conversions_of_x("ADD 1 TO Y"), 2);
  EXPECT_EQ(conversions_of_x("ADD 1 TO W"), 1);
  EXPECT_EQ(conversions_of_x("ADD 1 TO E (I)"), 2);
  EXPECT_EQ(conversions_of_x("ADD 1 TO E (2)"), 1);
  EXPECT_EQ(conversions_of_x("ADD 1 TO Z.\n       Q.\n           ADD 1 TO Z"), 2);
  EXPECT_EQ(conversions_of_x("MOVE 1 TO Z"), 2);
}

// A store into an item is left out when the next store into it comes
// before anything reads the item or leaves the straight line; reading it
// through its shadow does not count. Counted: the stores of X's shadow
// into X (three digits, trailing overpunch, at offset 0).
TEST(Codegen, DeadStoresAreLeftOutUntilTheItemIsRead) {
  const std::string items =
      "       01  G.\n           05  X PIC S9(3).\n       01  U REDEFINES G PIC 9(3).\n"
      "       01  Z PIC S9(3).\n       01  T.\n           05  E PIC S9(3) OCCURS 3.\n       01  I PIC 9.\n"
      "       01  SMALL PIC 9.\n";
  auto stores_into_x = [&](const std::string& between) {
    Compilation c = compile(program(items, "       P.\n           ADD 1 TO X\n           " + between +
                                               "\n           ADD 2 TO X.\n"));
    EXPECT_TRUE(c.ok()) << messages(c);
    const std::string store = ", 0x0143, ";
    int n = 0;
    for (size_t at = c.assembly.find(store); at != std::string::npos; at = c.assembly.find(store, at + 1))
      n += c.assembly.compare(c.assembly.find(',', at + 10) + 2, 6, "0x1000") == 0;
    return n;
  };
  EXPECT_EQ(stores_into_x("ADD 1 TO Z"), 1);
  EXPECT_EQ(stores_into_x("ADD X TO Z"), 1);          // read through the shadow
  EXPECT_EQ(stores_into_x("ADD U TO Z"), 2);          // the bytes read where they are
  EXPECT_EQ(stores_into_x("ADD E (I) TO Z"), 2);      // a subscripted operand may be anywhere
  EXPECT_EQ(stores_into_x("ADD 5 TO SMALL ON SIZE ERROR ADD 1 TO Z END-ADD"), 2);  // a branch
  EXPECT_EQ(stores_into_x("DISPLAY Z"), 2);
  EXPECT_EQ(stores_into_x("ADD 1 TO Z.\n       Q.\n           ADD 1 TO Z"), 2);
}

TEST(Codegen, SubscriptsGoThroughTheOccursTable) {
  Compilation c = compile(program("       01  T.\n           05  E PIC X(4) OCCURS 10.\n       01  I PIC 99.\n",
                                  "       P.\n           MOVE E (I) TO E (3).\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  // The variable subscript: SUBSCRIPT into cell 1 from the table's first
  // element, one subscript, descriptor 0; a literal one folds into the offset.
  EXPECT_NE(c.assembly.find(" subscript 1, 0x1000, 1, 0\n .word 0xB004, 0x0003, 0x1008\n"), std::string::npos) << c.assembly;
  // The descriptor: 2 display digits, element size 4, the subscript's reference, no adjustment.
  EXPECT_NE(c.assembly.find("occurs:\n .word 0x1004, 0x1028, 0x0000\n"), std::string::npos) << c.assembly;
}

TEST(Codegen, LineNumbersPast4095WrapAround) {
  std::string filler;
  for (int i = 0; i < 4100; ++i) filler += "      * filler line\n";
  Compilation c = compile(program("", "       P.\n" + filler + "           STOP RUN.\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  // Line 4107 of the source is line 11 to the run-time.
  EXPECT_NE(c.assembly.find(" line 11\n stop\n"), std::string::npos);
}

TEST(Codegen, TheObjectFileHoldsOneProgram) {
  Compilation c = compile(program("       01  A PIC X.\n", "           STOP RUN.\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  std::vector<uint8_t> bytes = c.object.serialize();
  std::string error;
  auto parsed = toolchain::ObjectFile::parse(bytes, &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->programs, std::vector<uint16_t>{0});
  // The base slots and control-block addresses are data addresses, moved with the data.
  EXPECT_GE(parsed->relocations.size(), 5u);
}

struct LimitCase {
  std::string working, procedure, message;
};

class Limits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Limits, NameTheLimitAndTheItem) {
  std::string m = messages(compile(program(GetParam().working, GetParam().procedure)));
  EXPECT_NE(m.find(GetParam().message), std::string::npos) << m;
}

INSTANTIATE_TEST_SUITE_P(
    RunTime, Limits,
    ::testing::Values(
        LimitCase{"       01  BIG PIC X(30000).\n       01  BIGGER PIC X(30000).\n", "           STOP RUN.\n",
                  "passes the 56 KB that its base slots reach at BIGGER"},
        LimitCase{"       01  T.\n           05 E PIC X(3000) OCCURS 2.\n       01  I PIC 9.\n",
                  "           MOVE SPACES TO E (I).\n", "a table element longer than 2047 bytes not supported"},
        LimitCase{"       01  A PIC X.\n", "           MOVE A TO B.\n", "B is not defined"},
        LimitCase{"       01  A PIC X(5).\n       01  N PIC 9V9.\n", "           MOVE N TO A.\n",
                  "a number with decimal places cannot be moved to an alphanumeric item"},
        LimitCase{"       01  A PIC X(5).\n", "           MOVE 1.5 TO A.\n",
                  "a number with decimal places cannot be moved to an alphanumeric item"},
        LimitCase{"       01  N PIC 9(20).\n", "           COMPUTE N = N * N * N.\n",
                  "arithmetic with more than 31 digits not supported"},
        LimitCase{"       01  E PIC ZZ9.\n       01  A PIC X(40).\n", "           MOVE A TO E.\n",
                  "a MOVE of more than 31 characters to a numeric-edited item not supported"},
        LimitCase{"       01  E PIC XXBXX.\n", "           COMPUTE E = 1.\n",
                  "an arithmetic result in an alphanumeric-edited item not supported"}));

}  // namespace
}  // namespace cobolc
