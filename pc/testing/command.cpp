/*
 * Runs a child process to its end and returns its exit status with the captured output. One route
 * reads a shell's output through popen; the other spawns the program directly and reads a
 * temporary file after the child has ended.
 */
#include "command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace pc::command {

Result sh(const std::filesystem::path& dir, const std::string& command_line) {
  Result result;
  std::string full = "cd '" + dir.string() + "' && " + command_line + " 2>&1";
  FILE* p = popen(full.c_str(), "r");
  if (!p) return result;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) result.output.append(buffer, n);
  int status = pclose(p);
  // A shell ended by a signal has no exit status, so it reports -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

Result run(const std::vector<std::string>& args) {
  Result result;
  FILE* out = std::tmpfile();
  if (!out) return result;
  int fd = fileno(out);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fd, 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = -1;
  // The wait depends on a successful spawn: pid would otherwise still be -1, which makes waitpid
  // wait for any child.
  if (rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  // The child's standard output shares this descriptor's file offset, which its writes have moved
  // to the end. Without the rewind the loop would read nothing.
  lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) result.output.append(buffer, size_t(n));
  std::fclose(out);
  return result;
}

} // namespace pc::command
