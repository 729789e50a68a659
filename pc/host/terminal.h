// The terminal backend: the text page shown on an xterm-compatible
// terminal, keys read from it.
//
// On attach the terminal goes to raw mode and the alternate screen, with
// autowrap off; the kitty keyboard protocol is asked for (CSI ? u) and
// turned on when the terminal answers (it reports held Alt and the lock
// states), else xterm's key sequences are read. Each present() writes only
// the cells that changed. The terminal is restored when the backend ends,
// at exit, and on fatal signals (SIGTERM, SIGHUP, SIGINT, SIGQUIT,
// SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGPIPE), which are then
// raised again (SIGHUP and SIGTERM after the program's own ending, when it
// asked for them with DeferTerminationSignals). A window resize (SIGWINCH) repaints; a terminal smaller
// than 80 x 25 shows "Terminal too small: 80 x 25 needed, C x R here"
// until it grows.
//
// Children get the real terminal (suspend/resume): on suspend it is back
// in its normal mode on the normal screen, the cursor shown where the
// page's cursor is. On resume(true) the page (the child's screen
// hand-over) is drawn in full on the alternate screen. After any child the
// normal cursor keys and keypad and the keyboard protocol are set again.
// On resume(false) the backend asks the terminal where the child left the
// cursor (CSI 6n): where the child got it, nothing of the child is in view
// (it wrote nothing, or it was a full-screen program that left its own
// screen again), and the alternate screen comes back at once with the page
// drawn in full. Elsewhere it puts the BIOS cursor there; what the child left stays in view on the
// normal screen, and the program's writes are drawn over it, until the
// program has written every cell again: then the alternate screen comes
// back with the page drawn in full.
#pragma once

#include <memory>
#include <stdexcept>

#include "backend.h"

namespace pc {

// The backend for a program's main(): the terminal backend when standard
// input and output are terminals, else null (a headless machine). In the
// Windows build it is the console backend (terminal_win32.cpp) when
// standard input and output are a console; there Ctrl-Break is the
// console's own, and SIGHUP's place is taken by the console's close event.
// With interrupt_is_break, SIGINT is the host's Ctrl-Break: the keyboard's
// break is signalled (Backend::take_host_break tells it too), and only a
// second SIGINT before the program took the first ends the process.
std::unique_ptr<Backend> MakeTerminalBackend(bool interrupt_is_break = false);

// Thrown by the terminal backend's input when the terminal is gone (its
// input ended) or, after DeferTerminationSignals, when SIGHUP or SIGTERM
// came: the terminal is already restored and nothing more is drawn. The
// program keeps what it must and ends (a second signal ends it at once).
struct TerminationSignal : std::runtime_error {
  TerminationSignal(int sig, const char* what) : std::runtime_error(what), signal(sig) {}
  int signal;
};
// SIGHUP and SIGTERM no longer end the program at once: they restore the
// terminal and make the key wait throw TerminationSignal.
void DeferTerminationSignals();

} // namespace pc
