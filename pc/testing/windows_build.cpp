/*
 * Finds the Windows build and its Wine prefix for native tests, and composes the shell text that
 * starts a program there.
 */
#include "windows_build.h"

#include <cstdlib>
#include <filesystem>

#include "command.h"
#include "tmux_session.h"

namespace pc::testing {

// The trailing blank lets a caller append the program directly.
std::string WindowsBuild::wine() const {
  return "env WINEPREFIX=" + tmux::shell_quoted(prefix) +
         " WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' wine ";
}

std::optional<WindowsBuild> find_windows_build(std::string* why_not) {
  namespace fs = std::filesystem;
  WindowsBuild b;
  b.folder = KIT_WINDOWS_BUILD_DIR;
  const char* prefix = std::getenv("WINEPREFIX");
  // An empty WINEPREFIX counts as unset.
  b.prefix = prefix && *prefix ? prefix : b.folder + "/wineprefix";
  std::string why;
  // The first failed check gives the reason, and wine is started only when both folders pass.
  if (!fs::exists(fs::path(b.folder) / "CMakeCache.txt")) why = "no Windows build in " + b.folder;
  else if (!fs::is_directory(b.prefix)) why = "no Wine prefix in " + b.prefix;
  else if (command::run({"wine", "--version"}).status != 0) why = "no wine";
  if (why.empty()) return b;
  if (why_not) *why_not = why;
  return std::nullopt;
}

} // namespace pc::testing
