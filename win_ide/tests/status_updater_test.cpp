// The status updater's thread on the real edit control and status bar: the
// texts it writes, and that it follows caret moves made by the program.
#include "status_updater.h"

#include <commctrl.h>

#include "app_state.h"
#include "resource.h"
#include "wine_fixture.h"

namespace {

using StatusUpdater = WinQuilletTest;

std::string Part(int part) {
  char text[128] = "";
  SendMessageA(app.status_bar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(text));
  return text;
}

// Lets the updater make its passes (its calls wait for this thread) until
// both parts read as wanted, or 50 passes have gone by.
void ExpectParts(const std::string& line_and_column, const std::string& total) {
  const DWORD started = GetTickCount();
  while (GetTickCount() - started < 5000 &&
         (Part(0) != line_and_column || Part(1) != total)) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  EXPECT_EQ(Part(0), line_and_column);
  EXPECT_EQ(Part(1), total);
}

TEST_F(StatusUpdater, ShowsCaretLineColumnAndLineCount) {
  Start();
  // Empty document, caret at the start.
  ExpectParts("Line  1 Col  1", "Total lines:  1");
  EXPECT_EQ(Part(2), "");  // never written

  const struct {
    const char* text;
    DWORD start, end;
    const char* line_and_column;
    const char* total;
  } cases[] = {
      {"ab\r\ncd\r\n0123456789", 0, 0, "Line  1 Col  1", "Total lines:  3"},
      // After the last character of a 10-character third line.
      {"ab\r\ncd\r\n0123456789", 18, 18, "Line  3 Col  11", "Total lines:  3"},
      {"ab\r\ncd\r\n0123456789", 4, 4, "Line  2 Col  1", "Total lines:  3"},
      {"ab\r\ncd\r\n0123456789\r\n", 20, 20, "Line  4 Col  1", "Total lines:  4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line_and_column);
    SetEditorText(c.text);
    SendMessageA(app.editor, EM_SETSEL, c.start, c.end);  // a move by the program
    ExpectParts(c.line_and_column, c.total);
  }
}

TEST_F(StatusUpdater, SelectionShowsItsStartLineAndTheCaretEndColumn) {
  Start();
  SetEditorText("abcdef\r\nxyz");
  ExpectParts("Line  1 Col  1", "Total lines:  2");
  // The start equals the column of the previous pass (0): the start counts.
  SendMessageA(app.editor, EM_SETSEL, 0, 4);
  ExpectParts("Line  1 Col  1", "Total lines:  2");
  // Otherwise the end; the line is the one where the selection starts.
  SendMessageA(app.editor, EM_SETSEL, 2, 10);
  ExpectParts("Line  1 Col  11", "Total lines:  2");
}

TEST_F(StatusUpdater, CloseWaitsForTheThreadToEnd) {
  Start();
  ExpectParts("Line  1 Col  1", "Total lines:  1");
  HANDLE thread = nullptr;
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), app.status_updater, GetCurrentProcess(),
                              &thread, SYNCHRONIZE, FALSE, 0));
  SendMessageA(app.main_window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(app.main_window));
  EXPECT_EQ(app.stop_flag.load(), 1);
  EXPECT_EQ(WaitForSingleObject(thread, 0), static_cast<DWORD>(WAIT_OBJECT_0))
      << "the updater still runs after the close";
  EXPECT_EQ(app.status_updater, nullptr);
  CloseHandle(thread);
}

}  // namespace
