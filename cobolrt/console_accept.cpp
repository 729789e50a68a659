// The ACCEPT instruction (opcode 9, service 49): its operands, and the
// line mode, in which the operator types a whole line through DOS; the
// positioned screen field is the field editor's (field_editor.cpp). Also
// ACCEPT FROM DATE, DAY and TIME (control sub-operation 18) and the switch
// prompt of program entry.
#include <algorithm>
#include <string_view>

#include "cobolrt_module.h"

namespace cobolrt {

using namespace layout;

namespace {
constexpr std::string_view kRetype = "INVALID NUMERIC INPUT -- PLEASE RETYPE";
constexpr std::string_view kSwitchPrompt = "Enter switch settings (blank=OFF, non-blank=ON) :\r\n12345678";
static_assert(kSwitchPrompt.size() == 59);

// Flag byte F: bits 3-0 position, 4 screen mode, 5 REQUIRED, 6 numeric,
// 7 JUSTIFIED RIGHT or trailing sign.
constexpr uint8_t kScreenMode = 0x10, kNumeric = 0x40, kJustified = 0x80;
}  // namespace

void Runtime::accept(uint16_t word) {
  const unsigned size = word & 0x7FF;
  const uint16_t flags = fetch_word();
  const uint8_t b0 = uint8_t(flags >> 8), b1 = uint8_t(flags);
  const uint8_t f = uint8_t((b0 & 0x5F) | (b0 >> 7 & 1) << 5 | (b1 & 1) << 7);
  const uint8_t g = uint8_t((b1 & 0x7E) | (b1 >> 7 & 1) | (b0 >> 5 & 1) << 7);
  const uint16_t item = fetch_reference();
  const uint16_t position = fetch_word();
  if (f & kScreenMode) {
    field_editor(item, size, f, g, position);
    return;
  }
  cursor_to_current();
  show_cursor(true);
  if (!(f & kNumeric)) {
    accept_line_alphanumeric(item, size, f & kJustified);
  } else {
    // n digits, d of them decimal places (16-31: an integer entered from
    // the right, no decimal places); a signed item's sign byte follows
    // its digits.
    const unsigned n = size & 31, d0 = size >> 6 & 31, d = d0 >= 16 ? 0 : std::min(d0, n);
    const bool is_signed = size & 0x20;
    const uint8_t point = d8(kDecimalComma) ? ',' : '.';
    const uint16_t fraction = uint16_t(item + n - d);
    auto refill = [&] {
      for (unsigned i = 0; i < n; ++i) set_d8(uint16_t(item + i), '0');
      if (is_signed) set_d8(uint16_t(item + n), '+');
    };
    for (;;) {
      refill();
      bool first = true, in_fraction = false, valid = true;
      unsigned fraction_filled = 0;
      for (uint8_t c = line_input_char(); c != '\r'; first = false, c = line_input_char()) {
        if (is_signed && (c == '+' || c == '-')) {
          if (first) {
            if (c == '-') set_d8(uint16_t(item + n), '-');
            continue;
          }
          const uint8_t next = line_input_char();
          if (next == '\r') {
            set_d8(uint16_t(item + n), c);
            break;
          }
          valid = false;
          break;
        }
        if (c >= '0' && c <= '9') {
          if (in_fraction) {
            if (fraction_filled < d) set_d8(uint16_t(fraction + fraction_filled++), c);
          } else if (n > d) {
            for (uint16_t i = item; i + 1u < fraction; ++i) set_d8(i, d8(uint16_t(i + 1)));
            set_d8(uint16_t(fraction - 1), c);
          }
          continue;
        }
        if (c == point && !in_fraction) {
          in_fraction = true;
          continue;
        }
        valid = false;
        break;
      }
      if (valid) break;
      discard_line_input();
      display_string(kRetype.data(), uint16_t(kRetype.size()));
    }
  }
  current_from_cursor();
  show_cursor(false);
}

// Typed characters fill the item from its first byte; with JUSTIFIED
// RIGHT a short entry moves to the right end, and a long one keeps its
// last characters.
void Runtime::accept_line_alphanumeric(uint16_t item, unsigned length, bool justified) {
  for (unsigned i = 0; i < length; ++i) set_d8(uint16_t(item + i), ' ');
  unsigned typed = 0;
  for (uint8_t c = line_input_char(); c != '\r'; c = line_input_char()) {
    if (typed < length) {
      set_d8(uint16_t(item + typed++), c);
    } else if (justified && length > 0) {
      for (unsigned i = 0; i + 1 < length; ++i) set_d8(uint16_t(item + i), d8(uint16_t(item + i + 1)));
      set_d8(uint16_t(item + length - 1), c);
    }
  }
  if (justified && typed > 0 && typed < length) {
    const unsigned shift = length - typed;
    for (unsigned i = typed; i-- > 0;) set_d8(uint16_t(item + i + shift), d8(uint16_t(item + i)));
    for (unsigned i = 0; i < shift; ++i) set_d8(uint16_t(item + i), ' ');
  }
}

// ---- ACCEPT FROM ---------------------------------------------------------------

void Runtime::accept_from(unsigned form) {
  const uint16_t target = fetch_reference();
  char text[8];
  unsigned size = 0;
  auto two = [&](unsigned v) {
    text[size++] = char('0' + v / 10 % 10);
    text[size++] = char('0' + v % 10);
  };
  switch (form) {
    case 1:
    case 2: {
      pc::Regs r;
      r.ax = 0x2A00;
      dos_.int21(r);
      const unsigned year = r.cx, month = r.dh(), day = r.dl();
      two(year % 100);
      if (form == 1) {
        two(month);
        two(day);
        break;
      }
      static constexpr unsigned kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
      unsigned day_of_year = kDaysBefore[std::clamp(month, 1u, 12u) - 1] + day;
      if (year % 4 == 0 && month > 2) ++day_of_year;
      text[size++] = char('0' + day_of_year / 100 % 10);
      two(day_of_year % 100);
      break;
    }
    case 3: {
      pc::Regs r;
      r.ax = 0x2C00;
      dos_.int21(r);
      two(r.ch());
      two(r.cl());
      two(r.dh());
      two(r.dl());
      break;
    }
    case 4: two(0); break;
    case 5:
      text[size++] = char(d8(kTerminatorCode));
      text[size++] = char(d8(kTerminatorCode + 1));
      break;
    default: error(13);
  }
  for (unsigned i = 0; i < size; ++i) set_d8(uint16_t(target + i), uint8_t(text[i]));
}

// ---- switches ------------------------------------------------------------------

// Asked once per process, at the first entry of a program that uses the
// switches; every such entry receives the settings in its switch words.
void Runtime::switch_settings(uint16_t identification) {
  if (memory_.read16(cs, uint16_t(identification + kIdSwitches)) == 0) return;
  if (!d8(kSwitchesKnown)) {
    display_string(kSwitchPrompt.data(), uint16_t(kSwitchPrompt.size()));
    set_base_slot(0, kSwitchBuffer);
    accept_line_alphanumeric(kSwitchBuffer, 8, false);
    uint8_t bits = 0;
    for (unsigned k = 0; k < 8; ++k)
      if (d8(uint16_t(kSwitchBuffer + k)) != ' ') bits = uint8_t(bits | 1u << k);
    set_d8(kSwitchBits, bits);
    set_d8(kSwitchesKnown, 1);
  }
  const uint16_t words = resolve(0xF00A);
  for (unsigned k = 0; k < 8; ++k) set_dbe(uint16_t(words + 2 * k), (d8(kSwitchBits) >> k) & 1);
}

}  // namespace cobolrt
