// The editor control's font (the OEM fixed font, so that the MS-DOS
// character set of COBOL sources shows, the SUB as a right arrow), the Font
// command, the Help window and the about box.
#pragma once

#include <windows.h>

// The OEM fixed font, kept in the state and given to the editor control.
void SetInitialFont();
void DeleteEditorFont();

LRESULT CmdFont();   // ChooseFontA over the kept LOGFONT
LRESULT CmdHelp();   // a new Help window in place of the old one
LRESULT CmdAbout();  // the ABOUTBOX dialog, modal

// The about box's dialog procedure; exported by name from winquillet.exe.
extern "C" INT_PTR CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wparam,
                                         LPARAM lparam);
