/*
 * Cuts a path at its last separator; a file in the root, /corun, keeps "/".
 */
#include "program_path.h"

namespace toolchain {

std::string folder_of(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return ".";
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

}  // namespace toolchain
