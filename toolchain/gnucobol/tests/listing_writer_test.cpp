/*
 * Pins down how compiler output becomes a listing. read_cobc_output parses raw text into a
 * CobcReport of diagnostics and messages, and build_listing turns such a report and an exit status
 * into lines. Both halves meet in one rule about the fifth character: a colon there marks an error
 * line, so error_line has to put one there and other_line has to keep it away. The cases feed
 * strings and hand-built reports straight to these functions.
 */
#include "listing_writer.h"

#include <gtest/gtest.h>

namespace gnucobol {
namespace {

// The path the compiler printed for the source. The tests pass it together with the display name
// HELLO.cob, which has to replace it in the messages.
const std::string kCompiled = "/tmp/gnucobol-ab12/HELLO.cob";

TEST(ErrorLine, RightAlignsTheNumberWithZerosBeforeTheColon) {
  // The number field holds four digits, so 12345 is expected as 9999: a fifth digit would push the
  // colon to the sixth character and the line would no longer count as an error.
  struct Case {
    int line;
    const char* expected;
  } cases[] = {
      {0, "0000: m"}, {7, "0007: m"}, {42, "0042: m"},
      {1234, "1234: m"}, {9999, "9999: m"}, {12345, "9999: m"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_line(c.line, "m"), c.expected);
}

TEST(OtherLine, NeverHasAColonInColumnFive) {
  // Four characters and then a colon would read as an error line, so one blank in front moves the
  // colon to the sixth place. The next three texts have no colon at the fifth place and must come
  // back unchanged.
  EXPECT_EQ(other_line("abcd: x"), " abcd: x");
  EXPECT_EQ(other_line("abc: x"), "abc: x");
  EXPECT_EQ(other_line("abcde:"), "abcde:");
  EXPECT_EQ(other_line(""), "");
}

TEST(ReadCobcOutput, TakesErrorsAndWarningsWithTheirLines) {
  const std::string output = kCompiled + ":5: error: 'FOO' is not defined\n" +
                             kCompiled + ": in paragraph 'MAIN':\n" +
                             kCompiled + ":12: warning: x is unused [-Wothers]\n" +
                             kCompiled + ":6: error: syntax error, unexpected .\n" +
                             "cobc: error: something without a line\n";
  CobcReport r = read_cobc_output(output, kCompiled, "HELLO.cob", {});
  ASSERT_EQ(r.diagnostics.size(), 4u);
  EXPECT_EQ(r.diagnostics[0].line, 5);
  EXPECT_EQ(r.diagnostics[0].message, "'FOO' is not defined");
  EXPECT_EQ(r.diagnostics[1].kind, Diagnostic::Kind::Warning);
  EXPECT_EQ(r.diagnostics[1].line, 12);
  EXPECT_EQ(r.diagnostics[2].line, 6);
  EXPECT_EQ(r.diagnostics[3].line, 0);
  EXPECT_EQ(r.diagnostics[3].message, "something without a line");
  // All five output lines stay as messages, including the "in paragraph" line that yields no
  // diagnostic, hence five here against four above.
  ASSERT_EQ(r.messages.size(), 5u);
  EXPECT_EQ(r.messages[1], "HELLO.cob: in paragraph 'MAIN':") << "scratch path shown";
}

TEST(ReadCobcOutput, PutsACopybooksErrorOnItsCopyStatement) {
  // Only the fourth line may match BOOK.cpy. The second is a comment (asterisk in column 7) that
  // mentions COPY and BOOK, and the third copies BOOKS, a longer name. The match also has to
  // ignore case, quotes and the extension.
  const std::vector<std::string> source = {
      "       PROCEDURE DIVISION.",
      "      * COPYRIGHT NOTE, not a COPY of BOOK",
      "           COPY BOOKS.",
      "           copy \"book.cpy\".",
  };
  CobcReport r = read_cobc_output("BOOK.cpy:2: error: 'ZZZ' is not defined\n"
                                  "OTHER.cpy:1: error: lost\n",
                                  kCompiled, "HELLO.cob", source);
  ASSERT_EQ(r.diagnostics.size(), 2u);
  EXPECT_EQ(r.diagnostics[0].line, 4);
  EXPECT_EQ(r.diagnostics[0].message, "BOOK.cpy line 2: 'ZZZ' is not defined");
  EXPECT_EQ(r.diagnostics[1].line, 0) << "no COPY names OTHER";
}

TEST(ReadCobcOutput, IgnoresLinesThatOnlyLookLikeDiagnostics) {
  // Each line misses one part of a diagnostic: the number, a numeric number, a kind of error or
  // warning, or the "error:" after "cobc:". They still count as messages.
  CobcReport r = read_cobc_output(kCompiled + ": in section 'A':\n" +
                                      kCompiled + ":x: error: no number\n" +
                                      kCompiled + ":7: note: only a note\n" +
                                      "cobc: aborting compile of HELLO.cob at line 19\n",
                                  kCompiled, "HELLO.cob", {});
  EXPECT_TRUE(r.diagnostics.empty());
  EXPECT_EQ(r.messages.size(), 4u);
}

TEST(BuildListing, ListsErrorsByLineAndKeepsOtherLinesClear) {
  CobcReport r;
  r.diagnostics = {{Diagnostic::Kind::Error, 0, "no line"},
                   {Diagnostic::Kind::Error, 30, "late"},
                   {Diagnostic::Kind::Warning, 3, "a warning"},
                   {Diagnostic::Kind::Error, 12, "early"},
                   {Diagnostic::Kind::Error, 30, "late, second"}};
  // The first message has a colon as its fifth character, so it would land among the errors below
  // if build_listing copied it unchanged.
  r.messages = {"abcd:ef", "HELLO.cob:30: error: late"};
  std::vector<std::string> errors, others;
  for (const std::string& line : build_listing("HELLO.cob", "HELLO.obj", r, 1))
    (line.size() >= 5 && line[4] == ':' ? errors : others).push_back(line);
  EXPECT_EQ(errors, (std::vector<std::string>{"0012: early", "0030: late",
                                              "0030: late, second", "0000: no line"}));
  bool warning_shown = false;
  for (const std::string& line : others)
    if (line.find("a warning") != std::string::npos) warning_shown = true;
  EXPECT_TRUE(warning_shown);
}

TEST(BuildListing, AFailedCompileWithoutErrorsStillHasAnErrorLine) {
  CobcReport r;
  r.diagnostics = {{Diagnostic::Kind::Warning, 3, "only a warning"}};
  std::vector<std::string> errors;
  // Status 97 with nothing but a warning must still produce one error line, numbered 0000 and
  // naming the status, so that the failure shows up in the listing.
  for (const std::string& line : build_listing("A.cob", "A.obj", r, 97))
    if (line.size() >= 5 && line[4] == ':') errors.push_back(line);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].substr(0, 6), "0000: ");
  EXPECT_NE(errors[0].find("status 97"), std::string::npos);

  // The same report with status 0 is a success, so the warning alone must not create an error
  // line.
  for (const std::string& line : build_listing("A.cob", "A.obj", r, 0))
    EXPECT_FALSE(line.size() >= 5 && line[4] == ':') << line;
}

TEST(SplitLines, CountsLinesAsCobcDoes) {
  // The CR goes with its LF, and a final line end does not open another line. The empty line in
  // the next case must count, or the numbers of all lines after it would shift.
  EXPECT_EQ(split_lines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(split_lines("a\n\nc"), (std::vector<std::string>{"a", "", "c"}));
  EXPECT_TRUE(split_lines("").empty());
}

} // namespace
} // namespace gnucobol
