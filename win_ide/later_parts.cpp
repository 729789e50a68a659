/*
 * Makes the editor's font from the stock OEM font and keeps its handle in app until
 * DeleteEditorFont; the command functions only return 0.
 */
#include "later_parts.h"

#include "app_state.h"

void SetInitialFont() {
  GetObjectA(GetStockObject(OEM_FIXED_FONT), sizeof app.editor_logfont,
             &app.editor_logfont);
  app.editor_font = CreateFontIndirectA(&app.editor_logfont);
  SendMessageA(app.editor, WM_SETFONT, reinterpret_cast<WPARAM>(app.editor_font), FALSE);
}

void DeleteEditorFont() {
  if (app.editor_font) DeleteObject(app.editor_font);
  // Cleared so that a second call does not delete the same handle again.
  app.editor_font = nullptr;
}

LRESULT CmdFind() { return 0; }
LRESULT CmdFindNext() { return 0; }
LRESULT CmdReplace() { return 0; }
LRESULT CmdPrint() { return 0; }
LRESULT CmdFont() { return 0; }
LRESULT CmdHelp() { return 0; }
LRESULT CmdAbout() { return 0; }
LRESULT FindReplaceMessage(LPARAM) { return 0; }
void StartStatusUpdater() {}
