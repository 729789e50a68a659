#include "startup.h"

#include <array>
#include <utility>

#include "dialogs.h"
#include "editor.h"
#include "fcb_table.h"
#include "macro_file.h"
#include "machine.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet {

namespace {

// The error message table, in the order it is read; 999 ends it.
constexpr std::array<std::pair<int16_t, std::string_view>, 42> kErrorMessageTable = {{
    {1, "SYSTEM RESET"},
    {6, "OVERFLOW"},
    {7, "OUT OF MEMORY"},
    {9, "SEGMENT OR STACK EXPIRED"},
    {11, "DIVIDE BY 0"},
    {14, "OUT OF VARIABLE SPACE"},
    {24, "DEVICE TIMEOUT"},
    {25, "DEVICE FAULT"},
    {27, "NO PAPER"},
    {52, "IMPROPER FILE LOGIC"},
    {53, "FILE NOT ACCESSABLE"},
    {54, "BAD FILE MODE"},
    {55, "FILE IS OPEN"},
    {57, "DEVICE I/O"},
    {61, "DISK IS FULL"},
    {62, "UNEXPECTED END OF FILE"},
    {64, "BAD FILE NAME"},
    {68, "DEVICE UNNAVAILABLE"},
    {70, "FILE LOCK"},
    {71, "DISK IS NOT READY"},
    {72, "DISK MEDIA ERROR"},
    {75, "BAD PATH/FILE"},
    {76, "PATH NOT FOUND"},
    {3, "CANNOT RETURN FROM NEAR SEGMENT"},
    {4, "DATA SEGMENT EXPIRED"},
    {5, "ILLEGAL FUNCTION CALL"},
    {16, "FORMULA TOO COMPLEX"},
    {19, "RUN TIME ERROR HANDLING ERROR"},
    {20, "RUNTIME ERROR HANDLING ERROR"},
    {39, "CASE ELSE EXPECTED"},
    {40, "VARIABLE REQUIRED"},
    {50, "FIELD OVERFLOW"},
    {51, "THREAD IS BROKEN"},
    {56, "FIELD STATEMENT ACTIVE"},
    {58, "FILE EXISTS"},
    {59, "BAD RECORD LENGTH"},
    {63, "RECORD HAS NO REFERENCE"},
    {67, "TOO MANY FILES OPEN"},
    {69, "COMMUNICATIONS BUFFER OVERFLOW"},
    {73, "ADVANCED FEATURE UNNAVAILABLE"},
    {74, "RENAME ACROSS DISKS"},
    {999, "UNDEFINED ERROR"},
}};
constexpr int16_t kEndOfTable = 999;

// Where the program goes on after a run-time error, by how far start-up got.
enum class ResumeAt { kLoadMacros, kStartEditor, kScreenRebuild };

// The FCB warning, at column 22 of the central panel.
constexpr std::array<std::pair<int16_t, std::string_view>, 4> kFcbWarning = {{
    {9, " Insufficient number of file control "},
    {11, " blocks! - Telmarin requires 8 fcbs"},
    {13, "Set fcbs=8 in config.sys or config.nt"},
    {14, "      and reboot your computer"},
}};

} // namespace

std::string ErrorMessage(int16_t code) {
  for (const auto& [table_code, message] : kErrorMessageTable)
    if (table_code == code || table_code == kEndOfTable) return std::string(message);
  return "UNDEFINED ERROR";  // not reached: the table ends with 999
}

void RunTimeErrorScreen(int16_t code) {
  close_all_files();
  ShowMessage(ErrorMessage(code) + " ");
  wait_ticks(kErrorScreenTicks);
}

void FcbCheck() {
  std::optional<fcbs::FcbTable> table = fcbs::MeasureFcbTable(machine());
  if (!table || table->enough) return;
  OpenCentralPanel();
  for (const auto& [row, text] : kFcbWarning) print_at(row, 22, text);
  WaitForEnter("      Press Enter to continue", 17, 22);
}

int RunQuillet(std::string_view command_line) {
  return StartUp(command_line, StartEditor, EditorAtScreenRebuild);
}

int StartUp(std::string_view command_line, EditorStart start, EditorResume rebuild) {
  // 1. The run-time: the screen in the mode it is in, the colour of DOS's
  //    prompt, no file open, an empty type-ahead left as the user made it.
  color(7, 0);
  close_all_files();
  // 2. The tables.
  CreateTables();
  // 3. The run-time error screen is armed from here on: every run-time
  //    error comes to the one catch below.
  ResumeAt resume = ResumeAt::kLoadMacros;
  for (;;) {
    try {
      switch (resume) {
        case ResumeAt::kLoadMacros:
          // 4. A macro file that fails after it was opened keeps what was
          //    read so far; start-up then goes on with the editor.
          resume = ResumeAt::kStartEditor;
          LoadMacroFile();
          [[fallthrough]];
        case ResumeAt::kStartEditor:
          // 5. Insert on, in the keyboard's own toggle too, so that the
          //    editor starts inserting and the Insert key switches it off.
          E.insert_flag = 1;
          machine().keyboard.set_shift_state(
              uint8_t(machine().keyboard.shift_state() | pc::shift::kInsert));
          // 6. The editor; when it returns the program ends.
          resume = ResumeAt::kScreenRebuild;
          start(command_line);
          return 0;
        case ResumeAt::kScreenRebuild:
          // An error ends any macro that was playing: its position would
          // otherwise make Tab behave as though one still played.
          E.macro_position = 0;
          rebuild();
          return 0;
      }
    } catch (const RuntimeError& error) {
      RunTimeErrorScreen(error.code());
    }
  }
}

} // namespace quillet
