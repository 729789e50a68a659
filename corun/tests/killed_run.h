// A program run by corun as a child process and killed (SIGKILL, or ended
// by another signal) while it writes: the file it leaves is then examined
// by the test.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "command.h"

namespace toolchain_testing {

// Assembles `source` in dir, starts corun on it there (drive D: is dir),
// and sends it `signal` once `file` has grown to `bytes`. False when it
// could not be started or the file never grew that far.
inline bool run_and_kill(const std::filesystem::path& dir, const std::string& source, const std::string& file,
                         uintmax_t bytes, int signal = SIGKILL) {
  const std::string tools = std::string(KIT_BINARY_DIR) + "/toolchain/";
  std::ofstream(dir / "loop.asm") << source;
  if (pc::command::sh(dir, tools + "cobasm loop.asm -o loop.obj").status != 0) return false;
  const std::string corun = tools + "corun", drives = "D=" + dir.string();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    setenv("PCDOS_DRIVES", drives.c_str(), 1);
    freopen("/dev/null", "r", stdin);
    freopen("/dev/null", "w", stdout);
    execl(corun.c_str(), corun.c_str(), "loop.obj", static_cast<char*>(nullptr));
    _exit(127);
  }
  bool grew = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    std::error_code e;
    if (std::filesystem::file_size(dir / file, e) >= bytes && !e) {
      grew = true;
      break;
    }
    int status;
    if (waitpid(child, &status, WNOHANG) == child) return false;  // it ended by itself
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(child, signal);
  int status;
  waitpid(child, &status, 0);
  return grew;
}

}  // namespace toolchain_testing
