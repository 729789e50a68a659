// cobol.com, a Windows console program (Windows starts a PE file whatever
// its extension): see cobol_com.h.
#include <filesystem>
#include <iostream>

#include "cobol_com.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::error_code e;
  std::filesystem::path here = std::filesystem::current_path(e);
  return windows_tools::cobol_main(args, e ? std::filesystem::path(".") : here, std::cout);
}
