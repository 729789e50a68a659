/*
 * Works out COBOL column fills and sequence fields from plain values; tab expansion asks for one
 * fill width and applies it to the whole line.
 */
#include "column_aids.h"

#include <cassert>

namespace wq {

int TabFill(int column) {
  assert(column >= 1);
  if (column <= 7) return 8 - column;
  if (column <= 79) {
    // Column 9 gives 71 % 4 = 3 and lands on 12; column 12 gives 0, so it takes a full step of 4
    // to 16.
    const int k = (80 - column) % 4;
    return k == 0 ? 4 : k;
  }
  return 0;
}

std::optional<std::string> ExpandTabs(std::string_view line) {
  if (line.size() > kTabLineMax) return std::nullopt;
  const size_t first = line.find('\t');
  if (first == std::string_view::npos) return std::nullopt;
  // The offset counts from 0 but TabFill wants a column from 1, hence the + 1.
  const std::string fill(TabFill(static_cast<int>(first) + 1), ' ');
  std::string expanded;
  expanded.reserve(line.size() + 8 * fill.size());
  for (char c : line) {
    if (c == '\t')
      expanded += fill;
    else
      expanded += c;
  }
  return expanded;
}

std::string RenumberField(int line_index) {
  std::string digits = std::to_string(line_index + 1);
  if (digits.size() > 4) digits.resize(4);
  return std::string(4 - digits.size(), '0') + digits;
}

size_t SequenceSelectionLength(size_t line_length) {
  return line_length < 4 ? line_length : 4;
}

}  // namespace wq
