// SEARCH and SEARCH ALL as code: the binary search's unrolled steps over
// a table of 5 (steps 4, 2, 1), and the tables SEARCH refuses.
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc {
namespace {

using testing::compile;
using testing::messages;
using testing::program;

const char kItems[] =
    "       01  T.\n"
    "           05  E PIC X OCCURS 5 ASCENDING KEY E INDEXED BY X.\n"
    "       01  U.\n"
    "           05  F PIC X OCCURS 5.\n"
    "       01  V.\n"
    "           05  G OCCURS 2 INDEXED BY Y.\n"
    "               10  H PIC X OCCURS 2 INDEXED BY Z.\n";

TEST(SearchAll, StepsByHalvingPowersOfTwo) {
  Compilation c = compile(program(kItems, "       P.\n           SEARCH ALL E WHEN E (X) = \"C\" CONTINUE.\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  const std::string& a = c.assembly;
  const size_t from = a.find("set_store #0, "), to = a.find("set_add #1, ", a.find("set_subtract #1, ", from));
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string steps = a.substr(from, to - from);
  // Each step adds its power of two, checks 1 <= X <= 5 (the range word 5 << 4) and takes it back
  // unless the element comes before "C".
  for (const char* step : {"set_add #4, ", "set_add #2, ", "set_add #1, ", "set_subtract #4, ", "set_subtract #1, "})
    EXPECT_NE(steps.find(step), std::string::npos) << step;
  EXPECT_EQ(steps.find("set_add #8, "), std::string::npos);
  EXPECT_NE(steps.find(", 0x0050, "), std::string::npos) << steps;
}

struct RefusedCase {
  std::string statement;
  std::string message;
};

class SearchRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SearchRefused, AtItsLine) {
  Compilation c = compile(program(kItems, "       P.\n           " + GetParam().statement + "\n"));
  EXPECT_EQ(messages(c), "14: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SearchRefused,
    ::testing::Values(
        RefusedCase{"SEARCH F WHEN F (1) = \"A\" CONTINUE.", "SEARCH needs a table with INDEXED BY"},
        RefusedCase{"SEARCH T WHEN E (1) = \"A\" CONTINUE.",
                    "SEARCH needs the name of a table (an item with OCCURS), without subscripts"},
        RefusedCase{"SEARCH H (1) WHEN H (1, 1) = \"A\" CONTINUE.",
                    "SEARCH needs the name of a table (an item with OCCURS), without subscripts"}));

}  // namespace
}  // namespace cobolc
