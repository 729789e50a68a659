/*
 * Runs the main window: MAINWNDPROC sorts messages to handlers, and commands from the menu, the
 * toolbar and the accelerators all arrive as WM_COMMAND to be looked up by id in one table. The
 * handlers share the global app. WM_CREATE has to run before the other handlers, because it fills
 * in the window handles they send to. Closing goes from the save prompt through DestroyWindow to
 * WM_DESTROY, whose quit message ends RunMessageLoop.
 */
#include "frame.h"

#include <commctrl.h>


#include "app_state.h"
#include "build_commands.h"
#include "caption.h"
#include "column_aids_win.h"
#include "command_line.h"
#include "documents.h"
#include "fcb_check.h"
#include "find_replace.h"
#include "font_help_about.h"
#include "printing.h"
#include "resource.h"
#include "status_updater.h"
#include "system_dialogs.h"

AppState app;

void ResetAppState() { app = AppState{}; }

namespace {

constexpr char kClassName[] = "WinQuillet";

constexpr char kPathTooLongNotice[] =
    "The file path on the command line is longer than 259 characters: "
    "no file was opened!";

// ---------------------------------------------------------------------------
// Command table, keyed by the menu ids 3072 to 3110. An empty slot passes the
// message to DefWindowProcA.

LRESULT CmdExit() {
  // Goes through WM_CLOSE instead of destroying the window, so that Exit passes the same save
  // prompt as the close button.
  SendMessageA(app.main_window, WM_CLOSE, 0, 0);
  return 0;
}
LRESULT CmdUndo() { SendMessageA(app.editor, WM_UNDO, 0, 0); return 0; }
LRESULT CmdCut() { SendMessageA(app.editor, WM_CUT, 0, 0); return 0; }
LRESULT CmdCopy() { SendMessageA(app.editor, WM_COPY, 0, 0); return 0; }
LRESULT CmdPaste() { SendMessageA(app.editor, WM_PASTE, 0, 0); return 0; }
LRESULT CmdDelete() { SendMessageA(app.editor, WM_CLEAR, 0, 0); return 0; }
// The range from 0 to -1 is the edit control's way of naming the whole text, whatever its length.
LRESULT CmdSelectAll() { SendMessageA(app.editor, EM_SETSEL, 0, -1); return 0; }

using Command = LRESULT (*)();

struct CommandEntry {
  WORD id;
  Command action;
};

// FindCommand scans from the front, so the order is free, but a second entry with the same id
// would never be reached. The result of an action is returned as the result of WM_COMMAND, and
// SavePrompt depends on that for IDM_SAVE.
const CommandEntry kCommandTable[] = {
    {IDM_NEW, CmdNew},
    {IDM_OPEN, CmdOpen},
    {IDM_SAVE, CmdSave},              // 1 when written, else 0
    {IDM_SAVEAS, CmdSaveAs},          // 1 when written, else 0
    {IDM_MSDOS, CmdMsDos},
    {IDM_PRINT, CmdPrint},
    {IDM_EXIT, CmdExit},
    {IDM_UNDO, CmdUndo},
    {IDM_CUT, CmdCut},
    {IDM_COPY, CmdCopy},
    {IDM_PASTE, CmdPaste},
    {IDM_DELETE, CmdDelete},
    {IDM_SELECTALL, CmdSelectAll},
    {IDM_FONT, CmdFont},
    {IDM_RENUMBER, CmdRenumber},
    {IDM_REMOVENUMBERS, CmdRemoveNumbers},
    {IDM_FIND, CmdFind},
    {IDM_FINDNEXT, CmdFindNext},
    {IDM_REPLACE, CmdReplace},
    {IDM_COMPILE, CmdCompile},
    {IDM_LINK, CmdLink},
    {IDM_LINKA, CmdLinka},
    {IDM_RUN, CmdRun},
    {IDM_ERRORS, CmdErrors},
    {IDM_HELP, CmdHelp},
    {IDM_ABOUT, CmdAbout},
};

Command FindCommand(WORD id) {
  for (const CommandEntry& entry : kCommandTable)
    if (entry.id == id) return entry.action;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Toolbar: 21 buttons in this order; a separator has image 0 and command 0.

struct ToolbarSlot {
  int image;
  int command;  // 0: separator
};

// The image is an index into the bitmap strip and does not follow the button order: Compile shows
// image 19 and Print image 3. Moving a picture in the strip therefore means changing its number
// here.
const ToolbarSlot kToolbarSlots[] = {
    {0, IDM_NEW},    {1, IDM_OPEN},     {2, IDM_SAVE},   {0, 0},
    {4, IDM_CUT},    {5, IDM_COPY},     {6, IDM_PASTE},  {0, 0},
    {7, IDM_FIND},   {8, IDM_REPLACE},  {0, 0},          {19, IDM_COMPILE},
    {16, IDM_LINK},  {18, IDM_RUN},     {12, IDM_ERRORS}, {0, 0},
    {0, 0},          {3, IDM_PRINT},    {0, 0},          {0, 0},
    {14, IDM_HELP},
};
constexpr int kToolbarButtons = int(sizeof kToolbarSlots / sizeof kToolbarSlots[0]);
static_assert(kToolbarButtons == 21);

constexpr int kToolbarBitmaps = 21;  // images in the TOOLBAR bitmap

HWND CreateTheToolbar() {
  TBBUTTON buttons[kToolbarButtons] = {};
  for (int i = 0; i < kToolbarButtons; ++i) {
    buttons[i].iBitmap = kToolbarSlots[i].image;
    buttons[i].idCommand = kToolbarSlots[i].command;
    buttons[i].fsState = TBSTATE_ENABLED;
    // The command decides the style, not the image, because image 0 also belongs to a real button,
    // New.
    buttons[i].fsStyle = kToolbarSlots[i].command ? TBSTYLE_BUTTON : TBSTYLE_SEP;
    buttons[i].dwData = 0;
    buttons[i].iString = 0;
  }
  HBITMAP bitmap = LoadBitmapA(app.instance, "TOOLBAR");
  // With a null instance, CreateToolbarEx takes the next argument as a bitmap handle instead of a
  // resource id, hence the cast HBITMAP. The two zeros leave the button size to the control, and
  // 24, 24 is the size of one image.
  HWND toolbar = CreateToolbarEx(
      app.main_window, WS_CHILD | TBSTYLE_TOOLTIPS, IDC_TOOLBAR,
      kToolbarBitmaps, nullptr, reinterpret_cast<UINT_PTR>(bitmap), buttons,
      kToolbarButtons, 0, 0, 24, 24, sizeof(TBBUTTON));
  SendMessageA(toolbar, TB_AUTOSIZE, 0, 0);
  ShowWindow(toolbar, SW_SHOW);
  return toolbar;
}

// ---------------------------------------------------------------------------
// Message handlers.

// The status bar's style: a visible child with a border, and the low class
// style bit 0x10, which no common-control flag names.
constexpr DWORD kStatusBarClassBit = 0x10;
constexpr DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | kStatusBarClassBit;
// The sum is 0x40000000 for the child, 0x10000000 for visible, 0x00800000 for the border and 0x10
// for the class bit.
static_assert(kStatusBarStyle == 0x50800010);

LRESULT MAIN_WM_Create(HWND window, const CREATESTRUCTA* create) {
  // The handle is stored first because CreateWindowExA has not returned yet, and ShowNotice,
  // SetCaption and CreateTheToolbar below already use app.main_window.
  app.main_window = window;
  app.modified = 0;
  app.instance = create->hInstance;

  // The zero size is provisional, as MAIN_WM_Size places the editor between the two bars.
  // ES_NOHIDESEL keeps the selection visible while another window, such as the find dialog, has
  // the focus.
  app.editor = CreateWindowExA(
      0, "edit", nullptr,
      WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | WS_BORDER | ES_LEFT |
          ES_MULTILINE | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_AUTOVSCROLL,
      0, 0, 0, 0, window, reinterpret_cast<HMENU>(IDC_EDITOR), app.instance,
      nullptr);
  // The limit comes before any text: set after a load it would let a long
  // document in that a later command cuts to the limit.
  SendMessageA(app.editor, EM_LIMITTEXT, 0xFFFA, 0);

  PrepareFileDialog();
  SetInitialFont();
  app.find_message = RegisterWindowMessageA("commdlg_FindReplace");

  const char* argument = static_cast<const char*>(create->lpCreateParams);
  if (!argument) argument = "";
  // A path longer than the buffer is refused: cut, it would name (and
  // create) another file.
  const bool path_fits = wq::DocumentPathFits(argument);
  // A refused path is stored as an empty one, so the load below is skipped and the window opens
  // without a document.
  lstrcpynA(app.document_path, path_fits ? argument : "", sizeof app.document_path);
  if (!path_fits) ShowNotice(kPathTooLongNotice);
  if (app.document_path[0] != '\0') {
    // The title is set before the read because ShowNotice puts it in place of the "%s" if the read
    // fails.
    GetFileTitleA(app.document_path, app.document_title,
                  sizeof app.document_title);
    if (!ReadDocument(app.document_path)) ShowNotice("File %s cannot be read!");
  }

  InitCommonControls();
  app.toolbar = CreateTheToolbar();
  app.status_bar = CreateStatusWindowA(kStatusBarStyle, "", window, IDC_STATUSBAR);
  // These are right edges in pixels: two parts of 130 each, then -1 to carry the last part to the
  // end of the bar.
  const int part_edges[3] = {130, 260, -1};
  SendMessageA(app.status_bar, SB_SETPARTS, 3,
               reinterpret_cast<LPARAM>(part_edges));

  SetCaption();
  CheckFcbs();
  // Started last, so that the editor, the bars and the caption are in place before the updater
  // begins.
  StartStatusUpdater();
  return 0;
}

LRESULT MAIN_WM_Size(WPARAM wparam, LPARAM lparam) {
  // Both bars fit themselves to the frame on WM_SIZE, so they get the message first and are
  // measured afterwards. The editor takes what is left: with a client height of 400, a toolbar of
  // 30 and a status bar of 20, it starts at y = 30 and is 350 high.
  SendMessageA(app.status_bar, WM_SIZE, wparam, lparam);
  SendMessageA(app.toolbar, WM_SIZE, wparam, lparam);
  RECT status = {}, toolbar = {};
  GetWindowRect(app.status_bar, &status);
  GetWindowRect(app.toolbar, &toolbar);
  const int status_height = status.bottom - status.top;
  const int toolbar_height = toolbar.bottom - toolbar.top;
  MoveWindow(app.editor, 0, toolbar_height, LOWORD(lparam),
             HIWORD(lparam) - status_height - toolbar_height, TRUE);
  // 21 stops at 24, 38, ..., 304 dialog template units.
  int stops[21];
  for (int i = 0; i < 21; ++i) stops[i] = 24 + 14 * i;
  SendMessageA(app.editor, EM_SETTABSTOPS, 21, reinterpret_cast<LPARAM>(stops));
  return 0;
}

LRESULT MAIN_WM_SetFocus() {
  // The frame takes no typing itself, so the focus is handed to the editor whenever the window is
  // activated.
  SetFocus(app.editor);
  return 0;
}

LRESULT MAIN_WM_Notify(HWND window, WPARAM wparam, LPARAM lparam) {
  NMHDR* header = reinterpret_cast<NMHDR*>(lparam);
  if (header->code == TTN_NEEDTEXTA) {
    TOOLTIPTEXTA* tip = reinterpret_cast<TOOLTIPTEXTA*>(lparam);
    // A toolbar button's tooltip id is its command id, so the string resource with the same number
    // supplies the text. It is kept in app because the tooltip control reads the pointer after
    // this handler has returned, when a local buffer would be gone.
    LoadStringA(app.instance, static_cast<UINT>(tip->hdr.idFrom),
                app.tooltip_text, 255);
    tip->lpszText = app.tooltip_text;
    return 0;
  }
  return DefWindowProcA(window, WM_NOTIFY, wparam, lparam);
}

// Notifications of the editor control.
LRESULT MAIN_EditorNotification(HWND window, WPARAM wparam, LPARAM lparam) {
  switch (HIWORD(wparam)) {
    // EN_UPDATE is sent before the control shows the altered text and EN_CHANGE after it. The work
    // is done at EN_UPDATE, which leaves nothing to do here.
    case EN_CHANGE:
      return 0;
    case EN_UPDATE:
      // Putting a loaded file into the control is not a change of the
      // document (and its TABs stay until their line is edited).
      if (app.loading) return 0;
      ExpandTabsOnCaretLine();
      app.modified = 1;
      return 0;
    case EN_ERRSPACE:
    case EN_MAXTEXT:
      system_dialogs.message_box(window, "WinQuillet out of space for edit buffer",
                                 "WinQuillet", MB_ICONHAND);
      return 0;
    default:
      return DefWindowProcA(window, WM_COMMAND, wparam, lparam);
  }
}

LRESULT MAIN_WM_Command(HWND window, WPARAM wparam, LPARAM lparam) {
  // A menu or accelerator command has a zero lparam, while a control passes its window handle.
  // Toolbar buttons also pass a handle, so the id is tested too, and they go on to the command
  // table.
  if (lparam != 0 && LOWORD(wparam) == IDC_EDITOR)
    return MAIN_EditorNotification(window, wparam, lparam);
  if (Command action = FindCommand(LOWORD(wparam))) return action();
  return DefWindowProcA(window, WM_COMMAND, wparam, lparam);
}

void EnableItem(HMENU menu, UINT id, bool enabled) {
  EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

LRESULT MAIN_WM_InitMenuPopup(HWND window, WPARAM wparam) {
  HMENU popup = reinterpret_cast<HMENU>(wparam);
  HMENU bar = GetMenu(window);
  // Popups are recognised by position, counted from 0, so Edit must stay second and Search third
  // in the menu resource.
  if (popup == GetSubMenu(bar, 1)) {  // Edit
    EnableItem(popup, IDM_UNDO, SendMessageA(app.editor, EM_CANUNDO, 0, 0) != 0);
    EnableItem(popup, IDM_PASTE, IsClipboardFormatAvailable(CF_TEXT) != 0);
    DWORD start = 0, end = 0;
    SendMessageA(app.editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // Equal ends mean a bare caret with nothing to cut, copy or delete.
    const bool selection = start != end;
    EnableItem(popup, IDM_CUT, selection);
    EnableItem(popup, IDM_COPY, selection);
    EnableItem(popup, IDM_DELETE, selection);
  } else if (popup == GetSubMenu(bar, 2)) {  // Search
    // One handle stands for the open find or replace dialog, so all three items are grey until it
    // is cleared; a second dialog would overwrite the handle that RunMessageLoop relies on.
    const bool free = app.find_dialog == nullptr;
    EnableItem(popup, IDM_FIND, free);
    EnableItem(popup, IDM_FINDNEXT, free);
    EnableItem(popup, IDM_REPLACE, free);
  }
  return 0;
}

LRESULT MAIN_WM_Close(HWND window) {
  // A Yes whose save wrote nothing comes back as IDCANCEL, so the window closes only after a
  // successful save, a No, or with no changes.
  if (app.modified && SavePrompt() == IDCANCEL) return 0;
  // WM_DESTROY is handled inside this call, so the font is deleted and the quit message posted
  // before the next line runs. The message loop cannot end until this handler returns, which
  // leaves time for the remaining cleanup.
  DestroyWindow(window);
  // The help window has no owner and would not go down with the main window.
  if (app.help_window && IsWindow(app.help_window)) DestroyWindow(app.help_window);
  if (app.errors_window && IsWindow(app.errors_window))
    DestroyWindow(app.errors_window);
  app.help_window = app.errors_window = nullptr;
  StopStatusUpdater(kStatusUpdaterCloseWait);
  return 0;
}

LRESULT MAIN_WM_QueryEndSession() {
  // Returning 0 refuses the end of the Windows session, so Cancel, or a save that wrote nothing,
  // keeps the document open.
  if (app.modified) return SavePrompt() == IDCANCEL ? 0 : 1;
  return 1;
}

LRESULT MAIN_WM_Destroy() {
  DeleteEditorFont();
  PostQuitMessage(0);
  return 0;
}

}  // namespace

extern "C" LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wparam,
                             LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      return MAIN_WM_Create(window, reinterpret_cast<CREATESTRUCTA*>(lparam));
    case WM_SIZE:
      return MAIN_WM_Size(wparam, lparam);
    case WM_SETFOCUS:
      return MAIN_WM_SetFocus();
    case WM_NOTIFY:
      return MAIN_WM_Notify(window, wparam, lparam);
    case WM_COMMAND:
      return MAIN_WM_Command(window, wparam, lparam);
    case WM_INITMENUPOPUP:
      return MAIN_WM_InitMenuPopup(window, wparam);
    case WM_CLOSE:
      return MAIN_WM_Close(window);
    case WM_QUERYENDSESSION:
      return MAIN_WM_QueryEndSession();
    case WM_DESTROY:
      return MAIN_WM_Destroy();
    default:
      // The number is 0 until WM_CREATE registers it, and messages arrive before that; without the
      // first test a WM_NULL, which is also 0, would be taken for a dialog message.
      if (app.find_message != 0 && message == app.find_message)
        return FindReplaceMessage(lparam);
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

ATOM RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MAINWNDPROC;
  wc.cbClsExtra = wc.cbWndExtra = 0;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, "WinQuillet");
  wc.hIconSm = LoadIconA(instance, "WinQuillet");
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // The menu resource shares the class name. CreateMainWindow passes no menu of its own, so the
  // window gets this one.
  wc.lpszMenuName = kClassName;
  wc.lpszClassName = kClassName;
  return RegisterClassExA(&wc);
}

HWND CreateMainWindow(HINSTANCE instance, const char* document_path) {
  // WM_CREATE runs inside this call, so the document has been loaded by the time it returns. The
  // path is copied there and need not outlive the call.
  HWND window = CreateWindowExA(
      0, kClassName, nullptr, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
      const_cast<char*>(document_path));
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  return window;
}

int RunMessageLoop(HWND main_window, HACCEL accelerators) {
  MSG message;
  // The test is for more than 0 because GetMessageA returns 0 for WM_QUIT and -1 on an error, and
  // both must end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // The dialog comes before the accelerators so that keys typed in it, such as Tab or a
    // shortcut, do not act on the main window. A message that either of them handles must not be
    // dispatched again.
    if (app.find_dialog && IsDialogMessageA(app.find_dialog, &message)) continue;
    if (TranslateAcceleratorA(main_window, accelerators, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

void ShowNotice(const char* format) {
  const std::string text = wq::FormatWithTitle(format, app.document_title);
  system_dialogs.message_box(app.main_window, text.c_str(), "WinQuillet",
                             MB_OK | MB_ICONEXCLAMATION);
}

int SavePrompt() {
  const std::string text =
      wq::FormatWithTitle("Save current changes in %s?", app.document_title);
  int answer = system_dialogs.message_box(app.main_window, text.c_str(),
                                          "WinQuillet",
                                          MB_YESNOCANCEL | MB_ICONQUESTION);
  // The command is sent, not posted, so its result is known before this function answers. Callers
  // need only test for IDCANCEL to avoid losing unsaved text.
  if (answer == IDYES && SendMessageA(app.main_window, WM_COMMAND, IDM_SAVE, 0) == 0)
    answer = IDCANCEL;
  return answer;
}

void SetCaption() {
  SetWindowTextA(app.main_window, wq::CaptionText(app.document_title).c_str());
}

void ErrorBox(const std::string& text) {
  system_dialogs.message_box(app.main_window, text.c_str(), "WinQuillet",
                             MB_OK | MB_ICONHAND);
}

int Question(const std::string& text) {
  return system_dialogs.message_box(app.main_window, text.c_str(), "WinQuillet",
                                    MB_YESNO | MB_ICONEXCLAMATION);
}
