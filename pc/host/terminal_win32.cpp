// The console backend of the Windows build: the text page drawn in the
// Windows console the program was started in, keys read from the
// console's input events.
//
// On attach the backend makes a screen buffer of its own the active one
// (the console's alternate screen: what the console showed before stays in
// its own buffer, untouched) and puts the console's input in its raw form:
// no line editing, no echo, Ctrl-C a key like any other, window size
// changes reported. The buffer is as big as the console window, so it has
// no scroll bars; the page takes its top left 80 x 25 cells, and a window
// smaller than that shows "Console window too small: ..." until it grows.
// Each present() writes the rectangle of cells that changed.
//
// The console's input modes and its screen come back when the backend
// ends, at exit, on a crash, and on the console's Ctrl-C, close, log-off
// and shut-down events. Ctrl-Break is the PC's: it sets the keyboard's
// break flag, and the program decides what it means; with
// interrupt_is_break it is also the host's break (take_host_break). After
// DeferTerminationSignals the close, log-off and shut-down events do not
// end the program at once: the console is restored, the key wait throws
// TerminationSignal, and the program has the few seconds Windows grants to
// keep what it must.
//
// Children get the console as the PC's screen is: the backend's buffer
// stays in view in its normal modes, the cursor where the page's is, and a
// child writes over the page from there. Afterwards the page is the
// child's (resume(true)) or what the child left in the buffer is read
// back into it (resume(false)), as a DOS program's output lands in video
// memory.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <optional>
#include <cstdlib>
#include <vector>

#include "console_input_win32.h"
#include "console_keys.h"
#include "console_page.h"
#include "cp437.h"
#include "input_wait.h"
#include "machine.h"
#include "terminal.h"

namespace pc {
namespace {

// How long the console's close event waits for a program that ends itself.
constexpr DWORD kTerminationGraceMs = 4000;
// Bells closer together than this ring once.
constexpr int64_t kBellIntervalUs = 250'000;
// The input mode the backend reads keys in.
constexpr DWORD kRawInput = ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS;
// The output mode of the backend's buffer while a child writes to it.
constexpr DWORD kChildOutput = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;

// What the control handler and the crash filter restore, kept where they
// reach it from their own threads.
struct SavedConsole {
  std::atomic<bool> active{false};  // the backend's modes and buffer are in force
  std::atomic<bool> lent{false};    // a child has the console
  std::atomic<bool> break_pressed{false};
  std::atomic<bool> host_break{false};     // a Ctrl-Break not taken by take_host_break
  std::atomic<bool> interrupt_is_break{false};
  std::atomic<bool> defer_termination{false};
  std::atomic<int> termination{0};         // the console event that came, as a signal number
  ConsoleInputReader* reader = nullptr;  // woken by Ctrl-Break
  HANDLE input = nullptr;
  HANDLE output = nullptr;  // the buffer that was active at the start
  DWORD input_mode = 0;
};
SavedConsole g_saved;

void restore_console_now() {
  if (!g_saved.active.exchange(false)) return;
  ::SetConsoleMode(g_saved.input, g_saved.input_mode);
  ::SetConsoleActiveScreenBuffer(g_saved.output);
}

BOOL WINAPI on_console_event(DWORD type) {
  switch (type) {
    case CTRL_BREAK_EVENT:
      if (g_saved.lent) return TRUE;  // the child's to handle
      g_saved.break_pressed = true;
      if (g_saved.interrupt_is_break) g_saved.host_break = true;
      if (g_saved.reader) g_saved.reader->wake();
      return TRUE;
    case CTRL_C_EVENT:
      if (g_saved.lent) return TRUE;
      if (g_saved.interrupt_is_break && !g_saved.host_break.exchange(true)) {
        g_saved.break_pressed = true;
        if (g_saved.reader) g_saved.reader->wake();
        return TRUE;
      }
      restore_console_now();
      return FALSE;  // the process ends as it would without us
    default:  // close, log-off, shut-down
      restore_console_now();
      if (g_saved.defer_termination && g_saved.termination.exchange(SIGTERM) == 0) {
        // The program ends itself once it has kept what it must; Windows
        // ends the process when this returns, so it waits for that.
        if (g_saved.reader) g_saved.reader->wake();
        ::Sleep(kTerminationGraceMs);
        return TRUE;
      }
      return FALSE;
  }
}

LONG WINAPI on_crash(EXCEPTION_POINTERS*) {
  restore_console_now();
  return EXCEPTION_CONTINUE_SEARCH;
}

void install_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  ::SetConsoleCtrlHandler(on_console_event, TRUE);
  ::SetUnhandledExceptionFilter(on_crash);
  std::atexit(restore_console_now);
}

class ConsoleBackend final : public Backend {
public:
  explicit ConsoleBackend(HANDLE input) : input_(input) {}
  ~ConsoleBackend() override { leave(); }

