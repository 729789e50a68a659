// The key dispatcher, one key at a time on a prepared document: Enter,
// Tab stops, Del and Backspace joins, Ctrl-Y and Ctrl-N, paging, typing,
// the control characters, macro playback, and the 5000-line limit.
#include "dispatch.h"

#include <vector>

#include "bios_keyboard.h"
#include "editor.h"
#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "search.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;

// A blank line made by the editor is 77 blanks, not an empty string, so expectations for inserted
// lines compare against this.
const std::string kBlank77(77, ' ');

std::string Ext(uint8_t scan) { return extended_key(scan); }
std::string Blanks(size_t n) { return std::string(n, ' '); }

// These tests call Dispatch directly, without the main loop around it. What the loop does
// afterwards, such as bringing the cursor row back into the window, has not happened when the
// results are compared.
class DispatchTest : public QuilletTest {
protected:
  // The document's lines from 1 on; the cursor at (row, column) of a
  // window that starts at line `top`.
  void Document(const std::vector<std::string>& lines, int16_t row = 2, int16_t column = 1,
                int16_t top = 1, int16_t insert = 1) {
    // Tables are created anew before a case's lines go in, so that cases in one loop do not build
    // on each other's text. Lines count from 1, the vector from 0.
    CreateTables();
    for (size_t i = 0; i < lines.size(); ++i) TextLine(int(i + 1)) = lines[i];
    E.last_line_number = int16_t(lines.size());
    E.top_line = top;
    E.cursor_row = row;
    E.cursor_column = column;
    E.insert_flag = insert;
    // The macro player reads the flag back from the keyboard's own toggle.
    uint8_t shift = machine->keyboard.shift_state();
    // Just the Insert bit is changed and the other shift bits are kept. If it disagreed with
    // insert_flag, a macro would play in the other typing mode than the case asks for.
    machine->keyboard.set_shift_state(insert ? uint8_t(shift | pc::shift::kInsert)
                                             : uint8_t(shift & ~pc::shift::kInsert));
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    // Reading stops at last_line_number, so comparing the result also checks the line count: a
    // line lost or added makes the vectors differ in size.
    for (int i = 1; i <= E.last_line_number; ++i) out.push_back(TextLine(i));
    return out;
  }
};

struct KeyCase {
  const char* what;
  std::vector<std::string> lines;
  int16_t row, column, insert;
  std::string key;
  std::vector<std::string> expected;
  int16_t expected_row, expected_column;
  // An empty key is the one row of the table that expects kKeyWait. Keys that do nothing, such as
  // Ctrl-A, still expect kMainLoop.
  Outcome outcome;
};

