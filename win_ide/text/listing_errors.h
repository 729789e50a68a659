// The compiler listing as the Windows edition reads it: an error line is a
// line whose 5th character is ":", and its first four characters hold the
// number of the source line in error.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace wq {

inline constexpr int kCompilerErrorEntries = 10;

struct CompilerErrors {
  // Entries 1 to 10 of the compiler error list (index 0 is entry 1): the
  // first ten error lines without their line ends; "" where there are fewer.
  std::array<std::string, kCompilerErrorEntries> entries;
  // Source line named by the first error line; 0 when there is none.
  int16_t first_error_line = 0;
};

// True for a listing line whose 5th character is ":".
bool IsErrorLine(std::string_view line);

// Value of a line's first four characters read as a number: leading blanks
// allowed, reading stops at the first character that is not part of the
// number, no number gives 0.
int16_t ErrorLineNumber(std::string_view line);

// Reads the listing text line by line (CR LF or LF ends a line, as a file
// read in text mode) and collects its error lines; reading stops when an
// 11th error line is met.
CompilerErrors ParseListing(std::string_view listing);

// Text of the Compilation errors window: the ten entries, each followed by
// CR LF, cut to 1,299 characters.
std::string CompilationErrorsText(const CompilerErrors& errors);

}  // namespace wq
