/*
 * Gives the editor its font and opens the help and about windows. The LOGFONT and the font handle
 * live in the shared state: SetInitialFont fills both, CmdFont edits the LOGFONT in place and
 * swaps the handle, and DeleteEditorFont releases the last one. The help window is a read-only
 * edit control without an owner, while the about box is modal and runs on its own small procedure.
 */
#include "font_help_about.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "app_state.h"
#include "help_text.h"
#include "system_dialogs.h"

void SetInitialFont() {
  GetObjectA(GetStockObject(OEM_FIXED_FONT), sizeof app.editor_logfont,
             &app.editor_logfont);
  app.editor_font = CreateFontIndirectA(&app.editor_logfont);
  SendMessageA(app.editor, WM_SETFONT, reinterpret_cast<WPARAM>(app.editor_font), FALSE);
}

void DeleteEditorFont() {
  if (app.editor_font) DeleteObject(app.editor_font);
  app.editor_font = nullptr;
}

LRESULT CmdFont() {
  CHOOSEFONTA dialog;
  std::memset(&dialog, 0, sizeof dialog);
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = app.main_window;
  dialog.hDC = nullptr;
  dialog.lpLogFont = &app.editor_logfont;
  dialog.iPointSize = 0;
  dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
  dialog.rgbColors = RGB(0, 0, 0);
  // The dialog writes into the kept LOGFONT through lpLogFont, so a copy is needed to undo
  // whatever it changed when the call returns false.
  const LOGFONTA before = app.editor_logfont;
  if (!system_dialogs.choose_font(&dialog)) {
    app.editor_logfont = before;  // cancelled: nothing changes
    return 0;
  }
  // The colour is not used; underline and strike-out are, through the LOGFONT.
  HFONT font = CreateFontIndirectA(&app.editor_logfont);
  // The control receives the new font before the old one is deleted, since WM_SETFONT does not
  // copy the font and the control would otherwise still hold a deleted handle.
  SendMessageA(app.editor, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (app.editor_font) DeleteObject(app.editor_font);
  app.editor_font = font;
  InvalidateRect(app.editor, nullptr, TRUE);
  return 0;
}

LRESULT CmdHelp() {
  // The user may have closed it already: only a window that still exists
  // is destroyed.
  if (app.help_window && IsWindow(app.help_window)) DestroyWindow(app.help_window);
  app.help_window = CreateWindowExA(
      0, "edit", "Help window",
      WS_POPUP | WS_SYSMENU | WS_CAPTION | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL |
          WS_BORDER | ES_LEFT | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
          ES_READONLY,
      20, 20, 600, 250, nullptr, nullptr, app.instance, nullptr);
  ShowWindow(app.help_window, SW_SHOW);
  char buffer[wq::kHelpBufferSize];
  // lstrcpynA writes at most the given size with the terminator included, so a longer help text is
  // cut to fit.
  lstrcpynA(buffer, wq::HelpText().c_str(), sizeof buffer);
  SendMessageA(app.help_window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(buffer));
  return 0;
}

LRESULT CmdAbout() {
  system_dialogs.dialog_box_param(app.instance, "AboutBox", app.main_window,
                                  ABOUTDLGPROC, 0);
  return 0;
}

extern "C" INT_PTR CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wparam,
                                         LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}
