/*
 * Asks Linux for the running executable through /proc/self/exe, with argv0 as the fallback.
 */
#include <unistd.h>

#include "program_path.h"

namespace toolchain {

const char* const kHostProgram = "corun";

void set_binary_standard_streams() {}

std::string program_path(const char* argv0) {
  char buffer[4096];
  // readlink writes no terminating zero, so the string is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, size_t(n)) : std::string(argv0 ? argv0 : "");
}

}  // namespace toolchain
