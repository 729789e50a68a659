// Search and replace in the text line table, from E.current_line_number;
// the line found is left in E.current_line_number, its column in
// E.found_column.
#pragma once

#include <string>

namespace quillet {

void Search();        // asks for the text, then searches
void Replace();       // asks for the text and its replacement, then replaces
void SearchAgain();   // Ctrl-L after a search
void ReplaceAgain();  // Ctrl-L after a replace

// The case folding of matching: a-z to A-Z, and the code page 437 letters
// ä ö ü é ñ å ç to Ä Ö Ü É Ñ Å Ç; every other byte stays.
std::string FoldCase(std::string text);
// Every occurrence of `from` in exact case, scanned from the left and
// continuing after each one replaced, becomes `to`.
std::string ReplaceExact(const std::string& line, const std::string& from, const std::string& to);

} // namespace quillet