  void attach(Machine& machine) override;
  void present() override;
  void pump(int timeout_ms) override;
  void tone(unsigned hz, double ticks) override;
  void suspend() override;
  void resume(bool child_drew_page) override;
  bool hands_terminal_to_children() const override { return true; }
  Clock& clock() override { return clock_; }
  // Keys arrive by themselves: what was typed while the program wrote is
  // collected too, so a Ctrl-Break among it is seen.
  void show_output() override { machine_->sync(0); }
  bool take_host_break() override { return g_saved.host_break.exchange(false); }

private:
  void leave();
  // Sizes the buffer to the console window and repaints when it changed.
  void check_size();
  // Reads what input there is within timeout_ms; true when a key or a
  // change of the shift state came.
  bool collect(int timeout_ms);
  void handle(const INPUT_RECORD& r, bool& any);
  bool apply(const InputEvent& e);
  void draw_page();
  void draw_cursor();
  void read_back_page();

  HANDLE input_;
  HANDLE buffer_ = INVALID_HANDLE_VALUE;  // ours
  HostClock clock_;
  ConsoleInputReader reader_;
  console_keys::KeyTable keys_;
  ConsolePage page_;
  bool raw_ = false;
  int columns_ = 0, rows_ = 0;           // the console window
  bool message_shown_ = false;
  int cursor_row_ = -1, cursor_column_ = -1, cursor_percent_ = -1;
  int64_t last_bell_us_ = -kBellIntervalUs;
};

void ConsoleBackend::attach(Machine& machine) {
  Backend::attach(machine);
  DWORD mode = 0;
  ::GetConsoleMode(input_, &mode);
  g_saved.input = input_;
  g_saved.input_mode = mode;
  // The buffer in view now, by a handle of its own: the standard output
  // handle may stand for whichever buffer is active (it does on Wine).
  if (!g_saved.output)
    g_saved.output = ::CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  buffer_ = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (buffer_ == INVALID_HANDLE_VALUE) return;  // no screen: stays idle like a lost terminal
  install_handlers();
  ::SetConsoleMode(buffer_, ENABLE_PROCESSED_OUTPUT);
  ::SetConsoleActiveScreenBuffer(buffer_);
  ::SetConsoleMode(input_, kRawInput);
  raw_ = true;
  g_saved.active = true;
  g_saved.reader = &reader_;
  reader_.start(input_);
  check_size();
}

void ConsoleBackend::leave() {
  if (buffer_ == INVALID_HANDLE_VALUE) return;
  restore_console_now();
  raw_ = false;
  ::CloseHandle(buffer_);
  buffer_ = INVALID_HANDLE_VALUE;
}

void ConsoleBackend::check_size() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!::GetConsoleScreenBufferInfo(buffer_, &info)) return;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  const bool fits = info.dwSize.X == columns && info.dwSize.Y == rows && info.srWindow.Left == 0 &&
                    info.srWindow.Top == 0;
  if (columns == columns_ && rows == rows_ && fits) return;
  columns_ = columns;
  rows_ = rows;
  // The buffer as big as the window, seen from its top left corner.
  SMALL_RECT window = {0, 0, SHORT(columns - 1), SHORT(rows - 1)};
  ::SetConsoleWindowInfo(buffer_, TRUE, &window);
  ::SetConsoleScreenBufferSize(buffer_, COORD{SHORT(columns), SHORT(rows)});
  DWORD written = 0;
  ::FillConsoleOutputCharacterW(buffer_, L' ', DWORD(columns * rows), COORD{0, 0}, &written);
  ::FillConsoleOutputAttribute(buffer_, 0x07, DWORD(columns * rows), COORD{0, 0}, &written);
  page_.invalidate();
  message_shown_ = false;
  cursor_row_ = cursor_column_ = cursor_percent_ = -1;
}

