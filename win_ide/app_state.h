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

// The status updater's stop flag: the window thread sets it while the
// updater thread reads it, so it is atomic. Copied by value, so that the
// whole record can still be put back to its initial values.
struct StopFlag {
  std::atomic<LONG> value{0};
  StopFlag() = default;
  StopFlag(const StopFlag& other) : value(other.value.load()) {}
  StopFlag& operator=(const StopFlag& other) {
    value.store(other.value.load());
    return *this;
  }
  LONG load() const { return value.load(); }
  void store(LONG v) { value.store(v); }
};

struct AppState {
  HINSTANCE instance = nullptr;      // module instance, from the creation data
  HWND main_window = nullptr;        // top-level window of class "WinQuillet"
  HWND editor = nullptr;             // the multi-line EDIT child, id 1
  HWND toolbar = nullptr;            // toolbar child, id 2048
  HWND status_bar = nullptr;         // status bar child, id 200
  HWND help_window = nullptr;        // Help window, or 0
  HWND errors_window = nullptr;      // Compilation errors window, or 0
  HWND find_dialog = nullptr;        // open modeless find or replace dialog, or 0
  UINT find_message = 0;             // id of "commdlg_FindReplace"
  LONG modified = 0;                 // 1 once the text changed since load, save or New
  char document_path[260] = {};      // full path of the edited file, "" when untitled
  char document_title[512] = {};     // file name without directory
  std::string program_base_name;     // set by Compile
  std::string listing_file_name;     // set by Compile
  wq::CompilerErrors compiler_errors;  // entries 1 to 10, first error line
  LONG search_position = 0;          // where the next search starts
  char find_text[256] = {};
  char replace_text[256] = {};
  HFONT editor_font = nullptr;       // the editor control's font
  LOGFONTA editor_logfont = {};      // its description
  StopFlag stop_flag;                // 1 ends the status updater (set by the window thread)
  OPENFILENAMEA file_dialog = {};    // shared by the open and save dialogs
  char initial_directory[260] = {};  // current directory at window creation
  char tooltip_text[256] = {};       // handed back to the toolbar for TTN_NEEDTEXTA
  bool loading = false;              // set while a file is put into the editor
  bool partial_document = false;     // the file was cut at a zero byte when loaded
  HANDLE status_updater = nullptr;   // the updater thread, waited for at close
  FINDREPLACEA find_record = {};     // the find dialog's record
  FINDREPLACEA replace_record = {};  // the replace dialog's record
  // Print state: only the DOCINFO and its name are kept from one Print to
  // the next.
  DOCINFOA doc_info = {};
  char doc_name[17] = {};            // at most 16 characters of the caption
  bool doc_info_ready = false;       // prepared on the first Print
  PRINTDLGA print_dialog = {};       // filled anew for every Print
  HDC printer = nullptr;             // the device context the dialog returned
  LONG user_abort = 0;               // set by the progress box's Cancel
  HWND progress_box = nullptr;       // the modeless PRINTDLGBOX, or 0
};

extern AppState app;

// Puts every field back to its initial value (start-up; tests): app = AppState{}.
void ResetAppState();
