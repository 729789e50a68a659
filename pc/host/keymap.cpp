#include "keymap.h"

#include <array>

namespace pc::keymap {
namespace {

// Scan codes of the US keyboard by the character its key types, unshifted
// and shifted alike. Control characters take the code of the key that
// types them with Ctrl, except the four that have keys of their own
// (Backspace 08h, Tab 09h, Enter 0Dh, Esc 1Bh) and Ctrl-Enter (0Ah).
constexpr std::array<uint8_t, 128> make_scan_table() {
  std::array<uint8_t, 128> t{};
  const char* rows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "\\zxcvbnm,./"};
  const char* shifted_rows[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "|ZXCVBNM<>?"};
  const uint8_t first[] = {0x02, 0x10, 0x1E, 0x2B};
  for (int r = 0; r < 4; ++r)
    for (int i = 0; rows[r][i]; ++i) {
      t[uint8_t(rows[r][i])] = uint8_t(first[r] + i);
      t[uint8_t(shifted_rows[r][i])] = uint8_t(first[r] + i);
    }
  for (int c = 1; c <= 26; ++c) t[c] = t['a' + c - 1];
  t[0x08] = 0x0E;  // Backspace
  t[0x09] = 0x0F;  // Tab
  t[0x0A] = 0x1C;  // Ctrl-Enter
  t[0x0D] = 0x1C;  // Enter
  t[0x1B] = 0x01;  // Esc
  t[0x1C] = 0x2B;  // Ctrl-backslash
  t[0x1D] = 0x1B;  // Ctrl-]
  t[0x1E] = 0x07;  // Ctrl-^ (Ctrl-6)
  t[0x1F] = 0x0C;  // Ctrl-_ (Ctrl-minus)
  t[' '] = 0x39;
  t[0x7F] = 0x0E;  // Ctrl-Backspace
  return t;
}
constexpr auto kScan = make_scan_table();

constexpr char kUnshifted[] = "1234567890-=[];'`\\,./";
constexpr char kShifted[] = "!@#$%^&*()_+{}:\"~|<>?";

uint8_t unshifted(uint8_t ch) {
  if (ch >= 'A' && ch <= 'Z') return uint8_t(ch + 32);
  for (int i = 0; kShifted[i]; ++i)
    if (kShifted[i] == ch) return uint8_t(kUnshifted[i]);
  return ch;
}

Keystroke word(uint16_t w) { return Keystroke{uint8_t(w), uint8_t(w >> 8)}; }

// Keystrokes of the named keys: plain, Shift, Ctrl, Alt (keep in the order
// of enum Key). 0 where the BIOS gives nothing.
struct NamedRow { uint16_t plain, shift, ctrl, alt; };
constexpr NamedRow kNamed[] = {
    {0, 0, 0, 0},                              // kNone
    {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},          // kEnter
    {0x0F09, 0x0F00, 0x9400, 0xA500},          // kTab
    {0x0E08, 0x0E08, 0x0E7F, 0x0E00},          // kBackspace
    {0x011B, 0x011B, 0x011B, 0x0100},          // kEscape
    {0x3B00, 0x5400, 0x5E00, 0x6800},          // kF1
    {0x3C00, 0x5500, 0x5F00, 0x6900},          // kF2
    {0x3D00, 0x5600, 0x6000, 0x6A00},          // kF3
    {0x3E00, 0x5700, 0x6100, 0x6B00},          // kF4
    {0x3F00, 0x5800, 0x6200, 0x6C00},          // kF5
    {0x4000, 0x5900, 0x6300, 0x6D00},          // kF6
    {0x4100, 0x5A00, 0x6400, 0x6E00},          // kF7
    {0x4200, 0x5B00, 0x6500, 0x6F00},          // kF8
    {0x4300, 0x5C00, 0x6600, 0x7000},          // kF9
    {0x4400, 0x5D00, 0x6700, 0x7100},          // kF10
    {0x8500, 0x8700, 0x8900, 0x8B00},          // kF11
    {0x8600, 0x8800, 0x8A00, 0x8C00},          // kF12
    {0x4700, 0x4700, 0x7700, 0x9700},          // kHome
    {0x4800, 0x4800, 0x8D00, 0x9800},          // kUp
    {0x4900, 0x4900, 0x8400, 0x9900},          // kPageUp
    {0x4B00, 0x4B00, 0x7300, 0x9B00},          // kLeft
    {0x4D00, 0x4D00, 0x7400, 0x9D00},          // kRight
    {0x4F00, 0x4F00, 0x7500, 0x9F00},          // kEnd
    {0x5000, 0x5000, 0x9100, 0xA000},          // kDown
    {0x5100, 0x5100, 0x7600, 0xA100},          // kPageDown
    {0x5200, 0x5200, 0x9200, 0xA200},          // kInsert
    {0x5300, 0x5300, 0x9300, 0xA300},          // kDelete
};
static_assert(sizeof(kNamed) / sizeof(kNamed[0]) == size_t(Key::kDelete) + 1,
              "one row per named key, in the order of enum Key");

} // namespace

uint8_t scan_code_for(uint8_t ch) { return ch < 128 ? kScan[ch] : 0; }

uint8_t shifted(uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return uint8_t(ch - 32);
  for (int i = 0; kUnshifted[i]; ++i)
    if (kUnshifted[i] == ch) return uint8_t(kShifted[i]);
  return ch;
}

std::optional<Keystroke> keystroke_for(Key key, unsigned modifiers) {
  const NamedRow& row = kNamed[size_t(key)];
  uint16_t w = (modifiers & mod::kAlt)    ? row.alt
               : (modifiers & mod::kCtrl)  ? row.ctrl
               : (modifiers & mod::kShift) ? row.shift
                                           : row.plain;
  if (w == 0) return std::nullopt;
  return word(w);
}

std::optional<Keystroke> keystroke_for_char(uint8_t ch, unsigned modifiers) {
  if (ch >= 0x80) return Keystroke{ch, 0};
  if (ch == ' ') return Keystroke{' ', 0x39};
  uint8_t key = unshifted(ch);
  if (modifiers & mod::kAlt) {
    if (key >= 'a' && key <= 'z') return Keystroke{0, kScan[key]};
    if (key >= '1' && key <= '9') return Keystroke{0, uint8_t(0x78 + key - '1')};
    if (key == '0') return Keystroke{0, 0x81};
    if (key == '-') return Keystroke{0, 0x82};
    if (key == '=') return Keystroke{0, 0x83};
    if (key >= 0x20 && kScan[key]) return Keystroke{0, kScan[key]};
    return std::nullopt;
  }
  if (modifiers & mod::kCtrl) {
    if (key >= 'a' && key <= 'z') return Keystroke{uint8_t(key - 'a' + 1), kScan[key]};
    switch (key) {
      case '[': return Keystroke{0x1B, 0x1A};
      case '\\': return Keystroke{0x1C, 0x2B};
      case ']': return Keystroke{0x1D, 0x1B};
      case '6': return Keystroke{0x1E, 0x07};
      case '-': return Keystroke{0x1F, 0x0C};
      case '2': return Keystroke{0x00, 0x03};
      default: return std::nullopt;
    }
  }
  uint8_t typed = (modifiers & mod::kShift) ? shifted(ch) : ch;
  return Keystroke{typed, kScan[typed]};
}

} // namespace pc::keymap
