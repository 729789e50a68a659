// Program execution on POSIX: fork and execve, the program named by its
// path, its command tail one argument; never a shell between.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "exec_host.h"

// Runs one program in a forked child and learns its fate from two sources: a pipe carrying an
// errno says whether it started, and the wait status says how it ended. run() builds the argument
// and environment vectors, forks and, when capturing, drains the output before it waits.
// become_child() sets up signals, descriptors and folder in the child, then replaces itself with
// the program. The remaining functions answer questions about the host, such as which files it can
// run and what its environment holds.
extern char** environ;

namespace pc::exec_host {

namespace {

// In the child after fork: only async-signal-safe calls until execve.
[[noreturn]] void become_child(const Child& c, char* const argv[], char* const envp[],
                               int output_fd, int error_pipe) {
  // Ignored signals and the blocked mask both survive execve, and run() has set SIGINT and SIGQUIT
  // to ignored when the terminal is shared; without this reset the program would start deaf to
  // Ctrl-C.
  signal(SIGINT, SIG_DFL);
  signal(SIGQUIT, SIG_DFL);
  signal(SIGPIPE, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (c.capture) {
    int null_fd = ::open("/dev/null", O_RDONLY);
    if (null_fd >= 0) ::dup2(null_fd, 0);
    ::dup2(output_fd, 1);
    ::dup2(output_fd, 2);
  }
  // This comes before execve, so a relative program path is looked up from the new folder.
  if (!c.directory.empty() && ::chdir(c.directory.c_str()) != 0) {
    int e = errno;
    (void)!::write(error_pipe, &e, sizeof e);
    _exit(127);
  }
  ::execve(c.program.c_str(), argv, envp);
  int e = errno;
  (void)!::write(error_pipe, &e, sizeof e);
  _exit(127);
}

} // namespace

int run(const Child& c, const std::function<void(std::string_view)>& on_output, int& exit_code) {
  std::vector<char*> argv, envp;
  // The vectors point into c's strings and are built before the fork, since allocating memory in
  // the child is not async-signal-safe.
  argv.push_back(const_cast<char*>(c.program.c_str()));
  for (const auto& a : c.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : c.environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  int error_pipe[2], output_pipe[2] = {-1, -1};
  // Close-on-exec carries the start signal: a successful execve closes the child's write end and
  // the parent reads end of file, while a failure leaves one int there.
  if (::pipe2(error_pipe, O_CLOEXEC) != 0) return errno;
  if (c.capture && ::pipe2(output_pipe, O_CLOEXEC) != 0) {
    int e = errno;
    ::close(error_pipe[0]);
    ::close(error_pipe[1]);
    return e;
  }
  // While the child has the terminal, Ctrl-C and Ctrl-\ are its own.
  struct sigaction ignore = {}, old_int, old_quit;
  ignore.sa_handler = SIG_IGN;
  if (!c.capture) {
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
  }
  pid_t pid = ::fork();
  if (pid == 0) become_child(c, argv.data(), envp.data(), output_pipe[1], error_pipe[1]);
  int fork_error = pid < 0 ? errno : 0;
  ::close(error_pipe[1]);
  // While the parent held this write end, the read loop below could not reach end of file.
  if (output_pipe[1] >= 0) ::close(output_pipe[1]);

  int result = fork_error;
  if (pid > 0) {
    // Draining comes before waitpid because a child that fills the pipe blocks until someone
    // reads, and would never exit.
    if (c.capture) {
      char buffer[4096];
      for (;;) {
        ssize_t n = ::read(output_pipe[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (on_output) on_output(std::string_view(buffer, size_t(n)));
      }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    int start_error = 0;
    if (::read(error_pipe[0], &start_error, sizeof start_error) == sizeof start_error) {
      result = start_error;
    } else if (WIFEXITED(status)) {
      exit_code = WEXITSTATUS(status);
    } else {
      // A child killed by SIGINT (2) gives 130.
      exit_code = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 255;
    }
  }
  if (output_pipe[0] >= 0) ::close(output_pipe[0]);
  ::close(error_pipe[0]);
  if (!c.capture) {
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
  }
  return result;
}

bool is_host_executable(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (::access(path.c_str(), X_OK) != 0 || (st.st_mode & 0111) == 0) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  unsigned char head[4] = {0, 0, 0, 0};
  ssize_t n = ::read(fd, head, sizeof head);
  ::close(fd);
  if (n >= 4 && std::memcmp(head, "\x7f" "ELF", 4) == 0) return true;
  return n >= 2 && head[0] == '#' && head[1] == '!';
}

std::vector<std::string> environment() {
  std::vector<std::string> out;
  for (char** e = environ; e && *e; ++e) out.emplace_back(*e);
  return out;
}

std::string user_shell() {
  const char* shell = std::getenv("SHELL");
  return shell && *shell ? shell : "/bin/sh";
}

int make_temporary_file(std::string& path) {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/pcdos-screen-XXXXXX";
  // mkstemp writes the chosen name over the X's, so it needs a writable, NUL-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  ::close(fd);
  path = name.data();
  return 0;
}

void remove_file(const std::string& path) { ::unlink(path.c_str()); }

uint32_t process_id() { return uint32_t(::getpid()); }

} // namespace pc::exec_host
