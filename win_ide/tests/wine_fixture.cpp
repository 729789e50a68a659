/*
 * Runs the program's real main window inside the test process, with its system dialogs replaced by
 * fakes that answer from queues and record what they were asked. SetUp resets the program's state
 * and the recordings, then moves into a new temporary folder, so relative file names in a test
 * land there. A test queues its answers, calls Start, and drives the window with messages.
 * TearDown ends the window and the updater thread before it restores the environment and removes
 * the folder.
 */
#include "wine_fixture.h"

#include <shellapi.h>

#include "app_state.h"
#include "frame.h"
#include "printing.h"
#include "status_updater.h"
#include "system_dialogs.h"

std::vector<ShownBox> shown_boxes;
// Taken from the front, one for each box; once empty, FakeMessageBox falls back on its default
// answer.
std::deque<int> box_answers;
// Paths for the open and save dialogs, which share this queue; an empty queue acts as Cancel.
std::deque<std::string> dialog_choices;
std::vector<DWORD> dialog_flags;

namespace {

// Records the box before choosing the answer, and stores a null text or caption as an empty
// string.
int WINAPI FakeMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  shown_boxes.push_back({text ? text : "", caption ? caption : "", type, owner});
  if (!box_answers.empty()) {
    const int answer = box_answers.front();
    box_answers.pop_front();
    return answer;
  }
  // The mask drops icon and default-button bits: MB_YESNO | MB_ICONQUESTION leaves MB_YESNO, which
  // is answered with IDNO. A question the test did not foresee is thus declined.
  const UINT buttons = type & MB_TYPEMASK;
  return buttons == MB_OK ? IDOK : IDNO;
}

BOOL WINAPI FakeFileDialog(LPOPENFILENAMEA dialog) {
  dialog_flags.push_back(dialog->Flags);
  if (dialog_choices.empty()) return FALSE;
  const std::string path = dialog_choices.front();
  dialog_choices.pop_front();
  // Copies at most nMaxFile - 1 characters and ends them with a zero, so a long path is cut to the
  // caller's buffer.
  lstrcpynA(dialog->lpstrFile, path.c_str(), dialog->nMaxFile);
  if (dialog->lpstrFileTitle)
    GetFileTitleA(path.c_str(), dialog->lpstrFileTitle,
                  static_cast<WORD>(dialog->nMaxFileTitle));
  return TRUE;
}

// These three act as dialogs that were cancelled; a test that needs an answer puts its own
// function into the table after SetUp.
BOOL WINAPI NoFont(LPCHOOSEFONTA) { return FALSE; }
BOOL WINAPI NoPrint(LPPRINTDLGA) { return FALSE; }
INT_PTR WINAPI NoDialog(HINSTANCE, LPCSTR, HWND, DLGPROC, LPARAM) { return 0; }

// Under Wine, windows the X11 driver hands to a window manager wait up to
// two seconds for it when they are hidden or destroyed; the test X server
// has none. This program's windows are therefore left unmanaged: an
// application default of this program in the test prefix only. Wine reads it
// when a process starts, so it holds from the next run on; CTest's discovery
// run of the program comes first.
struct UnmanagedWindowsUnderWine {
  // Runs while the program's globals are constructed, before main.
  UnmanagedWindowsUnderWine() {
    // Only Wine's ntdll exports this name, so on Windows the registry is left alone.
    if (!GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version")) return;
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string name = path;
    // AppDefaults keys go by the bare file name of the program, without its folder.
    name = name.substr(name.find_last_of('\\') + 1);
    const std::string key = "Software\\Wine\\AppDefaults\\" + name + "\\X11 Driver";
    HKEY handle;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &handle, nullptr) == ERROR_SUCCESS) {
      // The size of 2 counts the letter and its terminating zero, as REG_SZ data should.
      RegSetValueExA(handle, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
      RegCloseKey(handle);
    }
  }
} unmanaged_windows_under_wine;

void RemoveTree(const std::string& folder) {
  std::string from = folder;
  // The folder names here end in a backslash, which is taken off so that the path names the folder
  // itself.
  if (!from.empty() && from.back() == '\\') from.pop_back();
  from.push_back('\0');  // SHFileOperation wants a double zero ending
  SHFILEOPSTRUCTA op = {};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  // No question and no error box may appear, since nobody would answer it and the test run would
  // hang.
  op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  SHFileOperationA(&op);
}

}  // namespace

