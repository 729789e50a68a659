// Find and replace on the real edit control: the registered message sent
// with a FINDREPLACE record as the system's dialogs send it, and the real
// find dialog of the system.
#include "find_replace.h"

#include <commdlg.h>
#include <dlgs.h>

#include "app_state.h"
#include "resource.h"
#include "wine_fixture.h"

namespace {

using FindReplace = WinQuilletTest;

struct Selection {
  DWORD start, end;
  bool operator==(const Selection& o) const { return start == o.start && end == o.end; }
};

std::ostream& operator<<(std::ostream& out, const Selection& s) {
  return out << s.start << ".." << s.end;
}

Selection SelectionNow() {
  Selection s{};
  SendMessageA(app.editor, EM_GETSEL, reinterpret_cast<WPARAM>(&s.start),
               reinterpret_cast<LPARAM>(&s.end));
  return s;
}

// What a dialog sends when a button is pressed: its record with the
// button's flag, the find and replace texts in the program's buffers.
void DialogSends(DWORD flags, const char* find, const char* replace = "") {
  lstrcpynA(app.find_text, find, sizeof app.find_text);
  lstrcpynA(app.replace_text, replace, sizeof app.replace_text);
  FINDREPLACEA record = {};
  record.lStructSize = sizeof record;
  record.hwndOwner = app.main_window;
  record.Flags = FR_HIDEUPDOWN | FR_HIDEMATCHCASE | FR_HIDEWHOLEWORD | flags;
  record.lpstrFindWhat = app.find_text;
  record.wFindWhatLen = sizeof app.find_text;
  record.lpstrReplaceWith = app.replace_text;
  record.wReplaceWithLen = sizeof app.replace_text;
  EXPECT_EQ(SendMessageA(app.main_window, app.find_message, 0,
                         reinterpret_cast<LPARAM>(&record)),
            0);
}

struct Step {
  DWORD flags;
  const char* find;
  const char* replace;
};

struct Case {
  const char* name;
  const char* text;
  DWORD caret_start, caret_end;  // the selection when the dialog opens
  WORD command;                  // IDM_FIND or IDM_REPLACE
  std::vector<Step> steps;
  const char* result;
  Selection selection;
  int not_found;  // "Text not found!" boxes
  LONG position;  // search position afterwards
};

TEST_F(FindReplace, DialogMessagesFollowTheSearchRules) {
  const Case cases[] = {
      {"CaseMatters", "ABC", 0, 0, IDM_FIND, {{FR_FINDNEXT, "abc", ""}}, "ABC", {0, 0}, 1, 0},
      {"NextAfterTheSelectedMatch", "abc abc", 0, 3, IDM_FIND,
       {{FR_FINDNEXT, "abc", ""}}, "abc abc", {4, 7}, 0, 7},
      {"SecondFindNextGoesOn", "ab ab ab", 0, 0, IDM_FIND,
       {{FR_FINDNEXT, "ab", ""}, {FR_FINDNEXT, "ab", ""}}, "ab ab ab", {3, 5}, 0, 5},
      // From the caret: the earlier occurrence is not seen until the
      // notice has put the position back to the top.
      {"FromTheCaretUntilNotFound", "abc middle", 5, 5, IDM_FIND,
       {{FR_FINDNEXT, "abc", ""}, {FR_FINDNEXT, "abc", ""}}, "abc middle", {0, 3}, 1, 3},
      {"ReplaceAllOfAByAaEnds", "aa", 0, 0, IDM_REPLACE,
       {{FR_REPLACEALL, "a", "aa"}}, "aaaa", {4, 4}, 0, 4},
      {"ReplaceAllOfAbByX", "ababab", 0, 0, IDM_REPLACE,
       {{FR_REPLACEALL, "ab", "x"}}, "xxx", {3, 3}, 0, 3},
      {"ReplaceAllWithoutOccurrence", "zzz", 0, 0, IDM_REPLACE,
       {{FR_REPLACEALL, "ab", "x"}}, "zzz", {0, 0}, 1, 0},
      // Replace replaces the next occurrence at once, without showing it
      // first; the search goes on after the inserted text.
      {"ReplaceOneAtOnce", "ab ab", 0, 0, IDM_REPLACE,
       {{FR_REPLACE, "ab", "xyz"}}, "xyz ab", {3, 3}, 0, 3},
      {"ReplaceTwice", "ab ab", 0, 0, IDM_REPLACE,
       {{FR_REPLACE, "ab", "x"}, {FR_REPLACE, "ab", "x"}}, "x x", {3, 3}, 0, 3},
      {"ReplaceAllFromTheCaretOnly", "ab ab ab", 3, 3, IDM_REPLACE,
       {{FR_REPLACEALL, "ab", "x"}}, "ab x x", {6, 6}, 0, 6},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown_boxes.clear();
    SetEditorText(c.text);
    SendMessageA(app.editor, EM_SETSEL, c.caret_start, c.caret_end);
    Command(c.command);
    ASSERT_TRUE(IsWindow(app.find_dialog));
    for (const Step& step : c.steps) DialogSends(step.flags, step.find, step.replace);
    EXPECT_EQ(EditorText(), c.result);
    EXPECT_EQ(SelectionNow(), c.selection);
    EXPECT_EQ(shown_boxes.size(), static_cast<size_t>(c.not_found));
    for (const ShownBox& box : shown_boxes) {
      EXPECT_EQ(box.text, "Text not found!");
      EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    }
    EXPECT_EQ(app.search_position, c.position);
    DestroyWindow(app.find_dialog);
    app.find_dialog = nullptr;
  }
}

TEST_F(FindReplace, ClosingDialogForgetsItsHandle) {
  Start();
  Command(IDM_FIND);
  ASSERT_TRUE(IsWindow(app.find_dialog));
  HWND dialog = app.find_dialog;
  DialogSends(FR_DIALOGTERM, "");
  EXPECT_EQ(app.find_dialog, nullptr);
  DestroyWindow(dialog);
}

TEST_F(FindReplace, FindNextKeySearchesSilentlyOrOpensTheDialog) {
  Start();
  SetEditorText("one two one");
  Command(IDM_FINDNEXT);  // no find text yet: the find dialog opens
  EXPECT_TRUE(IsWindow(app.find_dialog));
  DestroyWindow(app.find_dialog);
  app.find_dialog = nullptr;

  lstrcpyA(app.find_text, "one");
  SendMessageA(app.editor, EM_SETSEL, 0, 3);  // the first one selected
  Command(IDM_FINDNEXT);
  EXPECT_EQ(SelectionNow(), (Selection{8, 11}));
  Command(IDM_FINDNEXT);  // nothing after it: silence, selection kept
  EXPECT_EQ(SelectionNow(), (Selection{8, 11}));
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_EQ(app.find_dialog, nullptr);
}

TEST_F(FindReplace, RecordsOfTheTwoDialogs) {
  Start();
  Command(IDM_FIND);
  const DWORD hidden = FR_HIDEUPDOWN | FR_HIDEMATCHCASE | FR_HIDEWHOLEWORD;
  EXPECT_EQ(app.find_record.lStructSize, sizeof(FINDREPLACEA));
  EXPECT_EQ(app.find_record.hwndOwner, app.main_window);
  EXPECT_EQ(app.find_record.Flags & hidden, hidden);
  EXPECT_EQ(app.find_record.lpstrFindWhat, app.find_text);
  EXPECT_EQ(app.find_record.wFindWhatLen, 256);
  EXPECT_EQ(app.find_record.lpstrReplaceWith, nullptr);
  EXPECT_EQ(app.find_record.wReplaceWithLen, 0);
  DestroyWindow(app.find_dialog);
  Command(IDM_REPLACE);
  EXPECT_EQ(app.replace_record.lpstrReplaceWith, app.replace_text);
  EXPECT_EQ(app.replace_record.wReplaceWithLen, 256);
  EXPECT_EQ(app.replace_record.Flags & hidden, hidden);
  DestroyWindow(app.find_dialog);
  app.find_dialog = nullptr;
}

// The system's own find dialog: text typed into it and its Find Next
// button reach the program through the registered message; Cancel closes it.
TEST_F(FindReplace, TheSystemFindDialogDrivesTheSearch) {
  Start();
  SetEditorText("IDENTIFICATION DIVISION.\r\nPROGRAM-ID. X.");
  Command(IDM_FIND);
  HWND dialog = app.find_dialog;
  ASSERT_TRUE(IsWindow(dialog));
  SetDlgItemTextA(dialog, edt1, "DIVISION");
  SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  Pump();
  EXPECT_STREQ(app.find_text, "DIVISION");
  EXPECT_EQ(SelectionNow(), (Selection{15, 23}));
  SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Text not found!"});
  SendMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(app.find_dialog, nullptr);
}

TEST_F(FindReplace, ReplacementPastTheLimitChangesNothing) {
  Start();
  SendMessageA(app.editor, EM_LIMITTEXT, 6, 0);
  SetEditorText("ab ab");
  Command(IDM_REPLACE);
  DialogSends(FR_REPLACEALL, "ab", "xyz");
  EXPECT_EQ(EditorText(), "xyz ab");  // the second would pass the 6
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"WinQuillet out of space for edit buffer"});
  DestroyWindow(app.find_dialog);
  app.find_dialog = nullptr;
}

}  // namespace
