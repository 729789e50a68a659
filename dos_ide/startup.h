// The outer frame of quillet: start-up, the run-time error screen that
// catches every run-time error the editor does not handle itself, and the
// FCB check made once per run when the editor first draws its screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// Runs quillet on the attached machine: initialises the run-time, creates
// the tables, arms the run-time error screen, loads macro.key, turns the
// insert flag (and the keyboard's Insert toggle) on and runs the editor
// until the user leaves it. Returns the program's exit code.
int RunQuillet(std::string_view command_line);

// The start-up sequence around any editor: `start` is entered once with the
// command line; after each run-time error the editor is re-entered through
// `rebuild`, its screen rebuild. RunQuillet gives StartEditor and
// EditorAtScreenRebuild; tests give editors of their own.
using EditorStart = void (*)(std::string_view command_line);
using EditorResume = void (*)();
int StartUp(std::string_view command_line, EditorStart start, EditorResume rebuild);

// The message of the error message table for a code: the first pair whose
// code matches, read in the table's order; "UNDEFINED ERROR" for a code
// the table does not hold (the 999 pair that ends it).
std::string ErrorMessage(int16_t code);

// The run-time error screen: the message and one blank in ShowMessage's
// box, in the colours current when the error occurred, for 4 seconds of
// BIOS timer ticks. Keys typed meanwhile stay in the keyboard buffer for
// the editor. The failed command is abandoned: files it left open are
// closed. The caller resumes the editor at its screen rebuild.
void RunTimeErrorScreen(int16_t code);

// 4 seconds of 18.2 ticks: 74 counted tick changes are at least 4 s from
// whatever point of a tick the wait starts at.
inline constexpr uint32_t kErrorScreenTicks = 74;

// The FCB check: measures the FCB table and, when it is below its
// threshold, shows the warning in the central panel and reads a line.
// A failed measurement shows nothing. The editor runs it once per run.
void FcbCheck();

} // namespace quillet
