// The system's modal dialogs and message boxes, reached through one table of
// function pointers so that tests can answer them. The program fills it with
// the real functions; a test puts its own in.
#pragma once

#include <windows.h>
#include <commdlg.h>

struct SystemDialogs {
  int(WINAPI* message_box)(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
  BOOL(WINAPI* get_open_file_name)(LPOPENFILENAMEA dialog);
  BOOL(WINAPI* get_save_file_name)(LPOPENFILENAMEA dialog);
  BOOL(WINAPI* choose_font)(LPCHOOSEFONTA dialog);
  BOOL(WINAPI* print_dlg)(LPPRINTDLGA dialog);
  INT_PTR(WINAPI* dialog_box_param)(HINSTANCE instance, LPCSTR name,
                                    HWND owner, DLGPROC procedure,
                                    LPARAM parameter);
};

extern SystemDialogs system_dialogs;

// The table as the program uses it: the real Win32 functions.
SystemDialogs RealSystemDialogs();
