#include "documents.h"

#include <commdlg.h>

#include <string>
#include <vector>

#include "app_state.h"
#include "caption.h"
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

// Writes the whole file: a new one (CREATE_ALWAYS) or an existing one in
// place (OPEN_EXISTING, then cut to the new length). True when every byte
// reached the disk.
bool WriteFileBytes(const char* path, DWORD disposition, const std::string& bytes) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(file, bytes) && SetEndOfFile(file) &&
                       FlushFileBuffers(file);
  return CloseHandle(file) && written;
}

// The path of the file an open handle reaches, links followed; `path` when
// the system cannot tell.
std::string FinalPathOf(HANDLE file, const char* path) {
  char final_path[MAX_PATH + 8];
  const DWORD n = GetFinalPathNameByHandleA(file, final_path, sizeof final_path,
                                            FILE_NAME_NORMALIZED);
  if (n == 0 || n >= sizeof final_path) return path;
  std::string resolved(final_path, n);
  if (resolved.rfind("\\\\?\\UNC\\", 0) == 0) return "\\\\" + resolved.substr(8);
  if (resolved.rfind("\\\\?\\", 0) == 0) resolved = resolved.substr(4);
  return resolved.size() < MAX_PATH ? resolved : std::string(path);
}

// The file's access rules (its DACL), to be given to the file replacing it.
std::vector<char> SecurityOf(const std::string& path) {
  DWORD needed = 0;
  GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  std::vector<char> descriptor(needed);
  if (needed == 0 ||
      !GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), needed,
                        &needed))
    descriptor.clear();
  return descriptor;
}

// Gives the new file the attributes and access rules of the one it is to
// replace. False when one of them does not hold.
bool KeepAttributes(const char* file, DWORD attributes, std::vector<char>& security) {
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                          FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD wanted = attributes & kKept;
  if (!SetFileAttributesA(file, wanted ? wanted : FILE_ATTRIBUTE_NORMAL)) return false;
  const DWORD now = GetFileAttributesA(file);
  if (now == INVALID_FILE_ATTRIBUTES ||
      (now & kKept & ~FILE_ATTRIBUTE_ARCHIVE) != (wanted & ~FILE_ATTRIBUTE_ARCHIVE))
    return false;
  return security.empty() ||
         SetFileSecurityA(file, DACL_SECURITY_INFORMATION, security.data());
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
  const std::string_view bytes(buffer, got);
  const std::string text = wq::DocumentTextFromBytes(bytes);
  app.partial_document = !wq::DocumentBytesHeldWhole(bytes);
  GlobalFree(buffer);
  app.loading = true;
  SetWindowTextA(app.editor, text.c_str());
  app.loading = false;
  app.modified = 0;
  return true;
}

