// The headless backend: no terminal. Tests script keys into the keyboard and
// read cells and attributes back from the text page; time is a virtual clock.
#pragma once

#include "backend.h"

namespace pc {

class HeadlessBackend : public Backend {
public:
  void present() override {}
  void pump(int) override {}
  void tone(unsigned, double) override {}
  Clock& clock() override { return clock_; }
  VirtualClock& virtual_clock() { return clock_; }

private:
  VirtualClock clock_;
};

} // namespace pc
