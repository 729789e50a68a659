// How a live backend waits for input in pump(): one look without waiting
// for a timeout of 0; otherwise it collects, with the milliseconds that
// are left, until something came or the time is up. A negative timeout
// waits until something comes.
#pragma once

#include <cstdint>

#include "clock.h"

namespace pc {

// collect(wait_ms) reads what the host has, waiting at most wait_ms (-1:
// without limit), and returns whether anything reached the machine.
template <class Collect>
void WaitForInput(Clock& clock, int timeout_ms, Collect collect) {
  if (timeout_ms == 0) {
    collect(0);
    return;
  }
  const int64_t deadline = timeout_ms < 0 ? -1 : clock.now_us() + int64_t(timeout_ms) * 1000;
  for (;;) {
    int wait = -1;
    if (deadline >= 0) {
      const int64_t left = (deadline - clock.now_us() + 999) / 1000;
      if (left <= 0) return;
      wait = int(left);
    }
    if (collect(wait)) return;
  }
}

}  // namespace pc
