#include "document_bytes.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

using namespace std::string_literals;

const std::string kEnding = "\r\n\x1a \0"s;

struct WriterCase {
  const char* name;
  std::string text;
  std::string bytes;
};

class Writer : public ::testing::TestWithParam<WriterCase> {};

TEST_P(Writer, StoresTheExpectedBytes) {
  EXPECT_EQ(DocumentBytesFromText(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Writer,
    ::testing::Values(
        WriterCase{"FullStopBeforeFinalLineEnd", "       STOP RUN.\r\n",
                   "       STOP RUN." + kEnding},
        WriterCase{"FullStopAtVeryEnd", "STOP RUN.", "STOP RUN." + kEnding},
        WriterCase{"BlanksAfterFullStopGive", "STOP RUN.   \r\n  \r\n",
                   "STOP RUN." + kEnding},
        // The last full stop 52 characters before the end lies outside the
        // window of 51: stored byte for byte, no SUB.
        WriterCase{"FullStop52BeforeEnd", "X." + std::string(51, 'a'),
                   "X." + std::string(51, 'a')},
        // 51 characters before the end is still inside the window.
        WriterCase{"FullStop51BeforeEnd", "X." + std::string(50, ' '),
                   "X." + kEnding},
        WriterCase{"ThirtyCharactersNoFullStop", std::string(30, 'q'),
                   std::string(30, 'q')},
        WriterCase{"Empty", "", ""},
        WriterCase{"EarlierEndingReplaced", "STOP RUN.\r\n\x1a ",
                   "STOP RUN." + kEnding},
        // A short comment line after the last sentence is kept; only the
        // old ending at its end gives way.
        WriterCase{"CommentAfterLastFullStopKept",
                   "       STOP RUN.\r\n      * end of program\r\n",
                   "       STOP RUN.\r\n      * end of program" + kEnding},
        WriterCase{"CommentAfterEarlierEndingKept",
                   "STOP RUN.\r\n* note\r\n\x1a ",
                   "STOP RUN.\r\n* note" + kEnding},
        // Typed after the ending a save left: the old ending is taken out,
        // its empty line with it, and one ending goes at the end.
        WriterCase{"LinesTypedAfterEarlierEnding",
                   "       STOP RUN.\r\n\x1a \r\n       EXIT.\r\n",
                   "       STOP RUN.\r\n       EXIT." + kEnding},
        WriterCase{"TypedOnTheLineOfEarlierEnding",
                   "A.\r\n\x1a        DISPLAY X.\r\n",
                   "A.\r\n       DISPLAY X." + kEnding},
        // No full stop near the end, but the text was a program that had
        // an ending: it gets one at the end again.
        WriterCase{"EarlierEndingThenLongCommentWithoutFullStop",
                   "A.\r\n\x1a \r\n      *" + std::string(60, 'c') + "\r\n",
                   "A.\r\n      *" + std::string(60, 'c') + kEnding},
        WriterCase{"TwoEarlierEndings",
                   "A.\r\n\x1a \r\nB.\r\n\x1a \r\nC.\r\n\x1a ",
                   "A.\r\nB.\r\nC." + kEnding},
        // Typed before the ending, on its line.
        WriterCase{"TypedBeforeEarlierEndingOnItsLine",
                   "A.\r\n       EXIT.\x1a ", "A.\r\n       EXIT." + kEnding},
        WriterCase{"EarlierEndingWithoutItsSpace",
                   "A.\r\n\x1a\r\n       B.\r\n", "A.\r\n       B." + kEnding},
        // A SUB inside a line is not an ending a save left: it stays.
        WriterCase{"SubInsideALineStays", "X = \x1a.\r\n", "X = \x1a." + kEnding}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Writer, SavingTheReloadedTextAgainGivesTheSameBytes) {
  for (std::string text :
       {"       STOP RUN.\r\n"s, "STOP RUN.\r\n* comment\r\n"s,
        "no full stop here"s, "A." + std::string(60, 'b'),
        "A.\r\n\x1a \r\nB.\r\n"s}) {
    const std::string first = DocumentBytesFromText(text);
    const std::string second =
        DocumentBytesFromText(DocumentTextFromBytes(first));
    EXPECT_EQ(first, second) << text;
  }
}

TEST(Reader, DropsOneFinalSubAndStopsAtTheFirstZeroByte) {
  EXPECT_EQ(DocumentTextFromBytes("ABC\x1a"), "ABC");
  EXPECT_EQ(DocumentTextFromBytes("ABC\x1a\x1a"), "ABC\x1a");
  EXPECT_EQ(DocumentTextFromBytes("A.\r\n\x1a \0"s), "A.\r\n\x1a ");
  EXPECT_EQ(DocumentTextFromBytes("AB\0CD"s), "AB");
  EXPECT_EQ(DocumentTextFromBytes("\x1a"), "");
  EXPECT_EQ(DocumentTextFromBytes(""), "");
  EXPECT_EQ(DocumentTextFromBytes("A\x1a" "B"), "A\x1a" "B");
}

TEST(Reader, HeldWholeUnlessAZeroByteCutsTheText) {
  const struct {
    std::string bytes;
    bool whole;
  } cases[] = {
      {"A.\r\n", true},
      {"A.\r\n\x1a", true},
      {"A.\r\n\x1a \0"s, true},  // the writer's own ending
      {"", true},
      {"AB\0CD"s, false},
      {"A.\r\n\x1a \0X"s, false},
      {"A\0"s, false},
      {"\0"s, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DocumentBytesHeldWhole(c.bytes), c.whole) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace wq
