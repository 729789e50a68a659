// COBOL column aids on the real edit control: TABs typed or pasted, and
// Renumber file / Remove numbers.
#include "column_aids_win.h"

#include "app_state.h"
#include "resource.h"
#include "wine_fixture.h"

namespace {

using ColumnAids = WinQuilletTest;

// EM_SETSEL with both ends at the text length gives an empty selection behind the last character,
// so a following Type adds to the text and replaces nothing.
void PutCaretAtEnd() {
  const int n = GetWindowTextLengthA(app.editor);
  SendMessageA(app.editor, EM_SETSEL, n, n);
}

TEST_F(ColumnAids, TypedTabFillsToTheNextCobolColumn) {
  Start();
  const struct {
    int column;
    size_t spaces;
  } cases[] = {{1, 7}, {8, 4}, {9, 3}, {11, 1}, {12, 4}, {79, 1}, {80, 0}, {85, 0}};
  // From column 1 the fill of 7 reaches column 8, from 8 it reaches 12, from 12 it reaches 16 and
  // from 79 it reaches 80. From column 80 on, the TAB leaves nothing behind.
  for (const auto& c : cases) {
    SetEditorText(std::string(c.column - 1, 'x'));
    PutCaretAtEnd();
    // Cleared for each case so the last check shows that this TAB set the flag, even in columns 80
    // and 85 where the text ends up unchanged.
    app.modified = 0;
    Type("\t");
    EXPECT_EQ(EditorText(), std::string(c.column - 1, 'x') + std::string(c.spaces, ' '))
        << "column " << c.column;
    EXPECT_EQ(app.modified, 1);
  }
}

TEST_F(ColumnAids, TabInTheMiddleMovesTheRestAndTheCaretToTheLineEnd) {
  Start();
  SetEditorText("first\r\nABCDEFGHIJ\r\nlast");
  SendMessageA(app.editor, EM_SETSEL, 7 + 8, 7 + 8);  // after ABCDEFGH: column 9
  Type("\t");
  EXPECT_EQ(EditorText(), "first\r\nABCDEFGH   IJ\r\nlast");
  DWORD start = 0, end = 0;
  SendMessageA(app.editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  // The second line is now 8 + 3 + 2 = 13 long. The caret belongs behind IJ, not behind the fill
  // at 11.
  EXPECT_EQ(start, 7u + 13);
  EXPECT_EQ(end, 7u + 13);
}

TEST_F(ColumnAids, TwoPastedTabsBothTakeTheFillOfTheFirst) {
  Start();
  ASSERT_TRUE(OpenClipboard(app.main_window));
  EmptyClipboard();
  const char text[] = "ab\tc\td";
  // CF_TEXT needs the closing zero, which sizeof includes. After SetClipboardData the system owns
  // the block, so it is not freed here.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
  memcpy(GlobalLock(memory), text, sizeof text);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
  Command(IDM_PASTE);
  // The first TAB stands in column 3 and needs 5 spaces to reach column 8. The second, in column
  // 9, would need only 3 but gets the same 5.
  EXPECT_EQ(EditorText(), "ab     c     d");
}

TEST_F(ColumnAids, LoadedTabsStayUntilTheirLineIsEdited) {
  WriteBytes("prog.cob", "\tA\r\n\tB");
  Start(folder_ + "prog.cob");
  EXPECT_EQ(EditorText(), "\tA\r\n\tB");
  SendMessageA(app.editor, EM_SETSEL, 2, 2);  // end of line 1
  Type("x");
  EXPECT_EQ(EditorText(), "       Ax\r\n\tB");
}

TEST_F(ColumnAids, RenumberThreeLines) {
  Start();
  SetEditorText("aaaaaa 1\r\nbbbbbb 2\r\ncccccc 3");
  EXPECT_EQ(Command(IDM_RENUMBER), 0);
  // Four digits overwrite columns 1 to 4, columns 5 and 6 stay, and the last line gets no number.
  EXPECT_EQ(EditorText(), "0001aa 1\r\n0002bb 2\r\ncccccc 3");
  DWORD start = 1, end = 1;
  SendMessageA(app.editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(SendMessageA(app.editor, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

// A one-line text has no line to number, but the command still brings the
// caret back to the start of the text.
TEST_F(ColumnAids, RenumberOfOneLinePutsTheCaretAtTheStart) {
  Start();
  SetEditorText("       STOP RUN.");
  PutCaretAtEnd();
  Command(IDM_RENUMBER);
  EXPECT_EQ(EditorText(), "       STOP RUN.");
  DWORD start = 1, end = 1;
  SendMessageA(app.editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 0u);
}

TEST_F(ColumnAids, RemoveNumbersBlanksTheFirstFourColumns) {
  Start();
  SetEditorText("0001AB CD\r\n0002EF\r\n0003GH");
  Command(IDM_REMOVENUMBERS);
  EXPECT_EQ(EditorText(), "    AB CD\r\n    EF\r\n0003GH");
}

TEST_F(ColumnAids, ShortLinesArePaddedAndKeepTheirLineEnd) {
  Start();
  SetEditorText("ab\r\n\r\nxyzw rest\r\nlast");
  Command(IDM_RENUMBER);
  EXPECT_EQ(EditorText(), "0001\r\n0002\r\n0003 rest\r\nlast");
}

// Each written field is a change on the caret's line, so its TABs are
// expanded there too; the last line is not touched.
TEST_F(ColumnAids, RenumberExpandsTabsOfTheNumberedLinesOnly) {
  Start();
  SetEditorText("0000\tA\r\n\tB");
  Command(IDM_RENUMBER);
  EXPECT_EQ(EditorText(), "0001   A\r\n\tB");
}

TEST_F(ColumnAids, RenumberOfTenThousandLines) {
  Start();
  std::string text;
  for (int i = 0; i < 10001; ++i) text += i < 10000 ? "xxxx\r\n" : "end";
  SetEditorText(text);
  ASSERT_EQ(SendMessageA(app.editor, EM_GETLINECOUNT, 0, 0), 10001);
  Command(IDM_RENUMBER);
  const std::string result = EditorText();
  // Every numbered line keeps its 6 characters, so line n starts at 6 * (n - 1) in the result as
  // well.
  ASSERT_EQ(result.size(), text.size());
  EXPECT_EQ(result.substr(0, 6), "0001\r\n");
  EXPECT_EQ(result.substr(6 * 9998, 6), "9999\r\n");
  EXPECT_EQ(result.substr(6 * 9999, 6), "1000\r\n");  // line 10000: first four digits
  EXPECT_EQ(result.substr(6 * 10000), "end");
  EXPECT_EQ(SendMessageA(app.editor, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

}  // namespace
