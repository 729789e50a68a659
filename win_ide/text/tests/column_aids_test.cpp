/*
 * Pins the column rules at their edges: where the tab stops change, where a line grows too long to
 * expand, and where a sequence number outgrows its field.
 */
#include "column_aids.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(TabFill, ReachesTheNextCobolColumn) {
  // The pairs 7 and 8, then 79 and 80, straddle the columns where TabFill switches from one rule
  // to the next.
  const struct {
    int column, fill;
  } cases[] = {{1, 7},  {2, 6},  {7, 1},  {8, 4},  {9, 3},  {11, 1},
               {12, 4}, {13, 3}, {76, 4}, {78, 2}, {79, 1}, {80, 0},
               {81, 0}, {200, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TabFill(c.column), c.fill) << "column " << c.column;
}

TEST(ExpandTabs, EveryTabTakesTheFillOfTheFirst) {
  EXPECT_EQ(ExpandTabs("\t"), std::string(7, ' '));
  // Column 3 needs 5 spaces to reach 8, and the second TAB gets the same 5 wherever it stands.
  EXPECT_EQ(ExpandTabs("ab\tc\td"), "ab     c     d");  // first TAB at column 3
  EXPECT_EQ(ExpandTabs("1234567\tX"), "1234567    X");
  // The TAB stands at column 80, where the fill is empty, so it simply disappears.
  EXPECT_EQ(ExpandTabs(std::string(79, 'x') + "\t"), std::string(79, 'x'));
  EXPECT_EQ(ExpandTabs("  MOVE\tA TO B"), "  MOVE A TO B");  // column 7
}

TEST(ExpandTabs, LeavesLinesWithoutTabOrTooLong) {
  EXPECT_FALSE(ExpandTabs("no tab here").has_value());
  EXPECT_FALSE(ExpandTabs("").has_value());
  // With its TAB this line has 1000 characters, one too many; the next has 999 and is still
  // expanded.
  EXPECT_FALSE(ExpandTabs(std::string(999, 'x') + "\t").has_value());
  EXPECT_TRUE(ExpandTabs(std::string(998, 'x') + "\t").has_value());
}

TEST(RenumberField, FourDigitsPaddedOrCut) {
  EXPECT_EQ(RenumberField(0), "0001");
  EXPECT_EQ(RenumberField(1), "0002");
  EXPECT_EQ(RenumberField(98), "0099");
  EXPECT_EQ(RenumberField(9998), "9999");
  EXPECT_EQ(RenumberField(9999), "1000");  // line 10000: its first four digits
  EXPECT_EQ(RenumberField(12344), "1234");
}

TEST(SequenceSelectionLength, FourOrTheShorterLine) {
  EXPECT_EQ(SequenceSelectionLength(80), 4u);
  EXPECT_EQ(SequenceSelectionLength(4), 4u);
  EXPECT_EQ(SequenceSelectionLength(2), 2u);
  EXPECT_EQ(SequenceSelectionLength(0), 0u);
}

}  // namespace
}  // namespace wq
