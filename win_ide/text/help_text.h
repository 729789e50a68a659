// The text of the Help window: 27 lines, each ended by CR LF, built in a
// buffer of 1,300 bytes (the text takes 1,219 and its zero byte one more).
#pragma once

#include <string>
#include <string_view>

namespace wq {

inline constexpr size_t kHelpBufferSize = 1300;
inline constexpr int kHelpLineCount = 27;

// The lines without their line ends; an empty line is "".
extern const std::string_view kHelpLines[kHelpLineCount];

// The whole text as the Help window shows it.
std::string HelpText();

}  // namespace wq
