// The real winquillet.exe started as a user starts it: its command line,
// and typing into it with xdotool on the X server Wine draws on.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Runs the built program as a separate process and checks it from outside, by its window caption,
// its editor text and the files it writes. Launch starts it with a chosen command line and finds
// its main window, Close asks it to end, and TearDown kills it if it is still running. The program
// inherits a fresh temporary folder as current directory, so plain names such as prog.cob land
// there. The typing test sends keys with a host tool, polls for their effect, and saves a
// screenshot through a small PNG writer.
std::string ProgramFolder() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  // Keeps the last backslash, so a name can be appended directly.
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// The built program, one folder up from the tests.
std::string WinQuilletExe() { return ProgramFolder() + "..\\winquillet.exe"; }

std::string Bytes(const std::string& name) {
  // Shares reading and writing, so the file can be looked at while the program still has it open.
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  // A text of its own, so that a missing file is not taken for an empty one.
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD got = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

struct Found {
  DWORD process;
  HWND window;
};

// Matches on process id as well as class, so that the window of another running copy is not picked
// up. The result goes back through the same Found that brings the id.
BOOL CALLBACK FindMainWindow(HWND window, LPARAM data) {
  Found* found = reinterpret_cast<Found*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char name[64];
  if (process == found->process && GetClassNameA(window, name, sizeof name) &&
      std::string(name) == "WinQuillet") {
    found->window = window;
    return FALSE;
  }
  return TRUE;
}

class WinQuilletProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH], previous[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    GetCurrentDirectoryA(sizeof previous, previous);
    previous_ = previous;
    static int counter = 0;
    // The process id keeps parallel runs apart, the counter keeps the tests of one run apart.
    folder_ = std::string(temp) + "wqprogram-" + std::to_string(GetCurrentProcessId()) +
              "-" + std::to_string(++counter) + "\\";
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
  }
  void TearDown() override {
    if (process_.hProcess) {
      // The program has the test folder as its current directory, which would block its removal,
      // so it must be gone before the delete below.
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    // This process must leave the folder too before it can be deleted.
    SetCurrentDirectoryA(previous_.c_str());
    // SHFileOperationA reads a list of names closed by a second null: one is added here, the other
    // comes from c_str(). The trailing backslash is cut off.
    std::string from = folder_.substr(0, folder_.size() - 1) + '\0';
    SHFILEOPSTRUCTA op = {};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationA(&op);
  }

  // Starts the program with this command line and waits for its window.
  HWND Launch(const std::string& program, const std::string& command_line) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string line = command_line;
    // The program's path is passed separately, so the first word of the command line does not
    // choose what is started. Tests can write it quoted, unquoted or without a folder.
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process_)) {
      ADD_FAILURE() << "cannot start " << program;
      return nullptr;
    }
    WaitForInputIdle(process_.hProcess, 10000);
    Found found = {process_.dwProcessId, nullptr};
    // The process can be idle before its window is there, so it is looked for up to 100 times, 100
    // ms apart, about 10 seconds.
    for (int i = 0; i < 100 && !found.window; ++i) {
      EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&found));
      if (!found.window) Sleep(100);
    }
    EXPECT_NE(found.window, nullptr);
    return found.window;
  }

  static std::string Caption(HWND window) {
    char text[600] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
  }

  // Closes the main window and waits for the program to end.
  void Close(HWND window) {
    // Posted, not sent, so that a question raised on closing cannot block the test. The wait below
    // would then run out and report it.
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process_.hProcess, 20000), WAIT_OBJECT_0);
  }

  std::string folder_, previous_;
  PROCESS_INFORMATION process_ = {};
};

TEST_F(WinQuilletProgram, QuotedProgramNameWithASpaceThenOnePath) {
  const std::string spaced = folder_ + "dir with space\\";
  ASSERT_TRUE(CreateDirectoryA(spaced.c_str(), nullptr));
  ASSERT_TRUE(CopyFileA(WinQuilletExe().c_str(), (spaced + "winquillet.exe").c_str(), FALSE));
  // The quoted name holds spaces of its own. Splitting at the first space would make part of the
  // folder name into the document path.
  HWND window = Launch(spaced + "winquillet.exe", "\"" + spaced + "winquillet.exe\" prog.cob");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Caption(window), "WinQuillet - prog.cob");
  EXPECT_EQ(Bytes("prog.cob"), "");  // created empty by the reader
  Close(window);
}

TEST_F(WinQuilletProgram, UnquotedProgramNameThenTwoNamesMakeOnePath) {
  // The run of spaces after the program name is skipped, while the single space between the two
  // names stays part of the path.
  HWND window = Launch(WinQuilletExe(), "winquillet.exe    a.cob b.cob");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Caption(window), "WinQuillet - a.cob b.cob");
  EXPECT_EQ(Bytes("a.cob b.cob"), "");
  Close(window);
}

// File managers pass a name with spaces as one quoted path.
TEST_F(WinQuilletProgram, OneQuotedPathLosesItsQuotes) {
  HWND window = Launch(WinQuilletExe(), "winquillet.exe \"my prog.cob\"");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Caption(window), "WinQuillet - my prog.cob");
  EXPECT_EQ(Bytes("my prog.cob"), "");
  Close(window);
}

