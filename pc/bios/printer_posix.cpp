// The printer's host calls on POSIX: files by descriptor, commands started
// with posix_spawnp (no shell), the writing end of a pipe on their input.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "printer_host.h"

// posix_spawnp is handed this list, so a started command gets the same environment as this
// program.
extern char** environ;

namespace pc::printer_host {

int open_file(const std::string& path, intptr_t& fd) {
  int f = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (f < 0) return errno;
  fd = f;
  return 0;
}

int close_file(intptr_t fd) { return ::close(int(fd)) == 0 ? 0 : errno; }

// Both pipe ends are close-on-exec, so the command keeps just the copy made on its descriptor 0.
// If it also held the writing end, it would never see the end of its input. On success the caller
// owns fd and process and gives them back through finish_command.
int start_command(const std::vector<std::string>& argv, intptr_t& fd, intptr_t& process) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return errno;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored SIGPIPE would stay ignored in the started command; this puts its default action
  // back there.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  int e = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(pipe_fds[0]);
  // posix_spawnp returns the error number itself instead of setting errno.
  if (e != 0) {
    ::close(pipe_fds[1]);
    return e;
  }
  fd = pipe_fds[1];
  process = pid;
  return 0;
}

// The pipe is closed before the wait: a command reading to the end of its input would otherwise
// never finish, and neither would the wait. When waitpid fails, ok is left as it was.
int finish_command(intptr_t fd, intptr_t process, bool& ok) {
  ::close(int(fd));
  int status = 0;
  while (::waitpid(pid_t(process), &status, 0) < 0)
    if (errno != EINTR) return errno;
  ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return 0;
}

int write(intptr_t fd, bool, const void* data, size_t count) {
  // A reader that went away must give EPIPE, not end this program: SIGPIPE
  // is held back while writing and a pending one taken away.
  sigset_t pipe_signal, old;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigprocmask(SIG_BLOCK, &pipe_signal, &old);
  int result = 0;
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(int(fd), static_cast<const char*>(data) + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      result = errno;
      break;
    }
    done += size_t(n);
  }
  // The pending SIGPIPE is taken with a zero timeout, and before the old mask returns, since
  // unblocking it first would deliver it.
  if (result == EPIPE) {
    struct timespec no_wait = {0, 0};
    sigtimedwait(&pipe_signal, nullptr, &no_wait);
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
  return result;
}

std::vector<std::string> default_command() {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "/usr/bin:/bin";
  for (;;) {
    size_t end = rest.find(':');
    std::string candidate(rest.substr(0, end));
    // An empty entry in PATH means the current directory: "/usr/bin::/bin" tries /usr/bin/lp,
    // ./lp, then /bin/lp.
    if (candidate.empty()) candidate.push_back('.');
    candidate.append("/lp");
    if (::access(candidate.c_str(), X_OK) == 0) return {candidate};
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + 1);
  }
}

} // namespace pc::printer_host
