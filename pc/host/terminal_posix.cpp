#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "key_decoder.h"
#include "input_wait.h"
#include "machine.h"
#include "screen_renderer.h"

namespace pc {
namespace {

// How long the rest of an escape sequence may take before a held ESC is
// taken as the Esc key.
constexpr int kEscapeWaitMs = 40;
// How long the terminal may take to answer a query.
constexpr int kAnswerWaitMs = 500;
// Bells closer together than this ring once.
constexpr int64_t kBellIntervalUs = 250'000;
// Kitty protocol flags: disambiguate (1), event types (2), alternate keys
// (4), all keys as escape codes (8).
constexpr int kKittyFlags = 15;

// What the signal handlers need, kept where they can reach it without
// locks: the terminal's saved mode and the bytes that restore it.
struct SavedTerminal {
  volatile sig_atomic_t active = 0;
  int in_fd = 0, out_fd = 1;
  struct termios mode {};
  char restore[96] = {};
  size_t restore_length = 0;
  int wake_pipe[2] = {-1, -1};
  volatile sig_atomic_t resized = 0;
  // SIGHUP and SIGTERM, when the program asked to hear of them: the
  // signal that came (0 none); the key wait then throws TerminationSignal.
  volatile sig_atomic_t defer_termination = 0;
  volatile sig_atomic_t termination_signal = 0;
  volatile sig_atomic_t interrupt_is_break = 0;  // SIGINT is Ctrl-Break
  volatile sig_atomic_t interrupted = 0;         // a SIGINT not taken yet
};
SavedTerminal g_saved;

void restore_terminal_now() {
  if (!g_saved.active) return;
  g_saved.active = 0;
  ssize_t ignored = write(g_saved.out_fd, g_saved.restore, g_saved.restore_length);
  (void)ignored;
  tcsetattr(g_saved.in_fd, TCSAFLUSH, &g_saved.mode);
}

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                 SIGBUS,  SIGFPE, SIGILL, SIGABRT, SIGPIPE};

void wake_up() {
  if (g_saved.wake_pipe[1] >= 0) {
    char c = 1;
    ssize_t ignored = write(g_saved.wake_pipe[1], &c, 1);
    (void)ignored;
  }
}

void on_fatal_signal(int sig) {
  int saved_errno = errno;
  // Ctrl-Break from the host: the program is told; a second SIGINT before
  // it took the first ends the process as usual.
  if (sig == SIGINT && g_saved.interrupt_is_break && !g_saved.interrupted) {
    g_saved.interrupted = 1;
    wake_up();
    errno = saved_errno;
    return;
  }
  restore_terminal_now();
  signal(sig, SIG_DFL);
  if ((sig == SIGHUP || sig == SIGTERM) && g_saved.defer_termination &&
      !g_saved.termination_signal) {
    // The program ends itself once it has kept what it must; a second
    // signal ends it at once.
    g_saved.termination_signal = sig;
    wake_up();
    errno = saved_errno;
    return;
  }
  errno = saved_errno;
  raise(sig);  // delivered with its default action when the handler returns
}

[[noreturn]] void throw_termination(int sig) {
  throw TerminationSignal(sig, sig == SIGTERM ? "terminated" : "the terminal is gone");
}

void on_resize(int) {
  int saved_errno = errno;
  g_saved.resized = 1;
  wake_up();
  errno = saved_errno;
}

void install_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = on_fatal_signal;
  for (int sig : kFatalSignals) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // ignored by whoever started us: stays ignored
    sigaction(sig, &sa, nullptr);
  }
  struct sigaction winch {};
  sigemptyset(&winch.sa_mask);
  winch.sa_handler = on_resize;
  winch.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &winch, nullptr);
  std::atexit(restore_terminal_now);
}

