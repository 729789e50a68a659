#include "console_keys.h"

#include <array>
#include <optional>

#include "cp437.h"
#include "keymap.h"

namespace pc::console_keys {
namespace {

using keymap::Key;

constexpr uint32_t kAnyAlt = control::kLeftAlt | control::kRightAlt;
constexpr uint32_t kAnyCtrl = control::kLeftCtrl | control::kRightCtrl;
constexpr uint8_t kShiftBits = shift::kLeftShift | shift::kRightShift;

// The character of the US keyboard's key at each scan code, unshifted: the
// scan code names the key where it sits, whatever the layout prints on it,
// as the PC's BIOS names Alt and Ctrl combinations by the key's place.
std::array<uint8_t, 0x40> make_key_characters() {
  std::array<uint8_t, 0x40> t{};
  for (int ch = 0x20; ch < 0x7F; ++ch) {
    uint8_t scan = keymap::scan_code_for(uint8_t(ch));
    if (scan && scan < t.size() && keymap::shifted(uint8_t(ch)) != ch) t[scan] = uint8_t(ch);
    else if (scan && scan < t.size() && !t[scan]) t[scan] = uint8_t(ch);
  }
  t[0x39] = ' ';
  return t;
}
const std::array<uint8_t, 0x40> kKeyCharacters = make_key_characters();

// The named key of a virtual-key code, kNone for the others.
Key named_key(uint16_t v) {
  switch (v) {
    case vk::kReturn: return Key::kEnter;
    case vk::kTab: return Key::kTab;
    case vk::kBack: return Key::kBackspace;
    case vk::kEscape: return Key::kEscape;
    case vk::kHome: return Key::kHome;
    case vk::kUp: return Key::kUp;
    case vk::kPrior: return Key::kPageUp;
    case vk::kLeft: return Key::kLeft;
    case vk::kRight: return Key::kRight;
    case vk::kEnd: return Key::kEnd;
    case vk::kDown: return Key::kDown;
    case vk::kNext: return Key::kPageDown;
    case vk::kInsert: return Key::kInsert;
    case vk::kDelete: return Key::kDelete;
    default:
      if (v >= vk::kF1 && v <= vk::kF12) return Key(int(Key::kF1) + (v - vk::kF1));
      return Key::kNone;
  }
}

bool is_modifier_or_lock(uint16_t v) {
  switch (v) {
    case vk::kShift: case vk::kControl: case vk::kMenu: case vk::kCapital:
    case vk::kNumLock: case vk::kScroll: case vk::kLeftWin: case vk::kRightWin:
    case vk::kApps: case vk::kPause:
      return true;
    default:
      return v >= vk::kLeftShift && v <= vk::kRightMenu;
  }
}

// The keypad keys that, with Alt held, enter a character by its number:
// the digits, and with Num Lock off the same keys as cursor keys (those are
// not "enhanced": the grey cursor keys are).
bool is_keypad_digit(const KeyEvent& e) {
  if (e.virtual_key >= vk::kNumpad0 && e.virtual_key <= vk::kNumpad9) return true;
  if (e.control & control::kEnhanced) return false;
  switch (e.virtual_key) {
    case vk::kInsert: case vk::kEnd: case vk::kDown: case vk::kNext: case vk::kLeft:
    case vk::kClear: case vk::kRight: case vk::kHome: case vk::kUp: case vk::kPrior:
      return true;
    default:
      return false;
  }
}

unsigned modifiers_of(uint32_t c) {
  unsigned m = 0;
  if (c & control::kShift) m |= keymap::mod::kShift;
  if (c & kAnyAlt) m |= keymap::mod::kAlt;
  if (c & kAnyCtrl) m |= keymap::mod::kCtrl;
  return m;
}

// The US key's character of the key hit: by its scan code, else by the
// virtual-key code of letters and digits.
uint8_t key_character(const KeyEvent& e) {
  if (e.scan_code < kKeyCharacters.size() && kKeyCharacters[e.scan_code])
    return kKeyCharacters[e.scan_code];
  if (e.virtual_key >= 'A' && e.virtual_key <= 'Z') return uint8_t(e.virtual_key + 32);
  if (e.virtual_key >= '0' && e.virtual_key <= '9') return uint8_t(e.virtual_key);
  if (e.virtual_key == vk::kSpace) return ' ';
  return 0;
}

std::optional<Keystroke> typed_character(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return keymap::keystroke_for_char(uint8_t(ch), 0);
  if (ch >= 0x80)
    if (auto c = cp437::from_unicode(ch)) return Keystroke{*c, 0};
  return std::nullopt;
}

// The keystroke of a key going down; none for keys the PC gives nothing for.
std::optional<Keystroke> keystroke_of(const KeyEvent& e) {
  const uint32_t c = e.control;
  const unsigned mods = modifiers_of(c);
  // AltGr (right Alt, which Windows reports with left Ctrl) types the
  // layout's third character of a key: that character counts, not Ctrl-Alt.
  const bool alt_gr = (c & control::kRightAlt) && (c & control::kLeftCtrl);
  if (alt_gr && e.character >= 0x20) return typed_character(e.character);

  Key named = named_key(e.virtual_key);
  if (named != Key::kNone) return keymap::keystroke_for(named, mods);
  const bool keypad_digit = e.virtual_key >= vk::kNumpad0 && e.virtual_key <= vk::kNumpad9;
  if (e.virtual_key == vk::kClear) return Keystroke{0, 0x4C};  // keypad 5 without Num Lock
  if (keypad_digit || (e.virtual_key >= vk::kMultiply && e.virtual_key <= vk::kDivide)) {
    // The keypad's characters keep the scan codes of their keys.
    if (e.character >= 0x20 && e.character < 0x7F) return Keystroke{uint8_t(e.character), uint8_t(e.scan_code)};
    return std::nullopt;
  }
  if (mods & keymap::mod::kAlt) {
    uint8_t base = key_character(e);
    if (!base) return std::nullopt;
    return keymap::keystroke_for_char(base, mods);
  }
  if (mods & keymap::mod::kCtrl) {
    // Ctrl and a letter: the layout decides which letter the key is, and
    // the console has already turned it into its control character.
    if (e.character >= 1 && e.character <= 26) return Keystroke{uint8_t(e.character), uint8_t(e.scan_code)};
    uint8_t base = key_character(e);
    if (!base) return std::nullopt;
    return keymap::keystroke_for_char(base, keymap::mod::kCtrl);
  }
  return typed_character(e.character);
}

} // namespace

uint8_t KeyTable::shift_byte(uint32_t c) const {
  uint8_t s = held_shift_;
  if (c & kAnyCtrl) s |= shift::kCtrl;
  if (c & kAnyAlt) s |= shift::kAlt;
  if (c & control::kScrollLockOn) s |= shift::kScrollLock;
  if (c & control::kNumLockOn) s |= shift::kNumLock;
  if (c & control::kCapsLockOn) s |= shift::kCapsLock;
  return s;
}

std::vector<InputEvent> KeyTable::translate(const KeyEvent& e) {
  const uint16_t v = e.virtual_key;
  const bool own_shift = v == vk::kShift || v == vk::kLeftShift || v == vk::kRightShift;
  const bool own_ctrl = v == vk::kControl || v == vk::kLeftControl || v == vk::kRightControl;
  const bool own_alt = v == vk::kMenu || v == vk::kLeftMenu || v == vk::kRightMenu;

  // The Shift keys: the scan code (or the virtual key) tells which one.
  if (own_shift) {
    const bool right = v == vk::kRightShift || (v == vk::kShift && e.scan_code == kRightShiftScan);
    const uint8_t bit = right ? shift::kRightShift : shift::kLeftShift;
    held_shift_ = e.down ? uint8_t(held_shift_ | bit) : uint8_t(held_shift_ & ~bit);
  } else if (!(e.control & control::kShift)) {
    held_shift_ = 0;  // a release seen by someone else
  } else if (!(held_shift_ & kShiftBits)) {
    held_shift_ = shift::kLeftShift;  // held since before we looked
  }

  // The state the key leaves: a Ctrl or Alt key's own event decides its bit
  // (the other side may still be held).
  uint8_t s = shift_byte(e.control);
  if (own_ctrl) {
    const uint32_t other = (e.control & control::kEnhanced) ? control::kLeftCtrl : control::kRightCtrl;
    if (e.down) s |= shift::kCtrl;
    else if (!(e.control & other)) s &= uint8_t(~shift::kCtrl);
  }
  if (own_alt) {
    const uint32_t other = (e.control & control::kEnhanced) ? control::kLeftAlt : control::kRightAlt;
    if (e.down) s |= shift::kAlt;
    else if (!(e.control & other)) s &= uint8_t(~shift::kAlt);
  }

  InputEvent state;
  state.kind = InputEvent::kShiftState;
  state.shift_mask = 0x7F;
  state.shift_bits = s;
  std::vector<InputEvent> out;

  // Alt and keypad digits: the console puts the character together and
  // hands it over with the release of Alt.
  if (own_alt && !e.down && e.character) {
    if (auto k = typed_character(e.character)) {
      InputEvent key = state;
      key.kind = InputEvent::kKey;
      key.key = *k;
      out.push_back(key);
      return out;
    }
  }
  if (!e.down || is_modifier_or_lock(v) || own_shift || own_ctrl || own_alt) {
    out.push_back(state);
    return out;
  }
  if (v == vk::kCancel) {
    InputEvent brk = state;
    brk.kind = InputEvent::kBreak;
    out.push_back(brk);
    return out;
  }
  if ((e.control & kAnyAlt) && !(e.control & control::kLeftCtrl && e.control & control::kRightAlt) &&
      is_keypad_digit(e)) {
    out.push_back(state);  // a digit of a character's number
    return out;
  }
  std::optional<Keystroke> k = keystroke_of(e);
  if (!k) {
    out.push_back(state);
    return out;
  }
  InputEvent key = state;
  key.kind = InputEvent::kKey;
  key.key = *k;
  for (unsigned i = 0; i < (e.repeat ? e.repeat : 1u); ++i) out.push_back(key);
  return out;
}

InputEvent KeyTable::focus_lost() {
  held_shift_ = 0;
  InputEvent e;
  e.kind = InputEvent::kShiftState;
  e.shift_mask = kShiftBits | shift::kCtrl | shift::kAlt;
  e.shift_bits = 0;
  return e;
}

} // namespace pc::console_keys
