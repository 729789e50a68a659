// Places the frame keeps for the parts of winquillet that are not written
// yet: find and replace, printing, the font, help and about commands and the
// status bar updater. Their commands are in the command table and do
// nothing yet; the initial font and its deletion are done.
#pragma once

#include <windows.h>

// The editor control's font: the OEM fixed font, kept in the state.
void SetInitialFont();
void DeleteEditorFont();

// Not written yet: each returns 0 without doing anything.
LRESULT CmdFind();
LRESULT CmdFindNext();
LRESULT CmdReplace();
LRESULT CmdPrint();
LRESULT CmdFont();
LRESULT CmdHelp();
LRESULT CmdAbout();
LRESULT FindReplaceMessage(LPARAM record);
void StartStatusUpdater();
