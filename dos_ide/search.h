// Search and replace in the text line table, from E.current_line_number;
// the line found is left in E.current_line_number, its column in
// E.found_column.
#pragma once

namespace quillet {

void Search();        // asks for the text, then searches
void Replace();       // asks for the text and its replacement, then replaces
void SearchAgain();   // Ctrl-L after a search
void ReplaceAgain();  // Ctrl-L after a replace

} // namespace quillet
