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
// raised again. A window resize (SIGWINCH) repaints; a terminal smaller
// than 80 x 25 shows "Terminal too small: 80 x 25 needed, C x R here"
// until it grows.
//
// Children get the real terminal (suspend/resume): on suspend it is back
// in its normal mode on the normal screen, the cursor shown where the
// page's cursor is. On resume(true) the page (the child's screen
// hand-over) is drawn in full on the alternate screen. On resume(false)
// the backend asks the terminal where the child left the cursor (CSI 6n)
// and puts the BIOS cursor there; what the child left stays in view on the
// normal screen, and the program's writes are drawn over it, until the
// program has written every cell again: then the alternate screen comes
// back with the page drawn in full.
#pragma once

#include <memory>

#include "backend.h"

namespace pc {

// The backend for a program's main(): the terminal backend when standard
// input and output are terminals, else null (a headless machine). In the
// Windows build it is the console backend (terminal_win32.cpp) when
// standard input and output are a console.
std::unique_ptr<Backend> MakeTerminalBackend();

} // namespace pc
