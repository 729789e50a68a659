// The Windows edition's command line: everything after the program name is
// one document path.
#pragma once

#include <string>

namespace wq {

// Longest document path kept; the path buffer holds 260 bytes.
inline constexpr size_t kDocumentPathMax = 259;

// The document path argument of a whole command line (as GetCommandLineA
// gives it). The program name is skipped: when the line starts with a double
// quote, up to and past the next double quote; otherwise up to the first
// character whose code is 32 or less. Then spaces are skipped. The rest, cut
// to 259 characters, is the path; quotes and further words stay in it.
std::string DocumentPathArgument(const char* command_line);

}  // namespace wq
