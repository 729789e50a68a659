/*
 * Pins the strings built from a caret position and a line count, and the rule that picks which end
 * of a selection is the caret.
 */
#include "status_text.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

// Caret positions are passed counting from 0 and shown counting from 1, while the line total is
// shown as given.
TEST(StatusText, NumbersFollowOneSpace) {
  const struct {
    long line, column;
    const char* text;
  } cases[] = {
      {0, 0, "Line  1 Col  1"},
      {2, 10, "Line  3 Col  11"},
      {99999, 254, "Line  100000 Col  255"},
  };
  for (const auto& c : cases) EXPECT_EQ(CaretStatusText(c.line, c.column), c.text);
  EXPECT_EQ(LineCountStatusText(1), "Total lines:  1");
  EXPECT_EQ(LineCountStatusText(6543), "Total lines:  6543");
  EXPECT_EQ(StatusNumber(-5), "-5");
}

// In the last row the start 0 equals the stored 0, so the result is 0 and not 12.
TEST(StatusText, CaretEndOfASelection) {
  const struct {
    long start, end, previous_column, caret;
  } cases[] = {
      {7, 7, 0, 7},    // no selection: either end
      {4, 9, 4, 4},    // start equals the stored column: the start
      {4, 9, 0, 9},    // otherwise the end
      {0, 12, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CaretEnd(c.start, c.end, c.previous_column), c.caret)
        << c.start << "-" << c.end << " after " << c.previous_column;
}

}  // namespace
}  // namespace wq
