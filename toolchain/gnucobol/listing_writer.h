// The compile listing that the editors read. An error is a line whose
// characters 1 to 4 hold the source line number, right-aligned with leading
// zeros, and whose 5th character is ":" ("0012: 'X' is not defined"). Every
// other line of the listing keeps column 5 free of ":", so the editors
// never take it for an error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gnucobol {

struct Diagnostic {
  enum class Kind { Error, Warning };
  Kind kind = Kind::Error;
  int line = 0;          // line of the source file; 0 when none is known
  std::string message;   // cobc's text, after "error: " or "warning: "
};

struct CobcReport {
  std::vector<Diagnostic> diagnostics;  // in the order cobc gave them
  std::vector<std::string> messages;    // every output line, names mapped
};

// Reads cobc's output. `compiled_path` is the source path as cobc was given
// it and `shown_name` the name the user knows it by; every mention of the
// first becomes the second. A diagnostic of a copybook is put on the line
// of the COPY statement in `source_lines` that names that copybook (line 0
// when none does), with the copybook's own place in front of the message.
CobcReport read_cobc_output(std::string_view output, std::string_view compiled_path,
                            std::string_view shown_name,
                            const std::vector<std::string>& source_lines);

// "NNNN: message": the line number right-aligned in 4 places with leading
// zeros (0 to 9999; a larger one is written as 9999).
std::string error_line(int line, std::string_view message);

// A listing line that is not an error line: the text itself unless its 5th
// character would be ":", in which case a blank goes in front.
std::string other_line(std::string_view text);

// The whole listing: a header, the error lines by ascending source line
// (errors without a line last), the warnings, and cobc's messages as it gave
// them. When cobc failed without naming any error, one error line
// "0000: ..." says so, so that a failed compile never reads as a clean one.
std::vector<std::string> build_listing(std::string_view source_name,
                                       std::string_view object_name,
                                       const CobcReport& report, int cobc_exit_code);

// The source's lines, as the line numbers of cobc count them.
std::vector<std::string> split_lines(std::string_view text);

} // namespace gnucobol
