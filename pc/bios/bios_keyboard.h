// The keyboard: a queue of keystrokes as the BIOS keeps them (scan code and
// character), the shift and lock states of the BIOS data area (0040:0017
// and 0040:0018) and INT 16h.
//
// The Insert toggle (bit 7 of 0040:0017) is flipped by every Insert
// keystroke that reaches the queue, whichever backend delivers it. Num Lock
// starts on.
//
// A DOS key is what DOS function 07h hands a program: one character, or 0
// followed by the scan code for an extended key. next_dos_key() gives the
// pair at once.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "regs.h"

namespace pc {

class Machine;

// A keystroke as the BIOS stores it: ascii 0 (or 0xE0) marks an extended
// key, whose meaning is in scan.
struct Keystroke {
  uint8_t ascii = 0;
  uint8_t scan = 0;
  bool operator==(const Keystroke&) const = default;
};

// A DOS key: extended keys have ch == 0 and the scan code in scan.
struct DosKey {
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool extended() const { return ch == 0; }
  bool operator==(const DosKey&) const = default;
};

// Bits of the shift state byte at 0040:0017.
namespace shift {
inline constexpr uint8_t kRightShift = 0x01, kLeftShift = 0x02, kCtrl = 0x04, kAlt = 0x08,
                         kScrollLock = 0x10, kNumLock = 0x20, kCapsLock = 0x40,
                         kInsert = 0x80;
}

// Scan codes of the extended keys the programs use.
namespace scan {
inline constexpr uint8_t kF1 = 0x3B, kF10 = 0x44, kShiftF1 = 0x54, kCtrlF1 = 0x5E,
                         kAltF1 = 0x68, kHome = 0x47, kUp = 0x48, kPgUp = 0x49,
                         kLeft = 0x4B, kRight = 0x4D, kEnd = 0x4F, kDown = 0x50,
                         kPgDn = 0x51, kIns = 0x52, kDel = 0x53, kCtrlPgUp = 0x84,
                         kCtrlPgDn = 0x76, kCtrlHome = 0x77, kCtrlEnd = 0x75,
                         kCtrlLeft = 0x73, kCtrlRight = 0x74, kShiftTab = 0x0F;
}

class Keyboard {
public:
  explicit Keyboard(Machine& machine);

  // INT 16h: functions 00h/10h (read), 01h/11h (peek; ZF set when empty),
  // 02h (shift state), 12h (extended shift state: AL = 0040:0017, AH =
  // 0040:0018).
  void int16(Regs& r);
  bool int21(Regs&) { return false; }

  // Input side, used by the backends (and tests through the headless one).
  // A keystroke of the Insert key also flips the Insert toggle, as the BIOS
  // does; the key itself is still queued.
  void push(Keystroke k);
  void push(DosKey k);          // ch != 0: the scan code is looked up for it
  void push_text(std::string_view text);  // one keystroke per character
  bool queued() const { return !queue_.empty(); }  // without collecting input
  uint8_t shift_state() const;            // 0040:0017
  void set_shift_state(uint8_t flags);
  uint8_t extended_shift_state() const;   // 0040:0018
  void set_extended_shift_state(uint8_t flags);
  // Ctrl-Break was pressed since the last call (INT 1Bh's flag).
  bool take_break();
  void signal_break();

  // Program side. The waiting forms bring the screen up to date and wait
  // for input through the machine's backend (machine.sync(-1) until a key
  // is there). The forms that do not wait still collect input; after a few
  // empty polls in a row each one waits a few milliseconds, so a program
  // that polls in a loop does not spin the CPU. Reading the shift state
  // (INT 16h 02h and 12h) counts as such a poll.
  bool available();                    // without waiting
  std::optional<Keystroke> peek();     // without waiting or removing
  Keystroke read();                    // waits
  // DOS's view: one character, or 0 and the scan code (function 07h
  // delivers the two in two calls; this gives them at once).
  DosKey read_dos_key();               // waits
  std::optional<DosKey> poll_dos_key();  // without waiting
  void flush();

private:
  bool poll_input();        // collects input; true when a keystroke is queued
  void poll_shift_state();

  Machine& machine_;
  std::deque<Keystroke> queue_;
  int idle_polls_ = 0;      // empty polls in a row, up to the idle threshold
  bool break_pending_ = false;
};

} // namespace pc