bool WriteDocument(const char* path) {
  const std::string bytes = wq::DocumentBytesFromText(EditorText());
  std::string target = path;
  const DWORD attributes = GetFileAttributesA(path);
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  bool in_place = false;
  std::vector<char> security;
  if (exists) {
    // A read-only file is refused, also where the system would let its
    // owner replace it.
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
    // It must be writable (not locked) before anything is written beside it.
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // Through a symbolic link the file to replace is the link's target.
    target = FinalPathOf(file, path);
    BY_HANDLE_FILE_INFORMATION information;
    // A file of several hard links stays one file only when written in place.
    in_place = GetFileInformationByHandle(file, &information) &&
               information.nNumberOfLinks > 1;
    CloseHandle(file);
    security = SecurityOf(target);
  }

  // The complete new file first, beside the one it replaces.
  char temporary[MAX_PATH];
  if (!GetTempFileNameA(FolderOf(target.c_str()).c_str(), "wq", 0, temporary)) return false;
  if (!WriteFileBytes(temporary, CREATE_ALWAYS, bytes)) {
    DeleteFileA(temporary);
    return false;
  }
  if (!exists || (!in_place && KeepAttributes(temporary, attributes, security))) {
    if (MoveFileExA(temporary, target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    if (!exists) {
      DeleteFileA(temporary);
      return false;
    }
  }
  // A link or an attribute that a replacement would lose: the file is
  // written in place, now that its new content is known to fit beside it.
  if (WriteFileBytes(target.c_str(), OPEN_EXISTING, bytes)) {
    DeleteFileA(temporary);
    return true;
  }
  // Left beside the damaged file: the only complete copy on disk.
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
  app.partial_document = false;
  SetCaption();
  app.modified = 0;
  return 0;
}

namespace {

constexpr char kReplaceHereQuestion[] =
    "Another file %s is in the current directory. Replace it by the opened file?";
constexpr char kPartialSaveQuestion[] =
    "File %s was not loaded whole (it holds a zero byte): saving stores only "
    "the text shown. Save anyway?";

// The path the document takes in the current directory: that directory
// followed by the part of the path from its last backslash. A path without
// one stays.
std::string PathHere(const std::string& folder, const std::string& path) {
  const size_t slash = path.rfind('\\');
  if (slash == std::string::npos) return path;
  std::string here(folder);
  if (!here.empty() && here.back() == '\\') here.pop_back();
  return here + path.substr(slash);
}

// True when both paths name one file (the same file reached by two
// names counts as one).
bool SameFile(const std::string& a, const std::string& b) {
  HANDLE first = CreateFileA(a.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE |
                             FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE second = CreateFileA(b.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE |
                              FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION x, y;
  bool same = lstrcmpiA(a.c_str(), b.c_str()) == 0;
  if (first != INVALID_HANDLE_VALUE && second != INVALID_HANDLE_VALUE &&
      GetFileInformationByHandle(first, &x) && GetFileInformationByHandle(second, &y))
    same = x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
           x.nFileIndexHigh == y.nFileIndexHigh && x.nFileIndexLow == y.nFileIndexLow;
  if (first != INVALID_HANDLE_VALUE) CloseHandle(first);
  if (second != INVALID_HANDLE_VALUE) CloseHandle(second);
  return same;
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

LRESULT CmdOpen() {
  char folder[MAX_PATH];
  GetCurrentDirectoryA(sizeof folder, folder);
  if (app.modified && SavePrompt() == IDCANCEL) return 0;

  // The dialog writes into the document's path and title.
  const std::string kept_path = app.document_path, kept_title = app.document_title;
  app.file_dialog.hwndOwner = app.main_window;
  app.file_dialog.Flags = OFN_HIDEREADONLY | OFN_CREATEPROMPT;
  if (!system_dialogs.get_open_file_name(&app.file_dialog)) return 0;

  // The document moves into the current directory. Another file of its
  // name there is replaced only when the user says so; else Open ends as
  // if cancelled.
  const std::string chosen = app.document_path;
  const std::string here = PathHere(folder, chosen);
  if (Exists(here) && (!Exists(chosen) || !SameFile(chosen, here)) &&
      Question(wq::FormatWithTitle(kReplaceHereQuestion, app.document_title)) != IDYES) {
    lstrcpynA(app.document_path, kept_path.c_str(), sizeof app.document_path);
    lstrcpynA(app.document_title, kept_title.c_str(), sizeof app.document_title);
    SetCurrentDirectoryA(folder);
    return 0;
  }

  const bool read = ReadDocument(app.document_path);
  if (!read) {
    ShowNotice("Could not read file %s!");
    app.document_path[0] = app.document_title[0] = '\0';
  }
  // The dialog may have changed the current directory; put it back.
  SetCurrentDirectoryA(folder);
  lstrcpynA(app.document_path, PathHere(folder, app.document_path).c_str(),
            sizeof app.document_path);

  // A file cut at a zero byte is not written back (a later Save asks);
  // any other is stored with the writer's ending and shown as stored.
  if (!(read && app.partial_document)) {
    if (WriteDocument(app.document_path))
      ReadDocument(app.document_path);
    else
      ShowNotice("Could not write file %s");
  }
  SetCaption();
  app.modified = 0;
  return 0;
}

namespace {

LRESULT WriteAndReload() {
  if (app.partial_document &&
      Question(wq::FormatWithTitle(kPartialSaveQuestion, app.document_title)) != IDYES)
    return 0;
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
