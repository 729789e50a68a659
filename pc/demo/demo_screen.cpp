/*
 * Draws a fixed test screen and then loops, showing the keys and shift state that the emulated PC
 * reports. run draws once, then alternates between reading the shift state through INT 16h and
 * polling for a key, and redraws just the fields that changed. Text reaches the screen through
 * small helpers that write cells straight into video memory without using the cursor. The key
 * history has no variable of its own: it is read back from its screen row, so that row must not be
 * used for anything else.
 */
#include "demo_screen.h"

#include <cstdio>

#include "keymap.h"

namespace pcdemo {
namespace {

using pc::DosKey;
using pc::Machine;

// Where things are on the screen (0-based rows and columns).
constexpr int kBoxTop = 2, kBoxLeft = 1, kBoxBottom = 20, kBoxRight = 38;
// The colour list starts three columns right of the box, whose right edge is column 38.
constexpr int kColourTop = 3, kColourLeft = 41;
constexpr int kKeyRow = 22, kHistoryRow = 23, kHelpRow = 24;

constexpr uint8_t kTitle = 0x1F;     // white on blue
constexpr uint8_t kBox = 0x0B;       // light cyan on black
constexpr uint8_t kLabel = 0x0E;     // yellow on black
constexpr uint8_t kGlyph = 0x0F;     // white on black
constexpr uint8_t kText = 0x07;
constexpr uint8_t kHelp = 0x70;      // black on light grey

const char* const kColourNames[16] = {
    "Black",     "Blue",        "Green",      "Cyan",       "Red",       "Magenta",
    "Brown",     "Light grey",  "Dark grey",  "Light blue", "Light green", "Light cyan",
    "Light red", "Light magenta", "Yellow",   "White"};

// Text is cut at the right edge of the screen instead of running on into the next row; the row
// itself must be valid.
void write(Machine& m, int row, int column, const std::string& text, uint8_t attribute) {
  for (size_t i = 0; i < text.size() && column + int(i) < pc::Video::kColumns; ++i)
    m.video.put(row, column + int(i), uint8_t(text[i]), attribute);
}

// Blanks up to width wipe what a longer text left there before; a text longer than width is cut.
void write_padded(Machine& m, int row, int column, std::string text, int width, uint8_t attribute) {
  text.resize(size_t(width), ' ');
  write(m, row, column, text, attribute);
}

std::string hex2(unsigned v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
  return buf;
}

std::string dos_key_hex(DosKey k) {
  return k.extended() ? "00 " + hex2(k.scan) : hex2(k.ch);
}

// The scan codes 47h to 53h index the table directly: 4Bh - 47h = 4 gives "Left". The gaps at 4Ah
// and 4Eh yield null, like an unknown code, and key_name then goes on looking.
const char* extended_name(uint8_t scan) {
  static const char* const kNav[] = {"Home", "Up", "PgUp", nullptr, "Left", "Center", "Right",
                                     nullptr, "End", "Down", "PgDn", "Ins", "Del"};  // 47h-53h
  if (scan >= 0x47 && scan <= 0x53) return kNav[scan - 0x47];
  switch (scan) {
    case 0x01: return "Alt-Esc";
    case 0x03: return "Ctrl-2";
    case 0x0E: return "Alt-Backspace";
    case 0x0F: return "Shift-Tab";
    case 0x1C: return "Alt-Enter";
    case 0x73: return "Ctrl-Left";
    case 0x74: return "Ctrl-Right";
    case 0x75: return "Ctrl-End";
    case 0x76: return "Ctrl-PgDn";
    case 0x77: return "Ctrl-Home";
    case 0x82: return "Alt-Minus";
    case 0x83: return "Alt-Equals";
    case 0x84: return "Ctrl-PgUp";
    case 0x85: return "F11";
    case 0x86: return "F12";
    case 0x87: return "Shift-F11";
    case 0x88: return "Shift-F12";
    case 0x89: return "Ctrl-F11";
    case 0x8A: return "Ctrl-F12";
    case 0x8B: return "Alt-F11";
    case 0x8C: return "Alt-F12";
    case 0x8D: return "Ctrl-Up";
    case 0x91: return "Ctrl-Down";
    case 0x92: return "Ctrl-Ins";
    case 0x93: return "Ctrl-Del";
    case 0x94: return "Ctrl-Tab";
    case 0x97: return "Alt-Home";
    case 0x98: return "Alt-Up";
    case 0x99: return "Alt-PgUp";
    case 0x9B: return "Alt-Left";
    case 0x9D: return "Alt-Right";
    case 0x9F: return "Alt-End";
    case 0xA0: return "Alt-Down";
    case 0xA1: return "Alt-PgDn";
    case 0xA2: return "Alt-Ins";
    case 0xA3: return "Alt-Del";
    case 0xA5: return "Alt-Tab";
    default: return nullptr;
  }
}

} // namespace

std::string key_name(DosKey k) {
  if (k.extended()) {
    uint8_t s = k.scan;
    struct Range { uint8_t first; const char* prefix; };
    // The function keys F1 to F10 form four runs of ten scan codes, one for each prefix: 60h lies
    // in the run from 5Eh, and 60h - 5Eh + 1 = 3 gives "Ctrl-F3".
    for (Range r : {Range{0x3B, ""}, Range{0x54, "Shift-"}, Range{0x5E, "Ctrl-"}, Range{0x68, "Alt-"}})
      if (s >= r.first && s < r.first + 10) return std::string(r.prefix) + "F" + std::to_string(s - r.first + 1);
    // The digit row runs from 1 to 9 and then 0: 78h gives 1, while 81h gives 10 % 10 = 0, so
    // "Alt-0".
    if (s >= 0x78 && s <= 0x81) return "Alt-" + std::to_string((s - 0x78 + 1) % 10);
    if (const char* name = extended_name(s)) return name;
    // What is left may be Alt with a character key, so the printable characters are tried for one
    // on the key with this scan code. Capitals are skipped because the small letter finds the same
    // key; its name is then shown as a capital.
    for (int c = 0x21; c < 0x7F; ++c) {
      if (c >= 'A' && c <= 'Z') continue;
      if (pc::keymap::scan_code_for(uint8_t(c)) == s && pc::keymap::shifted(uint8_t(c)) != c) {
        char up = char(c >= 'a' && c <= 'z' ? c - 32 : c);
        return std::string("Alt-") + up;
      }
    }
    return "extended " + hex2(s);
  }
  // Some characters come from two keys, and the scan code tells them apart: 08h with scan code 0Eh
  // is Backspace, with another one Ctrl-H.
  switch (k.ch) {
    case 0x08: return k.scan == 0x0E ? "Backspace" : "Ctrl-H";
    case 0x09: return k.scan == 0x0F ? "Tab" : "Ctrl-I";
    case 0x0A: return "Ctrl-Enter";
    case 0x0D: return k.scan == 0x1C ? "Enter" : "Ctrl-M";
    case 0x1B: return k.scan == 0x01 ? "Esc" : "Ctrl-[";
    case 0x1C: return "Ctrl-\\";
    case 0x1D: return "Ctrl-]";
    case 0x1E: return "Ctrl-^";
    case 0x1F: return "Ctrl-_";
    case 0x20: return "Space";
    case 0x7F: return "Ctrl-Backspace";
    default: break;
  }
  // Control codes count from Ctrl-A = 1, so 03h gives 'A' + 3 - 1 = 'C'.
  if (k.ch < 0x20) return std::string("Ctrl-") + char('A' + k.ch - 1);
  return std::string("'") + char(k.ch) + "'";
}

std::string shift_names(uint8_t f) {
  static const char* const kNames[8] = {"RShift", "LShift", "Ctrl", "Alt", "Scroll", "Num", "Caps", "Ins"};
  std::string out;
  // Names come out from the highest bit down: A4h has bits 7, 5 and 2 set and gives "Ins Num
  // Ctrl".
  for (int bit = 7; bit >= 0; --bit)
    if (f & (1 << bit)) {
      if (!out.empty()) out += ' ';
      out += kNames[bit];
    }
  return out;
}

void draw(Machine& m) {
  m.video.clear(kText);
  m.video.show_cursor(false);
  write_padded(m, 0, 0, " pcdemo: code page 437, colours and keys of the emulated PC", 80, kTitle);
  // Goes over the blank end of the title bar, so it must follow the padded write.
  write(m, 0, 68, "Esc leaves", kTitle);

  // The table in a double-line box: row labels are the high digit, column
  // labels the low digit of each code.
  for (int c = kBoxLeft + 1; c < kBoxRight; ++c) {
    m.video.put(kBoxTop, c, 0xCD, kBox);
    m.video.put(kBoxBottom, c, 0xCD, kBox);
  }
  for (int r = kBoxTop + 1; r < kBoxBottom; ++r) {
    m.video.put(r, kBoxLeft, 0xBA, kBox);
    m.video.put(r, kBoxRight, 0xBA, kBox);
  }
  m.video.put(kBoxTop, kBoxLeft, 0xC9, kBox);
  m.video.put(kBoxTop, kBoxRight, 0xBB, kBox);
  m.video.put(kBoxBottom, kBoxLeft, 0xC8, kBox);
  m.video.put(kBoxBottom, kBoxRight, 0xBC, kBox);
  // Replaces part of the top edge and so comes after it is drawn.
  write(m, kBoxTop, kBoxLeft + 2, " Code page 437 ", kBox);
  const char* digits = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) {
    // Code 41h (i = 4, j = 1) lands at row 8, column 7. Cells are two columns apart; the last one,
    // FFh, is at row 19, column 35, inside the box.
    m.video.put(kBoxTop + 1, kBoxLeft + 4 + 2 * i, uint8_t(digits[i]), kLabel);
    m.video.put(kBoxTop + 2 + i, kBoxLeft + 2, uint8_t(digits[i]), kLabel);
    for (int j = 0; j < 16; ++j)
      m.video.put(kBoxTop + 2 + i, kBoxLeft + 4 + 2 * j, uint8_t(i * 16 + j), kGlyph);
  }

