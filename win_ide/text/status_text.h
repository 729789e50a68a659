// The texts of the status bar: where the caret is and how long the
// document is. Numbers are written in decimal after one space, the place a
// minus sign would take, so "Line " and line 5 read "Line  5".
#pragma once

#include <string>

namespace wq {

// Longest status text; the buffer holds 80 bytes.
inline constexpr size_t kStatusTextMax = 79;

// " 5" for 5, "-5" for -5.
std::string StatusNumber(long n);

// The status bar's first part:
// "Line " + number(line index + 1) + " Col " + number(column + 1).
std::string CaretStatusText(long line_index, long column_offset);

// Its second part: "Total lines: " + number(line count).
std::string LineCountStatusText(long line_count);

// Which end of the selection is the caret for the column. The updater keeps
// the column offset of its previous pass and compares the selection's start
// with it: equal, the start is taken; else the end. (A column compared with
// a character offset: deliberate, it is how the bar has always chosen; for
// an empty selection both ends are the caret anyway.)
long CaretEnd(long selection_start, long selection_end, long previous_column);

}  // namespace wq