void ConsoleBackend::draw_page() {
  const uint8_t* page = machine_->memory.data() + Memory::kVideoBase;
  ConsolePage::Rect r = page_.update(page);
  if (r.empty()) return;
  static_assert(sizeof(CHAR_INFO) == 4, "CHAR_INFO is a UTF-16 unit and an attribute");
  std::vector<CHAR_INFO> cells(ConsolePage::kCells);
  const auto& source = page_.cells();
  for (int i = 0; i < ConsolePage::kCells; ++i) {
    cells[size_t(i)].Char.UnicodeChar = wchar_t(source[size_t(i)].glyph);
    cells[size_t(i)].Attributes = source[size_t(i)].attribute;
  }
  SMALL_RECT region = {SHORT(r.left), SHORT(r.top), SHORT(r.right), SHORT(r.bottom)};
  ::WriteConsoleOutputW(buffer_, cells.data(), COORD{ConsolePage::kColumns, ConsolePage::kRows},
                        COORD{SHORT(r.left), SHORT(r.top)}, &region);
}

void ConsoleBackend::draw_cursor() {
  Video& video = machine_->video;
  const int percent = video.cursor_visible() ? ConsolePage::cursor_percent(video.cursor_shape()) : 0;
  if (percent != cursor_percent_) {
    CONSOLE_CURSOR_INFO info = {DWORD(percent ? percent : 1), percent != 0};
    ::SetConsoleCursorInfo(buffer_, &info);
    cursor_percent_ = percent;
  }
  const int row = video.cursor_row(), column = video.cursor_column();
  if (row != cursor_row_ || column != cursor_column_) {
    ::SetConsoleCursorPosition(buffer_, COORD{SHORT(column), SHORT(row)});
    cursor_row_ = row;
    cursor_column_ = column;
  }
}

void ConsoleBackend::present() {
  if (!raw_ || !machine_) return;
  check_size();
  if (columns_ < ConsolePage::kColumns || rows_ < ConsolePage::kRows) {
    if (message_shown_) return;
    std::vector<ConsolePage::Cell> screen = ConsolePage::too_small_screen(columns_, rows_);
    std::vector<CHAR_INFO> cells(screen.size());
    for (size_t i = 0; i < screen.size(); ++i) {
      cells[i].Char.UnicodeChar = wchar_t(screen[i].glyph);
      cells[i].Attributes = screen[i].attribute;
    }
    SMALL_RECT region = {0, 0, SHORT(columns_ - 1), SHORT(rows_ - 1)};
    ::WriteConsoleOutputW(buffer_, cells.data(), COORD{SHORT(columns_), SHORT(rows_)}, COORD{0, 0},
                          &region);
    CONSOLE_CURSOR_INFO hidden = {1, FALSE};
    ::SetConsoleCursorInfo(buffer_, &hidden);
    cursor_percent_ = -1;
    message_shown_ = true;
    page_.invalidate();
    return;
  }
  draw_page();
  draw_cursor();
  machine_->memory.clear_written_cells();
}

bool ConsoleBackend::apply(const InputEvent& e) {
  Keyboard& keyboard = machine_->keyboard;
  if (e.shift_mask) {
    // The Insert toggle is the keyboard's own and is outside the mask.
    uint8_t s = keyboard.shift_state();
    s = uint8_t((s & ~e.shift_mask) | (e.shift_bits & e.shift_mask));
    keyboard.set_shift_state(s);
  }
  switch (e.kind) {
    case InputEvent::kKey:
      keyboard.push(e.key);
      return true;
    case InputEvent::kBreak:
      keyboard.signal_break();
      if (g_saved.interrupt_is_break) g_saved.host_break = true;
      return true;
    case InputEvent::kShiftState:
      return true;
    default:
      return false;
  }
}

void ConsoleBackend::handle(const INPUT_RECORD& r, bool& any) {
  if (r.EventType == KEY_EVENT) {
    const KEY_EVENT_RECORD& k = r.Event.KeyEvent;
    console_keys::KeyEvent e;
    e.down = k.bKeyDown != FALSE;
    e.repeat = k.wRepeatCount;
    e.virtual_key = k.wVirtualKeyCode;
    e.scan_code = k.wVirtualScanCode;
    e.character = char32_t(uint16_t(k.uChar.UnicodeChar));
    e.control = k.dwControlKeyState;
    for (const InputEvent& event : keys_.translate(e)) any |= apply(event);
  } else if (r.EventType == WINDOW_BUFFER_SIZE_EVENT) {
    present();
  } else if (r.EventType == FOCUS_EVENT && !r.Event.FocusEvent.bSetFocus) {
    any |= apply(keys_.focus_lost());
  }
}

