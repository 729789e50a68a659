// The run-time's errors, integers, screen, keyboard, time and DOS calls.
// Text files are in basic_runtime_files.cpp.
#include "basic_runtime.h"

#include <limits>

#include "machine.h"
#include "text.h"

namespace quillet {

void forget_open_files();  // basic_runtime_files.cpp

namespace {

pc::Machine* the_machine = nullptr;

// Screen state of the run-time that the BIOS does not keep.
struct ScreenState {
  uint8_t attribute = 0x07;  // COLOR 7, 0
  // The last PRINT filled column 80: the cursor stays there and moves to
  // the next row only when another character is written, so that filling
  // the last row does not scroll the screen.
  bool wrap_pending = false;
} screen;

constexpr int kTickWaitMs = 10;            // step of a wait counted in timer ticks
constexpr uint32_t kTicksPerDay = 0x1800B0;  // the BIOS count wraps at midnight

pc::Video& video() { return machine().video; }

// Moves the cursor to column 1 of the next row, scrolling the whole screen
// up one line in the current colour when it leaves row 25.
void next_row() {
  int row = video().cursor_row() + 1;
  if (row >= pc::Video::kRows) {
    video().scroll(0, 0, pc::Video::kRows - 1, pc::Video::kColumns - 1, 1, screen.attribute);
    row = pc::Video::kRows - 1;
  }
  video().set_cursor(row, 0);
  screen.wrap_pending = false;
}

} // namespace

RuntimeError::RuntimeError(int16_t code)
    : code_(code), what_("run-time error " + std::to_string(code)) {}

void raise_error(int code) { throw RuntimeError(int16_t(code)); }

void check_dos(int dos_error) {
  if (dos_error != 0) throw RuntimeError(code_for_dos_error(dos_error));
}

// --- 16-bit integers --------------------------------------------------------

int16_t to_int16(long long value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    raise_error(code::kOverflow);
  return int16_t(value);
}

int16_t add16(int16_t a, int16_t b) { return to_int16(static_cast<long long>(a) + b); }
int16_t sub16(int16_t a, int16_t b) { return to_int16(static_cast<long long>(a) - b); }
int16_t mul16(int16_t a, int16_t b) { return to_int16(static_cast<long long>(a) * b); }

int16_t idiv16(int16_t a, int16_t b) {
  if (b == 0) raise_error(code::kDivisionByZero);
  return to_int16(static_cast<long long>(a) / b);  // C++ truncates toward zero, as "\" does
}

int16_t len16(std::string_view s) {
  if (s.size() > 32767) raise_error(code::kOutOfStringSpace);
  return int16_t(s.size());
}

std::string str_text(int16_t value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string num_text(int16_t value) { return str_text(value) + " "; }

// --- strings ----------------------------------------------------------------

std::string rtrim(std::string_view text) { return std::string(pc::text::without_trailing(text, " ")); }
std::string ltrim(std::string_view text) { return std::string(pc::text::without_leading(text, " ")); }
std::string trim(std::string_view text) { return std::string(pc::text::trimmed(text, " ")); }
std::string ucase(std::string_view text) { return pc::text::upper(text); }

// --- the machine ------------------------------------------------------------

void attach(pc::Machine& m) {
  the_machine = &m;
  screen = ScreenState{};
  forget_open_files();  // handles of an earlier machine mean nothing here
}

pc::Machine& machine() { return *the_machine; }

// --- screen -----------------------------------------------------------------

void color(int foreground, int background) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15)
    raise_error(code::kIllegalFunctionCall);
  uint8_t attribute = uint8_t(((background & 7) << 4) | (foreground & 15));
  if (foreground >= 16) attribute |= 0x80;  // 16 + colour blinks
  screen.attribute = attribute;
}

uint8_t current_attribute() { return screen.attribute; }

void cls() {
  video().clear(screen.attribute);
  video().set_cursor(0, 0);
  screen.wrap_pending = false;
}

void locate(int row, int column) {
  if (row < 1 || row > pc::Video::kRows || column < 1 || column > pc::Video::kColumns)
    raise_error(code::kIllegalFunctionCall);
  video().set_cursor(row - 1, column - 1);
  screen.wrap_pending = false;
}

