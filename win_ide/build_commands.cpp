/*
 * Each command runs an outside program to its end and then judges the outcome by the files left in
 * the current directory, since no exit code is read. Compile saves the document, runs the compiler
 * and parses its listing; it then either opens the errors window or offers to link and run. The
 * handlers share the base name, the parsed errors and the errors window through the global app
 * state. Link, Linka and Run work from the base name that Compile stores there.
 */
#include "build_commands.h"

#include <string>

#include "app_state.h"
#include "caption.h"
#include "documents.h"
#include "frame.h"
#include "resource.h"
#include "toolchain.h"

void StartAndWait(const std::string& command_line, WORD show) {
  char line[wq::kCommandLineMax + 1];
  // The size given to lstrcpynA includes the closing zero, so at most kCommandLineMax characters
  // are kept.
  lstrcpynA(line, command_line.c_str(), sizeof line);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  // Without this flag Windows ignores wShowWindow, and the SW_HIDE callers would get a visible
  // window.
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = show;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, line, nullptr, nullptr, FALSE,
                      NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &process))
    return;
  // Callers look for the program's output files right after this returns. The calling thread
  // handles no window messages meanwhile.
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

bool FileExistsHere(const std::string& name) {
  // Separators, a drive colon or wildcards would reach outside the current directory or match a
  // pattern, so "C:x.obj" is false. An empty name leaves ".\", a directory, and is false too.
  if (name.find_first_of("\\/:*?") != std::string::npos) return false;
  const DWORD attributes = GetFileAttributesA((".\\" + name).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

std::string Environment(const char* name) {
  char value[32768];
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  // On success n excludes the closing zero; for a value that does not fit it is the needed size,
  // so an overlong variable comes back empty like a missing one.
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

// Length of B.map, which is created empty when it is missing.
DWORD MapLength(const std::string& base) {
  HANDLE file = CreateFileA((base + ".map").c_str(), GENERIC_READ | GENERIC_WRITE,
                            0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A map that cannot be opened counts as length 0, which LinkAndCheck takes as a failed link.
  if (file == INVALID_HANDLE_VALUE) return 0;
  const DWORD size = GetFileSize(file, nullptr);
  CloseHandle(file);
  return size == INVALID_FILE_SIZE ? 0 : size;
}

// Runs the link batch file on B and checks the map. False when the link
// failed (the box has then been shown) or was refused.
bool LinkAndCheck(std::string_view batch, std::string_view hint) {
  const std::string& base = app.program_base_name;
  const auto command = wq::LinkCommandLine(Environment("COMSPEC"), batch, base);
  if (!command) {
    ErrorBox(wq::UnsafeLinkNameText(base));
    return false;
  }
  StartAndWait(*command, SW_SHOWNORMAL);
  // StartAndWait returns no result, so the map's length decides: 9 bytes is a failure, 10 a
  // success.
  if (MapLength(base) < 10) {
    ErrorBox(wq::LinkErrorText(base, hint));
    return false;
  }
  return true;
}

void DestroyErrorsWindow() {
  // The user can close this window through its system menu, which leaves the stored handle stale;
  // hence the IsWindow test.
  if (app.errors_window && IsWindow(app.errors_window))
    DestroyWindow(app.errors_window);
  app.errors_window = nullptr;
}

// The listing's text; false when it does not exist. A listing that exists
// but cannot be read counts as one without error lines.
bool ReadListing(const std::string& name, std::string& text) {
  text.clear();
  if (!FileExistsHere(name)) return false;
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return true;
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
    text.append(chunk, got);
  CloseHandle(file);
  return true;
}

LRESULT LinkCommand(std::string_view batch, std::string_view hint) {
  if (!FileExistsHere(app.program_base_name + ".obj")) {
    ErrorBox(app.program_base_name + ".obj not found in directory");
    return 0;
  }
  // The result can be dropped because LinkAndCheck has already shown any error.
  LinkAndCheck(batch, hint);
  return 0;
}

}  // namespace

LRESULT CmdCompile() {
  if (!FileExistsHere(std::string(wq::kCompilerFile))) {
    ErrorBox("Cobol.com not found in directory");
    return 0;
  }
  if (app.document_title[0] == '\0' && AskSaveFileName()) {
    SetCaption();
    if (WriteDocument(app.document_path))
      app.modified = 0;
    else
      ShowNotice("Could not write file %s");
  }
  // Still untitled means the save dialog was cancelled, so nothing is compiled.
  if (app.document_title[0] == '\0') return 0;

  app.program_base_name = wq::ProgramBaseName(app.document_title);
  // The compiler works on the file on disk, so the editor's text must be stored first.
  // SendMessageA returns only once the command has been handled; a posted message would let the
  // compiler start too early.
  SendMessageA(app.main_window, WM_COMMAND, IDM_SAVE, 0);
  StartAndWait(wq::CompilerCommandLine(app.program_base_name), SW_HIDE);

  app.listing_file_name = wq::ListingFileName(app.program_base_name);
  // The entries are emptied; the first error line stays until a listing
  // holds an error line again.
  const int16_t previous_first_error_line = app.compiler_errors.first_error_line;
  app.compiler_errors = wq::CompilerErrors{};
  app.compiler_errors.first_error_line = previous_first_error_line;
  std::string listing;
  if (!ReadListing(app.listing_file_name, listing)) {
    ErrorBox(wq::CompileErrorText(app.program_base_name, app.listing_file_name));
    return 0;
  }
  const wq::CompilerErrors found = wq::ParseListing(listing);
  app.compiler_errors.entries = found.entries;
  if (!found.entries[0].empty())
    app.compiler_errors.first_error_line = found.first_error_line;

  if (!app.compiler_errors.entries[0].empty()) {
    SendMessageA(app.main_window, WM_COMMAND, IDM_ERRORS, 0);
    return 0;
  }
  // A clean compile closes the window that lists an earlier compile's errors.
  DestroyErrorsWindow();
  if (Question("No Errors - link now?") != IDYES) return 0;
  if (!LinkAndCheck(wq::kLinkBatch, wq::kWlinkHint)) return 0;
  if (Question("Execute program now?") == IDYES)
    StartAndWait(wq::RunCommandLine(app.program_base_name), SW_SHOWNORMAL);
  return 0;
}

LRESULT CmdLink() { return LinkCommand(wq::kLinkBatch, wq::kLinkHint); }

LRESULT CmdLinka() { return LinkCommand(wq::kLinkaBatch, wq::kLinkaHint); }

LRESULT CmdRun() {
  if (FileExistsHere(app.program_base_name + ".exe"))
    StartAndWait(wq::RunCommandLine(app.program_base_name), SW_SHOWNORMAL);
  else
    ErrorBox(app.program_base_name + ".exe not found in directory");
  return 0;
}

LRESULT CmdErrors() {
  const LRESULT first_visible = SendMessageA(app.editor, EM_GETFIRSTVISIBLELINE, 0, 0);
  SendMessageA(app.editor, EM_LINESCROLL, 0,
               app.compiler_errors.first_error_line - first_visible - 1);
  DestroyErrorsWindow();
  app.errors_window = CreateWindowExA(
      0, "edit", "Compilation errors:",
      WS_POPUP | WS_SYSMENU | WS_CAPTION | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL |
          WS_BORDER | ES_LEFT | ES_MULTILINE | ES_NOHIDESEL | ES_AUTOHSCROLL |
          ES_AUTOVSCROLL | ES_READONLY,
      20, 20, 600, 250, nullptr, nullptr, app.instance, nullptr);
  ShowWindow(app.errors_window, SW_SHOW);
  const std::string text = wq::CompilationErrorsText(app.compiler_errors);
  SendMessageA(app.errors_window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  return 0;
}

LRESULT CmdMsDos() {
  StartAndWait(Environment("COMSPEC"), SW_SHOWNORMAL);
  return 0;
}
