// The frame: window creation, the controls and resources it sets up, the
// command table, notifications, menu enabling and closing.
#include "frame.h"

#include <commctrl.h>

#include "app_state.h"
#include "resource.h"
#include "status_updater.h"
#include "wine_fixture.h"

namespace {

using Frame = WinQuilletTest;

// Starts the main window through the fixture, sends it the messages Windows or a user would cause,
// and checks the controls, menus, message boxes and files that result. State is read from the
// shared app structure and from the real controls. Message boxes are recorded in shown_boxes and
// answered from box_answers, so answers must be set before the message that raises the question.
// The closing tests follow the save question through its outcomes, and the last group checks the
// limits on text size and path length.
std::string Caption() {
  char text[600];
  GetWindowTextA(app.main_window, text, sizeof text);
  return text;
}

TEST_F(Frame, CreatesEditorToolbarAndStatusBar) {
  Start();
  EXPECT_EQ(GetDlgCtrlID(app.editor), 1);
  EXPECT_EQ(GetDlgCtrlID(app.toolbar), 2048);
  EXPECT_EQ(GetDlgCtrlID(app.status_bar), 200);
  const LONG style = GetWindowLongA(app.editor, GWL_STYLE);
  // The edit control turns WS_BORDER into a client edge, as Windows does.
  const LONG wanted = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL |
                      ES_MULTILINE | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_AUTOVSCROLL;
  // Masked, so the control may carry further style bits without failing the test.
  EXPECT_EQ(style & wanted, wanted);
  EXPECT_EQ(SendMessageA(app.editor, EM_GETLIMITTEXT, 0, 0), 65530);
  EXPECT_EQ(Caption(), "WinQuillet - (untitled)");
  EXPECT_EQ(app.modified, 0);

  int edges[3] = {};
  ASSERT_EQ(SendMessageA(app.status_bar, SB_GETPARTS, 3, reinterpret_cast<LPARAM>(edges)), 3);
  EXPECT_EQ(edges[0], 130);
  EXPECT_EQ(edges[1], 260);
  // The values are right edges, not widths: two parts of 130 pixels each, then -1 for a last part
  // that reaches to the window's border.
  EXPECT_EQ(edges[2], -1);
  EXPECT_NE(app.find_message, 0u);
}

TEST_F(Frame, ToolbarHoldsThe21ButtonsInOrder) {
  Start();
  ASSERT_EQ(SendMessageA(app.toolbar, TB_BUTTONCOUNT, 0, 0), 21);
  // A 0 stands for a separator: 14 buttons and 7 separators make the 21 positions. The images
  // below use the same positions.
  const int commands[21] = {3072, 3073, 3075, 0, 3085, 3086, 3087, 0, 3094, 3096, 0,
                            3104, 3105, 3107, 3108, 0, 0, 3078, 0, 0, 3109};
  const int images[21] = {0, 1, 2, 0, 4, 5, 6, 0, 7, 8, 0, 19, 16, 18, 12, 0, 0, 3, 0, 0, 14};
  for (int i = 0; i < 21; ++i) {
    TBBUTTON button = {};
    ASSERT_TRUE(SendMessageA(app.toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button)));
    EXPECT_EQ(button.idCommand, commands[i]) << "position " << i;
    // For a separator iBitmap holds a width, not an image index, so it is not compared.
    if (commands[i]) {
      EXPECT_EQ(button.iBitmap, images[i]) << "position " << i;
    }
    EXPECT_EQ((button.fsStyle & TBSTYLE_SEP) != 0, commands[i] == 0) << "position " << i;
  }
}

TEST_F(Frame, TooltipTextComesFromTheStringTable) {
  Start();
  const struct {
    UINT id;
    const char* text;
  } cases[] = {{3072, "Open new file"}, {3074, "Close file"}, {3104, "Compile"},
               {3108, "Show errors"}, {3110, "About WinQuillet"}};
  // The request a tooltip control would send is built by hand. Ids 3074 and 3110 have no toolbar
  // button, so the answer must depend on the id alone.
  for (const auto& c : cases) {
    TOOLTIPTEXTA tip = {};
    tip.hdr.hwndFrom = app.toolbar;
    tip.hdr.idFrom = c.id;
    tip.hdr.code = TTN_NEEDTEXTA;
    SendMessageA(app.main_window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip.lpszText, nullptr);
    EXPECT_STREQ(tip.lpszText, c.text);
  }
}

