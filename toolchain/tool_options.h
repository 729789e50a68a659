// The options every tool of the kit answers as command-line tools do:
// --help prints the usage text and --version the version line, both on
// standard output, and the tool then ends with exit status 0.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace toolchain {

struct ToolOption {
  std::string_view option;  // "-o OBJECT"
  std::string_view text;    // what it does, one line
};

struct ToolText {
  std::string_view name;          // "cobasm"
  std::string_view usage;         // "cobasm SOURCE [-o OBJECT]": --help prints it after "usage: "
  std::string_view description;   // the lines --help prints after the usage line
  std::vector<ToolOption> options;  // the tool's own; --help and --version follow them
};

// The kit's version, as --version reports it.
std::string_view kit_version();

// When one of the arguments in [first, last) is --help or --version: prints
// the answer and returns the exit status (0; 1 when standard output cannot
// be written); otherwise nothing.
std::optional<int> answer_standard_options(char** first, char** last, const ToolText& tool);

} // namespace toolchain
