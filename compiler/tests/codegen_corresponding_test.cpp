// CORRESPONDING: each pair becomes a MOVE or an ADD of its own; groups
// that pair nothing and elementary operands get messages at their line.
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

const char kGroups[] =
    "       01  G1.\n           05  A PIC X(2).\n           05  B PIC 9(2).\n           05  C PIC X.\n"
    "       01  G2.\n           05  B PIC 9(3).\n           05  A PIC X(2).\n           05  D PIC X.\n"
    "       01  G3.\n           05  Q PIC X.\n";

TEST(Corresponding, MovePairsItemsByName) {
  // A to A (same length: the short move), then B to B (a numeric move,
  // unsigned to unsigned, two digits to three).
  EXPECT_EQ(code_of(kGroups, "MOVE CORRESPONDING G1 TO G2."),
            " .word 0xB002, 0x1000, 0x1008\n .word 0x5862, 0x00C3, 0x1002, 0x1005\n");
}

struct CorrespondingMistake {
  std::string procedure, message;
};

class CorrespondingMistakes : public ::testing::TestWithParam<CorrespondingMistake> {};

TEST_P(CorrespondingMistakes, HaveTheirMessage) {
  EXPECT_EQ(messages(compile(program(kGroups, "       P.\n" + GetParam().procedure))), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, CorrespondingMistakes,
    ::testing::Values(
        CorrespondingMistake{"           MOVE CORR G1 TO G3.\n", "17: no items of G1 and G3 correspond\n"},
        CorrespondingMistake{"           ADD CORR G1 TO G3.\n", "17: no numeric items of G1 and G3 correspond\n"},
        CorrespondingMistake{"           MOVE CORR C OF G1 TO G2.\n",
                             "17: MOVE CORRESPONDING needs group items, and C is not one\n"}));

}  // namespace
}  // namespace cobolc::testing
