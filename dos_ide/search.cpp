// Search and replace over the text line table. Matching folds case: a-z
// to A-Z and seven code page 437 letters to their capitals; Replace then
// changes only the occurrences of the exact case on the line it found.
#include "search.h"

#include <string>

#include "dialogs.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet {

namespace {

constexpr int16_t kFieldWidth = 25;  // the prompts' EditField width

// The seven code page 437 letter pairs that matching folds: ä ö ü é ñ å ç.
constexpr unsigned char kSmall[] = {0x84, 0x94, 0x81, 0x82, 0xA4, 0x86, 0x87};
constexpr unsigned char kCapital[] = {0x8E, 0x99, 0x9A, 0x90, 0xA5, 0x8F, 0x80};

std::string Padded(const std::string& text) {
  std::string field = text;
  if (field.size() < size_t(kFieldWidth)) field.resize(size_t(kFieldWidth), ' ');
  return field;
}

// The first line from E.current_line_number on whose folded text holds the
// folded search text; 0 when none does. The column goes to `column`.
int16_t FindFrom(int16_t& column) {
  std::string wanted = FoldCase(E.search_text);
  for (int16_t i = E.current_line_number; i >= 1 && i <= E.last_line_number; i = add16(i, 1)) {
    std::string line = FoldCase(TextLine(i));
    size_t p = line.find(wanted);
    // INSTR of an empty text finds nothing in an empty line, column 1 elsewhere.
    if (wanted.empty() && line.empty()) p = std::string::npos;
    if (p != std::string::npos) {
      column = int16_t(p + 1);
      return i;
    }
  }
  return 0;
}

void Searching(bool again) {
  if (again) {
    E.current_line_number = add16(E.current_line_number, 1);
  } else {
    ShowMessage("Please enter string to search for:");
    E.search_text = EditField(Padded(E.search_text));
  }
  color(7, 1);
  int16_t column = 0;
  int16_t line = FindFrom(column);
  if (line > 0) {
    E.current_line_number = line;
    E.found_column = column;
  } else if (again) {
    E.current_line_number = sub16(E.current_line_number, 1);
  }
}

void Replacing(bool again) {
  if (again) {
    E.current_line_number = add16(E.current_line_number, 1);
  } else {
    ShowMessage("Please enter string to search for in exact case:");
    E.search_text = EditField(Padded(E.search_text));
    ShowMessage("Please enter string to replace with:");
    E.replacement_text = EditField(Padded(E.replacement_text));
  }
  color(7, 1);
  int16_t column = 0;
  int16_t line = FindFrom(column);
  if (line == 0) return;
  E.current_line_number = line;
  E.found_column = column;
  std::string changed = ReplaceExact(TextLine(line), E.search_text, E.replacement_text);
  // A line that changed is an edit like any other: leaving then offers to save.
  if (changed != TextLine(line)) E.modified = 1;
  TextLine(line) = changed;
}

} // namespace

std::string FoldCase(std::string text) {
  for (char& c : text) {
    unsigned char u = uint8_t(c);
    if (u >= 'a' && u <= 'z') {
      c = char(u - 'a' + 'A');
      continue;
    }
    for (size_t k = 0; k < sizeof kSmall; ++k)
      if (u == kSmall[k]) c = char(kCapital[k]);
  }
  return text;
}

std::string ReplaceExact(const std::string& line, const std::string& from, const std::string& to) {
  if (from.empty()) return line;
  std::string out;
  size_t start = 0;
  for (size_t p; (p = line.find(from, start)) != std::string::npos; start = p + from.size())
    out += line.substr(start, p - start) + to;
  return out + line.substr(start);
}

void Search() { Searching(false); }
void Replace() { Replacing(false); }
void SearchAgain() { Searching(true); }
void ReplaceAgain() { Replacing(true); }

} // namespace quillet
