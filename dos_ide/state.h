// The editor state of quillet: one set of globals shared by the start-up,
// the editor loop and every command, as the original program kept them.
// All numbers are 16-bit signed integers, as the run-time's are; strings are
// byte strings in code page 437.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

inline constexpr int16_t kTextLines = 5000;      // text line table: entries 1 to 5000
inline constexpr int16_t kMacroEntries = 32;     // macro text table: entries 0 to 31
inline constexpr int16_t kCompilerErrors = 10;   // compiler error list: entries 1 to 10
inline constexpr int16_t kCopyBufferEntries = 5001;  // copy buffer: entries 0 to 5000

// The six flags that ReadShiftState fills, each 0 or 1.
struct KeyboardState {
  int16_t insert = 0;
  int16_t caps = 0;
  int16_t num = 0;
  int16_t scroll = 0;
  int16_t alt = 0;
  int16_t ctrl = 0;
};

struct EditorState {
  // The document: line n is entry n (1 to 5000); entry 0 is never used.
  std::vector<std::string> text_line_table;
  int16_t last_line_number = 0;   // last line in use, shown after "  Max="
  int16_t top_line = 0;           // line on screen row 2; 0 until the first screen rebuild
  int16_t cursor_row = 2;         // screen row, 2 to 20 after normalisation
  int16_t cursor_column = 1;      // screen column, 1 to 76 (77 is reachable)
  int16_t redraw = 0;             // the whole text window must be repainted
  int16_t keep_cursor = 0;        // the next screen rebuild keeps the cursor

  int16_t insert_flag = 0;        // 1: typing inserts; follows the keyboard's Insert toggle
  int16_t caps_lock_flag = 0;     // as last read by ShowStatusBar
  int16_t num_lock_flag = 0;      // as last read by ShowStatusBar
  KeyboardState keyboard;         // as last read by ReadShiftState in the key wait
  int16_t alt_bar_shown = 0;      // the Alt version of the function-key bar is on row 1

  int16_t modified = 0;           // set by every change to the text; cleared by a save that wrote it, Load, New
  std::string current_file_name;  // shown on the status bar; "NONAME." when none
  std::string save_name;          // offered by the exit question
  std::string program_base_name;  // current file name up to its first "."
  std::string pending_start_file; // command-line file, loaded on the first main-loop pass
  std::string emergency_copy;     // NAME.save of the start file, told on the first pass; "" none
  std::string listing_file_name;  // program base name + ".lst"
  std::string shortened_file;     // host file whose first 4999 lines only were loaded; "" none

  // Macro texts read from macro.key: entries 1-10 play on Shift-F1..F10,
  // 11-20 on Ctrl-F1..F10; 0 collects text before the first header.
  std::vector<std::string> macro_text_table;
  int16_t macro_position = 0;     // 0, or the macro character being played

  // Error lines of the last compile's listing; entries 1 to 10 (0 unused).
  std::array<std::string, kCompilerErrors + 1> compiler_error_list;

  int16_t fcb_check_done = 0;     // the FCB check has run in this run

  // Search and replace.
  int16_t current_line_number = 0;  // line a search starts from; the line found
  int16_t found_column = 1;         // column of the text found
  int16_t last_search_command = 0;  // 0 none yet, 1 search, 2 replace (Ctrl-L repeats it)
  std::string search_text;          // the text last searched for
  std::string replacement_text;     // the text last put in its place

  // Key dispatch.
  std::string played_text;        // copy of the macro text being played
  int16_t tab_width = 0;          // columns of the last Tab

  // Lines copied by F5, inserted by F6.
  std::vector<std::string> copy_buffer;
  int16_t copy_buffer_count = 0;  // lines held, from entry 0 on; kept after an insertion

  // Compile.
  int16_t first_error_line = 0;   // line number of the listing's first error line
};

extern EditorState E;

// Made at start-up, before the macro file is read: an empty text line table
// (5001 entries) and an empty macro text table (32 entries); every other
// field to its initial value.
void CreateTables();

// Entry n of the text line table; an index outside 0..5000 is error 9.
std::string& TextLine(int n);
// Entry k of the macro text table; an index outside 0..31 is error 9.
std::string& MacroText(int k);

} // namespace quillet