TEST_F(DispatchTest, EditingKeys) {
  // Splitting these 24 characters at column 16 keeps 15 on the upper line. The other 9 move down
  // and are filled with 15 blanks, back to the old length of 24.
  const std::string line24 = "ABCDEFGHIJKLMNOPQRSTUVWX";
  // The two Del joins show the rule for the following line: its first seven columns are dropped
  // and the remainder is trimmed, so "000100     TO B.  " contributes "TO B.". A joined line holds
  // at most 77 characters. With 70 x's in front, seven y's fit and the other three stay on their
  // own line, starting in column 8. Tab without insert just moves the cursor, and from column 52
  // it goes on to the next row.
  const std::vector<KeyCase> cases = {
      {"Enter splits at column 16", {line24, "next"}, 2, 16, 1, "\r",
       {"ABCDEFGHIJKLMNO", "PQRSTUVWX" + Blanks(15), "next"}, 3, 1, Outcome::kMainLoop},
      {"Enter without insert only moves", {line24, "next"}, 2, 16, 0, "\r",
       {line24, "next"}, 3, 1, Outcome::kMainLoop},
      {"Enter in column 1 inserts a blank line above", {"one", "two"}, 2, 1, 1, "\r",
       {kBlank77, "one", "two"}, 3, 1, Outcome::kMainLoop},
      {"Ctrl-N inserts a blank line, the cursor stays on its line", {"one", "two"}, 3, 5, 0,
       "\x0E", {"one", kBlank77, "two"}, 4, 5, Outcome::kMainLoop},
      {"Ctrl-Y deletes the line, the cursor stays", {"one", "two", "three"}, 3, 4, 1, "\x19",
       {"one", "three"}, 3, 4, Outcome::kMainLoop},
      {"Tab with insert clear from column 1 to 8", {kBlank77}, 2, 1, 0, "\t", {kBlank77}, 2, 8,
       Outcome::kMainLoop},
      {"Tab from 8 to 12", {kBlank77}, 2, 8, 0, "\t", {kBlank77}, 2, 12, Outcome::kMainLoop},
      {"Tab from 9 to 12", {kBlank77}, 2, 9, 0, "\t", {kBlank77}, 2, 12, Outcome::kMainLoop},
      {"Tab from 51 to 52", {kBlank77}, 2, 51, 0, "\t", {kBlank77}, 2, 52, Outcome::kMainLoop},
      {"Tab from 52 to column 1 of the next row", {kBlank77, kBlank77}, 2, 52, 0, "\t",
       {kBlank77, kBlank77}, 3, 1, Outcome::kMainLoop},
      {"Tab with insert set inserts the blanks", {"ABC"}, 2, 2, 1, "\t",
       {"A" + Blanks(6) + "BC"}, 2, 8, Outcome::kMainLoop},
      {"Del after the last character joins from column 8", {"       MOVE A", "000100     TO B.  "},
       2, 14, 1, Ext(pc::scan::kDel), {"       MOVE ATO B."}, 2, 14, Outcome::kMainLoop},
      {"Del join past column 77 leaves the rest in column 8",
       {std::string(70, 'x'), "000200 " + std::string(10, 'y')}, 2, 71, 1, Ext(pc::scan::kDel),
       {std::string(70, 'x') + std::string(7, 'y'), Blanks(7) + "yyy"}, 2, 71,
       Outcome::kMainLoop},
      {"Del on the last line's end changes nothing", {"one", "two"}, 3, 4, 1,
       Ext(pc::scan::kDel), {"one", "two"}, 3, 4, Outcome::kMainLoop},
      {"Del on a blank line deletes it", {"one", Blanks(10), "two"}, 3, 5, 1,
       Ext(pc::scan::kDel), {"one", "two"}, 3, 5, Outcome::kMainLoop},
      {"Del inside a line removes a character and appends a blank", {"ABCD"}, 2, 2, 1,
       Ext(pc::scan::kDel), {"ACD "}, 2, 2, Outcome::kMainLoop},
      {"Backspace in column 2 of a blank line removes one blank", {"one", Blanks(10)}, 3, 2, 1,
       "\b", {"one", Blanks(10)}, 3, 1, Outcome::kMainLoop},
      {"Backspace in column 5 removes the character before", {"ABCDEF"}, 2, 5, 1, "\b",
       {"ABCEF "}, 2, 4, Outcome::kMainLoop},
      {"Backspace in column 1 removes a blank line into the one above", {"one  ", Blanks(77)},
       3, 1, 1, "\b", {"one"}, 3, 1, Outcome::kMainLoop},
      {"Backspace in column 1 joins to the line above", {"one  ", "   two"}, 3, 1, 1, "\b",
       {"onetwo"}, 3, 1, Outcome::kMainLoop},
      {"Backspace in column 1 of row 2 does nothing", {"one", "two"}, 2, 1, 1, "\b",
       {"one", "two"}, 2, 1, Outcome::kMainLoop},
      {"Typing beyond the line end appends at its end", {"0123456789"}, 2, 40, 1, "Z",
       {"0123456789Z"}, 2, 41, Outcome::kMainLoop},
      {"Typing with insert set inserts", {"ABC"}, 2, 2, 1, "Z", {"AZBC"}, 2, 3,
       Outcome::kMainLoop},
      {"Typing with insert clear overwrites", {"ABC"}, 2, 2, 0, "Z", {"AZC"}, 2, 3,
       Outcome::kMainLoop},
      {"A blank past column 76 is Enter", {std::string(77, 'a')}, 2, 77, 0, " ",
       {std::string(77, 'a')}, 3, 1, Outcome::kMainLoop},
      {"Ctrl-A does nothing", {"ABC"}, 2, 2, 1, "\x01", {"ABC"}, 2, 2, Outcome::kMainLoop},
      {"Ctrl-L before any search does nothing", {"ABC"}, 2, 2, 1, "\x0C", {"ABC"}, 2, 2,
       Outcome::kMainLoop},
      {"Alt-F9 does nothing", {"ABC"}, 2, 2, 1, Ext(112), {"ABC"}, 2, 2, Outcome::kMainLoop},
      {"An empty key goes back to the key wait", {"ABC"}, 2, 2, 1, "", {"ABC"}, 2, 2,
       Outcome::kKeyWait},
      {"End goes after the last character", {"ABC   "}, 2, 1, 1, Ext(pc::scan::kEnd), {"ABC   "},
       2, 4, Outcome::kMainLoop},
      {"Down on the last line does nothing", {"one", "two"}, 3, 1, 1, Ext(pc::scan::kDown),
       {"one", "two"}, 3, 1, Outcome::kMainLoop},
      {"Down before the last line moves", {"one", "two"}, 2, 1, 1, Ext(pc::scan::kDown),
       {"one", "two"}, 3, 1, Outcome::kMainLoop},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Document(c.lines, c.row, c.column, 1, c.insert);
    EXPECT_EQ(Dispatch(c.key), c.outcome);
    EXPECT_EQ(Lines(), c.expected);
    EXPECT_EQ(E.cursor_row, c.expected_row);
    EXPECT_EQ(E.cursor_column, c.expected_column);
  }
}

