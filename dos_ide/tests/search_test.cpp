// Search and replace: the case folding of matching, exact-case replacing,
// where Ctrl-L leaves the line number, and the prompts through EditField.
#include "search.h"

#include <vector>

#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;

class SearchTest : public QuilletTest {
protected:
  void Document(const std::vector<std::string>& lines) {
    CreateTables();
    for (size_t i = 0; i < lines.size(); ++i) TextLine(int(i + 1)) = lines[i];
    E.last_line_number = int16_t(lines.size());
  }
};

TEST_F(SearchTest, FoldingCoversExactlyTheSevenLetterPairs) {
  EXPECT_EQ(FoldCase("move a-z"), "MOVE A-Z");
  EXPECT_EQ(FoldCase("\x84\x94\x81\x82\xA4\x86\x87"), "\x8E\x99\x9A\x90\xA5\x8F\x80");
  // Other code page 437 letters stay: à (0x85), ê (0x88), æ (0x91).
  EXPECT_EQ(FoldCase("\x85\x88\x91"), "\x85\x88\x91");
}

TEST_F(SearchTest, ReplacingIsExactCaseAndDoesNotOverlap) {
  struct Case { const char* line; const char* from; const char* to; const char* result; };
  const std::vector<Case> cases = {
      {"AB ab aB ab", "ab", "x", "AB x aB x"},
      {"aaaaa", "aa", "a", "aaa"},
      {"abab", "ab", "abab", "abababab"},
      {"nothing", "", "x", "nothing"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceExact(c.line, c.from, c.to), c.result) << c.line;
}

TEST_F(SearchTest, SearchFindsInAnyCaseFromTheCurrentLine) {
  Document({"a", "b", "c", "d", "e", "f", "       MOVE A TO B.", "g"});
  keys().type("move\r");
  E.current_line_number = 3;
  Search();
  EXPECT_EQ(E.search_text, "move");
  EXPECT_EQ(E.current_line_number, 7);
  EXPECT_EQ(E.found_column, 8);
  // Again from line 7 itself: found on line 7 (the current line counts).
  keys().type("\r");
  Search();  // the prompt proposes "move"; Enter keeps it
  EXPECT_EQ(E.current_line_number, 7);
}

TEST_F(SearchTest, RepeatsComeBackOrMoveOnWhenNothingFollows) {
  Document({"x", "MOVE", "y"});
  E.search_text = "move";
  E.current_line_number = 2;
  SearchAgain();
  EXPECT_EQ(E.current_line_number, 2);  // nothing after line 2: back where it was
  E.current_line_number = 2;
  ReplaceAgain();
  EXPECT_EQ(E.current_line_number, 3);  // replace again: one past the start
}

TEST_F(SearchTest, UmlautFoundByItsCapital) {
  Document({"plain", "gr\x84" "ss"});  // grässer in code page 437
  E.search_text = "\x8E";
  E.current_line_number = 1;
  SearchAgain();  // from line 2
  EXPECT_EQ(E.current_line_number, 2);
  EXPECT_EQ(E.found_column, 3);
}

TEST_F(SearchTest, ReplaceChangesOnlyTheFirstLineFoundInAnyCase) {
  Document({"keep", "AB only", "AB ab aB ab", "ab again"});
  keys().type("ab\rx\r");
  E.current_line_number = 1;
  Replace();
  // Line 2 holds the text in another case: found, left as it is.
  EXPECT_EQ(E.current_line_number, 2);
  EXPECT_EQ(E.found_column, 1);
  EXPECT_EQ(TextLine(2), "AB only");
  ReplaceAgain();
  EXPECT_EQ(E.current_line_number, 3);
  EXPECT_EQ(TextLine(3), "AB x aB x");
  EXPECT_EQ(TextLine(4), "ab again");
  EXPECT_EQ(E.modified, 1);
}

TEST_F(SearchTest, AnEmptySearchTextMatchesTheFirstNonEmptyLine) {
  Document({"", "", "text"});
  keys().press(pc::DosKey{27, 0});  // Esc leaves the prompt with ""
  E.current_line_number = 1;
  Search();
  EXPECT_EQ(E.current_line_number, 3);
  EXPECT_EQ(E.found_column, 1);
}

} // namespace
} // namespace quillet
