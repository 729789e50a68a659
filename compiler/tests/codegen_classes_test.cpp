// Class names and ALPHABETIC-LOWER: a loop over the item's bytes whose
// code does not grow with the item; ALPHABETIC-UPPER is the run-time's
// class test.
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

std::string with_class(const std::string& working, const std::string& procedure) {
  return "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. TESTPROG.\n       ENVIRONMENT DIVISION.\n"
         "       CONFIGURATION SECTION.\n       SPECIAL-NAMES.\n"
         "           CLASS HEX IS \"0\" THRU \"9\" \"A\" THRU \"F\" \"x\".\n"
         "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n" + working +
         "       PROCEDURE DIVISION.\n       P.\n" + procedure;
}

// Cuts out the code from the first line mark after the start of paragraph PE0 up to the label PE0.
// Both marks must be in the assembly: if " line " is not found, from is npos and substr throws
// std::out_of_range.
std::string code_lines(const Compilation& c) {
  const std::string& a = c.assembly;
  size_t from = a.find(" line ", a.find("paragraph PE0"));
  return a.substr(from, a.find("PE0:", from) - from);
}

TEST(ClassNames, StepThroughTheBytesWithOneLoop) {
  Compilation shorter = compile(with_class("       01  A PIC X(4).\n", "           IF A IS HEX STOP RUN.\n"));
  Compilation longer = compile(with_class("       01  A PIC X(400).\n", "           IF A IS HEX STOP RUN.\n"));
  ASSERT_TRUE(shorter.ok()) << messages(shorter);
  ASSERT_TRUE(longer.ok()) << messages(longer);
  const std::string code = code_lines(shorter), long_code = code_lines(longer);
  // Equal line counts for 4 and 400 bytes show that the bytes are not tested by unrolled code; the
  // operands may differ.
  EXPECT_EQ(std::count(code.begin(), code.end(), '\n'), std::count(long_code.begin(), long_code.end(), '\n'));
  // Counter, length compare, one SUBSCRIPT of element size 1 through the
  // counter, then the ranges 0-9 and A-F (two compares each) and x (one).
  EXPECT_NE(code.find(" subscript 1, 0x1000, 1, 0\n"), std::string::npos) << code;
  size_t compares = 0;
  // Going on from at + 1 finds the next match without counting this one twice. Two ranges of two
  // compares and the single x give 2 + 2 + 1 = 5.
  for (size_t at = code.find(".word 0x4000, 0x0003"); at != std::string::npos; at = code.find(".word 0x4000, 0x0003", at + 1))
    ++compares;
  EXPECT_EQ(compares, 5u) << code;
  EXPECT_NE(shorter.assembly.find("occurs:\n .word 0x0001, "), std::string::npos);
}

TEST(ClassNames, AlphabeticUpperIsTheRunTimesAlphabeticTest) {
  EXPECT_EQ(code_of("       01  A PIC X(4).\n", "IF A IS ALPHABETIC-UPPER STOP RUN."),
            " .word 0xC002, 0x1000, 0x0021\n .addr L2\n stop\n");
}

struct ClassMistake {
  std::string working, procedure, message;
};

class ClassMistakes : public ::testing::TestWithParam<ClassMistake> {};

// The whole message text is compared, so a second message for the same statement also fails.
TEST_P(ClassMistakes, AreErrorsAtTheirLine) {
  EXPECT_EQ(messages(compile(with_class(GetParam().working, GetParam().procedure))), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ClassMistakes,
    ::testing::Values(
        ClassMistake{"       01  C PIC 9(4) COMP.\n", "           IF C IS HEX STOP RUN.\n",
                     "12: a class condition needs an item of USAGE DISPLAY\n"},
        ClassMistake{"       01  N PIC 9(4).\n", "           IF N IS ALPHABETIC-LOWER STOP RUN.\n",
                     "12: ALPHABETIC-LOWER needs an alphanumeric item\n"}));

}  // namespace
}  // namespace cobolc::testing
