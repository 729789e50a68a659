/*
 * Asks Windows for the running executable's path and switches the standard streams to binary mode.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "program_path.h"

namespace toolchain {

const char* const kHostProgram = "corun.exe";

void set_binary_standard_streams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

std::string program_path(const char* argv0) {
  char buffer[MAX_PATH * 4];
  DWORD n = ::GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  // A path too long for the buffer returns the buffer size, so that result falls back to argv0
  // too.
  return n > 0 && n < sizeof buffer ? std::string(buffer, n) : std::string(argv0 ? argv0 : "");
}

}  // namespace toolchain