class TerminalBackend final : public Backend {
public:
  TerminalBackend(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {}
  ~TerminalBackend() override { leave(); }

  void attach(Machine& machine) override;
  void present() override;
  void pump(int timeout_ms) override;
  void tone(unsigned hz, double ticks) override;
  void suspend() override;
  void resume(bool child_drew_page) override;
  bool hands_terminal_to_children() const override { return true; }
  Clock& clock() override { return clock_; }
  void show_output() override { machine_->sync(0); }
  bool take_host_break() override {
    if (!g_saved.interrupted) return false;
    g_saved.interrupted = 0;
    return true;
  }

private:
  void enter_raw_mode();
  void enter_screen();
  void leave();
  void write_all(std::string_view bytes);
  // Reads what input there is within timeout_ms; true when any event came.
  bool collect(int timeout_ms);
  bool apply(const InputEvent& e);
  void check_resize();
  template <class Done> void wait_for_answer(Done done);

  int in_fd_, out_fd_;
  HostClock clock_;
  KeyDecoder decoder_;
  ScreenRenderer renderer_;
  std::string out_;
  bool raw_ = false;
  bool kitty_ = false;
  bool in_alternate_screen_ = false;
  bool lent_ = false;                       // showing the normal screen after a child
  int suspended_row_ = -1, suspended_column_ = -1;  // where the child got the cursor
  std::bitset<Memory::kCells> written_since_resume_;
  int64_t last_bell_us_ = -kBellIntervalUs;
  // Answers of the terminal.
  int kitty_answer_ = -1;
  bool attributes_answered_ = false;
  int report_row_ = -1, report_column_ = -1;
};

void TerminalBackend::write_all(std::string_view bytes) {
  if (g_saved.termination_signal) return;  // the terminal is restored and stays so
  while (!bytes.empty()) {
    ssize_t n = write(out_fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        struct pollfd p {out_fd_, POLLOUT, 0};
        poll(&p, 1, 100);
        continue;
      }
      return;  // the terminal is gone; nothing more can be shown
    }
    bytes.remove_prefix(size_t(n));
  }
}

