/*
 * Trims text and folds letters to upper case; the trimmers return views into the caller's text,
 * which must outlive them, while upper returns a copy.
 */
#include "text.h"

namespace pc::text {

std::string_view without_leading(std::string_view text, std::string_view chars) {
  size_t first = text.find_first_not_of(chars);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view without_trailing(std::string_view text, std::string_view chars) {
  size_t last = text.find_last_not_of(chars);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trimmed(std::string_view text, std::string_view chars) {
  return without_trailing(without_leading(text, chars), chars);
}

std::string_view trimmed_line(std::string_view line) {
  // The CR is taken at the back only, so "\rECHO" keeps its CR.
  return without_trailing(without_leading(line, kBlanks), " \t\r");
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

} // namespace pc::text
