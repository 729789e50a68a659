// The few text rules DOS applies to what it reads: blanks (space and tab)
// around words, the CR a CR LF line leaves behind, and names folded to
// upper case. DOS folds the letters a-z only; every other byte stays.
#pragma once

#include <string>
#include <string_view>

namespace pc::text {

inline constexpr std::string_view kBlanks = " \t";

// text without the characters of `chars` at its front, its back, or both.
std::string_view without_leading(std::string_view text, std::string_view chars = kBlanks);
std::string_view without_trailing(std::string_view text, std::string_view chars = kBlanks);
std::string_view trimmed(std::string_view text, std::string_view chars = kBlanks);

// A line of a settings file or a command line: blanks off both ends, and at
// the end also the CR of a CR LF line end.
std::string_view trimmed_line(std::string_view line);

// a-z become A-Z; every other byte is kept.
std::string upper(std::string_view text);

} // namespace pc::text
