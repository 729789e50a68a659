#include "config.h"

#include <cstdlib>
#include <filesystem>

namespace pc {

// The DOS box of Windows NT reads %SystemRoot%\System32\CONFIG.NT.
std::string Config::host_config_nt() {
  const char* root = std::getenv("SystemRoot");
  if (!root || !*root) return {};
  std::string path = std::string(root) + "\\System32\\CONFIG.NT";
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

} // namespace pc