TEST_F(Frame, AcceleratorTableHasThe18EntriesInOrder) {
  HACCEL table = LoadAcceleratorsA(GetModuleHandleA(nullptr), "WinQuillet");
  ASSERT_NE(table, nullptr);
  ACCEL entries[32];
  ASSERT_EQ(CopyAcceleratorTableA(table, entries, 32), 18);
  // Entries with flags 0 match control characters: 'N' is 78, and 78 - 64 = 14, so key 14 is
  // Ctrl+N. Entries with FVIRTKEY match virtual keys together with the modifiers named.
  const struct {
    WORD key, command;
    BYTE flags;
  } wanted[18] = {
      {14, 3072, 0}, {15, 3073, 0}, {19, 3075, 0}, {4, 3077, 0}, {16, 3078, 0},
      {26, 3084, 0}, {VK_BACK, 3084, FVIRTKEY | FALT}, {24, 3085, 0},
      {VK_DELETE, 3085, FVIRTKEY | FSHIFT}, {3, 3086, 0},
      {VK_INSERT, 3086, FVIRTKEY | FCONTROL}, {22, 3087, 0},
      {VK_INSERT, 3087, FVIRTKEY | FSHIFT}, {VK_DELETE, 3088, FVIRTKEY | FALT},
      {6, 3094, 0}, {VK_F3, 3095, FVIRTKEY}, {18, 3096, 0}, {VK_F1, 3109, FVIRTKEY}};
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(entries[i].key, wanted[i].key) << "entry " << i;
    EXPECT_EQ(entries[i].cmd, wanted[i].command) << "entry " << i;
    // Bit 0x80 marks the last entry of a table in resource form. It says nothing about the key, so
    // it is masked out.
    EXPECT_EQ(entries[i].fVirt & ~0x80, wanted[i].flags) << "entry " << i;
  }
}

TEST_F(Frame, MenuHoldsTheCommands) {
  Start();
  HMENU bar = GetMenu(app.main_window);
  ASSERT_EQ(GetMenuItemCount(bar), 5);
  char text[64];
  GetMenuStringA(bar, IDM_SAVEAS, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Save &As...");
  GetMenuStringA(bar, IDM_LINKA, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Link&a");
  GetMenuStringA(bar, IDM_DELETE, text, sizeof text, MF_BYCOMMAND);
  // The part after the tab is only a label. The key itself works through the accelerator table, so
  // the two must be kept in step.
  EXPECT_STREQ(text, "De&lete\tAlt+Del");
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 1)), 13);  // separators included
}

TEST_F(Frame, ToolbarButtonClickGoesThroughTheCommandTable) {
  Start();
  // Press the Run button (position 13) with the mouse.
  RECT r;
  ASSERT_TRUE(SendMessageA(app.toolbar, TB_GETITEMRECT, 13, reinterpret_cast<LPARAM>(&r)));
  // The item rectangle is in the toolbar's client coordinates, as mouse messages need, so its
  // middle can be used unchanged.
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // A toolbar button sends its command on release over the button that was pressed, so both
  // messages are needed.
  SendMessageA(app.toolbar, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(app.toolbar, WM_LBUTTONUP, 0, at);
  Pump();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{".exe not found in directory"});
}

TEST_F(Frame, CommandFromTheToolbarHandleIsDispatchedLikeAMenuCommand) {
  Start();
  SetEditorText("ABC");
  // A control's command carries the control's handle, a menu command carries none. Both must reach
  // the same handler.
  EXPECT_EQ(Command(IDM_SELECTALL, app.toolbar), 0);
  // Starts with values other than the expected 0 and 3, so an unanswered message cannot pass.
  DWORD start = 1, end = 0;
  SendMessageA(app.editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 3u);
  // Ids outside the table go to DefWindowProcA.
  EXPECT_EQ(Command(3074), 0);
  EXPECT_TRUE(shown_boxes.empty());
}

