// The Windows build beside this native one, for native tests that run its
// programs under Wine: where it is, the Wine prefix to use, and a command
// line prefix that runs a Windows program. POSIX only.
#pragma once

#include <optional>
#include <string>

namespace pc::testing {

struct WindowsBuild {
  std::string folder;  // the Windows build's top folder
  std::string prefix;  // the Wine prefix
  // "env WINEPREFIX=... WINEDEBUG=-all wine " for a shell command line.
  std::string wine() const;
};

// The Windows build and a Wine prefix when both are there (the build in
// KIT_WINDOWS_BUILD_DIR; the prefix in WINEPREFIX, else the build's own
// "wineprefix", which ./test makes), or why not.
std::optional<WindowsBuild> find_windows_build(std::string* why_not);

} // namespace pc::testing
