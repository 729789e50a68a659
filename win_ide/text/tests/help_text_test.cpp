/*
 * Pins the help text by its total size, its line count and a few chosen lines, so a change to the
 * wording has to be matched here.
 */
#include "help_text.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(HelpText, TwentySevenLinesEndedByCrLfIn1219Bytes) {
  const std::string text = HelpText();
  EXPECT_EQ(text.size(), 1219u);
  // The added 1 makes room for a terminating zero: 1219 + 1 = 1220 has to stay below
  // kHelpBufferSize.
  EXPECT_LT(text.size() + 1, kHelpBufferSize);
  // Split at CR LF: 27 lines, the last one ended too.
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(text.substr(from, end - from));
  // After the loop, from stands just past the last CR LF; it equals the size only if no unended
  // text follows.
  EXPECT_EQ(from, text.size());
  // Stops the test on a wrong count, because the pinned lines index up to lines[26].
  ASSERT_EQ(lines.size(), 27u);
  const struct {
    int line;  // 1-based
    const char* text;
  } pinned[] = {
      {1, "WinQuillet was written for use with Telmarin. It allows to compile, link and"},
      {3, ""}, {7, ""}, {10, ""}, {23, ""}, {26, ""},
      {12, "Pos1 - Start of line\t\tEnd  - End of line"},
      {13, "Ctrl-Pos1 - Start of text\tCtrl-End  - End of text"},
      {22, "Ctrl-F - search (the search function is case sensitive)"},
      {27, "The right arrows at the end of your program are SUB characters required by Telmarin"},
  };
  for (const auto& p : pinned) EXPECT_EQ(lines[p.line - 1], p.text) << "line " << p.line;
  // The five empty lines pinned above are thus the only ones.
  int empty = 0;
  for (const std::string& line : lines) empty += line.empty();
  EXPECT_EQ(empty, 5);
}

}  // namespace
}  // namespace wq
