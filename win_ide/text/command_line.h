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
// character whose code is 32 or less. Then spaces are skipped. The rest is
// the path; further words stay in it. A rest that is one quoted path (a
// double quote, the path, a double quote, as file managers pass a name with
// spaces) loses its two quotes; other quotes stay.
//
// The path is not cut: a caller refuses one longer than kDocumentPathMax
// (a cut path names another file).
std::string DocumentPathArgument(const char* command_line);

// True when the path fits the document path buffer.
inline bool DocumentPathFits(const std::string& path) {
  return path.size() <= kDocumentPathMax;
}

}  // namespace wq
