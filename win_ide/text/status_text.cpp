/*
 * Formats the status bar's numbers, turning offsets from 0 into positions from 1, and picks the
 * selection end to report.
 */
#include "status_text.h"

namespace wq {

std::string StatusNumber(long n) {
  return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string CaretStatusText(long line_index, long column_offset) {
  std::string text =
      "Line " + StatusNumber(line_index + 1) + " Col " + StatusNumber(column_offset + 1);
  if (text.size() > kStatusTextMax) text.resize(kStatusTextMax);
  return text;
}

std::string LineCountStatusText(long line_count) {
  return "Total lines: " + StatusNumber(line_count);
}

long CaretEnd(long selection_start, long selection_end, long previous_column) {
  // For a selection from 4 to 9, a previous column of 4 gives 4 and any other gives 9.
  return selection_start == previous_column ? selection_start : selection_end;
}

}  // namespace wq
