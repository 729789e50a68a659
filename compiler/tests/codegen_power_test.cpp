// ** with an exponent known only at run time: the loop's shape where a
// size error could be lost, and the exponents it refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "compiler_fixture.h"

namespace cobolc {
namespace {

using testing::compile;
using testing::messages;
using testing::program;

const char* const kItems =
    "       01  N    PIC S99.\n"
    "       01  B    PIC 9V99.\n"
    "       01  R    PIC S9(5)V99.\n"
    "       01  NV   PIC 9V9.\n";

// The whole program's code for one statement.
std::vector<std::string> lines_of(const std::string& statement) {
  Compilation c = compile(program(kItems, "       P.\n           " + statement + "\n           STOP RUN.\n"));
  EXPECT_TRUE(c.ok()) << messages(c);
  std::vector<std::string> out;
  std::istringstream in(c.assembly);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The engine's operation code is bits 15-13 of an operation's first word,
// which follows the instruction word.
unsigned operation_of(const std::string& line) {
  size_t comma = line.find(", 0x");
  return comma == std::string::npos ? 8 : unsigned(std::stoul(line.substr(comma + 2, 6), nullptr, 16)) >> 13;
}

TEST(RunTimePower, EveryMultiplicationIsCheckedBeforeTheLoopComparesAgain) {
  const std::vector<std::string> code = lines_of("COMPUTE R = B ** N ON SIZE ERROR STOP RUN.");
  int multiplications = 0;
  bool loops = false;
  for (size_t k = 0; k < code.size(); ++k) {
    if (code[k].rfind(" .word 0x50", 0) == 0 && operation_of(code[k]) == 4) {
      ++multiplications;
      ASSERT_LT(k + 1, code.size());
      EXPECT_EQ(code[k + 1].rfind(" branch 7, L", 0), 0u) << code[k + 1];
    }
    if (code[k].rfind(" goto L", 0) == 0 && k + 1 < code.size() && code[k + 1].rfind("L", 0) == 0) loops = true;
  }
  EXPECT_EQ(multiplications, 1);
  EXPECT_TRUE(loops);
}

TEST(RunTimePower, ALiteralExponentStaysUnrolled) {
  // No loop: two multiplications in a row, no comparison.
  const std::vector<std::string> code = lines_of("COMPUTE R = B ** 3.");
  int multiplications = 0, branches = 0;
  for (const std::string& l : code) {
    if (l.rfind(" .word 0x50", 0) == 0 && operation_of(l) == 4) ++multiplications;
    if (l.rfind(" branch", 0) == 0 || l.rfind(" goto", 0) == 0) ++branches;
  }
  EXPECT_EQ(multiplications, 2);
  EXPECT_EQ(branches, 0);
}

struct Refused {
  std::string statement, message;
};

class RefusedPowers : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedPowers, AtTheirLine) {
  EXPECT_EQ(messages(compile(program(kItems, "           " + GetParam().statement + "\n"))), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Exponents, RefusedPowers,
    ::testing::Values(Refused{"COMPUTE R = 2 ** NV.", "10: ** with an exponent that has decimal places not supported\n"},
                      Refused{"COMPUTE R = 2 ** (N / 2).",
                              "10: ** with an exponent that has decimal places not supported\n"},
                      Refused{"COMPUTE R = 2 ** 1.5.", "10: ** with an exponent that has decimal places not supported\n"}));

}  // namespace
}  // namespace cobolc