int csrlin() { return video().cursor_row() + 1; }
int pos() { return video().cursor_column() + 1; }

void cursor_visible(bool on) { video().show_cursor(on); }

void cursor_shape(int start_line, int end_line) {
  if (start_line < 0 || start_line > 31 || end_line < 0 || end_line > 31)
    raise_error(code::kIllegalFunctionCall);
  video().set_cursor_shape(uint16_t((start_line << 8) | end_line));
}

void print(std::string_view text) {
  for (char c : text) {
    if (screen.wrap_pending) next_row();
    int row = video().cursor_row(), column = video().cursor_column();
    video().put(row, column, uint8_t(c), screen.attribute);
    if (column == pc::Video::kColumns - 1)
      screen.wrap_pending = true;
    else
      video().set_cursor(row, column + 1);
  }
}

void print_line(std::string_view text) {
  print(text);
  next_row();
}

void print_at(int row, int column, std::string_view text) {
  locate(row, column);
  print(text);
}

// --- keyboard ---------------------------------------------------------------

std::string extended_key(uint8_t scan) { return std::string{'\0', char(scan)}; }

std::string inkey() {
  std::optional<pc::DosKey> key = machine().keyboard.poll_dos_key();
  if (!key) return "";
  if (key->extended()) return extended_key(key->scan);
  return std::string(1, char(key->ch));
}

std::string wait_key() {
  // The keyboard's poll waits a little on the host once it has found
  // nothing several times in a row, so this loop does not spin.
  for (;;) {
    std::string key = inkey();
    if (!key.empty()) return key;
  }
}

namespace {

// LINE INPUT; with `escaped` given, Esc ends the input too and sets it.
std::string read_typed_line(bool* escaped) {
  std::string line;
  for (;;) {
    std::string key = wait_key();
    if (key.size() != 1) continue;  // extended keys take no part
    unsigned char c = uint8_t(key[0]);
    if (c == kEnter) break;
    if (c == kEsc && escaped) {
      *escaped = true;
      line.clear();
      break;
    }
    if (c == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      // Step back over the character and blank it.
      int row = video().cursor_row(), column = video().cursor_column();
      if (screen.wrap_pending) {
        screen.wrap_pending = false;
      } else if (column > 0) {
        --column;
      } else if (row > 0) {
        --row;
        column = pc::Video::kColumns - 1;
      }
      video().put(row, column, ' ', screen.attribute);
      video().set_cursor(row, column);
      continue;
    }
    if (c < 32 || line.size() >= 255) continue;
    line.push_back(char(c));
    print(key);
  }
  next_row();
  return line;
}

} // namespace

std::string line_input() { return read_typed_line(nullptr); }

std::string line_input_or_esc(bool& escaped) {
  escaped = false;
  return read_typed_line(&escaped);
}

// --- time and sound ---------------------------------------------------------

uint32_t timer_ticks() { return machine().bios.ticks(); }

void wait_ticks(uint32_t ticks) {
  uint32_t start = timer_ticks();
  for (;;) {
    uint32_t now = timer_ticks();
    uint32_t passed = now >= start ? now - start : now + kTicksPerDay - start;
    if (passed >= ticks) return;
    // Keeps the screen shown and collects typed keys, which stay queued.
    // The backend may return at once (keys are waiting): then the time
    // still passes here.
    pc::Clock& clock = machine().clock();
    int64_t before = clock.now_us();
    machine().sync(kTickWaitMs);
    int64_t slept = clock.now_us() - before;
    if (slept < kTickWaitMs * 1000) clock.sleep_us(kTickWaitMs * 1000 - slept);
  }
}

void sound(unsigned hz, double ticks) { machine().sound.tone(hz, ticks); }

// --- DOS --------------------------------------------------------------------

int shell(std::string_view command_line) {
  int exit_code = machine().exec.run(command_line);
  if (exit_code < 0) raise_error(code::kFileNotFound);  // no command interpreter
  return exit_code;
}

std::string environ_value(const std::string& name) { return machine().dos.getenv(name); }

} // namespace quillet
