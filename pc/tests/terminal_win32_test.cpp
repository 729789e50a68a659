// The console backend in a real console (Wine's, in the tests): key events
// written into the console's input come out of the machine's keyboard, the
// page is read back from the console's active screen buffer, and the
// console's own buffer and input mode come back when the machine ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "machine.h"
#include "terminal.h"

namespace pc {
namespace {

// A console of the test's own, its input and its active buffer as the
// standard handles (the test runner's output stays on its pipe).
class ConsoleBackendTest : public ::testing::Test {
protected:
  void SetUp() override {
    saved_in_ = ::GetStdHandle(STD_INPUT_HANDLE);
    saved_out_ = ::GetStdHandle(STD_OUTPUT_HANDLE);
    // A test started with pipes for its output may still count as having
    // a console (Wine's): let go of it and make a new one, once a process.
    static const bool made = [] {
      ::FreeConsole();
      return ::AllocConsole() != FALSE;
    }();
    ASSERT_TRUE(made);
    in_ = open("CONIN$");
    out_ = open("CONOUT$");
    ASSERT_NE(in_, INVALID_HANDLE_VALUE);
    ASSERT_NE(out_, INVALID_HANDLE_VALUE);
    ::SetStdHandle(STD_INPUT_HANDLE, in_);
    ::SetStdHandle(STD_OUTPUT_HANDLE, out_);
    ::SetConsoleScreenBufferSize(out_, COORD{80, 25});
    SMALL_RECT window = {0, 0, 79, 24};
    ::SetConsoleWindowInfo(out_, TRUE, &window);
  }
  void TearDown() override {
    machine_.reset();
    ::SetStdHandle(STD_INPUT_HANDLE, saved_in_);
    ::SetStdHandle(STD_OUTPUT_HANDLE, saved_out_);
    ::CloseHandle(in_);
    ::CloseHandle(out_);
  }

  static HANDLE open(const char* name) {
    return ::CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
  }

  Machine& Start() {
    MachineOptions options;
    options.environment = {"PATH=C:\\"};
    std::unique_ptr<Backend> backend = MakeTerminalBackend();
    EXPECT_NE(backend, nullptr) << "standard input and output are a console";
    machine_ = std::make_unique<Machine>(options, std::move(backend));
    return *machine_;
  }

  // Writes key events into the console's input, as a keyboard does.
  void Press(WORD virtual_key, WORD scan, wchar_t ch, DWORD control, bool down = true) {
    INPUT_RECORD r = {};
    r.EventType = KEY_EVENT;
    r.Event.KeyEvent.bKeyDown = down;
    r.Event.KeyEvent.wRepeatCount = 1;
    r.Event.KeyEvent.wVirtualKeyCode = virtual_key;
    r.Event.KeyEvent.wVirtualScanCode = scan;
    r.Event.KeyEvent.uChar.UnicodeChar = ch;
    r.Event.KeyEvent.dwControlKeyState = control;
    DWORD written = 0;
    ASSERT_TRUE(::WriteConsoleInputW(in_, &r, 1, &written));
  }

  // Lets the machine collect input until done() holds (or 5 s pass).
  bool Until(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      machine_->sync(50);
    }
    return true;
  }

  // The active buffer's cells, through a handle opened now.
  std::vector<CHAR_INFO> Shown(int columns = 80, int rows = 25) {
    HANDLE active = open("CONOUT$");
    std::vector<CHAR_INFO> cells(size_t(columns * rows));
    SMALL_RECT region = {0, 0, SHORT(columns - 1), SHORT(rows - 1)};
    EXPECT_TRUE(::ReadConsoleOutputW(active, cells.data(), COORD{SHORT(columns), SHORT(rows)},
                                     COORD{0, 0}, &region));
    ::CloseHandle(active);
    return cells;
  }
  static std::string Text(const std::vector<CHAR_INFO>& cells, int row, int column, int length,
                          int columns = 80) {
    std::string s;
    for (int i = 0; i < length; ++i) {
      wchar_t c = cells[size_t(row * columns + column + i)].Char.UnicodeChar;
      s += c < 0x80 ? char(c) : '?';
    }
    return s;
  }

