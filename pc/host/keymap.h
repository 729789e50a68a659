// What the PC keyboard and its BIOS deliver for a key pressed with or
// without Shift, Ctrl and Alt: the keystroke (character and scan code) that
// INT 16h hands out. The backends name the key the host reported and take
// the keystroke from here, so every backend gives the same codes.
//
// The BIOS checks Alt first, then Ctrl, then Shift: Ctrl-Alt-F1 is Alt-F1.
// Combinations the PC keyboard gives nothing for (Ctrl-1, Alt-!) have no
// keystroke.
#pragma once

#include <cstdint>
#include <optional>

#include "bios_keyboard.h"

namespace pc::keymap {

// The keys that are not characters.
enum class Key : uint8_t {
  kNone,
  kEnter, kTab, kBackspace, kEscape,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kHome, kUp, kPageUp, kLeft, kRight, kEnd, kDown, kPageDown, kInsert, kDelete,
};

// Modifier bits, the same as the xterm and kitty encodings minus one.
namespace mod {
inline constexpr unsigned kShift = 1, kAlt = 2, kCtrl = 4;
}

// The scan code of the key that types the ASCII character ch on a US
// keyboard (the shifted and the Ctrl forms share their key's code); 0 for
// characters no key types alone.
uint8_t scan_code_for(uint8_t ch);

// The keystroke of a named key with modifiers.
std::optional<Keystroke> keystroke_for(Key key, unsigned modifiers);

// The keystroke of the key that types the ASCII character ch (given as the
// key's own, unshifted character when Shift is in modifiers and the shifted
// character is not known; shifted characters are also accepted) with the
// modifiers. Characters beyond ASCII (code page 437 letters typed on a
// national keyboard) come as themselves with scan code 0, as the BIOS gives
// characters entered with Alt and the keypad.
std::optional<Keystroke> keystroke_for_char(uint8_t ch, unsigned modifiers);

// The character the US keyboard gives for a key with Shift ('a' -> 'A',
// '1' -> '!'); ch itself when Shift changes nothing.
uint8_t shifted(uint8_t ch);

} // namespace pc::keymap
