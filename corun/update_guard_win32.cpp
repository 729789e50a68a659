// On Windows what ends a process from outside is the console's Ctrl-C,
// Ctrl-Break, close, log-off and shut-down events. While a guard stands, a
// console handler of its own (called before the ones registered earlier)
// holds Ctrl-C and Ctrl-Break back, and lets a close event wait until the
// change is whole before the process ends as it would have.
#include <windows.h>

#include <atomic>

#include "update_guard.h"

namespace toolchain {
namespace {

std::atomic<int> g_guards{0};
HANDLE g_no_guard = ::CreateEventA(nullptr, TRUE, TRUE, nullptr);  // set while no guard stands

BOOL WINAPI hold_ending(DWORD type) {
  if (g_guards == 0) return FALSE;
  if (type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT) return TRUE;
  ::WaitForSingleObject(g_no_guard, INFINITE);
  return FALSE;
}

}  // namespace

UpdateGuard::UpdateGuard() {
  if (g_guards++ == 0) {
    ::ResetEvent(g_no_guard);
    ::SetConsoleCtrlHandler(hold_ending, TRUE);
  }
}

UpdateGuard::~UpdateGuard() {
  if (--g_guards == 0) {
    ::SetConsoleCtrlHandler(hold_ending, FALSE);
    ::SetEvent(g_no_guard);
  }
}

}  // namespace toolchain
