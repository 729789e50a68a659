// The 80 x 25 text page as a Windows console shows it: one cell of a
// UTF-16 glyph and a console attribute per character.
//
// The console's attribute has the PC's layout (foreground blue, green,
// red, intensity in bits 0-3, background in bits 4-7), so a PC attribute
// is the console's as it is. The console cannot blink: bit 7, the blink
// bit, is the console's bright background, which is what the PC's adapter
// shows when blinking is turned off. Glyphs are those of code page 437,
// whatever code page the console is set to.
//
// Each update() tells the rectangle of the cells that changed since the
// last frame, so the backend writes only that. Platform-free, so it is
// tested natively too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

class ConsolePage {
public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr int kCells = kColumns * kRows;

  struct Cell {
    char16_t glyph = u' ';
    uint16_t attribute = 0x07;
    bool operator==(const Cell&) const = default;
  };
  // Inclusive bounds, 0-based; empty() when nothing changed.
  struct Rect {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left || bottom < top; }
  };

  // Takes the page (4000 bytes of character and attribute) and returns the
  // cells that changed since the last frame (all of them after
  // invalidate() and the first time).
  Rect update(const uint8_t* page);
  void invalidate() { valid_ = false; }
  const std::array<Cell, kCells>& cells() const { return cells_; }

  static Cell cell_of(uint8_t character, uint8_t attribute);

  // The console cursor's height in percent of the cell for a BIOS cursor
  // shape (start line in the high byte, end line in the low one); 0 when
  // the shape hides the cursor (bit 5 of the start line).
  static int cursor_percent(uint16_t shape);

  // What a console window of columns x rows smaller than the page shows
  // instead of it: the message, one word group a line when it is too
  // narrow for one, on blanks, light grey on black; columns x rows cells.
  static std::string too_small_message(int columns, int rows);
  static std::vector<Cell> too_small_screen(int columns, int rows);

private:
  std::array<Cell, kCells> cells_{};
  bool valid_ = false;
};

} // namespace pc
