// Find and replace in the editor control with the system's modeless find
// and replace dialogs: forward only, case-sensitive, literal.
#pragma once

#include <windows.h>

LRESULT CmdFind();      // opens the find dialog (FindTextA)
LRESULT CmdFindNext();  // searches once, or opens the find dialog
LRESULT CmdReplace();   // opens the replace dialog (ReplaceTextA)

// The registered "commdlg_FindReplace" message, with the dialog's
// FINDREPLACE record. Handled by its flags in this order: the dialog
// closing, find next, replace (one, also for Replace All), replace all.
LRESULT FindReplaceMessage(LPARAM record);
