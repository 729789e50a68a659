/*
 * Answers --help and --version for a tool from the texts it supplies. The first of the two among
 * the arguments decides; other arguments are passed over, and without either the caller gets no
 * value and carries on.
 */
#include "tool_options.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace toolchain {

std::string_view kit_version() { return KIT_VERSION; }

namespace {

void print_help(const ToolText& tool) {
  std::vector<ToolOption> options = tool.options;
  options.push_back({"--help", "show this text and exit"});
  options.push_back({"--version", "show the version and exit"});
  // The longest option sets the column: if that is --version, 9 characters, --help is followed by
  // 5 spaces.
  size_t width = 0;
  for (const ToolOption& o : options) width = std::max(width, o.option.size());
  std::cout << "usage: " << tool.usage << "\n" << tool.description;
  for (const ToolOption& o : options)
    std::cout << "  " << o.option << std::string(width - o.option.size() + 2, ' ') << o.text << "\n";
}

} // namespace

std::optional<int> answer_standard_options(char** first, char** last, const ToolText& tool) {
  for (char** a = first; a < last; ++a) {
    const std::string_view argument = *a;
    if (argument == "--help") {
      print_help(tool);
    } else if (argument == "--version") {
      std::cout << tool.name << " (quillet kit) " << kit_version() << "\n";
    } else {
      continue;
    }
    // Flushed before the test so that a failed write shows in the exit status.
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  return std::nullopt;
}

} // namespace toolchain
