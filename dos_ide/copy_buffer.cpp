#include "copy_buffer.h"

#include <optional>
#include <string>

#include "numbers.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet {

namespace {

constexpr std::string_view kPrompt = "to line: ";

// The panel of the copy command: rows 8 to 17, columns 20 to 59, blue on
// light grey.
void ClearPanel() {
  color(1, 7);
  for (int row = 8; row <= 17; ++row) print_at(row, 20, std::string(40, ' '));
}

// INPUT of the last line: asked again, on a cleared prompt line, until the
// text typed is a number. Esc cancels the copy (nothing then).
std::optional<int16_t> AskLastLine() {
  for (;;) {
    print_at(14, 25, std::string(35, ' '));
    print_at(14, 25, kPrompt);
    bool escaped = false;
    std::string typed = line_input_or_esc(escaped);
    if (escaped) return std::nullopt;
    std::optional<double> number = TypedNumber(typed);
    if (number) return RoundToInt16(*number);
  }
}

} // namespace

std::string& CopyBufferEntry(int k) {
  if (E.copy_buffer.empty()) E.copy_buffer.assign(size_t(kCopyBufferEntries), std::string());
  if (k < 0 || k >= kCopyBufferEntries) raise_error(code::kSubscriptOutOfRange);
  return E.copy_buffer[size_t(k)];
}

void CopyToBuffer() {
  int16_t c = E.current_line_number;
  ClearPanel();
  print_at(11, 25, "Copying to buffer from line " + num_text(c));
  std::optional<int16_t> last_line = AskLastLine();
  if (!last_line) {  // Esc: the buffer stays as it was
    color(7, 1);
    return;
  }
  int16_t e = *last_line;
  int16_t last_entry = sub16(e, c);  // e - c: the range is entries 0 to e - c
  for (int16_t k = 0; k <= last_entry; k = add16(k, 1))
    CopyBufferEntry(k) = TextLine(add16(c, k));
  // What an earlier, longer copy left is cleared. A range ending before
  // c - 1 starts this below entry 0: error 9.
  for (int16_t k = add16(last_entry, 1); k <= E.last_line_number; k = add16(k, 1))
    CopyBufferEntry(k) = "";
  E.copy_buffer_count = add16(last_entry, 1);
  color(7, 1);
}

void InsertBuffer() {
  int16_t c = E.current_line_number;
  int16_t n = E.copy_buffer_count;
  if (n <= 0) return;
  // Each insertion shifts the lines down through line last + 2, so the
  // whole insertion needs last + n + 1 lines. It is refused before the
  // first line moves: a half-done shift would leave stray blank lines.
  if (E.last_line_number + n + 1 > kTextLines) raise_error(code::kSubscriptOutOfRange);
  for (int16_t time = 1; time <= n; time = add16(time, 1)) {
    E.last_line_number = add16(E.last_line_number, 1);
    for (int16_t j = E.last_line_number; j >= c; j = sub16(j, 1))
      TextLine(add16(j, 1)) = TextLine(j);
    TextLine(c) = " ";
  }
  for (int16_t k = 0; k <= n - 1; k = add16(k, 1)) TextLine(add16(c, k)) = CopyBufferEntry(k);
}

} // namespace quillet