  HANDLE in_ = INVALID_HANDLE_VALUE, out_ = INVALID_HANDLE_VALUE;
  HANDLE saved_in_ = nullptr, saved_out_ = nullptr;
  std::unique_ptr<Machine> machine_;
};

TEST_F(ConsoleBackendTest, KeysAndTheShiftStateComeFromTheInputEvents) {
  Machine& m = Start();
  Press('A', 0x1E, L'a', 0);
  Press('A', 0x1E, L'a', 0, false);
  Press(VK_F1, 0x3B, 0, 0);
  Press(VK_PRIOR, 0x49, 0, LEFT_CTRL_PRESSED | ENHANCED_KEY);
  Press(0xBA, 0x1A, L'\u00FC', 0);  // a letter of code page 437
  ASSERT_TRUE(Until([&] { return m.keyboard.queued(); }));
  EXPECT_EQ(m.keyboard.read_dos_key(), (DosKey{'a', 0x1E}));
  EXPECT_EQ(m.keyboard.read_dos_key(), (DosKey{0, 0x3B}));
  EXPECT_EQ(m.keyboard.read_dos_key(), (DosKey{0, 0x84}));
  EXPECT_EQ(m.keyboard.read_dos_key(), (DosKey{0x81, 0}));

  // Alt held shows in the shift byte until it is let go.
  Press(VK_MENU, 0x38, 0, LEFT_ALT_PRESSED);
  ASSERT_TRUE(Until([&] { return (m.keyboard.shift_state() & shift::kAlt) != 0; }));
  Press('X', 0x2D, L'x', LEFT_ALT_PRESSED);
  EXPECT_EQ(m.keyboard.read_dos_key(), (DosKey{0, 0x2D}));
  EXPECT_NE(m.keyboard.shift_state() & shift::kAlt, 0) << "Alt still held";
  Press(VK_MENU, 0x38, 0, 0, false);
  EXPECT_TRUE(Until([&] { return (m.keyboard.shift_state() & shift::kAlt) == 0; }));

  // Ctrl-C is a key; Ctrl-Break sets the break flag.
  Press('C', 0x2E, 0x03, LEFT_CTRL_PRESSED);
  EXPECT_EQ(m.keyboard.read_dos_key(), (DosKey{0x03, 0x2E}));
  Press(VK_CANCEL, 0x46, 0, LEFT_CTRL_PRESSED | ENHANCED_KEY);
  bool broke = false;
  EXPECT_TRUE(Until([&] { return broke = broke || m.keyboard.take_break(); }));
}

TEST_F(ConsoleBackendTest, ThePageIsDrawnWithItsGlyphsColoursAndCursor) {
  Machine& m = Start();
  m.video.clear(0x07);
  const char* text = "\xC9\xCD HELLO \x82\x01";
  for (int i = 0; text[i]; ++i) m.video.put(2, 5 + i, uint8_t(text[i]), 0x1E);
  m.video.put(24, 79, 'Z', 0x9F);  // blinking: a bright background
  m.video.set_cursor(3, 7);
  m.video.set_cursor_shape(0x0007);
  m.sync(0);
  std::vector<CHAR_INFO> cells = Shown();
  const std::wstring expected = L"\u2554\u2550 HELLO \u00E9\u263A";
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(cells[2 * 80 + 5 + i].Char.UnicodeChar, expected[i]) << i;
    EXPECT_EQ(cells[2 * 80 + 5 + i].Attributes, 0x1E) << i;
  }
  EXPECT_EQ(cells[24 * 80 + 79].Char.UnicodeChar, L'Z');
  EXPECT_EQ(cells[24 * 80 + 79].Attributes, 0x9F);
  EXPECT_EQ(cells[0].Attributes, 0x07);

  HANDLE active = open("CONOUT$");
  CONSOLE_SCREEN_BUFFER_INFO info;
  ASSERT_TRUE(::GetConsoleScreenBufferInfo(active, &info));
  EXPECT_EQ(info.dwCursorPosition.X, 7);
  EXPECT_EQ(info.dwCursorPosition.Y, 3);
  CONSOLE_CURSOR_INFO cursor;
  ASSERT_TRUE(::GetConsoleCursorInfo(active, &cursor));
  EXPECT_TRUE(cursor.bVisible);
  EXPECT_EQ(cursor.dwSize, 100u) << "a block";
  m.video.set_cursor_shape(0x2607);
  m.sync(0);
  ASSERT_TRUE(::GetConsoleCursorInfo(active, &cursor));
  EXPECT_FALSE(cursor.bVisible);
  ::CloseHandle(active);

