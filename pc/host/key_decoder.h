// Turns the bytes a terminal sends for keys into PC keystrokes.
//
// Two encodings are understood, side by side:
// - xterm's: characters as themselves (UTF-8 for the code page 437
//   letters), control characters for Ctrl-letters, ESC before a character
//   for Alt, and CSI and SS3 sequences for the other keys, with the
//   modifiers as a second parameter (Shift-F3 = CSI 1;2R, Ctrl-F10 =
//   CSI 21;5~, Alt-F8 = CSI 19;3~, Ctrl-PgUp = CSI 5;5~; Home and End as
//   CSI H/F, SS3 H/F or CSI 1~/4~);
// - the kitty keyboard protocol (CSI code;modifiers:event u, and the
//   functional keys with event types), which also reports key releases,
//   modifier keys on their own and the lock states. With it the decoder
//   keeps the shift byte (0040:0017) of the keys held, and tells it with
//   each event.
//
// A sequence the decoder does not know is dropped whole; it never comes
// out as stray characters. An ESC with nothing after it is held until more
// bytes come or the caller says the wait is over (timeout()): then it is
// the Esc key. The decoder is fed bytes and touches nothing else, so it is
// tested on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bios_keyboard.h"

namespace pc {

struct InputEvent {
  enum Kind : uint8_t {
    kKey,               // key: a keystroke for the queue
    kShiftState,        // only the shift byte changed
    kBreak,             // Ctrl-Break
    kCursorReport,      // row, column: the answer to CSI 6n (1-based)
    kKittyFlags,        // kitty_flags: the answer to CSI ? u
    kDeviceAttributes,  // the answer to CSI c
  };
  Kind kind = kKey;
  Keystroke key;
  // The bits of 0040:0017 that this event knows (shift_mask) and their
  // values; shift_toggle bits flip (Scroll Lock pressed). kKey events of
  // the kitty protocol and kShiftState events carry them.
  uint8_t shift_mask = 0, shift_bits = 0, shift_toggle = 0;
  int row = 0, column = 0;
  int kitty_flags = 0;
};

class KeyDecoder {
public:
  // Decodes what it can of bytes; events come out of take_events().
  void feed(std::string_view bytes);
  // True while an incomplete sequence is held.
  bool pending() const { return !buffer_.empty(); }
  // No more bytes came: a held ESC is the Esc key, ESC [ and ESC O are
  // Alt-[ and Alt-O, anything else held is dropped.
  void timeout();
  std::vector<InputEvent> take_events();

  // CSI row;column R answers a cursor position query while this is on;
  // otherwise it is the F3 key with modifiers.
  void expect_cursor_report(bool on) { expect_cursor_report_ = on; }

  // The terminal speaks the kitty protocol (the backend turned it on): key
  // events carry the shift byte, a key without modifiers included.
  void set_kitty_protocol(bool on) { kitty_ = on; }

  // The longest sequence kept; a longer one is dropped.
  static constexpr size_t kMaxSequence = 64;

private:
  size_t decode_one(size_t start, bool final_call);  // bytes used; 0: need more
  size_t decode_csi(size_t start, bool final_call);
  size_t decode_ss3(size_t start, bool final_call);
  size_t decode_plain(size_t start, bool final_call, bool alt);
  void csi_sequence(char marker, const std::vector<std::vector<int>>& params,
                    bool intermediates, char final);
  void kitty_key(int code, int shifted_code, int modifiers, int event_type);
  void key(Keystroke k);
  void named_key(int key, int modifiers, int event_type);  // keymap::Key, xterm modifiers
  void track_modifiers(int modifiers, int event_type, bool kitty);

  std::string buffer_;
  std::vector<InputEvent> events_;
  bool expect_cursor_report_ = false;
  // The kitty protocol's view of the keys held: bits of 0040:0017.
  uint8_t held_ = 0;
  bool kitty_ = false;
  bool discarding_ = false;  // inside a sequence too long to keep
};

} // namespace pc