struct PageCase {
  const char* what;
  int16_t last, top, row;
  std::string key;
  int16_t top_after, row_after;  // after the main loop's normalisation
};

TEST_F(DispatchTest, PagingScrollsNineteenLines) {
  const std::vector<PageCase> cases = {
      {"PgDn from row 5 goes to row 20", 100, 1, 5, Ext(pc::scan::kPgDn), 1, 20},
      {"PgDn on row 20 scrolls 19", 100, 1, 20, Ext(pc::scan::kPgDn), 20, 20},
      {"PgDn stops at the last line - 19", 30, 1, 20, Ext(pc::scan::kPgDn), 12, 20},
      {"PgUp from row 9 goes to row 2", 100, 40, 9, Ext(pc::scan::kPgUp), 40, 2},
      {"PgUp on row 2 scrolls 19", 100, 40, 2, Ext(pc::scan::kPgUp), 21, 2},
      {"PgUp near the top stops at line 1", 100, 5, 2, Ext(pc::scan::kPgUp), 1, 2},
      {"Ctrl-PgUp goes to the top", 100, 40, 9, Ext(pc::scan::kCtrlPgUp), 1, 2},
      {"Ctrl-PgDn shows the end", 100, 1, 9, Ext(pc::scan::kCtrlPgDn), 81, 2},
      {"Ctrl-Home goes to line 1", 100, 40, 9, Ext(pc::scan::kCtrlHome), 1, 2},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.what);
    Document(std::vector<std::string>(size_t(c.last), "x"), c.row, 5, c.top);
    EXPECT_EQ(Dispatch(c.key), Outcome::kMainLoop);
    // The main loop's normalisation of rows 1 and 21.
    if (E.cursor_row > 20) { E.cursor_row = 20; E.top_line++; }
    if (E.cursor_row < 2) { E.cursor_row = 2; E.top_line--; }
    if (E.top_line < 1) E.top_line = 1;
    EXPECT_EQ(E.top_line, c.top_after);
    EXPECT_EQ(E.cursor_row, c.row_after);
  }
}

TEST_F(DispatchTest, MacroTypesAStatementAndStartsANewLine) {
  Document({kBlank77, kBlank77}, 2, 8, 1, 1);
  // Slot 1 belongs to Shift-F1, and slot 11 to Ctrl-F1. Four letters inserted into 77 blanks make
  // 81 characters. The split at column 12 leaves 11 above, and the 70 that move down are filled up
  // to 81 again.
  MacroText(1) = "MOVE\r";
  EXPECT_EQ(Dispatch(Ext(pc::scan::kShiftF1)), Outcome::kMainLoop);
  // MOVE inserted in column 8 of a blank line, then the line split after it.
  EXPECT_EQ(Lines(), (std::vector<std::string>{Blanks(7) + "MOVE", Blanks(70 + 11), kBlank77}));
  EXPECT_EQ(E.cursor_row, 3);
  EXPECT_EQ(E.cursor_column, 1);
  // Position 0 means that no macro is being played, so the next key comes from the keyboard again.
  EXPECT_EQ(E.macro_position, 0);
  EXPECT_EQ(E.modified, 1);  // what a macro types changes the text like typing
}

TEST_F(DispatchTest, CtrlYInAMacroDropsTheRest) {
  Document({"one", "two", "three"}, 2, 1, 1, 1);
  // Ctrl-Y removes "one" and ends the playback. If the rest were still played, XYZ would be
  // inserted in front of "two".
  MacroText(11) = "\x19XYZ";  // Ctrl-F1
  EXPECT_EQ(Dispatch(Ext(pc::scan::kCtrlF1)), Outcome::kMainLoop);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"two", "three"}));
  EXPECT_EQ(E.macro_position, 0);
}

