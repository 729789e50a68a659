// The real winquillet.exe with the kit's Windows toolchain (the work folder
// the Windows build lays out): a program with an error shows it in the
// errors window at its line; after the fix Compile offers to link, the link
// writes the program and its map, Run starts it in a console, and what it
// shows there is read from that console.
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string ProgramFolder() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// build/windows/work, two folders up from the tests.
std::string WorkFolder() { return ProgramFolder() + "..\\..\\work\\"; }

std::string Bytes(const std::string& name) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD got = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

// Waits for a condition, up to 60 s (a link copies a program of some MB).
bool Until(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Sleep(50);
  }
  return true;
}

struct Search {
  DWORD process;
  std::string class_name;
  std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM data) {
  Search* s = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  if (process == s->process && lstrcmpiA(s->class_name.c_str(), name) == 0 && IsWindowVisible(window))
    s->found.push_back(window);
  return TRUE;
}

std::string TextOf(HWND window) {
  std::string text(65536, '\0');
  LRESULT n = SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(size_t(n));
  return text;
}

// The ids of a program started by name, found among the running processes.
DWORD ProcessNamed(const std::string& exe) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  DWORD found = 0;
  for (BOOL more = Process32First(snapshot, &entry); more && !found; more = Process32Next(snapshot, &entry))
    if (lstrcmpiA(entry.szExeFile, exe.c_str()) == 0) found = entry.th32ProcessID;
  CloseHandle(snapshot);
  return found;
}

// A COBOL program: 40 comment lines, then a program whose line 46 is
// `statement`. Fixed, it shows HELLO-WINDOWS over and over until Ctrl-Break
// ends it (the run-time's STOP RUN), so its console can be read; more
// comment lines after it let the editor put line 46 at its top.
std::string Program(const std::string& statement) {
  std::string s;
  for (int i = 1; i <= 40; ++i) s += "      * comment line " + std::to_string(i) + "\r\n";
  s += "       IDENTIFICATION DIVISION.\r\n"      // 41
       "       PROGRAM-ID. PROG.\r\n"             // 42
       "       PROCEDURE DIVISION.\r\n"           // 43
       "       MAIN-PARA.\r\n"                    // 44
       "           PERFORM UNTIL 1 = 2\r\n"       // 45
       "               " + statement + "\r\n"     // 46
       "           END-PERFORM.\r\n"
       "           STOP RUN.\r\n";
  for (int i = 1; i <= 60; ++i) s += "      * trailing line " + std::to_string(i) + "\r\n";
  return s;
}

class ToolchainEndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    char temp[MAX_PATH], previous[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    GetCurrentDirectoryA(sizeof previous, previous);
    previous_ = previous;
    folder_ = std::string(temp) + "wqtoolchain-" + std::to_string(GetCurrentProcessId()) + "\\";
    RemoveFolder();  // left by a run that was ended (Wine reuses process ids)
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    for (const char* tool : {"cobol.com", "dolink.bat", "dolinka.bat", "wlink.bat", "coblink.exe", "corun.exe"})
      ASSERT_TRUE(CopyFileA((WorkFolder() + tool).c_str(), (folder_ + tool).c_str(), FALSE)) << tool;
  }
  void TearDown() override {
    if (DWORD left = ProcessNamed("PROG.exe")) {
      HANDLE p = OpenProcess(PROCESS_TERMINATE, FALSE, left);
      if (p) TerminateProcess(p, 1), CloseHandle(p);
    }
    if (process_.hProcess) {
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    SetCurrentDirectoryA(previous_.c_str());
    RemoveFolder();
  }
  void RemoveFolder() {
    std::string from = folder_.substr(0, folder_.size() - 1) + '\0';
    SHFILEOPSTRUCTA op = {};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationA(&op);
  }

  HWND Launch(const std::string& document) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string program = WorkFolder() + "winquillet.exe";
    std::string line = "winquillet.exe " + document;
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
      return nullptr;
    WaitForInputIdle(process_.hProcess, 10000);
    HWND main = nullptr;
    Until([&] { return (main = Window("WinQuillet")) != nullptr; });
    return main;
  }

  // A visible top-level window of winquillet's of this class.
  HWND Window(const std::string& class_name) {
    Search s = {process_.dwProcessId, class_name, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&s));
    return s.found.empty() ? nullptr : s.found.front();
  }

  // Waits for a message box and answers it; returns its text.
  std::string Answer(int button) {
    HWND box = nullptr;
    if (!Until([&] { return (box = Window("#32770")) != nullptr; })) return "<no message box>";
    char text[1024] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    Until([&] { return !IsWindow(box) || !IsWindowVisible(box); });
    return text;
  }

  static HWND Editor(HWND main) { return FindWindowExA(main, nullptr, "EDIT", nullptr); }

  std::string folder_, previous_;
  PROCESS_INFORMATION process_ = {};
};