void WinQuilletTest::SetUp() {
  shown_boxes.clear();
  box_answers.clear();
  dialog_choices.clear();
  dialog_flags.clear();
  ResetAppState();
  system_dialogs = SystemDialogs{FakeMessageBox, FakeFileDialog, FakeFileDialog,
                                 NoFont, NoPrint, NoDialog};
  print_device = RealPrintDevice();
  // A window class stays registered for the life of the process and a second registration would
  // fail, so only the first test does it.
  static bool registered = false;
  if (!registered) {
    ASSERT_NE(RegisterMainWindowClass(GetModuleHandleA(nullptr)), 0);
    registered = true;
  }
  char previous[MAX_PATH], temp[MAX_PATH];
  GetCurrentDirectoryA(sizeof previous, previous);
  previous_folder_ = previous;
  GetTempPathA(sizeof temp, temp);
  static int counter = 0;
  // Wine reuses process ids from run to run: a name a run left behind is
  // passed over.
  do {
    // If wqtest-264-1 is already there, the next round tries wqtest-264-2. The counter is static,
    // so later tests go on from there.
    folder_ = std::string(temp) + "wqtest-" + std::to_string(GetCurrentProcessId()) +
              "-" + std::to_string(++counter) + "\\";
  } while (!CreateDirectoryA(folder_.c_str(), nullptr) &&
           GetLastError() == ERROR_ALREADY_EXISTS);
  // The loop also ends on errors other than an existing name, so the folder is checked before
  // anything relies on it.
  ASSERT_NE(GetFileAttributesA(folder_.c_str()), INVALID_FILE_ATTRIBUTES) << folder_;
  // Kept so that a test may point COMSPEC elsewhere; TearDown puts it back.
  char comspec[MAX_PATH] = "";
  GetEnvironmentVariableA("COMSPEC", comspec, sizeof comspec);
  comspec_ = comspec;
  ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
}

void WinQuilletTest::TearDown() {
  if (app.main_window && IsWindow(app.main_window)) {
    app.modified = 0;
    DestroyWindow(app.main_window);
  }
  // The window went without WM_CLOSE: the updater is stopped here, and
  // waited for, before the next test puts the state back.
  StopStatusUpdater(10000);
  if (app.errors_window && IsWindow(app.errors_window)) DestroyWindow(app.errors_window);
  // Clears messages still queued for this thread, a WM_QUIT among them, so they do not reach the
  // next test.
  Pump();
  // Has to precede RemoveTree: Windows does not delete a folder that is a process's current
  // directory.
  SetCurrentDirectoryA(previous_folder_.c_str());
  SetEnvironmentVariableA("COMSPEC", comspec_.c_str());
  RemoveTree(folder_);
}

HWND WinQuilletTest::Start(const std::string& document_path) {
  HWND window = CreateMainWindow(GetModuleHandleA(nullptr), document_path.c_str());
  // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
  EXPECT_NE(window, nullptr);
  Pump();
  return window;
}

// Returns only after the window has handled the command. The high word of wParam is 0, as for a
// menu choice, and a null source fits that.
LRESULT WinQuilletTest::Command(WORD id, HWND source) {
  return SendMessageA(app.main_window, WM_COMMAND, id, reinterpret_cast<LPARAM>(source));
}

std::string WinQuilletTest::EditorText() {
  const int n = GetWindowTextLengthA(app.editor);
  // One byte more than the length, for the zero GetWindowTextA writes; the resize then takes it
  // off again.
  std::string text(n + 1, '\0');
  text.resize(GetWindowTextA(app.editor, text.data(), n + 1));
  return text;
}

void WinQuilletTest::SetEditorText(const std::string& text) {
  SendMessageA(app.editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void WinQuilletTest::Type(const std::string& characters) {
  // Read as unsigned so that a byte above 0x7F is not sign-extended: 0xE4 goes out as 228. Only
  // WM_CHAR is sent, so key-down handling and accelerators are not exercised.
  for (unsigned char c : characters) SendMessageA(app.editor, WM_CHAR, c, 1);
}

void WinQuilletTest::Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Taken off the queue and dropped: closing the window must not end the test's own message
    // handling.
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Returns "<missing>" for a file that cannot be opened, which keeps it apart from an empty one. A
// file that another handle has open for writing reads as missing too, because only reading is
// shared.
std::string WinQuilletTest::Bytes(const std::string& name) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD got = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

void WinQuilletTest::WriteBytes(const std::string& name, const std::string& bytes) {
  // Replaces an existing file, and the bytes are written as given, with no change to line ends.
  HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
}

// True for a folder as well as a file.
bool WinQuilletTest::Exists(const std::string& name) {
  return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string WinQuilletTest::ProgramFolder() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  // The + 1 keeps the last backslash, so a file name can be appended directly: C:\t\a.exe gives
  // C:\t\.
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// Copies from the test program's folder; a relative target lands in the test's own folder. FALSE
// lets a second fake replace an earlier one.
void WinQuilletTest::InstallFake(const std::string& fake, const std::string& as) {
  ASSERT_TRUE(CopyFileA((ProgramFolder() + fake).c_str(), as.c_str(), FALSE))
      << fake << " -> " << as;
}

std::vector<std::string> BoxTexts() {
  std::vector<std::string> texts;
  for (const ShownBox& box : shown_boxes) texts.push_back(box.text);
  return texts;
}
