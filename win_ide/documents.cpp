#include "documents.h"

#include <commdlg.h>

#include <string>

#include "app_state.h"
#include "document_bytes.h"
#include "frame.h"
#include "system_dialogs.h"

namespace {

// Filter pairs, each ended by a zero byte, the list by a further one.
const char kFilter[] =
    "Cobol Files (*.COB)\0*.cob\0"
    "TextFiles (*.TXT)\0*.txt\0"
    "All Files (*.*)\0*.*\0";

std::string EditorText() {
  const int n = GetWindowTextLengthA(app.editor);
  std::string text(n + 1, '\0');
  const int got = GetWindowTextA(app.editor, text.data(), n + 1);
  text.resize(got > 0 ? got : 0);
  return text;
}

// The folder part of a path ("." when it has none), for the file written
// beside the target.
std::string FolderOf(const char* path) {
  std::string p(path);
  const size_t slash = p.find_last_of("\\/");
  if (slash == std::string::npos) return p.size() >= 2 && p[1] == ':' ? p.substr(0, 2) : ".";
  if (slash == 0 || (slash == 2 && p[1] == ':')) return p.substr(0, slash + 1);
  return p.substr(0, slash);
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr) &&
         written == bytes.size();
}

}  // namespace

bool ReadDocument(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const DWORD size = GetFileSize(file, nullptr);
  char* buffer = static_cast<char*>(GlobalAlloc(GMEM_FIXED, size + 1));
  if (!buffer) {
    CloseHandle(file);
    return false;
  }
  DWORD got = 0;
  const BOOL read = ReadFile(file, buffer, size, &got, nullptr);
  CloseHandle(file);
  if (!read) {
    GlobalFree(buffer);
    return false;
  }
  const std::string text = wq::DocumentTextFromBytes(std::string_view(buffer, got));
  GlobalFree(buffer);
  app.loading = true;
  SetWindowTextA(app.editor, text.c_str());
  app.loading = false;
  app.modified = 0;
  return true;
}

bool WriteDocument(const char* path) {
  // A file that exists must be writable (not read-only, not locked) before
  // anything is written beside it.
  if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) {
    HANDLE target = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (target == INVALID_HANDLE_VALUE) return false;
    CloseHandle(target);
  }
  const std::string bytes = wq::DocumentBytesFromText(EditorText());
  char temporary[MAX_PATH];
  if (!GetTempFileNameA(FolderOf(path).c_str(), "wq", 0, temporary)) return false;
  HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DeleteFileA(temporary);
    return false;
  }
  const bool written = WriteAll(file, bytes);
  const bool closed = CloseHandle(file) != 0;
  if (written && closed &&
      MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFileA(temporary);
  return false;
}

void PrepareFileDialog() {
  GetCurrentDirectoryA(sizeof app.initial_directory, app.initial_directory);
  OPENFILENAMEA& d = app.file_dialog;
  ZeroMemory(&d, sizeof d);
  d.lStructSize = sizeof d;
  d.hwndOwner = app.main_window;
  d.hInstance = nullptr;
  d.lpstrFilter = kFilter;
  d.lpstrCustomFilter = nullptr;
  d.nMaxCustFilter = 0;
  d.nFilterIndex = 0;
  d.lpstrFile = app.document_path;
  d.nMaxFile = sizeof app.document_path;
  d.lpstrFileTitle = app.document_title;
  d.nMaxFileTitle = sizeof app.document_title;
  d.lpstrInitialDir = app.initial_directory;
  d.lpstrTitle = nullptr;
  d.lpstrDefExt = "cob";
}

bool AskSaveFileName() {
  app.file_dialog.hwndOwner = app.main_window;
  app.file_dialog.Flags = OFN_OVERWRITEPROMPT;
  return system_dialogs.get_save_file_name(&app.file_dialog) != 0;
}

LRESULT CmdNew() {
  if (app.modified && SavePrompt() == IDCANCEL) return 0;
  app.loading = true;
  SetWindowTextA(app.editor, "");
  app.loading = false;
  app.document_path[0] = app.document_title[0] = '\0';
  SetCaption();
  app.modified = 0;
  return 0;
}

LRESULT CmdOpen() {
  char folder[MAX_PATH];
  GetCurrentDirectoryA(sizeof folder, folder);
  if (app.modified && SavePrompt() == IDCANCEL) return 0;

  app.file_dialog.hwndOwner = app.main_window;
  app.file_dialog.Flags = OFN_HIDEREADONLY | OFN_CREATEPROMPT;
  if (!system_dialogs.get_open_file_name(&app.file_dialog)) return 0;

  if (!ReadDocument(app.document_path)) {
    ShowNotice("Could not read file %s!");
    app.document_path[0] = app.document_title[0] = '\0';
  }
  // The dialog may have changed the current directory; put it back.
  SetCurrentDirectoryA(folder);

  // The document moves into the current directory: its name after the
  // current directory's path.
  const std::string old_path = app.document_path;
  const size_t slash = old_path.rfind('\\');
  if (slash != std::string::npos) {
    std::string here(folder);
    if (!here.empty() && here.back() == '\\') here.pop_back();
    lstrcpynA(app.document_path, (here + old_path.substr(slash)).c_str(),
              sizeof app.document_path);
  }
  if (WriteDocument(app.document_path))
    ReadDocument(app.document_path);
  else
    ShowNotice("Could not write file %s");
  SetCaption();
  app.modified = 0;
  return 0;
}

namespace {

LRESULT WriteAndReload() {
  if (!WriteDocument(app.document_path)) {
    ShowNotice("Could not write file %s");
    return 0;
  }
  ReadDocument(app.document_path);
  app.modified = 0;
  return 1;
}

}  // namespace

LRESULT CmdSave() {
  if (app.document_path[0] == '\0') return CmdSaveAs();
  return WriteAndReload();
}

LRESULT CmdSaveAs() {
  if (!AskSaveFileName()) return 0;
  SetCaption();
  return WriteAndReload();
}