TEST_F(Frame, TypingSetsTheModifiedFlagLoadingDoesNot) {
  // The file ends with the byte 1A. The editor text expected below is without it, so loading must
  // strip it.
  WriteBytes("prog.cob", "       STOP RUN.\r\n\x1a");
  Start(folder_ + "prog.cob");
  EXPECT_EQ(EditorText(), "       STOP RUN.\r\n");
  EXPECT_EQ(Caption(), "WinQuillet - prog.cob");
  EXPECT_EQ(app.modified, 0);
  Type("X");
  EXPECT_EQ(app.modified, 1);
}

TEST_F(Frame, ProgramChangesThroughTheControlSetTheModifiedFlag) {
  Start();
  SendMessageA(app.editor, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("abc\r\ndef"));
  EXPECT_EQ(app.modified, 1);
  app.modified = 0;
  Command(IDM_RENUMBER);
  EXPECT_EQ(app.modified, 1);
  // "abc" is shorter than the four columns of the number and is wholly replaced by it. The last
  // line, which has no line break, stays as it was.
  EXPECT_EQ(EditorText(), "0001\r\ndef");
}

TEST_F(Frame, UnreadableCommandLineFileKeepsPathAndTitle) {
  Start(folder_ + "no such folder\\prog.cob");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"File prog.cob cannot be read!"});
  // 0x30 is MB_ICONEXCLAMATION with a single OK button.
  EXPECT_EQ(shown_boxes[0].type, 0x30u);
  EXPECT_STREQ(app.document_title, "prog.cob");
  EXPECT_EQ(Caption(), "WinQuillet - prog.cob");
}

TEST_F(Frame, EditorFillsTheSpaceBetweenToolbarAndStatusBar) {
  Start();
  // The message is sent by hand and the window keeps its real size, so the layout must come from
  // the 640 by 400 in the message.
  SendMessageA(app.main_window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 400));
  RECT toolbar, status, editor;
  GetWindowRect(app.toolbar, &toolbar);
  GetWindowRect(app.status_bar, &status);
  GetWindowRect(app.editor, &editor);
  // GetWindowRect gives screen coordinates, while the expected position is relative to the client
  // area.
  POINT top_left = {editor.left, editor.top};
  ScreenToClient(app.main_window, &top_left);
  EXPECT_EQ(top_left.x, 0);
  EXPECT_EQ(top_left.y, toolbar.bottom - toolbar.top);
  EXPECT_EQ(editor.right - editor.left, 640);
  // With a toolbar 28 high and a status bar 20 high, for example, the editor would get 400 - 20 -
  // 28 = 352.
  EXPECT_EQ(editor.bottom - editor.top,
            400 - (status.bottom - status.top) - (toolbar.bottom - toolbar.top));
}

