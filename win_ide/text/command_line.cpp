/*
 * Moves one pointer past the program name and the spaces after it, then copies the rest as the
 * path.
 */
#include "command_line.h"

namespace wq {

std::string DocumentPathArgument(const char* command_line) {
  const char* p = command_line;
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    // An unclosed quote leaves p on the final zero, which gives an empty path.
    if (*p == '"') ++p;
  } else {
    while (static_cast<unsigned char>(*p) > 32) ++p;
  }
  while (*p == ' ') ++p;
  std::string path(p);
  // One quoted path, perhaps with spaces after it: "my prog.cob".
  if (path.size() >= 2 && path.front() == '"') {
    const size_t closing = path.find('"', 1);
    if (closing != std::string::npos &&
        path.find_first_not_of(' ', closing + 1) == std::string::npos)
      path = path.substr(1, closing - 1);
  }
  return path;
}

}  // namespace wq