TEST_F(DispatchTest, TabInAMacroInsertsTheBlanksIntoThePlayedText) {
  Document({"AB"}, 2, 1, 1, 1);
  MacroText(2) = "X\tY";
  EXPECT_EQ(Dispatch(Ext(pc::scan::kShiftF1 + 1)), Outcome::kMainLoop);
  // X in column 1, then the Tab from column 2 to 8 as six typed blanks.
  EXPECT_EQ(TextLine(1), "X" + Blanks(6) + "YAB");
  EXPECT_EQ(E.cursor_column, 9);
}

TEST_F(DispatchTest, TabWithInsertPlaysTheTabFiller) {
  Document({"ABC"}, 2, 9, 1, 1);
  EXPECT_EQ(Dispatch("\t"), Outcome::kMainLoop);
  // With insert set, Tab puts its blanks into slot 31 and plays them like a macro. From column 9
  // to the stop at 12 that is three blanks. They join the text right after ABC, while the cursor
  // moves on from column 9.
  EXPECT_EQ(MacroText(31), Blanks(3));
  EXPECT_EQ(TextLine(1), "ABC" + Blanks(3));  // past the line end: appended
  EXPECT_EQ(E.cursor_column, 12);
}

TEST_F(DispatchTest, AnEmptyMacroDoesNothing) {
  Document({"ABC"}, 2, 2, 1, 1);
  // Slot 5 holds no text, so the outcome is the same as for an empty key.
  EXPECT_EQ(Dispatch(Ext(pc::scan::kShiftF1 + 4)), Outcome::kKeyWait);
  EXPECT_EQ(Lines(), std::vector<std::string>{"ABC"});
  EXPECT_EQ(E.macro_position, 0);
}

TEST_F(DispatchTest, CtrlLRepeatsTheLastSearch) {
  Document({"MOVE A", "x", "move b", "y"}, 2, 1, 1, 1);
  E.search_text = "MOVE";
  E.last_search_command = 1;
  EXPECT_EQ(Dispatch("\x0C"), Outcome::kMainLoop);
  EXPECT_EQ(E.top_line, 3);
  EXPECT_EQ(E.cursor_row, 2);
  EXPECT_EQ(E.cursor_column, 1);
  // Nothing after line 3: the window comes back to line 3.
  EXPECT_EQ(Dispatch("\x0C"), Outcome::kMainLoop);
  EXPECT_EQ(E.top_line, 3);
}

TEST_F(DispatchTest, AnEditPastLine5000IsRefusedAndTheTextKept) {
  std::vector<std::string> full(5000, "line");
  // A distinct last line reveals a shift: if a refused edit had still pushed the lines down,
  // "last" would have dropped off the end.
  full[4999] = "last";
  struct Case { const char* what; int16_t top, row, column; std::string key; };
  const std::vector<Case> cases = {
      {"Enter split", 4480, 20, 3, "\r"},
      {"Enter in column 1", 4480, 5, 1, "\r"},
      {"Ctrl-N", 1, 2, 1, "\x0E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Document(full, c.row, c.column, c.top, 1);
    EXPECT_EQ(Dispatch(c.key), Outcome::kMainLoop);
    EXPECT_EQ(E.last_line_number, 5000);
    EXPECT_EQ(TextLine(5000), "last");
    EXPECT_EQ(TextLine(4499), "line");
    EXPECT_NE(Row(10).find("The text is full"), std::string::npos);
  }
}

} // namespace
} // namespace quillet

namespace quillet {
namespace {

using DispatchCommands = testing::QuilletTest;

// Control characters that are command codes reach their commands; each
// then waits for an answer the script does not give.
TEST_F(DispatchCommands, ControlCharactersRunTheirCommands) {
  Scratch();  // a folder without cobol.com
  struct Case { const char* what; std::string key; int row; std::string shown; };
  const std::vector<Case> cases = {
      {"Ctrl-G loads", "\x07", 10, "Enter filename to edit..."},
      {"Ctrl-W saves", "\x17", 10, "Save file as..."},
      {"Ctrl-R compiles", "\x12", 11, "Cobol.com not found in directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreateTables();
    E.last_line_number = 1;
    E.top_line = 1;
    // No answer is scripted, so the exception shows that the command has reached its prompt. The
    // prompt stays on the screen and can be looked up there.
    EXPECT_THROW(Dispatch(c.key), pc::InputExhausted);
    EXPECT_NE(Row(c.row).find(c.shown), std::string::npos) << Row(c.row);
  }
}

} // namespace
} // namespace quillet
