// The editor's minimal loop (see editor.h): the screen rebuild as the edit
// screen draws it, and a key wait for the help, about and error screens
// and for leaving. The text window and the editing keys come later.
#include "editor.h"

#include <string>

#include "bios_keyboard.h"
#include "dialogs.h"
#include "runtime.h"
#include "startup.h"
#include "state.h"

namespace quillet {

namespace {

// Row 21: column marks 1, 7, 8 and 12 on a double line.
std::string Ruler() {
  std::string line(80, box::kHorizontal);
  line[0] = '1';
  line[6] = '7';
  line[7] = '8';
  line[11] = '1';
  line[12] = '2';
  return line;
}

// The screen rebuild: the whole screen drawn again, the cursor placed, and
// on the first rebuild of the run the FCB check, after which the screen is
// drawn once more.
void ScreenRebuild() {
  for (;;) {
    color(7, 1);
    cls();
    color(1, 7);
    locate(1, 1);
    cursor_shape(7, 7);
    print(kFunctionKeyBar);
    locate(24, 1);
    print(std::string(80, ' '));
    color(7, 1);
    locate(21, 1);
    print(Ruler());
    if (E.keep_cursor == 0) {
      E.cursor_row = 2;
      E.cursor_column = 1;
    }
    E.keep_cursor = 0;
    locate(E.cursor_row, E.cursor_column);
    if (E.top_line == 0) E.top_line = 1;
    E.redraw = 1;
    if (E.fcb_check_done != 0) return;
    // Marked before it runs: it runs once per run, also when it fails.
    E.fcb_check_done = 1;
    FcbCheck();
  }
}

// Esc: true when the user confirmed leaving.
bool Exit() {
  OpenCentralPanel();
  locate(11, 1);
  if (AskYesNo("Exit to DOS?") == 0) return false;
  cursor_visible(false);
  color(7, 0);
  cls();
  return true;
}

// The key wait and the keys the minimal loop knows. Returns when the user
// has left; every command ends at the screen rebuild.
void MinimalLoop() {
  for (;;) {
    ScreenRebuild();
    for (bool rebuild = false; !rebuild;) {
      ShowStatusBar();
      color(7, 1);
      locate(E.cursor_row, E.cursor_column);
      cursor_visible(true);
      std::string key = wait_key();
      ShowStatusBar();
      color(7, 1);
      locate(E.cursor_row, E.cursor_column);
      cursor_visible(false);
      if (key == extended_key(pc::scan::kF1)) {
        ShowHelpScreen();
        WaitForEnter(kPressEnter, 22, 29);
        rebuild = true;
      } else if (key == extended_key(pc::scan::kAltF1)) {
        ShowAboutScreen();
        WaitForEnter(kPressEnter, 16, 28);
        rebuild = true;
      } else if (key == extended_key(pc::scan::kF10)) {
        E.listing_file_name = E.program_base_name + ".lst";
        ShowCompilerErrorList();
        rebuild = true;
      } else if (key == std::string(1, kEsc)) {
        if (Exit()) return;
        rebuild = true;
      }
    }
  }
}

} // namespace

void StartEditor(std::string_view command_line) {
  // The command-line file is taken up by the edit screen's first pass once
  // files can be loaded; the minimal loop keeps the name only.
  size_t first = command_line.find_first_not_of(' ');
  size_t last = command_line.find_last_not_of(' ');
  E.pending_start_file =
      first == std::string_view::npos ? "" : std::string(command_line.substr(first, last - first + 1));
  MinimalLoop();
}

void EditorAtScreenRebuild() { MinimalLoop(); }

} // namespace quillet
