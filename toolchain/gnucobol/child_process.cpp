/*
 * Runs a child program to its end and returns its collected output and exit status. The argument
 * and environment arrays are built before the spawn, the child's two output streams share one
 * pipe, and the parent drains that pipe to its end before it waits for the status. Failures before
 * the child runs come back as text in the result, with started still false.
 */
#include "child_process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace gnucobol {

namespace {

std::vector<std::string> environment_with(
    const std::vector<std::pair<std::string, std::string>>& env) {
  std::vector<std::string> entries;
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    bool replaced = false;
    // The equals sign is part of the comparison, so setting TMPDIR drops TMPDIR=/x but keeps
    // TMPDIR2=/x.
    for (const auto& [name, value] : env)
      if (entry.compare(0, name.size() + 1, name + "=") == 0) replaced = true;
    if (!replaced) entries.push_back(entry);
  }
  for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers lead into the given strings, so that vector must outlive the result and stay
// unchanged. The closing null marks the end of the array for posix_spawnp.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

} // namespace

SpawnResult spawn_and_wait(const std::vector<std::string>& argv,
                           const std::filesystem::path& folder,
                           const std::vector<std::pair<std::string, std::string>>& env) {
  SpawnResult result;
  if (argv.empty()) {
    result.error = "no program named";
    return result;
  }
  int pipe_fds[2];
  // Close-on-exec drops both original pipe ends in the child; the copies made on 1 and 2 stay
  // open.
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    result.error = std::strerror(errno);
    return result;
  }

  std::vector<std::string> args = argv;
  std::vector<std::string> envs = environment_with(env);
  std::vector<char*> arg_ptrs = pointers(args);
  std::vector<char*> env_ptrs = pointers(envs);
  const std::string folder_text = folder.string();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
  posix_spawn_file_actions_addchdir_np(&actions, folder_text.c_str());

  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr,
                        arg_ptrs.data(), env_ptrs.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this write end, the read loop would never see end of file.
  close(pipe_fds[1]);
  if (rc != 0) {
    close(pipe_fds[0]);
    result.error = args[0] + ": " + std::strerror(rc);
    return result;
  }

  char buffer[4096];
  // Reading comes before waiting because a child that fills the pipe blocks until someone reads,
  // and would then never exit.
  for (;;) {
    ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
    if (n > 0) result.output.append(buffer, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR) break;
  }
  close(pipe_fds[0]);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  result.started = true;
  // A child ended by signal 9 is reported as 137.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) result.exit_code = 128 + WTERMSIG(status);
  return result;
}

std::string cobc_program() {
  const char* given = std::getenv("GNUCOBOL_COBC");
  return given && *given ? given : "cobc";
}

} // namespace gnucobol
