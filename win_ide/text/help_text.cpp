/*
 * Keeps the Help window's lines in a constant table and joins them into a new string on each call.
 */
#include "help_text.h"

namespace wq {

// The bound is fixed by kHelpLineCount: an extra line fails to compile, but a missing one leaves
// an empty view that shows as a blank line at the end. Change the count together with the table.
const std::string_view kHelpLines[kHelpLineCount] = {
    "WinQuillet was written for use with Telmarin. It allows to compile, link and",
    "run your Telmarin programs within WinQuillet",
    "",
    "Winquillet will check the fcbs setting in config.sys/config.nt on startup,",
    "save the edited file before the compilation and append a SUB-character",
    "to the edited file as required by Telmarin",
    "",
    "WinQuillet is very similar to the common notepad editor of Windows. So if you",
    "are familiar with this, you will be able to use WinQuillet.",
    "",
    "Some keys and their functions:",
    "Pos1 - Start of line\t\tEnd  - End of line",
    "Ctrl-Pos1 - Start of text\tCtrl-End  - End of text",
    "Ctrl-Del  - Erase from caret position to end of line",
    "Ctrl-Cursor left / right - jump word",
    "Shift-Cursor - select text block",
    "Ctrl-X and Shift-Delete - cut selected block",
    "Ctrl-C and Control-Insert - copy selected block",
    "Ctrl-V and Shift-Insert - paste selected block",
    "Alt-Delete - delete selected block",
    "Alt-Backspace - undo",
    "Ctrl-F - search (the search function is case sensitive)",
    "",
    "Quillet uses the MS-DOS character set as default since Telmarin requires it -",
    "if you change the font some graphics characters will not be displayed properly",
    "",
    "The right arrows at the end of your program are SUB characters required by Telmarin",
};

std::string HelpText() {
  std::string text;
  // Only spares regrowth while appending; it sets no limit, and a longer text would still be
  // returned whole.
  text.reserve(kHelpBufferSize);
  for (std::string_view line : kHelpLines) {
    text += line;
    // The last line gets its CR LF too, and an empty entry becomes a blank line.
    text += "\r\n";
  }
  return text;
}

}  // namespace wq
