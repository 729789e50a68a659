#include "backend_headless.h"

#include "keymap.h"
#include "machine.h"

namespace pc {

HeadlessBackend& HeadlessBackend::of(Machine& machine) {
  auto* headless = dynamic_cast<HeadlessBackend*>(&machine.backend());
  if (!headless) throw std::logic_error("the machine has no headless backend");
  return *headless;
}

void HeadlessBackend::press(Keystroke k) { script_.push_back({Step::kKey, k}); }

void HeadlessBackend::press(DosKey k) {
  if (k.extended()) press(Keystroke{0, k.scan});
  else press(Keystroke{k.ch, k.scan ? k.scan : keymap::scan_code_for(k.ch)});
}

void HeadlessBackend::type(std::string_view text) {
  for (unsigned char c : text) press(DosKey{c, 0});
}

void HeadlessBackend::set_shift_state(uint8_t flags) {
  Step s{Step::kShift, {}};
  s.shift = flags;
  script_.push_back(s);
}

void HeadlessBackend::pause_ms(int ms) {
  Step s{Step::kPause, {}};
  s.pause_us = int64_t(ms) * 1000;
  script_.push_back(s);
}

void HeadlessBackend::play_until_key() {
  Keyboard& keyboard = machine_->keyboard;
  while (!script_.empty()) {
    Step s = script_.front();
    script_.pop_front();
    switch (s.kind) {
      case Step::kKey:
        keyboard.push(s.key);
        return;
      case Step::kShift:
        keyboard.set_shift_state(s.shift);
        break;
      case Step::kPause:
        clock_.advance(s.pause_us);
        break;
    }
  }
}

void HeadlessBackend::pump(int timeout_ms) {
  Keyboard& keyboard = machine_->keyboard;
  if (keyboard.queued()) return;
  if (!script_.empty()) {
    // A pause ahead of the next key is time the program spends waiting: a
    // poll that does not wait sees the key only once its time has come.
    if (script_.front().kind == Step::kPause && timeout_ms >= 0) {
      int64_t wait = std::min<int64_t>(script_.front().pause_us, int64_t(timeout_ms) * 1000);
      clock_.advance(wait);
      script_.front().pause_us -= wait;
      if (script_.front().pause_us > 0) return;
      script_.pop_front();
    }
    idle_since_us_ = -1;
    idle_pumps_ = 0;
    play_until_key();
    return;
  }
  if (timeout_ms < 0) throw InputExhausted();
  clock_.advance(int64_t(timeout_ms) * 1000);
  if (idle_since_us_ < 0) idle_since_us_ = clock_.now_us();
  // A program that polls without ever waiting moves no time: count its
  // polls as well.
  if (clock_.now_us() - idle_since_us_ > idle_limit_us_ || ++idle_pumps_ > kIdlePumpLimit)
    throw InputExhausted();
}

} // namespace pc
