// The application state of winquillet: one record, owned by the main
// window for the lifetime of the process, shared by every part of the
// program (frame, documents, build commands, column aids, and the find,
// print, font and status parts).
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <atomic>
#include <string>

#include "listing_errors.h"

struct AppState {
  HINSTANCE instance;       // module instance, from the creation data
  HWND main_window;         // top-level window of class "WinQuillet"
  HWND editor;              // the multi-line EDIT child, id 1
  HWND toolbar;             // toolbar child, id 2048
  HWND status_bar;          // status bar child, id 200
  HWND help_window;         // Help window, or 0
  HWND errors_window;       // Compilation errors window, or 0
  HWND find_dialog;         // open modeless find or replace dialog, or 0
  UINT find_message;        // id of "commdlg_FindReplace"
  LONG modified;            // 1 once the text changed since load, save or New
  char document_path[260];  // full path of the edited file, "" when untitled
  char document_title[512]; // file name without directory
  std::string program_base_name;   // set by Compile
  std::string listing_file_name;   // set by Compile
  wq::CompilerErrors compiler_errors;  // entries 1 to 10, first error line
  LONG search_position;     // where the next search starts
  char find_text[256];
  char replace_text[256];
  HFONT editor_font;        // the editor control's font
  LOGFONTA editor_logfont;  // its description
  std::atomic<LONG> stop_flag;  // 1 ends the status updater (set by the window thread)
  OPENFILENAMEA file_dialog;       // shared by the open and save dialogs
  char initial_directory[260];     // current directory at window creation
  char tooltip_text[256];   // handed back to the toolbar for TTN_NEEDTEXTA
  bool loading;             // set while a file is put into the editor
  bool partial_document;    // the file was cut at a zero byte when loaded
  HANDLE status_updater;    // the updater thread, waited for at close
  FINDREPLACEA find_record;     // the find dialog's record
  FINDREPLACEA replace_record;  // the replace dialog's record
  // Print state: kept between prints only the DOCINFO and its name.
  DOCINFOA doc_info;
  char doc_name[17];        // at most 16 characters of the caption
  bool doc_info_ready;      // prepared on the first Print
  PRINTDLGA print_dialog;   // filled anew for every Print
  HDC printer;              // the device context the dialog returned
  LONG user_abort;          // set by the progress box's Cancel
  HWND progress_box;        // the modeless PRINTDLGBOX, or 0
};

extern AppState app;

// Puts every field back to its initial value (start-up; tests).
void ResetAppState();