bool ConsoleBackend::collect(int timeout_ms) {
  if (int sig = g_saved.termination) {
    raw_ = false;
    throw TerminationSignal(sig, "the console was closed");
  }
  bool any = false;
  if (g_saved.break_pressed.exchange(false)) {
    machine_->keyboard.signal_break();
    any = true;
  }
  std::vector<INPUT_RECORD> records = reader_.take(any ? 0 : timeout_ms);
  for (const INPUT_RECORD& r : records) handle(r, any);
  if (g_saved.break_pressed.exchange(false)) {
    machine_->keyboard.signal_break();
    any = true;
  }
  return any;
}

void ConsoleBackend::pump(int timeout_ms) {
  if (!raw_) return;
  WaitForInput(clock_, timeout_ms, [this](int wait_ms) { return collect(wait_ms); });
}

void ConsoleBackend::tone(unsigned, double) {
  // The console has one sound; tones that come close together (a tune)
  // ring it once.
  if (!raw_) return;
  int64_t now = clock_.now_us();
  if (now - last_bell_us_ < kBellIntervalUs) return;
  last_bell_us_ = now;
  DWORD written = 0;
  ::WriteConsoleW(buffer_, L"\a", 1, &written, nullptr);
}

void ConsoleBackend::suspend() {
  if (!raw_) return;
  present();
  ::SetConsoleMode(input_, g_saved.input_mode);
  ::SetConsoleMode(buffer_, kChildOutput);
  CONSOLE_CURSOR_INFO shown = {25, TRUE};
  ::SetConsoleCursorInfo(buffer_, &shown);
  ::SetConsoleCursorPosition(buffer_,
                             COORD{SHORT(machine_->video.cursor_column()), SHORT(machine_->video.cursor_row())});
  g_saved.lent = true;
  raw_ = false;
  // The child reads the console itself.
  reader_.park();
}

void ConsoleBackend::read_back_page() {
  // What the child left on the buffer's first 80 x 25 cells becomes the
  // page, and its cursor the BIOS cursor.
  std::vector<CHAR_INFO> cells(ConsolePage::kCells);
  SMALL_RECT region = {0, 0, ConsolePage::kColumns - 1, ConsolePage::kRows - 1};
  if (!::ReadConsoleOutputW(buffer_, cells.data(), COORD{ConsolePage::kColumns, ConsolePage::kRows},
                            COORD{0, 0}, &region))
    return;
  uint8_t page[ConsolePage::kCells * 2];
  for (int i = 0; i < ConsolePage::kCells; ++i) {
    char32_t glyph = char32_t(uint16_t(cells[size_t(i)].Char.UnicodeChar));
    std::optional<uint8_t> code = glyph == 0 ? std::optional<uint8_t>(' ') : cp437::from_unicode(glyph);
    page[2 * i] = code ? *code : uint8_t('?');
    page[2 * i + 1] = uint8_t(cells[size_t(i)].Attributes);
  }
  machine_->memory.write_block(Memory::kVideoSegment, 0, page, sizeof page);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (::GetConsoleScreenBufferInfo(buffer_, &info)) {
    int row = std::min<int>(info.dwCursorPosition.Y, ConsolePage::kRows - 1);
    int column = std::min<int>(info.dwCursorPosition.X, ConsolePage::kColumns - 1);
    machine_->video.set_cursor(row, column);
  }
}

void ConsoleBackend::resume(bool child_drew_page) {
  if (raw_ || buffer_ == INVALID_HANDLE_VALUE) return;
  g_saved.lent = false;
  // A child of ours may have made another buffer the active one and not
  // put ours back (it was ended): the console is ours again.
  ::SetConsoleActiveScreenBuffer(buffer_);
  ::SetConsoleMode(buffer_, ENABLE_PROCESSED_OUTPUT);
  ::SetConsoleMode(input_, kRawInput);
  raw_ = true;
  g_saved.active = true;
  reader_.unpark();
  if (!child_drew_page) read_back_page();
  page_.invalidate();
  cursor_row_ = cursor_column_ = cursor_percent_ = -1;
  present();
}

} // namespace

void DeferTerminationSignals() { g_saved.defer_termination = true; }

std::unique_ptr<Backend> MakeTerminalBackend(bool interrupt_is_break) {
  HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (!::GetConsoleMode(input, &mode) || !::GetConsoleMode(output, &mode)) return nullptr;
  g_saved.interrupt_is_break = interrupt_is_break;
  return std::make_unique<ConsoleBackend>(input);
}

} // namespace pc
