// The editor font, the Font command over the font dialog, the Help window
// and the about box on the real controls and the real dialog manager.
#include "font_help_about.h"

#include <commdlg.h>

#include <cstring>
#include <vector>

#include "app_state.h"
#include "help_text.h"
#include "resource.h"
#include "system_dialogs.h"
#include "wine_fixture.h"

namespace {

using FontHelpAbout = WinQuilletTest;

// Sends the Font, Help and About commands and checks the windows and GDI objects they leave
// behind. The font tests hook a fake font dialog that records the request in a global and answers
// by chosen_height, so both the hook and the height must be set before the command. The about test
// runs the real modal box instead. A thread timer reads and closes it from inside its message
// loop, and the results come back through about_seen and about_result.
CHOOSEFONTA shown_font_dialog;
LONG chosen_height;  // 0: the dialog is cancelled

BOOL WINAPI FakeChooseFont(LPCHOOSEFONTA dialog) {
  // Copied before the answer is written, so the fields show the request as sent. lpLogFont still
  // points at the caller's structure, which changes below.
  shown_font_dialog = *dialog;
  if (chosen_height == 0) return FALSE;
  dialog->lpLogFont->lfHeight = chosen_height;
  dialog->lpLogFont->lfUnderline = TRUE;
  lstrcpyA(dialog->lpLogFont->lfFaceName, "Courier New");
  dialog->rgbColors = RGB(255, 0, 0);
  return TRUE;
}

HFONT EditorFont() {
  return reinterpret_cast<HFONT>(SendMessageA(app.editor, WM_GETFONT, 0, 0));
}

TEST_F(FontHelpAbout, EditorStartsWithTheOemFixedFont) {
  Start();
  LOGFONTA oem = {}, used = {};
  ASSERT_TRUE(GetObjectA(GetStockObject(OEM_FIXED_FONT), sizeof oem, &oem));
  ASSERT_NE(EditorFont(), nullptr);
  ASSERT_TRUE(GetObjectA(EditorFont(), sizeof used, &used));
  EXPECT_EQ(used.lfCharSet, OEM_CHARSET);
  EXPECT_STREQ(used.lfFaceName, oem.lfFaceName);
  EXPECT_EQ(used.lfHeight, oem.lfHeight);
}

TEST_F(FontHelpAbout, CancelledFontDialogKeepsTheFont) {
  Start();
  system_dialogs.choose_font = FakeChooseFont;
  chosen_height = 0;
  HFONT before = EditorFont();
  Command(IDM_FONT);
  EXPECT_EQ(shown_font_dialog.lStructSize, sizeof(CHOOSEFONTA));
  EXPECT_EQ(shown_font_dialog.hwndOwner, app.main_window);
  // Compares addresses: the dialog must work on the program's own LOGFONTA, not on a copy.
  EXPECT_EQ(shown_font_dialog.lpLogFont, &app.editor_logfont);
  EXPECT_EQ(shown_font_dialog.Flags,
            static_cast<DWORD>(CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS));
  EXPECT_EQ(EditorFont(), before);
  // GetObjectType gives 0 for a deleted object. Comparing handles alone would miss a control left
  // with a dead font.
  EXPECT_EQ(GetObjectType(before), static_cast<DWORD>(OBJ_FONT)) << "the old font was deleted";
}

TEST_F(FontHelpAbout, ChosenFontReplacesAndDeletesTheOldOne) {
  Start();
  system_dialogs.choose_font = FakeChooseFont;
  // Any height but 0 makes the fake answer OK. A negative one asks for a character height, here 19
  // units, without internal leading.
  chosen_height = -19;
  HFONT before = EditorFont();
  Command(IDM_FONT);
  HFONT after = EditorFont();
  // GDI may hand out a freed handle value again, so the handles are sure to differ only if the new
  // font is made before the old one is deleted.
  ASSERT_NE(after, before);
  EXPECT_EQ(GetObjectType(before), 0u) << "the old font is still there";
  LOGFONTA used = {};
  ASSERT_TRUE(GetObjectA(after, sizeof used, &used));
  EXPECT_EQ(used.lfHeight, -19);
  EXPECT_TRUE(used.lfUnderline);
  EXPECT_STREQ(used.lfFaceName, "Courier New");
}

// EnumThreadWindows passes over child windows, so the editor inside the main window is not counted
// although it is an edit control too.
std::vector<HWND> HelpWindows() {
  std::vector<HWND> found;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        // The caption "Help window" is also the edit control's text, which
        // the help text replaces: found by class, as a top-level edit.
        char name[16] = "";
        GetClassNameA(window, name, sizeof name);
        if (lstrcmpiA(name, "Edit") == 0 && IsWindow(window))
          reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
        // Goes on after a match, so that a second help window would be counted.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

TEST_F(FontHelpAbout, HelpTwiceLeavesOneHelpWindowWithTheText) {
  Start();
  Command(IDM_HELP);
  HWND first = app.help_window;
  Command(IDM_HELP);
  EXPECT_FALSE(IsWindow(first));
  ASSERT_EQ(HelpWindows().size(), 1u);
  HWND help = HelpWindows()[0];
  EXPECT_EQ(help, app.help_window);
  EXPECT_EQ(GetParent(help), nullptr);
  EXPECT_TRUE(IsWindowVisible(help));
  EXPECT_TRUE(GetWindowLongA(help, GWL_STYLE) & ES_READONLY);
  char text[wq::kHelpBufferSize] = "";
  // The count leaves out the closing null. A smaller one would mean that the control or the buffer
  // cut the text.
  EXPECT_EQ(GetWindowTextA(help, text, sizeof text), 1219);
  EXPECT_EQ(std::string(text), wq::HelpText());
  // Closed by the user, then asked for again: a new one.
  DestroyWindow(help);
  Command(IDM_HELP);
  EXPECT_EQ(HelpWindows().size(), 1u);
}

// The about box through the real dialog manager: a timer of this thread,
// run by the dialog's own message loop, reads the box and presses OK.
struct AboutSeen {
  std::string title, subtitle;
  bool found;
} about_seen;

// Runs every 50 ms from the dialog's message loop until a dialog window of this thread with an OK
// button is found.
void CALLBACK PressOk(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        char name[16] = "";
        GetClassNameA(window, name, sizeof name);
        if (std::strcmp(name, "#32770") == 0 && GetDlgItem(window, IDOK)) {
          *reinterpret_cast<HWND*>(data) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&box));
  // The box may not exist yet. The timer is still alive and tries again.
  if (!box) return;
  // Stopped before the click, so that no later tick handles the box twice. A timer without a
  // window is known by the id passed in here.
  KillTimer(nullptr, timer);
  about_seen.found = true;
  // The static texts, in the order of the template.
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char text[128] = "";
    GetWindowTextA(child, text, sizeof text);
    if (std::strcmp(text, "WinQuillet") == 0) about_seen.title = text;
    if (std::strstr(text, "Telmarin")) about_seen.subtitle = text;
  }
  SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  // Should OK not close it, the box is ended with another result, so
  // that the test fails instead of waiting for ever.
  static HWND stuck;
  // A lambda used as a timer callback cannot capture, so the handle travels in a static.
  stuck = box;
  SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR t, DWORD) {
    KillTimer(nullptr, t);
    if (IsWindow(stuck)) EndDialog(stuck, 99);
  });
}

