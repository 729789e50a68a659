/*
 * Holds the one shared editor state and hands out references into its two tables; until
 * CreateTables sizes them, every index raises an error.
 */
#include "state.h"

#include "basic_runtime.h"

namespace quillet {

EditorState E;

void CreateTables() {
  // Discards the old tables, so references obtained earlier from TextLine or MacroText dangle.
  E = EditorState{};
  E.text_line_table.assign(size_t(kTextLines) + 1, std::string());
  E.macro_text_table.assign(size_t(kMacroEntries), std::string());
}

std::string& TextLine(int n) {
  if (n < 0 || n > kTextLines || size_t(n) >= E.text_line_table.size())
    raise_error(code::kSubscriptOutOfRange);
  return E.text_line_table[size_t(n)];
}

std::string& MacroText(int k) {
  if (k < 0 || k >= kMacroEntries || size_t(k) >= E.macro_text_table.size())
    raise_error(code::kSubscriptOutOfRange);
  return E.macro_text_table[size_t(k)];
}

} // namespace quillet
