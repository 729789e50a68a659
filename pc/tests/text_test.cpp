// DOS's text rules: blanks around words, the CR of a CR LF line, upper case.
#include "text.h"

#include <gtest/gtest.h>

namespace pc::text {
namespace {

TEST(Text, BlanksAreSpaceAndTabAtEitherEnd) {
  struct Case { std::string_view text, leading, trailing, both, line; };
  // The columns are the results of without_leading, without_trailing, trimmed and trimmed_line. In
  // "FILES=20 \r \t" the first three stop at the CR, while trimmed_line goes on through it to the
  // 0.
  const Case cases[] = {
      {" \tFILES=20 \t", "FILES=20 \t", " \tFILES=20", "FILES=20", "FILES=20"},
      {"FILES=20\r", "FILES=20\r", "FILES=20\r", "FILES=20\r", "FILES=20"},
      {"FILES=20 \r \t", "FILES=20 \r \t", "FILES=20 \r", "FILES=20 \r", "FILES=20"},
      {"\rECHO", "\rECHO", "\rECHO", "\rECHO", "\rECHO"},
      {"a  b", "a  b", "a  b", "a  b", "a  b"},
      {" \t ", "", "", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    // PrintToString escapes tabs and CRs, so the failing case can be told from the others.
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(without_leading(c.text), c.leading);
    EXPECT_EQ(without_trailing(c.text), c.trailing);
    EXPECT_EQ(trimmed(c.text), c.both);
    EXPECT_EQ(trimmed_line(c.text), c.line);
  }
}

TEST(Text, OtherCharacterSetsTrimOnlyThose) {
  EXPECT_EQ(trimmed("\r\n ECHO ON \r\n", " \t\r\n"), "ECHO ON");
  // The given set replaces the default one, so with a space alone the tabs stop the trim at once.
  EXPECT_EQ(trimmed("\t x \t", " "), "\t x \t");
  EXPECT_EQ(without_trailing("name   ", " "), "name");
  EXPECT_EQ(without_leading("--x--", "-"), "x--");
}

TEST(Text, UpperFoldsOnlyTheLettersAToZ) {
  struct Case { std::string_view text, upper; };
  // The last row gives its length because a string_view made from a plain literal would end at the
  // NUL.
  const Case cases[] = {
      {"path=c:\\dos", "PATH=C:\\DOS"},
      {"Already UPPER 123", "ALREADY UPPER 123"},
      {"`az{", "`AZ{"},                         // the bytes beside a and z stay
      {"\x84\x94\x81\xA4", "\x84\x94\x81\xA4"},  // code page 437's small umlauts stay
      {std::string_view("a\0b", 3), std::string_view("A\0B", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(upper(c.text), c.upper);
}

} // namespace
} // namespace pc::text