TEST_F(Frame, EditMenuItemsFollowTheSelection) {
  Start();
  HMENU edit = GetSubMenu(GetMenu(app.main_window), 1);
  SetEditorText("ABCD");
  SendMessageA(app.editor, EM_SETSEL, 1, 1);
  // Windows sends this just before a popup opens. The items are greyed or enabled at that moment,
  // so it is sent again after the selection changes below.
  SendMessageA(app.main_window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit), 1);
  EXPECT_TRUE(GetMenuState(edit, IDM_CUT, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_TRUE(GetMenuState(edit, IDM_COPY, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_TRUE(GetMenuState(edit, IDM_DELETE, MF_BYCOMMAND) & MF_GRAYED);
  SendMessageA(app.editor, EM_SETSEL, 1, 3);
  SendMessageA(app.main_window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit), 1);
  EXPECT_FALSE(GetMenuState(edit, IDM_CUT, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(edit, IDM_DELETE, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(Frame, SearchMenuIsGreyWhileAFindDialogIsOpen) {
  Start();
  HMENU search = GetSubMenu(GetMenu(app.main_window), 2);
  app.find_dialog = app.main_window;  // any window stands for an open dialog
  SendMessageA(app.main_window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(search), 2);
  EXPECT_TRUE(GetMenuState(search, IDM_FINDNEXT, MF_BYCOMMAND) & MF_GRAYED);
  app.find_dialog = nullptr;
  // The same message must also enable the item again, not just grey it.
  SendMessageA(app.main_window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(search), 2);
  EXPECT_FALSE(GetMenuState(search, IDM_FINDNEXT, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(Frame, FullEditorReportsOutOfSpace) {
  Start();
  SendMessageA(app.editor, EM_LIMITTEXT, 3, 0);
  // The limit is 3, so the control refuses the fourth character and notifies its parent, which
  // shows the box.
  Type("ABCD");
  EXPECT_EQ(EditorText(), "ABC");
  // Must stop the test here: back() on an empty vector is undefined.
  ASSERT_FALSE(shown_boxes.empty());
  EXPECT_EQ(shown_boxes.back().text, "WinQuillet out of space for edit buffer");
  EXPECT_EQ(shown_boxes.back().type & MB_ICONMASK, static_cast<UINT>(MB_ICONHAND));
}

TEST_F(Frame, CloseWithChangesAndCancelKeepsEverything) {
  Start();
  Type("x");
  Command(IDM_ERRORS);
  HWND errors = app.errors_window;
  ASSERT_TRUE(IsWindow(errors));
  box_answers = {IDCANCEL};
  SendMessageA(app.main_window, WM_CLOSE, 0, 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save current changes in (untitled)?"});
  // 0x23 is MB_YESNOCANCEL (3) with MB_ICONQUESTION (0x20).
  EXPECT_EQ(shown_boxes[0].type, 0x23u);
  EXPECT_TRUE(IsWindow(app.main_window));
  EXPECT_TRUE(IsWindow(errors));
  // Cancel has to be honoured before any part of the shutdown begins: the errors window is open,
  // the stop flag is clear and the text still counts as changed.
  EXPECT_EQ(app.stop_flag.load(), 0);
  EXPECT_EQ(app.modified, 1);
}

TEST_F(Frame, CloseWithChangesYesAndCancelledSaveDialogKeepsTheWindow) {
  Start();
  Type("x");
  box_answers = {IDYES};
  SendMessageA(app.main_window, WM_CLOSE, 0, 0);
  // Yes alone is not enough to close. With the file dialog cancelled nothing was saved, and
  // closing would lose the text.
  EXPECT_TRUE(IsWindow(app.main_window));
  EXPECT_EQ(dialog_flags.size(), 1u) << "Save of an untitled text asks for a name";
}

TEST_F(Frame, CloseWithChangesYesAndFailingWriteKeepsTheWindow) {
  Start(folder_ + "gone\\prog.cob");  // a folder that does not exist
  Type("x");
  // Start has already reported that the file cannot be read. That box is dropped so that only
  // those of the close are compared.
  shown_boxes.clear();
  box_answers = {IDYES};
  SendMessageA(app.main_window, WM_CLOSE, 0, 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Save current changes in prog.cob?",
                                                  "Could not write file prog.cob"}));
  EXPECT_TRUE(IsWindow(app.main_window));
}

TEST_F(Frame, CloseWithChangesYesSavesAndCloses) {
  Start(folder_ + "prog.cob");
  Type("A.");
  box_answers = {IDYES};
  SendMessageA(app.main_window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(app.main_window));
  EXPECT_EQ(app.stop_flag.load(), 1);
  // "A." gets a line break and then the bytes 1A, space and null: 2 + 2 + 3 = 7. The length is
  // given because the string would otherwise end before the null.
  EXPECT_EQ(Bytes("prog.cob"), std::string("A.\r\n\x1a \0", 7));
}

TEST_F(Frame, CloseWithoutChangesAsksNothing) {
  Start();
  Command(IDM_ERRORS);
  HWND errors = app.errors_window;
  SendMessageA(app.main_window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_FALSE(IsWindow(app.main_window));
  EXPECT_FALSE(IsWindow(errors));
}

TEST_F(Frame, QueryEndSessionRefusesOnlyOnCancel) {
  Start();
  // A result of 1 lets the session end, 0 refuses it.
  EXPECT_EQ(SendMessageA(app.main_window, WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_TRUE(shown_boxes.empty());
  Type("x");
  box_answers = {IDCANCEL};
  EXPECT_EQ(SendMessageA(app.main_window, WM_QUERYENDSESSION, 0, 0), 0);
  // Cancel left the text marked as changed, so the question comes again. No gives up the changes
  // and lets the session end.
  box_answers = {IDNO};
  EXPECT_EQ(SendMessageA(app.main_window, WM_QUERYENDSESSION, 0, 0), 1);
}

TEST_F(Frame, ExitSendsClose) {
  Start();
  Command(IDM_EXIT);
  EXPECT_FALSE(IsWindow(app.main_window));
}

}  // namespace

namespace {

using FrameLimits = WinQuilletTest;

// Each line takes its length plus 2 for the line break, so the result has count * (line.size() +
// 2) characters.
std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

// The edit limit is set before a document comes in; a command whose result
// would pass it changes nothing (the control would cut the end of the text)
// and says so.
TEST_F(FrameLimits, SequenceCommandsNeverShortenTheText) {
  // Against a limit of 65530: 6000 * 12 = 72000 is over it from the start, and 5000 * 12 = 60000
  // fits. 16000 * 3 = 48000 fits as loaded, but a four-column number on each line would make it
  // 16000 * 6 = 96000.
  const struct {
    const char* name;
    std::string text;
    bool fits;
  } cases[] = {
      {"LongerThanTheLimitFromTheStart", Lines(6000, "ABCDEFGHIJ"), false},
      {"WithinTheLimit", Lines(5000, "ABCDEFGHIJ"), true},
      {"PaddingWouldPassTheLimit", Lines(16000, "A"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("long.cob", c.text);
    Start(folder_ + "long.cob");
    EXPECT_EQ(SendMessageA(app.editor, EM_GETLIMITTEXT, 0, 0), 65530);
    ASSERT_EQ(EditorText(), c.text) << "the whole file is loaded";
    // The second command works on the result of the first, so where the text fits the four digits
    // become four spaces and the size stays the same.
    for (WORD command : {IDM_RENUMBER, IDM_REMOVENUMBERS}) {
      shown_boxes.clear();
      Command(command);
      if (c.fits) {
        EXPECT_TRUE(shown_boxes.empty());
        EXPECT_EQ(EditorText().size(), c.text.size());
        // Twelve characters are exactly the first line with its line break.
        EXPECT_EQ(EditorText().substr(0, 12),
                  command == IDM_RENUMBER ? "0001EFGHIJ\r\n" : "    EFGHIJ\r\n");
      } else {
        EXPECT_EQ(BoxTexts(),
                  std::vector<std::string>{"WinQuillet out of space for edit buffer"});
        EXPECT_EQ(EditorText(), c.text);
      }
    }
    // The next case calls Start again on the same app state, so the window and the status updater
    // of this one must be gone first.
    DestroyWindow(app.main_window);
    StopStatusUpdater(10000);
  }
}

TEST_F(FrameLimits, OverLongCommandLinePathIsRefusedNotCut) {
  // Folder and padding together make 300 characters, and ".cob" makes 304, past the 259 that fit
  // in MAX_PATH with the closing null.
  const std::string path = folder_ + std::string(300 - folder_.size(), 'p') + ".cob";
  Start(path);
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{"The file path on the command line is longer than 259 "
                                     "characters: no file was opened!"});
  EXPECT_STREQ(app.document_path, "");
  EXPECT_EQ(Caption(), "WinQuillet - (untitled)");
  WIN32_FIND_DATAA found;
  // Opening a missing file can create it, so a path that was cut and then used could leave a file
  // starting with p.
  HANDLE search = FindFirstFileA("p*", &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "a stray file " << found.cFileName;
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

}  // namespace