  // The colours: each as a foreground, and the eight backgrounds (with
  // the blink bit for the second eight).
  write(m, kColourTop - 1, kColourLeft, "Colours", kText);
  for (int i = 0; i < 16; ++i) {
    int row = kColourTop + i;
    // DBh is the full block, which fills the cell with the foreground colour.
    for (int k = 0; k < 4; ++k) m.video.put(row, kColourLeft + k, 0xDB, uint8_t(i));
    write(m, row, kColourLeft + 5, hex2(unsigned(i)).substr(1) + " " + kColourNames[i], kText);
    // White text marks the backgrounds except light grey, which gets black: 1 gives 1Fh, 7 gives
    // 70h. The second eight add the blink bit: 9 gives 9Fh.
    if (i < 8) write(m, row, kColourLeft + 22, "  back  ", uint8_t(i << 4 | (i == 7 ? 0 : 15)));
    else write(m, row, kColourLeft + 22, " blink  ", uint8_t(0x80 | (i - 8) << 4 | 15));
  }

  write(m, kKeyRow, 1, "Key:", kText);
  write(m, kHistoryRow, 1, "Keys:", kText);
  write_padded(m, kHelpRow, 0, " Press keys to see the DOS key each one becomes.  Esc leaves.", 80, kHelp);
}

