#include "console_page.h"

#include <algorithm>
#include <cstdio>

#include "cp437.h"

namespace pc {

ConsolePage::Cell ConsolePage::cell_of(uint8_t character, uint8_t attribute) {
  return Cell{char16_t(cp437::to_unicode(character)), attribute};
}

ConsolePage::Rect ConsolePage::update(const uint8_t* page) {
  Rect changed;
  changed.left = kColumns;
  changed.top = kRows;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int i = row * kColumns + column;
      Cell c = cell_of(page[2 * i], page[2 * i + 1]);
      if (valid_ && c == cells_[i]) continue;
      cells_[i] = c;
      changed.left = std::min(changed.left, column);
      changed.right = std::max(changed.right, column);
      changed.top = std::min(changed.top, row);
      changed.bottom = std::max(changed.bottom, row);
    }
  valid_ = true;
  if (changed.right < 0) return Rect{};
  return changed;
}

int ConsolePage::cursor_percent(uint16_t shape) {
  const int start = (shape >> 8) & 0x3F, end = shape & 0x1F;
  if (start & 0x20) return 0;
  // The shape counts scan lines of a character cell: 8 on the colour
  // adapter's modes, 14 on the monochrome one's. A start past the end
  // draws from the start to the bottom of the cell.
  const int height = std::max(start, end) < 8 ? 8 : 14;
  const int lines = start <= end ? end - start + 1 : height - start;
  return std::clamp(lines * 100 / height, 1, 100);
}

std::string ConsolePage::too_small_message(int columns, int rows) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "Console window too small: %d x %d needed, %d x %d here",
                kColumns, kRows, columns, rows);
  return buf;
}

std::vector<ConsolePage::Cell> ConsolePage::too_small_screen(int columns, int rows) {
  std::vector<Cell> screen(size_t(std::max(columns, 0) * std::max(rows, 0)), Cell{});
  if (columns <= 0 || rows <= 0) return screen;
  const std::string text = too_small_message(columns, rows);
  std::vector<std::string> lines;
  if (int(text.size()) <= columns) {
    lines.push_back(text);
  } else {
    // Too narrow for one line: one word group per line, cut at the edge.
    const size_t colon = text.find(':'), comma = text.find(',');
    lines.push_back(text.substr(0, colon + 1));
    lines.push_back(text.substr(colon + 2, comma - colon - 1));
    lines.push_back(text.substr(comma + 2));
  }
  for (int row = 0; row < rows && row < int(lines.size()); ++row)
    for (int column = 0; column < columns && column < int(lines[row].size()); ++column)
      screen[size_t(row * columns + column)].glyph = char16_t(lines[row][column]);
  return screen;
}

} // namespace pc
