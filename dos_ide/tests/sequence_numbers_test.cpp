// Alt-F2 and Alt-F3: the sequence area written and blanked in place.
#include "sequence_numbers.h"

#include <string>

#include "quillet_fixture.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;

class SequenceNumbers : public QuilletTest {};

struct Case {
  int line;
  std::string before, renumbered, removed;
};

TEST_F(SequenceNumbers, OverwriteTheFirstSixColumnsWithoutGrowingALine) {
  const Case cases[] = {
      {1, "000100 IDENTIFICATION DIVISION.", "   1   IDENTIFICATION DIVISION.",
       "       IDENTIFICATION DIVISION."},
      {123, "000200*comment", " 123  *comment", "      *comment"},
      {1234, "0003000    MOVE A TO B.", "1234  0    MOVE A TO B.", "      0    MOVE A TO B."},
      {7, "abc", "   ", "   "},       // a one-digit number leaves 3 blanks
      {45, "abcde", "  45 ", "     "},
      {100, "ab", " 1", "  "},
      {9, "", "", ""},               // an empty line stays empty
      {2, "      x", "   2  x", "      x"},
  };
  for (const Case& c : cases) {
    CreateTables();
    // Makes the line under test the last one, as numbering stops there.
    E.last_line_number = int16_t(c.line);
    TextLine(c.line) = c.before;
    Renumber();
    EXPECT_EQ(TextLine(c.line), c.renumbered) << c.line << " " << c.before;
    // Puts the original text back, so the removal is checked on the case's own text and not on the
    // renumbered line.
    TextLine(c.line) = c.before;
    RemoveNumbers();
    EXPECT_EQ(TextLine(c.line), c.removed) << c.line << " " << c.before;
  }
}

TEST_F(SequenceNumbers, EveryLineUpToTheLastIsNumberedAndNoneAfterIt) {
  for (int i = 1; i <= 4; ++i) TextLine(i) = "xxxxxxxx";
  E.last_line_number = 3;
  Renumber();
  EXPECT_EQ(TextLine(1), "   1  xx");
  EXPECT_EQ(TextLine(3), "   3  xx");
  EXPECT_EQ(TextLine(4), "xxxxxxxx");
  RemoveNumbers();
  EXPECT_EQ(TextLine(2), "      xx");
  EXPECT_EQ(TextLine(4), "xxxxxxxx");
}

TEST_F(SequenceNumbers, TheFieldIsRightAlignedToColumnFour) {
  // Four columns for the number and two blanks fill the six columns; 5000 leaves no leading blank.
  EXPECT_EQ(SequenceField(1), "   1  ");
  EXPECT_EQ(SequenceField(12), "  12  ");
  EXPECT_EQ(SequenceField(5000), "5000  ");
}

} // namespace
} // namespace quillet