void show_key(Machine& m, DosKey k) {
  std::string line = key_name(k);
  // A fixed name width keeps the codes in one column. The line takes at most 16 + 8 + 5 = 29 of
  // its 34 cells, which end at column 39, before the shift state at 41.
  line.resize(16, ' ');
  line += "DOS key " + dos_key_hex(k);
  write_padded(m, kKeyRow, 6, line, 34, kGlyph);
  // The history: the newest key last, older ones pushed out to the left.
  std::string history;
  // The earlier entries are taken back from the screen, and the padding after them is dropped
  // before the new one is added.
  for (int c = 7; c < 80; ++c) history += char(m.video.char_at(kHistoryRow, c));
  while (!history.empty() && history.back() == ' ') history.pop_back();
  std::string entry = key_name(k) + "=" + dos_key_hex(k);
  // A blank separates entries, so blanks inside one become dots: F1 is kept as "F1=00.3B".
  for (char& ch : entry) if (ch == ' ') ch = '.';
  if (!history.empty()) history += ' ';
  history += entry;
  // The row has 73 cells, columns 7 to 79. Whole entries go from the left until the rest fits, so
  // no key is shown in part.
  while (history.size() > 73) {
    size_t cut = history.find(' ');
    history.erase(0, cut == std::string::npos ? history.size() : cut + 1);
  }
  write_padded(m, kHistoryRow, 7, history, 73, kText);
}

void show_shift_state(Machine& m, uint8_t flags) {
  write_padded(m, kKeyRow, 41, "Shift state " + hex2(flags) + " " + shift_names(flags), 39, kText);
}

void run(Machine& m) {
  draw(m);
  // -1 equals no byte value, so the first pass shows the state even when it is 0.
  int shown = -1;
  for (;;) {
    pc::Regs r;
    r.set_ah(0x12);  // extended shift state, as the editors read it
    m.int16(r);
    if (r.al() != shown) {
      shown = r.al();
      show_shift_state(m, uint8_t(shown));
    }
    auto key = m.keyboard.poll_dos_key();
    // Without a key the loop starts over, which is how a shift key pressed alone gets shown.
    if (!key) continue;
    // The character decides, not the scan code, so Ctrl-[ giving 1Bh leaves too.
    if (!key->extended() && key->ch == 0x1B) return;
    show_key(m, *key);
  }
}

} // namespace pcdemo
