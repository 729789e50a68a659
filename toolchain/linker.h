// The linker: object files in, a runnable NAME.exe (the host executable
// with the program image appended) and a readable NAME.map out.
#pragma once

#include <string>
#include <vector>

namespace toolchain {

struct LinkRequest {
  std::vector<std::string> objects;  // the main program first
  std::string output;                // NAME.exe; empty: the first object's base name + ".exe"
  std::string host;                  // the host executable to copy
};

// Returns "" on success, else the message.
std::string link(const LinkRequest& request);
std::string map_text(const std::string& output, const std::vector<std::string>& names,
                     const std::vector<std::string>& objects);

}  // namespace toolchain
