/*
 * Drives a program inside a private tmux server by running the tmux client once per request. Each
 * request passes through tmux(), which adds the socket name that ties it to this session's server.
 * A test calls start first, sends keys or text, and then polls the captured screen or the pane's
 * state until a condition holds or the time is up. Destroying the session kills the server.
 */
#include "tmux_session.h"

#include <unistd.h>

#include <chrono>
#include <thread>

namespace pc::tmux {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(50);
// Must agree with kPoll: 20 polls of 50 ms make one second.
constexpr int kPollsPerSecond = 20;

} // namespace

bool available() { return command::run({"tmux", "-V"}).status == 0; }

Session::Session(const std::string& name) {
  // Shared by all sessions of the process, so two with the same name still differ: process 4711
  // would get "kit-4711-1" and "kit-4711-2".
  static int count = 0;
  socket_ = name + "-" + std::to_string(getpid()) + "-" + std::to_string(++count);
}

Session::~Session() { tmux({"kill-server"}); }

// The socket name keeps these commands away from the user's own tmux server, and the empty
// configuration file keeps personal settings out of the tests.
command::Result Session::tmux(std::vector<std::string> args) {
  args.insert(args.begin(), {"tmux", "-L", socket_, "-f", "/dev/null"});
  return command::run(args);
}

bool Session::start(const std::string& command_line, const Start& how) {
  std::vector<std::string> args;
  // A global option set in the same call as the session is made holds from
  // the start: a command that ends at once still leaves its pane.
  if (how.keep_pane) args = {"set-option", "-g", "remain-on-exit", "on", ";"};
  args.insert(args.end(), {"new-session", "-d", "-s", "t", "-x", std::to_string(how.columns),
                           "-y", std::to_string(how.rows)});
  if (!how.folder.empty()) args.insert(args.end(), {"-c", how.folder});
  args.push_back(command_line);
  return tmux(args).status == 0;
}

// Each name must be an argument of its own for tmux to recognise it. Runs of blanks yield no empty
// arguments.
void Session::send(const std::string& keys) {
  std::vector<std::string> args = {"send-keys", "-t", "t"};
  size_t at = 0;
  while (at < keys.size()) {
    size_t end = keys.find(' ', at);
    if (end == std::string::npos) end = keys.size();
    if (end > at) args.push_back(keys.substr(at, end - at));
    at = end + 1;
  }
  tmux(args);
}

// With -l tmux takes the text literally, so "Up" types two letters instead of pressing the arrow
// key.
void Session::type(const std::string& text) { tmux({"send-keys", "-t", "t", "-l", text}); }

std::string Session::screen() { return tmux({"capture-pane", "-p", "-t", "t"}).output; }

std::string Session::screen_with_colours() {
  return tmux({"capture-pane", "-p", "-e", "-t", "t"}).output;
}

std::string Session::row(int n) { return line_of(screen(), n); }

std::string Session::format(const std::string& f) {
  std::string s = tmux({"display-message", "-p", "-t", "t", f}).output;
  while (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

// Ten seconds allow 200 polls. Only the pauses are counted, so the time spent in tmux and in ok
// comes on top. With zero seconds the screen is never read and the result is false.
bool Session::wait_for(const std::function<bool(const std::string&)>& ok, std::string* last,
                       int seconds) {
  std::string s;
  bool met = false;
  for (int i = 0; i < seconds * kPollsPerSecond; ++i) {
    s = screen();
    if ((met = ok(s))) break;
    std::this_thread::sleep_for(kPoll);
  }
  if (last) *last = s;
  return met;
}

bool Session::wait_for_text(const std::string& text, std::string* last, int seconds) {
  return wait_for([&](const std::string& s) { return s.find(text) != std::string::npos; }, last,
                  seconds);
}

// A kept pane leaves its session alive after the command has ended, so the session's existence
// alone does not prove that the command runs.
bool Session::running() {
  return tmux({"has-session", "-t", "t"}).status == 0 && format("#{pane_dead}") != "1";
}

bool Session::wait_for_end(int seconds) {
  for (int i = 0; i < seconds * kPollsPerSecond && running(); ++i) std::this_thread::sleep_for(kPoll);
  return !running();
}

// A quote inside closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string shell_quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string line_of(const std::string& screen, int n) {
  size_t start = 0;
  for (int i = 0; i < n; ++i) {
    start = screen.find('\n', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  if (start >= screen.size()) return "";
  // For a last row without a newline the count becomes very large, and substr cuts it to what is
  // left.
  return screen.substr(start, screen.find('\n', start) - start);
}

} // namespace pc::tmux
