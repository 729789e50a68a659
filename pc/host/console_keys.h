// Turns the key events of a Windows console into PC keystrokes and the
// shift byte of the BIOS data area (0040:0017).
//
// A console key event names the key (its virtual-key code and the PC scan
// code of the key that was hit), the character it typed, whether it went
// down or up, and the state of the modifier and lock keys at that moment.
// Unlike a terminal, the console reports every key on its own and its
// release, so the shift byte follows the keys that are held: Alt shows from
// the moment it goes down until it comes up, as on the PC.
//
// Characters come as Unicode and are turned into code page 437; the keys
// that are not characters take their keystrokes from keymap, as every
// backend does. The table is platform-free (the event's fields are plain
// numbers with the values Windows gives them), so it builds and is tested
// on every platform; the console backend of the Windows build feeds it.
#pragma once

#include <cstdint>
#include <vector>

#include "key_decoder.h"

namespace pc::console_keys {

// A key event as KEY_EVENT_RECORD holds it.
struct KeyEvent {
  bool down = true;
  uint16_t repeat = 1;        // wRepeatCount: a key held down comes once with a count
  uint16_t virtual_key = 0;   // wVirtualKeyCode
  uint16_t scan_code = 0;     // wVirtualScanCode
  char32_t character = 0;     // uChar.UnicodeChar; 0 when the key types none
  uint32_t control = 0;       // dwControlKeyState
};

// Bits of dwControlKeyState.
namespace control {
inline constexpr uint32_t kRightAlt = 0x0001, kLeftAlt = 0x0002, kRightCtrl = 0x0004,
                          kLeftCtrl = 0x0008, kShift = 0x0010, kNumLockOn = 0x0020,
                          kScrollLockOn = 0x0040, kCapsLockOn = 0x0080, kEnhanced = 0x0100;
}

// Virtual-key codes of the keys the table knows by name.
namespace vk {
inline constexpr uint16_t kCancel = 0x03, kBack = 0x08, kTab = 0x09, kClear = 0x0C,
                          kReturn = 0x0D, kShift = 0x10, kControl = 0x11, kMenu = 0x12,
                          kPause = 0x13, kCapital = 0x14, kEscape = 0x1B, kSpace = 0x20,
                          kPrior = 0x21, kNext = 0x22, kEnd = 0x23, kHome = 0x24,
                          kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28,
                          kInsert = 0x2D, kDelete = 0x2E, kLeftWin = 0x5B, kRightWin = 0x5C,
                          kApps = 0x5D, kNumpad0 = 0x60, kNumpad9 = 0x69, kMultiply = 0x6A,
                          kAdd = 0x6B, kSeparator = 0x6C, kSubtract = 0x6D, kDecimal = 0x6E,
                          kDivide = 0x6F, kF1 = 0x70, kF12 = 0x7B, kF24 = 0x87,
                          kNumLock = 0x90, kScroll = 0x91, kLeftShift = 0xA0,
                          kRightShift = 0xA1, kLeftControl = 0xA2, kRightControl = 0xA3,
                          kLeftMenu = 0xA4, kRightMenu = 0xA5, kOemFirst = 0xBA,
                          kOemLast = 0xDF;
}

// Scan codes of the two Shift keys, which the shift byte tells apart.
inline constexpr uint16_t kLeftShiftScan = 0x2A, kRightShiftScan = 0x36;

class KeyTable {
public:
  // The events one console key event gives: a kKey event per keystroke
  // (repeat times), else one kShiftState event when the key changes only
  // the shift byte, or kBreak for Ctrl-Break. Every event carries the bits
  // 0-6 of the shift byte (shift_mask 0x7F); the Insert toggle, bit 7, is
  // the keyboard's own.
  std::vector<InputEvent> translate(const KeyEvent& e);

  // The console lost the keyboard focus: keys released elsewhere are not
  // reported, so none counts as held any more.
  InputEvent focus_lost();

  // The shift byte bits 0-6 as the table sees them now.
  uint8_t shift_byte(uint32_t control) const;

private:
  uint8_t held_shift_ = 0;  // kLeftShift | kRightShift of the Shift keys held
};

} // namespace pc::console_keys