TEST(WinQuilletExports, WindowAndAboutBoxProceduresByName) {
  // Maps the program without running its start code or loading its imports, which is enough to
  // look up exported names.
  HMODULE program = LoadLibraryExA(WinQuilletExe().c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(program, nullptr);
  for (const char* name : {"MAINWNDPROC", "ABOUTDLGPROC"})
    EXPECT_NE(GetProcAddress(program, name), nullptr) << name;
  FreeLibrary(program);
}

// Starts a Linux program (Wine starts host executables given by their path;
// it does not wait for them to end).
DWORD RunHost(const std::string& command_line) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::string line = command_line;
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return 0xFFFFFFFF;
  WaitForSingleObject(process.hProcess, 30000);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return code;
}

// PNG of 24-bit pixels, rows top down, with the zlib stream in stored
// (uncompressed) blocks: no compression library needed.
uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (unsigned char b : bytes) {
    crc ^= b;
    // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied only when a 1 is shifted out.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// Highest byte first, as PNG and the zlib checksum want it: 258 becomes 00 00 01 02.
void Put32(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// have four characters.
void Chunk(std::string& png, const char* type, const std::string& data) {
  Put32(png, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  png += body;
  Put32(png, Crc32(body));
}

std::string Png(int w, int h, const std::string& rgb_rows) {
  std::string raw;  // each row: filter byte 0, then RGB
  for (int y = 0; y < h; ++y) {
    raw += '\0';
    raw.append(rgb_rows, static_cast<size_t>(y) * w * 3, static_cast<size_t>(w) * 3);
  }
  std::string z = "\x78\x01";
  uint32_t a = 1, b = 0;  // Adler-32
  // The checksum runs over the uncompressed bytes, filter bytes included, not over the block
  // headers added below.
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block has a 16-bit length, so it holds at most 65535 bytes: 100000 bytes become
  // blocks of 65535 and 34465.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    // 1 marks the last block. The other bits are 0, which means stored.
    z += static_cast<char>(at + n >= raw.size() ? 1 : 0);
    // Length and then its complement, low byte first, unlike the numbers written by Put32.
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, at, n);
    if (raw.empty()) break;
  }
  Put32(z, (b << 16) | a);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(header, w);
  Put32(header, h);
  header += "\x08\x02\x00\x00\x00"s;  // 8 bits, truecolour
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  return png;
}

// The window as it is on the screen, as a PNG file.
bool SaveScreenshot(HWND window, const std::string& path) {
  RECT r;
  GetWindowRect(window, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // top down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Copies from the screen, so anything lying over the window would be in the picture as well.
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // GDI may still hold the copy in its batch. The pixels are read directly below, so it has to be
  // finished first.
  GdiFlush();
  // Bitmap rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and a stride of 16.
  const int stride = (w * 3 + 3) & ~3;
  std::string rgb;
  rgb.reserve(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = static_cast<unsigned char*>(bits) + y * stride + x * 3;
      // The bitmap stores blue, green, red, and PNG wants red first.
      rgb += static_cast<char>(p[2]);
      rgb += static_cast<char>(p[1]);
      rgb += static_cast<char>(p[0]);
    }
  // The bitmap must be out of the device context before it can be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  const std::string png = Png(w, h, rgb);
  HANDLE out = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(out, png.data(), static_cast<DWORD>(png.size()), &written, nullptr) &&
                  written == png.size();
  CloseHandle(out);
  return ok;
}

// The build tree, as Wine sees the host's file system (drive Z:).
std::string ArtefactFolder() {
  char unix_path[MAX_PATH] = "";
  if (!GetEnvironmentVariableA("KIT_BINARY_DIR", unix_path, sizeof unix_path))
    return ProgramFolder();
  std::string folder = "Z:" + std::string(unix_path) + "/win_ide/tests/artefacts/";
  for (char& c : folder)
    if (c == '/') c = '\\';
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

TEST_F(WinQuilletProgram, TypingTabTextAndCtrlSSavesTheFile) {
  HWND window = Launch(WinQuilletExe(), "winquillet.exe prog.cob");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Caption(window), "WinQuillet - prog.cob");
  // xdotool finds the X window by its title, focuses it and types through
  // the XTEST extension, as a keyboard would. Wine does not wait for a host
  // program, so the editor control is watched until the text has arrived.
  const DWORD typed = RunHost(
      "/usr/bin/xdotool search --sync --limit 1 --name \"^WinQuillet - prog.cob$\" "
      "windowfocus --sync %1 sleep 0.5 key Tab type --delay 20 \"STOP RUN.\"");
  ASSERT_NE(typed, 0xFFFFFFFFu) << "xdotool could not be started";
  HWND editor = FindWindowExA(window, nullptr, "edit", nullptr);
  ASSERT_NE(editor, nullptr);
  char text[64] = "";
  for (int i = 0; i < 100 && std::string(text) != "       STOP RUN."; ++i) {
    Sleep(100);
    // WM_GETTEXT is carried across processes by the system. GetWindowTextA would not fetch the
    // text of a control in another program.
    SendMessageA(editor, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  }
  EXPECT_STREQ(text, "       STOP RUN.");
  RunHost("/usr/bin/xdotool key ctrl+s");
  const std::string wanted = "       STOP RUN.\r\n\x1a \0"s;
  // The save happens in the other process after the key arrives, so the file is polled for up to
  // about 10 seconds.
  for (int i = 0; i < 100 && Bytes("prog.cob") != wanted; ++i) Sleep(100);
  Sleep(300);  // let the reloaded text be drawn
  EXPECT_TRUE(SaveScreenshot(window, ArtefactFolder() + "winquillet_main.png"));
  Close(window);
  // Checked again after the end: closing must neither ask, which would have kept the program
  // running, nor change the saved bytes.
  EXPECT_EQ(Bytes("prog.cob"), wanted);
}

}  // namespace
