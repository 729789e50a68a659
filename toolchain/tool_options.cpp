#include "tool_options.h"

#include <iostream>

namespace toolchain {

std::string_view kit_version() { return KIT_VERSION; }

std::optional<int> answer_standard_option(std::string_view argument, const ToolText& tool) {
  if (argument == "--help") {
    std::cout << "usage: " << tool.usage << "\n" << tool.description;
  } else if (argument == "--version") {
    std::cout << tool.name << " (quillet kit) " << kit_version() << "\n";
  } else {
    return std::nullopt;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}

} // namespace toolchain
