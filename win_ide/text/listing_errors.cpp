/*
 * Splits a listing into lines, keeps those marked as errors and joins them for display; the first
 * one's source line number is stored beside the entries.
 */
#include "listing_errors.h"

namespace wq {

bool IsErrorLine(std::string_view line) {
  return line.size() >= 5 && line[4] == ':';
}

int16_t ErrorLineNumber(std::string_view line) {
  std::string_view field = line.substr(0, 4);
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  int value = 0;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9')
    value = value * 10 + (field[i++] - '0');
  // At most four characters are read, so the value lies between -999 and 9999 and fits in 16 bits.
  return static_cast<int16_t>(negative ? -value : value);
}

CompilerErrors ParseListing(std::string_view listing) {
  CompilerErrors errors;
  int count = 0;
  size_t start = 0;
  while (start < listing.size()) {
    size_t end = listing.find('\n', start);
    // A last line without LF runs to the end of the listing, and this value then ends the loop.
    const size_t next = end == std::string_view::npos ? listing.size() : end + 1;
    std::string_view line = listing.substr(start, next - start);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = next;
    if (!IsErrorLine(line)) continue;
    ++count;
    if (count == 1) errors.first_error_line = ErrorLineNumber(line);
    // Stops before the store below, so the index count - 1 never passes 9.
    if (count > kCompilerErrorEntries) break;
    errors.entries[count - 1] = std::string(line);
  }
  return errors;
}

std::string CompilationErrorsText(const CompilerErrors& errors) {
  std::string text;
  // Unused entries add their CR LF as well: with no errors the text is ten blank lines.
  for (const std::string& entry : errors.entries) {
    text += entry;
    text += "\r\n";
  }
  if (text.size() > 1299) text.resize(1299);
  return text;
}

}  // namespace wq