void TerminalBackend::enter_raw_mode() {
  struct termios raw = g_saved.mode;
  raw.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~tcflag_t(OPOST);
  raw.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~tcflag_t(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  tcsetattr(in_fd_, TCSAFLUSH, &raw);
  raw_ = true;
  g_saved.active = 1;
}

// The alternate screen is asked for every time, not only the first: a
// child may have left it (a full-screen program switches to it and back,
// which leaves the terminal on the normal screen). Asked again while on it
// changes nothing, or clears it; the page is drawn in full either way.
void TerminalBackend::enter_screen() {
  write_all("\x1b[?1049h\x1b[?7l");
  in_alternate_screen_ = true;
  lent_ = false;
  renderer_.invalidate();
}

void TerminalBackend::attach(Machine& machine) {
  Backend::attach(machine);
  g_saved.in_fd = in_fd_;
  g_saved.out_fd = out_fd_;
  if (tcgetattr(in_fd_, &g_saved.mode) != 0)
    throw std::runtime_error("the terminal's mode cannot be read");
  if (g_saved.wake_pipe[0] < 0 && pipe(g_saved.wake_pipe) == 0) {
    for (int fd : g_saved.wake_pipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  const char* restore = "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?7h\x1b[?1049l";
  g_saved.restore_length = strlen(restore);
  memcpy(g_saved.restore, restore, g_saved.restore_length);
  install_handlers();
  enter_raw_mode();
  enter_screen();

  // Does the terminal speak the kitty keyboard protocol? Every terminal
  // answers the device attributes query; a kitty one answers CSI ? u first.
  write_all("\x1b[?u\x1b[c");
  wait_for_answer([&] { return attributes_answered_; });
  if (kitty_answer_ >= 0) {
    kitty_ = true;
    decoder_.set_kitty_protocol(true);
    write_all("\x1b[>" + std::to_string(kKittyFlags) + "u");
    const char* kitty_restore = "\x1b[<u\x1b[0m\x1b[?25h\x1b[0 q\x1b[?7h\x1b[?1049l";
    g_saved.restore_length = strlen(kitty_restore);
    memcpy(g_saved.restore, kitty_restore, g_saved.restore_length);
  }
  g_saved.resized = 1;  // take the size now
  check_resize();
}

template <class Done> void TerminalBackend::wait_for_answer(Done done) {
  int64_t deadline = clock_.now_us() + kAnswerWaitMs * 1000;
  while (!done()) {
    int64_t left = (deadline - clock_.now_us()) / 1000;
    if (left <= 0) break;
    collect(int(left));
  }
}

void TerminalBackend::leave() {
  if (!raw_) return;
  std::string bye;
  if (kitty_) bye += "\x1b[<u";
  bye += "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?7h";
  if (in_alternate_screen_) bye += "\x1b[?1049l";
  write_all(bye);
  tcsetattr(in_fd_, TCSAFLUSH, &g_saved.mode);
  raw_ = false;
  in_alternate_screen_ = false;
  g_saved.active = 0;
}

void TerminalBackend::check_resize() {
  if (!g_saved.resized) return;
  g_saved.resized = 0;
  struct winsize ws {};
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
    renderer_.set_terminal_size(ws.ws_col, ws.ws_row);
}

void TerminalBackend::present() {
  if (!raw_ || !machine_) return;
  check_resize();
  Memory& memory = machine_->memory;
  Video& video = machine_->video;
  ScreenRenderer::Cursor cursor;
  cursor.row = video.cursor_row();
  cursor.column = video.cursor_column();
  cursor.visible = video.cursor_visible();
  // A shape that starts in the upper part of the cell is a block.
  cursor.block = ((video.cursor_shape() >> 8) & 0x1F) < 5;
  const uint8_t* page = memory.data() + Memory::kVideoBase;
  if (lent_) {
    written_since_resume_ |= memory.written_cells();
    if (written_since_resume_.all()) enter_screen();  // the program drew a whole screen
  }
  out_.clear();
  renderer_.render(page, cursor, lent_ ? &memory.written_cells() : nullptr, out_);
  memory.clear_written_cells();
  if (!out_.empty()) write_all(out_);
}

bool TerminalBackend::apply(const InputEvent& e) {
  Keyboard& keyboard = machine_->keyboard;
  if (e.shift_mask || e.shift_toggle) {
    uint8_t s = keyboard.shift_state();
    s = uint8_t((s & ~e.shift_mask) | (e.shift_bits & e.shift_mask));
    s ^= e.shift_toggle;
    keyboard.set_shift_state(s);
  }
  switch (e.kind) {
    case InputEvent::kKey:
      keyboard.push(e.key);
      return true;
    case InputEvent::kShiftState:
      return true;
    case InputEvent::kBreak:
      keyboard.signal_break();
      return true;
    case InputEvent::kCursorReport:
      report_row_ = e.row;
      report_column_ = e.column;
      return false;
    case InputEvent::kKittyFlags:
      kitty_answer_ = e.kitty_flags;
      return false;
    case InputEvent::kDeviceAttributes:
      attributes_answered_ = true;
      return false;
  }
  return false;
}

bool TerminalBackend::collect(int timeout_ms) {
  if (g_saved.termination_signal) throw_termination(g_saved.termination_signal);
  struct pollfd fds[2] = {{in_fd_, POLLIN, 0}, {g_saved.wake_pipe[0], POLLIN, 0}};
  int n = poll(fds, g_saved.wake_pipe[0] >= 0 ? 2 : 1, timeout_ms);
  if (g_saved.termination_signal) throw_termination(g_saved.termination_signal);
  if (n < 0) return false;  // EINTR: the caller looks again
  if (fds[1].revents & POLLIN) {
    char drain[16];
    while (read(g_saved.wake_pipe[0], drain, sizeof drain) > 0) {}
    if (g_saved.resized) present();
  }
  if (g_saved.interrupted) {
    g_saved.interrupted = 0;
    machine_->keyboard.signal_break();
    return true;
  }
  bool any = false;
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char buf[512];
    ssize_t got = read(in_fd_, buf, sizeof buf);
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) throw_termination(SIGHUP);
    if (got > 0) decoder_.feed(std::string_view(buf, size_t(got)));
    // The rest of an escape sequence comes right behind its start.
    while (decoder_.pending()) {
      struct pollfd more {in_fd_, POLLIN, 0};
      if (poll(&more, 1, kEscapeWaitMs) <= 0) {
        decoder_.timeout();
        break;
      }
      got = read(in_fd_, buf, sizeof buf);
      if (got <= 0) {
        decoder_.timeout();
        break;
      }
      decoder_.feed(std::string_view(buf, size_t(got)));
    }
    for (const InputEvent& e : decoder_.take_events()) any |= apply(e);
  }
  return any;
}

void TerminalBackend::pump(int timeout_ms) {
  if (!raw_) return;
  WaitForInput(clock_, timeout_ms, [this](int wait_ms) { return collect(wait_ms); });
}

void TerminalBackend::tone(unsigned, double) {
  // The terminal has one sound; tones that come close together (a tune)
  // ring it once.
  int64_t now = clock_.now_us();
  if (now - last_bell_us_ < kBellIntervalUs) return;
  last_bell_us_ = now;
  write_all("\a");
}

// A child gets the terminal as the PC's screen is: the page stays where it
// is (the alternate screen is kept), the cursor stands where the program
// left it, and the child writes over the page from there, as a DOS program
// writes over the screen its parent left.
void TerminalBackend::suspend() {
  if (!raw_) return;
  present();
  std::string s;
  if (kitty_) s += "\x1b[<u";
  s += "\x1b[0m\x1b[?7h";
  suspended_row_ = machine_->video.cursor_row() + 1;
  suspended_column_ = machine_->video.cursor_column() + 1;
  s += "\x1b[" + std::to_string(suspended_row_) + ";" + std::to_string(suspended_column_) +
       "H\x1b[?25h\x1b[0 q";
  write_all(s);
  tcsetattr(in_fd_, TCSAFLUSH, &g_saved.mode);
  raw_ = false;
  g_saved.active = 0;
}

void TerminalBackend::resume(bool child_drew_page) {
  if (raw_) return;
  enter_raw_mode();
  // What a child may have changed is set again: normal cursor keys and
  // keypad (a full-screen program leaves them in application mode when it
  // ends badly), and our keyboard protocol.
  // And our own screen: a full-screen child that switched to the alternate
  // screen and back left the terminal on the normal one, the shell's. Mode
  // 47 changes nothing while the terminal is on the alternate screen (what
  // a plain child wrote there stays in view) and neither clears nor moves
  // the cursor, so the shell's screen is never drawn over.
  write_all("\x1b[?1l\x1b>\x1b[?47h");
  if (kitty_) write_all("\x1b[>" + std::to_string(kKittyFlags) + "u");
  g_saved.resized = 1;
  check_resize();
  if (child_drew_page) {
    enter_screen();
    present();
    return;
  }
  // Where did the child leave the cursor?
  report_row_ = report_column_ = -1;
  decoder_.expect_cursor_report(true);
  write_all("\x1b[6n");
  wait_for_answer([&] { return report_row_ > 0; });
  decoder_.expect_cursor_report(false);
  if (report_row_ == suspended_row_ && report_column_ == suspended_column_) {
    // The cursor is where the child got it: the child wrote nothing that
    // stayed, or it was a full-screen program that put back the screen and
    // the cursor it found on leaving its own screen. Nothing of it is to
    // be kept in view: our screen and the page come back at once.
    enter_screen();
    present();
    return;
  }
  if (report_row_ > 0) {
    int row = std::min(report_row_, int(Memory::kRows)) - 1;
    int column = std::min(report_column_, int(Memory::kColumns)) - 1;
    machine_->video.set_cursor(row, column);
  }
  write_all("\x1b[?7l");
  lent_ = true;
  written_since_resume_.reset();
  machine_->memory.clear_written_cells();
  renderer_.terminal_was_lent();
}

} // namespace

void DeferTerminationSignals() { g_saved.defer_termination = 1; }

std::unique_ptr<Backend> MakeTerminalBackend(bool interrupt_is_break) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
  g_saved.interrupt_is_break = interrupt_is_break;
  return std::make_unique<TerminalBackend>(STDIN_FILENO, STDOUT_FILENO);
}

} // namespace pc
