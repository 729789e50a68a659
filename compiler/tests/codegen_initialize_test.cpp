// INITIALIZE: a table written byte for byte is initialized once and
// copied in doubling moves; one with FILLER occurrence by occurrence;
// REPLACING changes only the categories it names.
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

size_t instructions(const std::string& code) {
  size_t n = 0;
  for (size_t at = code.find(" .word "); at != std::string::npos; at = code.find(" .word ", at + 1)) ++n;
  return n;
}

TEST(Initialize, ACoveredTableIsCopiedInDoublingMoves) {
  const std::string code = code_of("       01  T.\n           05  E OCCURS 1000.\n               10  E1 PIC X(2).\n"
                                   "               10  E2 PIC 9(4).\n",
                                   "INITIALIZE T.");
  // Two moves for the first entry, then 1, 2, 4, ... 512 entries and the last 488.
  EXPECT_EQ(instructions(code), 12u) << code;
  EXPECT_NE(code.find(" .word 0xB006, 0x1000, 0x1006\n"), std::string::npos) << code;
  EXPECT_NE(code.find(" .word 0xB000, 0x1000, 0x1C00, 0x0B70, 0x0B70\n"), std::string::npos) << code;
}

TEST(Initialize, ATableWithFillerGoesOccurrenceByOccurrence) {
  const std::string code = code_of("       01  T.\n           05  E OCCURS 5.\n               10  FILLER PIC X.\n"
                                   "               10  E1 PIC X(2).\n",
                                   "INITIALIZE T.");
  EXPECT_EQ(code, " .word 0xB402, 0x100F, 0x1001\n .word 0xB402, 0x100F, 0x1004\n .word 0xB402, 0x100F, 0x1007\n"
                  " .word 0xB402, 0x100F, 0x100A\n .word 0xB402, 0x100F, 0x100D\n");
}

TEST(Initialize, ReplacingChangesOnlyTheCategoriesNamed) {
  const std::string code = code_of("       01  R.\n           05  R-X PIC X(2).\n           05  R-N PIC 9(2).\n",
                                   "INITIALIZE R REPLACING ALPHANUMERIC BY \"AB\".");
  EXPECT_EQ(code, " .word 0xB002, 0x1004, 0x1000\n");
}

TEST(Initialize, ASubscriptedElementIsInitializedInACopy) {
  const std::string code = code_of("       01  T.\n           05  E OCCURS 3.\n               10  E1 PIC X(2).\n"
                                   "       01  I PIC 9.\n",
                                   "INITIALIZE E (I).");
  // SUBSCRIPT, the element to a temporary, spaces there, and back.
  EXPECT_EQ(instructions(code), 3u) << code;
  EXPECT_EQ(code.rfind(" subscript 1, 0x1000, 1, 0\n", 0), 0u) << code;
  EXPECT_NE(code.find(", 0x0003\n"), std::string::npos) << code;
}

}  // namespace
}  // namespace cobolc::testing
