/*
 * Follows compiler errors from single listing lines to a block of text. The first tests fix what
 * marks an error line and how its number is read; the ParseListing tests check this over whole
 * listings, and the last one joins the entries of a CompilerErrors.
 */
#include "listing_errors.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(IsErrorLine, OnlyAColonInColumnFive) {
  EXPECT_TRUE(IsErrorLine("0042: data name not defined"));
  EXPECT_TRUE(IsErrorLine("  12:x"));
  EXPECT_FALSE(IsErrorLine("004: colon in column 4"));
  EXPECT_FALSE(IsErrorLine("00042: colon in column 6"));
  EXPECT_FALSE(IsErrorLine("0042"));
  EXPECT_FALSE(IsErrorLine(""));
}

// Leading blanks are passed over and reading ends at the first character that is no digit; with no
// digits at all the result is 0.
TEST(ErrorLineNumber, ReadsTheFirstFourCharacters) {
  EXPECT_EQ(ErrorLineNumber("0042: x"), 42);
  EXPECT_EQ(ErrorLineNumber("  17: x"), 17);
  EXPECT_EQ(ErrorLineNumber("12ab: x"), 12);
  EXPECT_EQ(ErrorLineNumber("abcd: x"), 0);
  EXPECT_EQ(ErrorLineNumber("9999: x"), 9999);
}

TEST(ParseListing, TwelveErrorLinesKeepTheFirstTen) {
  std::string listing = "TELMARIN COBOL LISTING\r\n";
  for (int i = 1; i <= 12; ++i) {
    char line[40];
    snprintf(line, sizeof line, "%04d: error %d\r\n", 40 + i, i);
    listing += line;
    listing += "       source text\r\n";
  }
  // The errors are numbered 41 to 52, so 51 and 52 are the two left out.
  const CompilerErrors errors = ParseListing(listing);
  EXPECT_EQ(errors.first_error_line, 41);
  EXPECT_EQ(errors.entries[0], "0041: error 1");
  EXPECT_EQ(errors.entries[9], "0050: error 10");
}

TEST(ParseListing, NoErrorLines) {
  const CompilerErrors errors =
      ParseListing("004: no\n00042: no\nplain line\n");
  // A first_error_line of 0 stands for a listing without errors.
  EXPECT_EQ(errors.first_error_line, 0);
  for (const std::string& e : errors.entries) EXPECT_EQ(e, "");
}

TEST(ParseListing, LastLineWithoutLineEnd) {
  const CompilerErrors errors = ParseListing("x\n0042: last");
  EXPECT_EQ(errors.first_error_line, 42);
  EXPECT_EQ(errors.entries[0], "0042: last");
  EXPECT_EQ(errors.entries[1], "");
}

TEST(CompilationErrorsText, TenLinesCutTo1299) {
  CompilerErrors errors;
  // Empty entries still give their CR LF, so a fresh object yields ten line ends.
  EXPECT_EQ(CompilationErrorsText(errors), std::string("\r\n") + "\r\n\r\n\r\n"
                                               "\r\n\r\n\r\n\r\n\r\n\r\n");
  errors.entries[0] = "0001: a";
  EXPECT_EQ(CompilationErrorsText(errors).substr(0, 9), "0001: a\r\n");
  // Uncut, this would be 10 * (200 + 2) = 2020 characters; six whole lines take 1212, so the cut
  // falls 87 characters into the seventh.
  for (auto& e : errors.entries) e = std::string(200, 'e');
  EXPECT_EQ(CompilationErrorsText(errors).size(), 1299u);
}

}  // namespace
}  // namespace wq
