// Where the running program's own file is, for the tools that find
// something beside themselves (coblink the host it copies) or in
// themselves (a linked NAME.exe its image). argv0 is the fallback where
// the system cannot tell.
#pragma once

#include <string>

namespace toolchain {

std::string program_path(const char* argv0);

// The standard streams carry the program's bytes as they are: a Windows
// program's C library would otherwise write each LF as CR LF.
void set_binary_standard_streams();

// The folder of a path, "." when it has none (either separator).
std::string folder_of(const std::string& path);

// The host program's file name as coblink copies it: corun, or corun.exe
// on Windows.
extern const char* const kHostProgram;

}  // namespace toolchain
