// A stand-in for the command keys until their own file joins the editor:
// only Help (F1), About (Alt-F1), the compiler error list (F10) and Exit
// (Esc), and the command-line file kept as the pending start file. Every
// other code does nothing. Deleted when the real commands arrive.
#include <string>

#include "bios_keyboard.h"
#include "commands.h"
#include "dialogs.h"
#include "runtime.h"
#include "state.h"

namespace quillet {

Next RunCommand(int16_t code) {
  switch (code) {
    case pc::scan::kF1:
      ShowHelpScreen();
      WaitForEnter(kPressEnter, 22, 29);
      return Next::kScreenRebuild;
    case pc::scan::kAltF1:
      ShowAboutScreen();
      WaitForEnter(kPressEnter, 16, 28);
      return Next::kScreenRebuild;
    case pc::scan::kF10:
      E.listing_file_name = E.program_base_name + ".lst";
      ShowCompilerErrorList();
      return Next::kScreenRebuild;
    case kEsc:
      OpenCentralPanel();
      locate(11, 1);
      if (AskYesNo("Exit to DOS?") == 0) return Next::kScreenRebuild;
      cursor_visible(false);
      color(7, 0);
      cls();
      return Next::kLeaveEditor;
    default:
      return Next::kMainLoop;
  }
}

void CommandLineFile(std::string_view command_line) {
  size_t first = command_line.find_first_not_of(' ');
  size_t last = command_line.find_last_not_of(' ');
  E.pending_start_file =
      first == std::string_view::npos ? "" : std::string(command_line.substr(first, last - first + 1));
}

} // namespace quillet
