// The options every tool of the kit answers as command-line tools do:
// --help prints the usage text and --version the version line, both on
// standard output, and the tool then ends with exit status 0.
#pragma once

#include <optional>
#include <string_view>

namespace toolchain {

struct ToolText {
  std::string_view name;         // "cobasm"
  std::string_view usage;        // "cobasm SOURCE [-o OBJECT]": --help prints it after "usage: "
  std::string_view description;  // the lines --help prints after the usage line
};

// The kit's version, as --version reports it.
std::string_view kit_version();

// When `argument` is --help or --version: prints its answer and returns the
// exit status (0); otherwise nothing.
std::optional<int> answer_standard_option(std::string_view argument, const ToolText& tool);

} // namespace toolchain