TEST_F(ToolchainEndToEnd, CompileShowsTheErrorThenLinksAndRunsTheFixedProgram) {
  const std::string broken = Program("DISPLAX \"HELLO-WINDOWS\"");
  HANDLE f = CreateFileA("PROG.COB", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(f, broken.data(), DWORD(broken.size()), &written, nullptr);
  CloseHandle(f);
  // Wine hands the console of whoever started winquillet on to the
  // programs winquillet starts (Windows gives them one of their own): this
  // test's own console, where the program's page can be read.
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  HWND main = Launch("PROG.COB");
  ASSERT_NE(main, nullptr);
  HWND editor = Editor(main);
  ASSERT_NE(editor, nullptr);

  // Compile: the error in the errors window, the editor scrolled to its line.
  PostMessageA(main, WM_COMMAND, 3104, 0);
  HWND errors = nullptr;
  ASSERT_TRUE(Until([&] { return (errors = Window("Edit")) != nullptr; })) << "listing: " << Bytes("PROG.LST");
  const std::string list = TextOf(errors);
  EXPECT_EQ(list.substr(0, list.find("\r\n")), "0046: 'DISPLAX' is not a statement") << list;
  EXPECT_EQ(SendMessageA(editor, EM_GETFIRSTVISIBLELINE, 0, 0), 45) << "line 46 at the top";
  EXPECT_EQ(Bytes("PROG.OBJ"), "<missing>");

  // The fix, then Compile again: no errors, link, run.
  const std::string fixed = Program("DISPLAY \"HELLO-WINDOWS\"");
  SendMessageA(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fixed.c_str()));
  PostMessageA(main, WM_COMMAND, 3104, 0);
  EXPECT_EQ(Answer(IDYES), "No Errors - link now?");
  EXPECT_FALSE(IsWindow(errors) && IsWindowVisible(errors)) << "a clean compile closes the errors window";
  EXPECT_EQ(Answer(IDYES), "Execute program now?") << "listing: " << Bytes("PROG.LST")
                                                   << " link log: " << Bytes("PROG.log");
  EXPECT_GE(Bytes("PROG.map").size(), 10u);
  EXPECT_EQ(Bytes("PROG.exe").substr(0, 2), "MZ");

  // The program runs in the console, and its page is read there.
  ASSERT_TRUE(Until([&] { return ProcessNamed("PROG.exe") != 0; }));
  HANDLE screen = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE keys = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  std::vector<std::string> rows;
  EXPECT_TRUE(Until([&] {
    CloseHandle(screen);  // the active buffer may have changed: the program's page
    screen = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
    CHAR_INFO cells[80 * 25];
    SMALL_RECT region = {0, 0, 79, 24};
    if (!ReadConsoleOutputA(screen, cells, COORD{80, 25}, COORD{0, 0}, &region)) return false;
    rows.clear();
    int shown = 0;
    for (int r = 0; r < 25; ++r) {
      std::string row;
      for (int c = 0; c < 80; ++c) row += cells[r * 80 + c].Char.AsciiChar;
      row = row.substr(0, row.find_last_not_of(' ') + 1);
      shown += row.rfind("HELLO-WINDOWS", 0) == 0;
      rows.push_back(row);
    }
    return shown >= 3;
  })) << "the program's page:\n" << [&] { std::string s; for (auto& r : rows) s += r + "\n"; return s; }();
  // Ctrl-Break, as the keyboard gives it: the run-time's STOP RUN ends it.
  INPUT_RECORD brk = {};
  brk.EventType = KEY_EVENT;
  brk.Event.KeyEvent.bKeyDown = TRUE;
  brk.Event.KeyEvent.wRepeatCount = 1;
  brk.Event.KeyEvent.wVirtualKeyCode = VK_CANCEL;
  brk.Event.KeyEvent.wVirtualScanCode = 0x46;
  brk.Event.KeyEvent.dwControlKeyState = LEFT_CTRL_PRESSED | ENHANCED_KEY;
  ASSERT_TRUE(WriteConsoleInputA(keys, &brk, 1, &written));
  CloseHandle(screen);
  CloseHandle(keys);
  EXPECT_TRUE(Until([&] { return ProcessNamed("PROG.exe") == 0; })) << "Ctrl-Break ended the program";

  // The window closes without a question: Compile saved the document.
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(process_.hProcess, 20000), WAIT_OBJECT_0);
  EXPECT_NE(Bytes("PROG.COB").find("    DISPLAY \"HELLO-WINDOWS\"\r\n"), std::string::npos);
}

}  // namespace
