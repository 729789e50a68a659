// COBOL column aids on the editor control: the tab expansion run on every
// change of the control's text, and Renumber file / Remove numbers.
#pragma once

#include <windows.h>

// Turns the TABs of the caret's line into the fill of its first TAB.
void ExpandTabsOnCaretLine();

LRESULT CmdRenumber();
LRESULT CmdRemoveNumbers();
