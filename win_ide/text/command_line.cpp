#include "command_line.h"

namespace wq {

std::string DocumentPathArgument(const char* command_line) {
  const char* p = command_line;
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    if (*p == '"') ++p;
  } else {
    while (static_cast<unsigned char>(*p) > 32) ++p;
  }
  while (*p == ' ') ++p;
  std::string path(p);
  if (path.size() > kDocumentPathMax) path.resize(kDocumentPathMax);
  return path;
}

}  // namespace wq