INT_PTR about_result;

// The timer has to be set first: DialogBoxParamA does not return until the box has ended.
INT_PTR WINAPI RealDialogBox(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure,
                             LPARAM parameter) {
  about_seen = {};
  SetTimer(nullptr, 0, 50, PressOk);
  about_result = DialogBoxParamA(instance, name, owner, procedure, parameter);
  return about_result;
}

TEST_F(FontHelpAbout, AboutBoxClosesOnOk) {
  Start();
  app.instance = GetModuleHandleA(nullptr);
  system_dialogs.dialog_box_param = RealDialogBox;
  // Neither a hook that was not called nor a box that could not be created (also -1) can pass for
  // the 0 expected from OK.
  about_result = -1;
  EXPECT_EQ(Command(IDM_ABOUT), 0);
  EXPECT_TRUE(about_seen.found);
  EXPECT_EQ(about_result, 0) << "ended by the test, not by OK";
  EXPECT_EQ(about_seen.title, "WinQuillet");
  EXPECT_EQ(about_seen.subtitle, "Integrated Development Environment for Telmarin");
  HWND left = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        char name[16] = "";
        GetClassNameA(window, name, sizeof name);
        if (std::strcmp(name, "#32770") == 0 && IsWindowVisible(window))
          *reinterpret_cast<HWND*>(data) = window;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&left));
  EXPECT_EQ(left, nullptr) << "the about box is still open";
}

// Called directly with a null window. TRUE for WM_INITDIALOG lets the dialog manager set the
// focus, and FALSE leaves a message to its default handling.
TEST_F(FontHelpAbout, AboutProcedureAnswersAsADialogProcedure) {
  const struct {
    UINT message;
    WPARAM wparam;
    INT_PTR result;
  } cases[] = {{WM_INITDIALOG, 0, TRUE}, {WM_COMMAND, IDCANCEL, FALSE}, {WM_PAINT, 0, FALSE}};
  for (const auto& c : cases)
    EXPECT_EQ(ABOUTDLGPROC(nullptr, c.message, c.wparam, 0), c.result) << c.message;
}

}  // namespace
