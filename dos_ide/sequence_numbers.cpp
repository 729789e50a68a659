#include "sequence_numbers.h"

#include <algorithm>

#include "state.h"

namespace quillet {

namespace {

constexpr size_t kFieldWidth = 6;
constexpr int kLastNumberable = 9999;  // four digits end in column 4

// Every change to the text sets the modified flag.
void Overwrite(std::string& line, const std::string& field) {
  size_t n = std::min(kFieldWidth, line.size());
  if (line.compare(0, n, field, 0, n) == 0) return;
  line.replace(0, n, field, 0, n);
  E.modified = 1;
}

} // namespace

std::string SequenceField(int line) {
  std::string digits = std::to_string(line) + "  ";
  if (digits.size() >= kFieldWidth) return digits.substr(0, kFieldWidth);
  return std::string(kFieldWidth - digits.size(), ' ') + digits;
}

void Renumber() {
  if (E.last_line_number > kLastNumberable) return;
  for (int i = 1; i <= E.last_line_number; ++i) Overwrite(TextLine(i), SequenceField(i));
}

void RemoveNumbers() {
  for (int i = 1; i <= E.last_line_number; ++i)
    Overwrite(TextLine(i), std::string(kFieldWidth, ' '));
}

} // namespace quillet