  // Only what changes is written again, and it shows.
  m.video.put(2, 6, 'x', 0x4F);
  m.sync(0);
  cells = Shown();
  EXPECT_EQ(cells[2 * 80 + 6].Char.UnicodeChar, L'x');
  EXPECT_EQ(cells[2 * 80 + 6].Attributes, 0x4F);
  EXPECT_EQ(cells[2 * 80 + 5].Char.UnicodeChar, L'\u2554');
}

TEST_F(ConsoleBackendTest, TheConsolesOwnScreenAndModesComeBack) {
  DWORD written = 0;
  ::WriteConsoleOutputCharacterA(out_, "before the kit", 14, COORD{0, 0}, &written);
  const DWORD cooked = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
  ASSERT_TRUE(::SetConsoleMode(in_, cooked));
  {
    Machine& m = Start();
    m.video.clear(0x1F);
    m.sync(0);
    EXPECT_NE(Text(Shown(), 0, 0, 14), "before the kit") << "the page is in view";
    DWORD mode = 0;
    ::GetConsoleMode(in_, &mode);
    EXPECT_EQ(mode & (ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT), 0u);
    EXPECT_NE(mode & ENABLE_WINDOW_INPUT, 0u);
    machine_.reset();
  }
  EXPECT_EQ(Text(Shown(), 0, 0, 14), "before the kit");
  DWORD mode = 0;
  ::GetConsoleMode(in_, &mode);
  EXPECT_EQ(mode & (cooked | ENABLE_WINDOW_INPUT), cooked);
}

TEST_F(ConsoleBackendTest, AChildWritesOverThePageAndWhatItLeftIsThePage) {
  Machine& m = Start();
  m.video.clear(0x07);
  for (int i = 0; i < 5; ++i) m.video.put(0, i, uint8_t("EDIT:"[i]), 0x70);
  m.video.set_cursor(10, 0);
  m.sync(0);
  m.backend().suspend();
  // What a child started now finds: the console in its normal input mode
  // and the page in view, the cursor where the page's is.
  DWORD mode = 0;
  ::GetConsoleMode(in_, &mode);
  EXPECT_NE(mode & ENABLE_LINE_INPUT, 0u);
  HANDLE child_out = open("CONOUT$");
  DWORD written = 0;
  ::WriteConsoleA(child_out, "compiling\r\ndone \x82", 17, &written, nullptr);
  ::CloseHandle(child_out);
  m.backend().resume(false);
  EXPECT_EQ(m.video.char_at(0, 0), 'E');
  EXPECT_EQ(m.video.attribute_at(0, 0), 0x70);
  std::string row10, row11;
  for (int c = 0; c < 9; ++c) row10 += char(m.video.char_at(10, c));
  for (int c = 0; c < 6; ++c) row11 += char(m.video.char_at(11, c));
  EXPECT_EQ(row10, "compiling");
  EXPECT_EQ(row11, "done \x82");
  EXPECT_EQ(m.video.cursor_row(), 11);
  EXPECT_EQ(m.video.cursor_column(), 6);
  ::GetConsoleMode(in_, &mode);
  EXPECT_EQ(mode & ENABLE_LINE_INPUT, 0u) << "raw again";
  // Keys come again after the child.
  Press('B', 0x30, L'b', 0);
  EXPECT_EQ(m.keyboard.read_dos_key(), (DosKey{'b', 0x30}));
}

TEST_F(ConsoleBackendTest, AWindowTooSmallShowsTheMessageUntilItGrows) {
  Machine& m = Start();
  m.video.clear(0x07);
  m.video.put(0, 0, 'P', 0x07);
  m.sync(0);
  HANDLE active = open("CONOUT$");
  SMALL_RECT small = {0, 0, 59, 19};
  ASSERT_TRUE(::SetConsoleWindowInfo(active, TRUE, &small));
  m.sync(0);
  std::vector<CHAR_INFO> cells = Shown(60, 20);
  EXPECT_EQ(Text(cells, 0, 0, 54, 60), "Console window too small: 80 x 25 needed, 60 x 20 here");
  ASSERT_TRUE(::SetConsoleScreenBufferSize(active, COORD{80, 25}));
  SMALL_RECT full = {0, 0, 79, 24};
  ASSERT_TRUE(::SetConsoleWindowInfo(active, TRUE, &full));
  ::CloseHandle(active);
  m.sync(0);
  cells = Shown();
  EXPECT_EQ(Text(cells, 0, 0, 2), "P ");
}

} // namespace
} // namespace pc
