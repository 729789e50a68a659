// What stands between the emulated PC and the person at it: a backend shows
// the B800h text page and turns host input into DOS keys.
//
// Two backends exist: the terminal backend (an xterm-compatible terminal)
// and the headless backend (scripted keys, cells read back by tests).
#pragma once

#include <cstdint>
#include <memory>

#include "clock.h"

namespace pc {

class Machine;
class Keyboard;

class Backend {
public:
  virtual ~Backend() = default;

  // Called once the machine is built.
  virtual void attach(Machine& machine) { machine_ = &machine; }

  // Brings what the user sees up to date with the text page and the cursor.
  virtual void present() = 0;

  // Collects input into the keyboard, waiting up to timeout_ms for some to
  // arrive (0: do not wait; -1: until something arrives).
  virtual void pump(int timeout_ms) = 0;

  // A tone of hz for the given number of timer ticks (1/18.2 s each).
  virtual void tone(unsigned hz, double ticks) = 0;

  // The host terminal goes to a child program and comes back. After
  // resume(child_drew_page = false) the backend cannot know what the child
  // left on the screen: it keeps what is shown until the program writes
  // those cells again. With true, the child was one of our own programs
  // and left the text page in the screen hand-over; it is shown as is.
  virtual void suspend() {}
  // True when children get the real terminal (suspend/resume around them);
  // false when the machine must catch their output and put it on the page.
  virtual bool hands_terminal_to_children() const { return false; }
  virtual void resume(bool child_drew_page) { (void)child_drew_page; }

  virtual Clock& clock() = 0;

protected:
  Machine* machine_ = nullptr;
};

} // namespace pc
