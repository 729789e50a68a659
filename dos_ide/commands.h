// The command keys: the function keys, the Alt function keys and Esc, and
// the control characters that reach the same commands. The dispatcher hands
// over the key code of an extended key (59-68 F1-F10, 104-111 Alt-F1-F8) or
// a command code (7 load, 14 new, 16 print, 18 compile, 23 save, 27 exit,
// 28 run, 31 link, 310 link with assembler objects).
#pragma once

#include <cstdint>
#include <string_view>

#include "editor_flow.h"

namespace quillet {

// Runs the command of the code; codes without a command do nothing and
// return kMainLoop.
Next RunCommand(int16_t code);

// The file named on the command line, before the first screen rebuild.
void CommandLineFile(std::string_view command_line);

// Save without asking (used by Compile).
void SaveWithoutAsking();

} // namespace quillet
