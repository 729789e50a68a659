// Source lines: areas, indicators, line ends and the SUB ending.
#include "source_reader.h"

#include <gtest/gtest.h>

namespace cobolc {
namespace {

TEST(SourceReader, CutsTheAreasAndKeepsLineNumbers) {
  std::string third = "000300     MOVE A TO B.";
  third.resize(72, ' ');
  // The padding to 72 puts SEQ12345 in columns 73-80; without it those characters would follow the
  // full stop and count as text. The 0x1A stands in a literal of its own because a hex escape
  // would otherwise take in the digits of 000400.
  SourceFile f = split_source("x.cob", "000100 IDENTIFICATION DIVISION.     \r\n"
                                       "000200*comment\r\n" + third + "SEQ12345\r\n"
                                       "\x1a"
                                       "000400 AFTER THE SUB\r\n");
  // The 0x1A ends the source, so the 000400 line after it is not counted: three lines, not four.
  ASSERT_EQ(f.lines.size(), 3u);
  EXPECT_EQ(f.lines[0].number, 1);
  EXPECT_EQ(f.lines[0].text, "IDENTIFICATION DIVISION.");
  EXPECT_TRUE(f.lines[1].is_comment());
  // Columns 73-80 are not part of the text.
  EXPECT_EQ(f.lines[2].text, "    MOVE A TO B.");
  EXPECT_EQ(f.lines[2].number, 3);
}

struct IndicatorCase {
  std::string line;
  // The indicator the reader is expected to store, which can differ from the character in column
  // 7: X comes back as '*'. SHORT ends before column 7 and gets a blank.
  char indicator;
  bool comment;
};

class Indicators : public ::testing::TestWithParam<IndicatorCase> {};

TEST_P(Indicators, Column7) {
  SourceFile f = split_source("x.cob", GetParam().line + "\n");
  ASSERT_EQ(f.lines.size(), 1u);
  EXPECT_EQ(f.lines[0].indicator, GetParam().indicator);
  EXPECT_EQ(f.lines[0].is_comment(), GetParam().comment);
}

INSTANTIATE_TEST_SUITE_P(Column7, Indicators,
                         ::testing::Values(IndicatorCase{"       MOVE", ' ', false}, IndicatorCase{"      *MOVE", '*', true},
                                           IndicatorCase{"      /PAGE", '/', true}, IndicatorCase{"      DDEBUG", 'D', true},
                                           IndicatorCase{"      -    \"X\"", '-', false},
                                           IndicatorCase{"      XJUNK", '*', true}, IndicatorCase{"SHORT", ' ', false}));

TEST(SourceReader, AnUnknownIndicatorIsNamed) {
  // Line numbers count from 1, so the question mark on the second line gives 2 and the blank
  // indicator above it adds nothing.
  SourceFile f = split_source("x.cob", "       OK\n      ?BAD\n");
  EXPECT_EQ(f.bad_indicator, std::vector<int>{2});
}

TEST(SourceReader, LfLinesAndTabsAndNoFinalLineEnd) {
  // Text starts at column 8, so a tab that moves MOVE to column 9 leaves one blank before it. The
  // last line counts although no line end closes it.
  SourceFile f = split_source("x.cob", "\tMOVE A\n       TO B");
  ASSERT_EQ(f.lines.size(), 2u);
  EXPECT_EQ(f.lines[0].text, " MOVE A");  // the tab reaches column 9
  EXPECT_EQ(f.lines[1].text, "TO B");
}

}  // namespace
}  // namespace cobolc
