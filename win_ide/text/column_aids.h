// COBOL column aids as text rules: the fill a TAB turns into, and the
// sequence field written into the first four columns of a line.
//
// Column stops: 8 (area A), then every 4 columns from 12 up to 80.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wq {

// Longest line the tab expansion touches; the line buffer holds 1000.
inline constexpr size_t kTabLineMax = 999;

// Number of spaces a TAB at column t (counting from 1) becomes:
// 8 - t for columns 1 to 7, (80 - t) mod 4 or 4 when that is 0 for columns
// 8 to 79, and none (the TAB goes) from column 80 on.
int TabFill(int column);

// The line with every TAB replaced by the fill of its first TAB's column
// (all TABs get that same fill). Nothing when the line holds no TAB or is
// longer than 999 characters.
std::optional<std::string> ExpandTabs(std::string_view line);

// The sequence field Renumber writes into line index i (counting from 0):
// the decimal digits of i + 1 cut to their first four, padded on the left
// with "0" (line 1 gives "0001", line 10000 gives "1000").
std::string RenumberField(int line_index);

// The field Remove numbers writes: four spaces.
inline constexpr std::string_view kRemovedNumberField = "    ";

// How many characters at the start of a line of the given length the
// sequence field replaces: four, or the whole line when it is shorter. A
// short line is padded to the full field that way; its line end and the
// following line stay intact.
size_t SequenceSelectionLength(size_t line_length);

}  // namespace wq
