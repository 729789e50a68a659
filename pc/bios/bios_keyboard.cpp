#include "bios_keyboard.h"

#include "keymap.h"
#include "machine.h"

namespace pc {
namespace {

constexpr uint16_t kBda = 0x0040;
constexpr uint16_t kShiftFlags = 0x17;          // byte: shift, lock and Insert states
constexpr uint16_t kExtendedShiftFlags = 0x18;  // byte: keys held (left Ctrl/Alt, locks, Insert)
constexpr uint16_t kBreakFlag = 0x71;           // byte: bit 7 set by Ctrl-Break

// Idle detection: a program that polls the keyboard in a loop (as the
// editors do while they wait for a key) gets a short wait in every poll
// after this many empty polls in a row, so it does not spin the CPU.
constexpr int kBusyPolls = 8;
constexpr int kIdleWaitMs = 5;

bool is_extended(Keystroke k) { return k.ascii == 0 || (k.ascii == 0xE0 && k.scan != 0); }

} // namespace

Keyboard::Keyboard(Machine& machine) : machine_(machine) {
  // Num Lock starts on, as the BIOS of an AT sets it at boot.
  machine_.memory.write8(kBda, kShiftFlags, shift::kNumLock);
  machine_.memory.write8(kBda, kExtendedShiftFlags, 0);
}

void Keyboard::push(Keystroke k) {
  if (k.scan == scan::kIns && is_extended(k))
    set_shift_state(shift_state() ^ shift::kInsert);
  queue_.push_back(k);
}

void Keyboard::push(DosKey k) {
  if (k.extended()) push(Keystroke{0, k.scan});
  else push(Keystroke{k.ch, k.scan ? k.scan : keymap::scan_code_for(k.ch)});
}

void Keyboard::push_text(std::string_view text) {
  for (unsigned char c : text) push(DosKey{c, 0});
}

uint8_t Keyboard::shift_state() const { return machine_.memory.read8(kBda, kShiftFlags); }

void Keyboard::set_shift_state(uint8_t flags) { machine_.memory.write8(kBda, kShiftFlags, flags); }

uint8_t Keyboard::extended_shift_state() const {
  return machine_.memory.read8(kBda, kExtendedShiftFlags);
}

void Keyboard::set_extended_shift_state(uint8_t flags) {
  machine_.memory.write8(kBda, kExtendedShiftFlags, flags);
}

bool Keyboard::take_break() {
  bool was = break_pending_;
  break_pending_ = false;
  return was;
}

void Keyboard::signal_break() {
  // As the BIOS does: the type-ahead is dropped, an empty keystroke takes
  // its place and the break flag is set.
  queue_.clear();
  queue_.push_back(Keystroke{0, 0});
  machine_.memory.write8(kBda, kBreakFlag, uint8_t(machine_.memory.read8(kBda, kBreakFlag) | 0x80));
  break_pending_ = true;
}

bool Keyboard::poll_input() {
  if (queue_.empty()) {
    machine_.sync(idle_polls_ >= kBusyPolls ? kIdleWaitMs : 0);
    if (queue_.empty()) {
      if (idle_polls_ < kBusyPolls) ++idle_polls_;
      return false;
    }
  }
  idle_polls_ = 0;
  return true;
}

void Keyboard::poll_shift_state() {
  // Reading the shift state in a loop is waiting, too: the states change
  // only when input is collected.
  machine_.sync(idle_polls_ >= kBusyPolls ? kIdleWaitMs : 0);
  if (idle_polls_ < kBusyPolls) ++idle_polls_;
}

bool Keyboard::available() { return poll_input(); }

std::optional<Keystroke> Keyboard::peek() {
  if (!poll_input()) return std::nullopt;
  return queue_.front();
}

Keystroke Keyboard::read() {
  while (queue_.empty()) machine_.sync(-1);
  idle_polls_ = 0;
  Keystroke k = queue_.front();
  queue_.pop_front();
  return k;
}

DosKey Keyboard::read_dos_key() {
  Keystroke k = read();
  return is_extended(k) ? DosKey{0, k.scan} : DosKey{k.ascii, k.scan};
}

std::optional<DosKey> Keyboard::poll_dos_key() {
  if (!poll_input()) return std::nullopt;
  return read_dos_key();
}

void Keyboard::flush() { queue_.clear(); }

void Keyboard::int16(Regs& r) {
  switch (r.ah()) {
    case 0x00:    // read a keystroke, waiting: AH scan code, AL character
    case 0x10: {  // the same for the enhanced keyboard (E0h kept for the grey keys)
      Keystroke k = read();
      if (r.ah() == 0x00 && k.ascii == 0xE0 && k.scan != 0) k.ascii = 0;
      r.ax = uint16_t(k.scan << 8 | k.ascii);
      break;
    }
    case 0x01:    // is a keystroke waiting? ZF set when none; else AX as above, left queued
    case 0x11: {
      auto k = peek();
      r.set_zero(!k);
      if (k) {
        Keystroke s = *k;
        if (r.ah() == 0x01 && s.ascii == 0xE0 && s.scan != 0) s.ascii = 0;
        r.ax = uint16_t(s.scan << 8 | s.ascii);
      }
      break;
    }
    case 0x02:  // shift state: AL = 0040:0017
      poll_shift_state();
      r.set_al(shift_state());
      break;
    case 0x05:  // store CH scan code, CL character in the queue; AL 0 = done
      push(Keystroke{r.cl(), r.ch()});
      r.set_al(0);
      break;
    case 0x12:  // extended shift state: AL = 0040:0017, AH = 0040:0018
      poll_shift_state();
      r.set_al(shift_state());
      r.set_ah(extended_shift_state());
      break;
    default:
      break;
  }
}

} // namespace pc
