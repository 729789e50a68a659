/*
 * Turns the bytes a terminal sends into keystroke, shift-state, break and report events. feed()
 * appends to buffer_ and decodes from its front until a sequence is incomplete; that tail waits
 * for the next feed(), or for timeout(), which settles it as final, so that a lone ESC becomes the
 * Esc key. The first bytes choose between a plain character, SS3 and CSI, and the decoders return
 * the bytes used, 0 meaning that more are needed. Events gather in events_ until take_events()
 * moves them out. With kitty_ set, held_ follows the modifier and lock keys and goes out with the
 * keystrokes.
 */
#include "key_decoder.h"

#include "cp437.h"
#include "keymap.h"

namespace pc {
namespace {

using keymap::Key;
constexpr char kEsc = 0x1B;

// Modifier bits of the xterm and kitty encodings (the parameter minus one).
constexpr int kModShift = 1, kModAlt = 2, kModCtrl = 4, kModSuper = 8, kModMeta = 32,
              kModCapsLock = 64, kModNumLock = 128;
// Event types of the kitty protocol.
constexpr int kPress = 1, kRepeat = 2, kRelease = 3;

// Meta counts as Alt; Super and the lock bits drop out here. The parameter 6 arrives as 5, which
// is Shift (1) and Ctrl (4).
unsigned keymap_modifiers(int m) {
  unsigned out = 0;
  if (m & kModShift) out |= keymap::mod::kShift;
  if (m & (kModAlt | kModMeta)) out |= keymap::mod::kAlt;
  if (m & kModCtrl) out |= keymap::mod::kCtrl;
  return out;
}

// Functional keys of CSI n ~.
Key tilde_key(int n) {
  // The numbering has gaps at 16 and 22; those give kNone, and the caller then drops the sequence.
  switch (n) {
    case 1: case 7: return Key::kHome;
    case 2: return Key::kInsert;
    case 3: return Key::kDelete;
    case 4: case 8: return Key::kEnd;
    case 5: return Key::kPageUp;
    case 6: return Key::kPageDown;
    case 11: return Key::kF1;
    case 12: return Key::kF2;
    case 13: return Key::kF3;  // the kitty protocol's F3
    case 14: return Key::kF4;
    case 15: return Key::kF5;
    case 17: return Key::kF6;
    case 18: return Key::kF7;
    case 19: return Key::kF8;
    case 20: return Key::kF9;
    case 21: return Key::kF10;
    case 23: return Key::kF11;
    case 24: return Key::kF12;
    default: return Key::kNone;
  }
}

// Functional keys of CSI 1;m X and SS3 X.
Key letter_key(char c) {
  switch (c) {
    case 'A': return Key::kUp;
    case 'B': return Key::kDown;
    case 'C': return Key::kRight;
    case 'D': return Key::kLeft;
    case 'H': return Key::kHome;
    case 'F': return Key::kEnd;
    case 'P': return Key::kF1;
    case 'Q': return Key::kF2;
    // R also ends a cursor position report; csi_sequence() rules that out before it asks here.
    case 'R': return Key::kF3;
    case 'S': return Key::kF4;
    default: return Key::kNone;
  }
}

// Kitty's codes for keys that have no character (private use area).
namespace kitty {
constexpr int kCapsLock = 57358, kScrollLock = 57359, kNumLock = 57360, kPause = 57362;
constexpr int kKp0 = 57399, kKp9 = 57408, kKpDecimal = 57409, kKpDivide = 57410,
              kKpMultiply = 57411, kKpSubtract = 57412, kKpAdd = 57413, kKpEnter = 57414,
              kKpEqual = 57415, kKpSeparator = 57416, kKpLeft = 57417, kKpBegin = 57427;
// kLeftSuper to kIsoLevel5 also serves as a range in kitty_key(), tested after the Shift, Ctrl,
// Alt and Meta codes have been picked out.
constexpr int kLeftShift = 57441, kLeftControl = 57442, kLeftAlt = 57443, kLeftSuper = 57444,
              kLeftMeta = 57446, kRightShift = 57447, kRightControl = 57448,
              kRightAlt = 57449, kRightMeta = 57452, kIsoLevel5 = 57454;
}

// Keypad digits: the scan codes of the keys 0-9 of the numeric keypad.
constexpr uint8_t kKeypadScan[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};

// i counts the fields between semicolons, sub the parts between colons inside one: in 1;5:3 the 3
// is at (1, 1). An empty parameter is stored as -1 and gives the fallback, just as an absent one
// does.
int param(const std::vector<std::vector<int>>& p, size_t i, size_t sub, int fallback) {
  if (i >= p.size() || sub >= p[i].size() || p[i][sub] < 0) return fallback;
  return p[i][sub];
}

// Decodes one UTF-8 character at s[i]; returns its length, 0 when more
// bytes are needed, -1 when the bytes are not UTF-8.
int utf8_length(std::string_view s, size_t i, char32_t& cp) {
  unsigned char c = s[i];
  int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : -1;
  if (n < 0) return -1;
  if (i + n > s.size()) return 0;
  // The mask keeps the payload bits of the lead byte. For E2 82 AC n is 3, the mask 0x0F leaves 2,
  // and the two steps below make 0x82 and then 0x20AC.
  cp = n == 1 ? c : c & (0x7F >> n);
  for (int k = 1; k < n; ++k) {
    unsigned char d = s[i + k];
    if ((d & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (d & 0x3F);
  }
  return n;
}

} // namespace

void KeyDecoder::feed(std::string_view bytes) {
  buffer_.append(bytes);
  size_t pos = 0;
  while (pos < buffer_.size()) {
    size_t used = decode_one(pos, false);
    // The tail stays in buffer_ and is decoded again from its first byte when more comes, so a
    // sequence split over two calls gives the same events as a whole one.
    if (used == 0) break;
    pos += used;
  }
  buffer_.erase(0, pos);
}

// Settles what feed() left over. With final_call set, decode_one() uses at least one byte at each
// position, which is what ends the loop.
void KeyDecoder::timeout() {
  size_t pos = 0;
  while (pos < buffer_.size()) pos += decode_one(pos, true);
  buffer_.clear();
}

std::vector<InputEvent> KeyDecoder::take_events() {
  std::vector<InputEvent> out;
  out.swap(events_);
  return out;
}

// Decodes what begins at start and returns the bytes used. 0 is returned only while final_call is
// false, and then nothing has been queued, so decoding the same bytes again later doubles no
// event.
size_t KeyDecoder::decode_one(size_t start, bool final_call) {
  std::string_view b = buffer_;
  if (discarding_) {
    // The rest of an over-long sequence, up to its final byte.
    unsigned char c = b[start];
    if (c >= 0x20 && c <= 0x3F) return 1;
    // A byte that cannot belong to the sequence, such as ESC, also ends the discarding, but it is
    // not swallowed: it is decoded below as the start of something new.
    discarding_ = false;
    if (c >= 0x40 && c <= 0x7E) return 1;
  }
  if (b[start] != kEsc) return decode_plain(start, final_call, false);
  if (start + 1 >= b.size()) {
    // ESC may be the Esc key or the start of a sequence; only the lack of further bytes decides
    // for the key.
    if (!final_call) return 0;
    key(*keymap::keystroke_for(Key::kEscape, 0));
    return 1;
  }
  char next = b[start + 1];
  if (next == '[') return decode_csi(start, final_call);
  if (next == 'O') return decode_ss3(start, final_call);
  if (next == kEsc) {
    // Two ESCs: the first is the Esc key; the second starts anew.
    key(*keymap::keystroke_for(Key::kEscape, 0));
    // Only the first ESC is used up, so ESC ESC [ A gives Esc and then the Up key.
    return 1;
  }
  // ESC before any other character is how a terminal sends Alt with that key. The ESC is counted
  // together with its character; if that is still incomplete, both stay in the buffer.
  size_t used = decode_plain(start + 1, final_call, true);
  return used ? used + 1 : 0;
}

size_t KeyDecoder::decode_plain(size_t start, bool final_call, bool alt) {
  std::string_view b = buffer_;
  char32_t cp = 0;
  int n = utf8_length(b, start, cp);
  if (n == 0) {
    if (!final_call) return 0;
    return b.size() - start;  // a cut-off character is dropped
  }
  if (n < 0) return 1;  // not UTF-8: dropped
  unsigned mods = alt ? keymap::mod::kAlt : 0;
  std::optional<Keystroke> k;
  switch (cp) {
    case 0x0D: k = keymap::keystroke_for(Key::kEnter, mods); break;
    case 0x09: k = keymap::keystroke_for(Key::kTab, mods); break;
    case 0x7F: case 0x08: k = keymap::keystroke_for(Key::kBackspace, mods); break;
    // Enter arrives as CR, which leaves LF to stand for Ctrl-Enter. Ctrl-J sends the same byte and
    // is read the same way.
    case 0x0A: k = keymap::keystroke_for(Key::kEnter, mods | keymap::mod::kCtrl); break;
    case 0x00: k = keymap::keystroke_for_char('2', keymap::mod::kCtrl); break;
    default:
      if (cp < 0x20) {
        // Ctrl-letters and the other control characters; with ESC before
        // them (Ctrl-Alt) the PC keyboard gives nothing.
        if (!alt) k = Keystroke{uint8_t(cp), keymap::scan_code_for(uint8_t(cp))};
      } else if (cp < 0x80) {
        k = keymap::keystroke_for_char(uint8_t(cp), mods);
      } else if (!alt) {
        // Scan code 0 marks a character that is tied to no key. One that code page 437 lacks gives
        // no event.
        if (auto code = cp437::from_unicode(cp)) k = Keystroke{*code, 0};
      }
      break;
  }
  if (k) key(*k);
  // The bytes count as used even when no keystroke came of them, so unknown input cannot hold up
  // what follows.
  return size_t(n);
}

// ESC O, an optional modifier number and one final byte. ESC O 5 P reads 5, which makes m 4, so it
// is Ctrl-F1.
size_t KeyDecoder::decode_ss3(size_t start, bool final_call) {
  std::string_view b = buffer_;
  size_t i = start + 2;
  int modifiers = 0;
  while (i < b.size() && b[i] >= '0' && b[i] <= '9') modifiers = modifiers * 10 + (b[i++] - '0');
  if (i >= b.size()) {
    if (!final_call) return i - start > kMaxSequence ? i - start : 0;
    if (i == start + 2) {  // ESC O alone: Alt-O
      key(*keymap::keystroke_for_char('O', keymap::mod::kAlt));
      return 2;
    }
    // Digits without a final byte are dropped together with their ESC O, so they do not turn up as
    // typed characters.
    return b.size() - start;
  }
  char final = b[i];
  int m = modifiers > 0 ? modifiers - 1 : 0;
  Key named = letter_key(final);
  if (named != Key::kNone) {
    named_key(int(named), m, kPress);
  } else if (final >= 'p' && final <= 'y') {  // the keypad in application mode
    // The letters run in the order of the digits: 'r' gives 2, with scan code 0x50 from the table.
    int digit = final - 'p';
    key(Keystroke{uint8_t('0' + digit), kKeypadScan[digit]});
  } else {
    switch (final) {
      case 'M': named_key(int(Key::kEnter), m, kPress); break;
      case 'j': key(Keystroke{'*', 0x37}); break;
      case 'k': key(Keystroke{'+', 0x4E}); break;
      case 'm': key(Keystroke{'-', 0x4A}); break;
      case 'n': key(Keystroke{'.', 0x53}); break;
      case 'o': key(Keystroke{'/', 0x35}); break;
      // The PC's keypad has no comma or equals key, so these two carry the scan codes of the main
      // keyboard's keys.
      case 'l': key(Keystroke{',', 0x33}); break;
      case 'X': key(Keystroke{'=', 0x0D}); break;
      default: break;  // unknown: dropped
    }
  }
  return i + 1 - start;
}

size_t KeyDecoder::decode_csi(size_t start, bool final_call) {
  std::string_view b = buffer_;
  size_t i = start + 2;
  // The Linux console's F1-F5: ESC [ [ A to E.
  if (i < b.size() && b[i] == '[') {
    if (i + 1 >= b.size()) return final_call ? b.size() - start : 0;
    char c = b[i + 1];
    if (c >= 'A' && c <= 'E') named_key(int(Key::kF1) + (c - 'A'), 0, kPress);
    // Both the bracket and the letter are used up, also when the letter names no key.
    return i + 2 - start;
  }
  char marker = 0;
  if (i < b.size() && (b[i] == '?' || b[i] == '<' || b[i] == '=' || b[i] == '>')) marker = b[i++];
  // Starting with one empty field keeps back() valid for the first digit. The text 1;5:3 becomes
  // {{1}, {5, 3}}, and a field without digits keeps its -1.
  std::vector<std::vector<int>> params(1, std::vector<int>(1, -1));
  bool intermediates = false;
  for (; i < b.size(); ++i) {
    unsigned char c = b[i];
    if (c >= '0' && c <= '9') {
      int& v = params.back().back();
      v = (v < 0 ? 0 : v) * 10 + (c - '0');
      // The cap keeps the next multiplication by ten within an int, however many digits come.
      if (v > 0xFFFFF) v = 0xFFFFF;
    } else if (c == ';') {
      params.emplace_back(1, -1);
    } else if (c == ':') {
      params.back().push_back(-1);
    } else if (c >= 0x20 && c <= 0x2F) {
      intermediates = true;
    } else if (c >= 0x40 && c <= 0x7E) {
      csi_sequence(marker, params, intermediates, char(c));
      return i + 1 - start;
    } else if (c >= 0x3C && c <= 0x3F) {
      intermediates = true;  // private bytes in the middle: not ours
    } else {
      // Not a sequence byte: what came so far is dropped, the byte starts anew.
      return i - start;
    }
    if (i - start > kMaxSequence) {  // far too long: dropped, up to its end
      // The flag outlives this call: decode_one() goes on swallowing parameter bytes up to the
      // final byte, so the rest does not come out as typed text.
      discarding_ = true;
      return i + 1 - start;
    }
  }
  // Nothing parsed so far is kept; the next call reads the sequence again from its ESC.
  if (!final_call) return 0;
  if (b.size() - start == 2) {  // ESC [ alone: Alt-[
    key(*keymap::keystroke_for_char('[', keymap::mod::kAlt));
    return 2;
  }
  return b.size() - start;  // cut off: dropped
}

// Acts on one complete sequence. Its bytes count as used whatever happens here, so a return
// without an event drops the sequence.
void KeyDecoder::csi_sequence(char marker, const std::vector<std::vector<int>>& p,
                              bool intermediates, char final) {
  if (intermediates) return;
  if (marker == '?') {
    if (final == 'u') {
      InputEvent e;
      e.kind = InputEvent::kKittyFlags;
      e.kitty_flags = param(p, 0, 0, 0);
      events_.push_back(e);
    } else if (final == 'c') {
      InputEvent e;
      e.kind = InputEvent::kDeviceAttributes;
      events_.push_back(e);
    }
    return;
  }
  if (marker) return;  // mouse reports and the like
  // The parameter is the modifier bits plus one: 5 means Ctrl (4), and 1 or none means no
  // modifier. An explicit 0 would give -1, which is raised to 0 below.
  int modifiers = param(p, 1, 0, 1) - 1;
  // A terminal that sends no event type is reporting a press.
  int event_type = param(p, 1, 1, kPress);
  if (modifiers < 0) modifiers = 0;
  switch (final) {
    case 'u':
      // The first field may hold the shifted character after a colon: CSI 97:65;2u is the key 'a'
      // (97) with Shift, which types 'A' (65).
      kitty_key(param(p, 0, 0, 0), param(p, 0, 1, 0), modifiers, event_type);
      return;
    case '~': {
      int n = param(p, 0, 0, 0);
      if (n == 27) {  // xterm's modifyOtherKeys: CSI 27;m;code~
        // The character stands in the third field here: CSI 27;5;105~ is Ctrl-I, which as a plain
        // byte could not be told from Tab.
        kitty_key(param(p, 2, 0, 0), 0, modifiers, kPress);
        return;
      }
      Key named = tilde_key(n);
      if (named != Key::kNone) named_key(int(named), modifiers, event_type);
      return;
    }
    case 'R':
      // CSI 1;5R can be a cursor report or Ctrl-F3; only the expectation tells them apart. One
      // report clears it, so the next such sequence is a key again.
      if (expect_cursor_report_ && p.size() == 2) {
        InputEvent e;
        e.kind = InputEvent::kCursorReport;
        e.row = param(p, 0, 0, 1);
        e.column = param(p, 1, 0, 1);
        events_.push_back(e);
        expect_cursor_report_ = false;
        return;
      }
      break;
    case 'Z':  // Shift-Tab
      // The final byte Z itself means Shift, so the bit is added whether or not a parameter names
      // it.
      named_key(int(Key::kTab), modifiers | kModShift, event_type);
      return;
    default:
      break;
  }
  Key named = letter_key(final);
  if (named != Key::kNone) named_key(int(named), modifiers, event_type);
  // Anything else (focus reports, bracketed paste marks, ...) is dropped.
}

// Brings held_ into line with the modifiers an event reports, so a modifier whose release was
// never reported does not stay held. Without the kitty protocol held_ is left alone.
void KeyDecoder::track_modifiers(int m, int event_type, bool lock_bits) {
  (void)event_type;
  if (!kitty_) return;
  // An absent flag clears the bits of both sides. A present one changes nothing when a side is
  // already known to be held, so a right Shift stays a right Shift; otherwise the left one is
  // assumed.
  auto reconcile = [&](int flag, uint8_t bits, uint8_t left_bit) {
    if (!(m & flag)) held_ &= uint8_t(~bits);
    else if (!(held_ & bits)) held_ |= left_bit;
  };
  reconcile(kModShift, shift::kLeftShift | shift::kRightShift, shift::kLeftShift);
  reconcile(kModCtrl, shift::kCtrl, shift::kCtrl);
  reconcile(kModAlt | kModMeta, shift::kAlt, shift::kAlt);
  if (lock_bits) {
    // The lock bits are copied outright, since the event states whether each lock is on. Scroll
    // Lock has no bit in m and is left as it is.
    held_ = uint8_t((held_ & ~(shift::kCapsLock | shift::kNumLock)) |
                    ((m & kModCapsLock) ? shift::kCapsLock : 0) |
                    ((m & kModNumLock) ? shift::kNumLock : 0));
  }
}

void KeyDecoder::key(Keystroke k) {
  InputEvent e;
  e.kind = InputEvent::kKey;
  e.key = k;
  // Plain terminal bytes do not tell which keys are held, so the shift bits are filled in only
  // under the kitty protocol. named_key() and kitty_key() have updated held_ by this point.
  if (kitty_) {
    e.shift_mask = shift::kRightShift | shift::kLeftShift | shift::kCtrl | shift::kAlt |
                   shift::kNumLock | shift::kCapsLock;
    e.shift_bits = held_;
  }
  events_.push_back(e);
}

void KeyDecoder::named_key(int named, int m, int event_type) {
  track_modifiers(m, event_type, true);
  // A release types nothing but may change the shift byte, so it gives a state event at most. A
  // repeat goes on below and gives another keystroke, as a held key does.
  if (event_type == kRelease) {
    if (kitty_) {
      InputEvent e;
      e.kind = InputEvent::kShiftState;
      e.shift_mask = shift::kRightShift | shift::kLeftShift | shift::kCtrl | shift::kAlt |
                     shift::kNumLock | shift::kCapsLock;
      e.shift_bits = held_;
      events_.push_back(e);
    }
    return;
  }
  if (auto k = keymap::keystroke_for(Key(named), keymap_modifiers(m))) key(*k);
}

// Handles the kitty protocol's key codes and xterm's modifyOtherKeys, which gives the same kind of
// code. The order matters: modifier and lock keys return before the character cases, and held_ is
// updated before an event is queued, because the event carries a copy of it.
void KeyDecoder::kitty_key(int code, int shifted_code, int m, int event_type) {
  auto state_event = [&](uint8_t toggle) {
    InputEvent e;
    e.kind = InputEvent::kShiftState;
    e.shift_mask = shift::kRightShift | shift::kLeftShift | shift::kCtrl | shift::kAlt |
                   shift::kNumLock | shift::kCapsLock;
    e.shift_bits = held_;
    e.shift_toggle = toggle;
    if (kitty_) events_.push_back(e);
  };
  // Modifier keys on their own: only the held state changes.
  uint8_t modifier_bit = 0;
  switch (code) {
    case kitty::kLeftShift: modifier_bit = shift::kLeftShift; break;
    case kitty::kRightShift: modifier_bit = shift::kRightShift; break;
    case kitty::kLeftControl: case kitty::kRightControl: modifier_bit = shift::kCtrl; break;
    case kitty::kLeftAlt: case kitty::kRightAlt: case kitty::kLeftMeta: case kitty::kRightMeta:
      modifier_bit = shift::kAlt;
      break;
    default: break;
  }
  if (modifier_bit) {
    // The event's modifiers may or may not include the key itself; its
    // own press or release decides its bit.
    int own = modifier_bit & (shift::kLeftShift | shift::kRightShift) ? kModShift
              : modifier_bit == shift::kCtrl                          ? kModCtrl
                                                                       : kModAlt | kModMeta;
    track_modifiers(m & ~own, event_type, true);
    if (event_type == kRelease) held_ &= uint8_t(~modifier_bit);
    else held_ |= modifier_bit;
    state_event(0);
    return;
  }
  // These keys type nothing, but their events still report the modifiers and the locks, which
  // held_ takes over.
  if ((code >= kitty::kLeftSuper && code <= kitty::kIsoLevel5) || code == kitty::kCapsLock ||
      code == kitty::kNumLock) {
    track_modifiers(m, event_type, true);
    state_event(0);
    return;
  }
  if (code == kitty::kScrollLock) {
    track_modifiers(m, event_type, true);
    // The modifiers have no bit for Scroll Lock, so it is sent as a toggle, and on the press
    // alone: a repeat or the release would otherwise toggle it again.
    state_event(event_type == kPress ? shift::kScrollLock : 0);
    return;
  }
  track_modifiers(m, event_type, true);
  if (event_type == kRelease) {
    state_event(0);
    return;
  }
  unsigned mods = keymap_modifiers(m);
  std::optional<Keystroke> k;
  if (code == kitty::kPause) {
    // Ctrl-Pause is the PC's Break key. Pause without Ctrl gives no event.
    if (mods & keymap::mod::kCtrl) {
      InputEvent e;
      e.kind = InputEvent::kBreak;
      events_.push_back(e);
    }
    return;
  }
  switch (code) {
    case 13: k = keymap::keystroke_for(Key::kEnter, mods); break;
    case 9: k = keymap::keystroke_for(Key::kTab, mods); break;
    case 127: case 8: k = keymap::keystroke_for(Key::kBackspace, mods); break;
    case 27: k = keymap::keystroke_for(Key::kEscape, mods); break;
    case kitty::kKpEnter: k = keymap::keystroke_for(Key::kEnter, mods); break;
    // Keypad characters carry the scan codes of their own keys, so '+' here has 0x4E and can be
    // told from the one on the main keyboard. Modifiers are not applied to them.
    case kitty::kKpDecimal: k = Keystroke{'.', 0x53}; break;
    case kitty::kKpDivide: k = Keystroke{'/', 0x35}; break;
    case kitty::kKpMultiply: k = Keystroke{'*', 0x37}; break;
    case kitty::kKpSubtract: k = Keystroke{'-', 0x4A}; break;
    case kitty::kKpAdd: k = Keystroke{'+', 0x4E}; break;
    case kitty::kKpEqual: k = Keystroke{'=', 0x0D}; break;
    case kitty::kKpSeparator: k = Keystroke{',', 0x33}; break;
    // The middle key of the keypad without Num Lock: no character, only its scan code.
    case kitty::kKpBegin: k = Keystroke{0, 0x4C}; break;
    default:
      if (code >= kitty::kKp0 && code <= kitty::kKp9) {
        int digit = code - kitty::kKp0;
        k = Keystroke{uint8_t('0' + digit), kKeypadScan[digit]};
      } else if (code >= kitty::kKpLeft && code < kitty::kKpBegin) {
        static constexpr Key kKeypadKeys[] = {Key::kLeft,   Key::kRight,    Key::kUp,
                                              Key::kDown,   Key::kPageUp,   Key::kPageDown,
                                              Key::kHome,   Key::kEnd,      Key::kInsert,
                                              Key::kDelete};
        // The table follows the order of the codes: 57419 is index 2, Up. Its ten entries end with
        // Delete at 57426, just below kKpBegin, so the index stays in range.
        k = keymap::keystroke_for(kKeypadKeys[code - kitty::kKpLeft], mods);
      } else if (code >= 0x20 && code < 0x7F) {
        if (mods & (keymap::mod::kAlt | keymap::mod::kCtrl)) {
          // With Alt or Ctrl the unshifted code goes to keymap together with the modifiers, as the
          // combination belongs to the key and not to the character it would type.
          k = keymap::keystroke_for_char(uint8_t(code), mods);
        } else {
          uint8_t ch = uint8_t(code);
          // The terminal's shifted code follows the user's layout, so it is preferred; keymap's
          // own pairs serve when none was sent.
          if (mods & keymap::mod::kShift)
            ch = shifted_code > 0 && shifted_code < 0x7F ? uint8_t(shifted_code) : keymap::shifted(ch);
          // Caps Lock acts after Shift, so the two cancel out: with both, 'a' (97) becomes 'A'
          // (65) and then 97 again.
          if ((m & kModCapsLock) && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')))
            ch ^= 0x20;
          // Shift is already in the character, so no modifiers are passed on.
          k = keymap::keystroke_for_char(ch, 0);
        }
      } else if (code >= 0xA0 && !(code >= 0xE000 && code <= 0xF8FF)) {
        // The private use area is shut out by the condition above, so a functional key that has no
        // case here is not looked up as a character.
        int use = (mods & keymap::mod::kShift) && shifted_code > 0 ? shifted_code : code;
        if (auto c = cp437::from_unicode(char32_t(use))) k = Keystroke{*c, 0};
      }
      break;
  }
  if (k) key(*k);
}

} // namespace pc
