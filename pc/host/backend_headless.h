// The headless backend: no terminal. Tests script keys and read cells and
// attributes back from the text page; time is a virtual clock, so timed
// waits take no time.
//
// The script is a list of steps played in order: keystrokes, changes of the
// shift and lock states, and pauses. A keystroke is handed to the keyboard
// only when the program has taken the one before it (the keyboard queue is
// empty), the way a person types after seeing the screen; so a program
// that flushes the type-ahead does not lose scripted keys. Shift changes
// and pauses before a keystroke are played on the way to it.
//
// When the program waits for a key and the script has nothing more, pump()
// throws InputExhausted, so a test never hangs: at once for a waiting read,
// and after idle_limit of virtual time (or a million polls that let no time
// pass) for a program that polls.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "backend.h"
#include "bios_keyboard.h"

namespace pc {

class InputExhausted : public std::runtime_error {
public:
  InputExhausted() : std::runtime_error("the program waits for a key and the script has none left") {}
};

class HeadlessBackend : public Backend {
public:
  struct Tone {
    unsigned hz;
    double ticks;
    bool operator==(const Tone&) const = default;
  };

  // The headless backend of a machine (the machine must have one).
  static HeadlessBackend& of(Machine& machine);

  void present() override { ++presents_; }
  void pump(int timeout_ms) override;
  void tone(unsigned hz, double ticks) override { tones_.push_back({hz, ticks}); }
  Clock& clock() override { return clock_; }
  VirtualClock& virtual_clock() { return clock_; }

  // Script steps.
  void press(Keystroke k);
  void press(DosKey k);           // ch != 0: the scan code is looked up
  void press_extended(uint8_t scan) { press(DosKey{0, scan}); }
  void type(std::string_view text);  // one keystroke per character
  void set_shift_state(uint8_t flags);  // 0040:0017 as a whole
  void pause_ms(int ms);          // time passes before the next step
  bool script_done() const { return script_.empty(); }
  size_t steps_left() const { return script_.size(); }

  // How long a polling program may wait with nothing scripted before
  // InputExhausted (virtual time; 60 s by default).
  void set_idle_limit_ms(int64_t ms) { idle_limit_us_ = ms * 1000; }

  const std::vector<Tone>& tones() const { return tones_; }
  void clear_tones() { tones_.clear(); }
  int presents() const { return presents_; }

private:
  struct Step {
    enum Kind { kKey, kShift, kPause } kind;
    Keystroke key;
    uint8_t shift = 0;
    int64_t pause_us = 0;
  };
  void play_until_key();

  VirtualClock clock_;
  std::deque<Step> script_;
  std::vector<Tone> tones_;
  int presents_ = 0;
  int64_t idle_limit_us_ = 60'000'000;
  int64_t idle_since_us_ = -1;
  static constexpr int kIdlePumpLimit = 1'000'000;
  int idle_pumps_ = 0;          // pumps in a row with nothing scripted  // when the program began to wait with nothing scripted
};

} // namespace pc
