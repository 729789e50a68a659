// Program execution on Windows: CreateProcess with the program's own path
// (no command interpreter), the command tail quoted as its one argument.
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "exec_host.h"

namespace pc::exec_host {

namespace {

// Quotes one argument so that the child's argument parser gives it back
// as it is (backslashes before a quote doubled, quotes escaped).
std::string quoted(const std::string& a) {
  std::string out = "\"";
  size_t backslashes = 0;
  // A backslash is literal to the child's parser unless its run ends at a quote, so each run is
  // only counted until the next character shows which case it is.
  for (char ch : a) {
    if (ch == '\\') {
      ++backslashes;
      continue;
    }
    // One backslash before a quote becomes three: the first two read back as one backslash and the
    // third escapes the quote.
    if (ch == '"') out.append(backslashes * 2 + 1, '\\');
    else out.append(backslashes, '\\');
    backslashes = 0;
    out += ch;
  }
  out.append(backslashes * 2, '\\');
  return out + "\"";
}

} // namespace

// exit_code is set only when the result is 0. With capture, the output is read to its end before
// the wait, since a full pipe would stall the child.
int run(const Child& c, const std::function<void(std::string_view)>& on_output, int& exit_code) {
  std::string line = quoted(c.program);
  for (const auto& a : c.arguments) line += " " + (c.as_typed ? a : quoted(a));
  // CreateProcess expects a NUL after each entry and one more after the last: A=1, NUL, B=2, NUL,
  // NUL.
  std::string block;
  for (const auto& e : c.environment) block += e + '\0';
  block += '\0';

  STARTUPINFOA si = {};
  si.cb = sizeof si;
  HANDLE read_end = nullptr, write_end = nullptr, null_in = nullptr;
  if (c.capture) {
    // The child can use the pipe and the null device only through inheritable handles; the read
    // end is then excluded again, so it stays with the parent.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    if (!::CreatePipe(&read_end, &write_end, &inherit, 0)) return EIO;
    ::SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    null_in = ::CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                            OPEN_EXISTING, 0, nullptr);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = null_in;
    si.hStdOutput = write_end;
    si.hStdError = write_end;
  }
  PROCESS_INFORMATION pi;
  BOOL started = ::CreateProcessA(c.program.c_str(), line.data(), nullptr, nullptr, c.capture,
                                  0, block.data(),
                                  c.directory.empty() ? nullptr : c.directory.c_str(), &si, &pi);
  // Fetched before the CloseHandle calls, which may replace the last error.
  DWORD start_error = started ? 0 : ::GetLastError();
  // With our write end closed, ReadFile fails once the child's copies are gone, and that ends the
  // loop below.
  if (write_end) ::CloseHandle(write_end);
  if (null_in && null_in != INVALID_HANDLE_VALUE) ::CloseHandle(null_in);
  if (!started) {
    if (read_end) ::CloseHandle(read_end);
    // Callers expect errno values, so a missing file or folder becomes ENOENT and every other
    // failure EACCES.
    return start_error == ERROR_FILE_NOT_FOUND || start_error == ERROR_PATH_NOT_FOUND ? ENOENT
                                                                                      : EACCES;
  }
  ::CloseHandle(pi.hThread);
  if (read_end) {
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(read_end, buffer, sizeof buffer, &n, nullptr) && n > 0)
      if (on_output) on_output(std::string_view(buffer, n));
    ::CloseHandle(read_end);
  }
  ::WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 255;
  ::GetExitCodeProcess(pi.hProcess, &code);
  ::CloseHandle(pi.hProcess);
  // Only the low byte is kept, to stay within 0-255: 0x1234 comes out as 0x34, which is 52.
  exit_code = int(code & 0xFF);
  return 0;
}

bool is_host_executable(const std::string& path) {
  HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  char head[2] = {0, 0};
  DWORD n = 0;
  ::ReadFile(h, head, 2, &n, nullptr);
  ::CloseHandle(h);
  return n == 2 && head[0] == 'M' && head[1] == 'Z';
}

std::vector<std::string> environment() {
  std::vector<std::string> out;
  char* block = ::GetEnvironmentStringsA();
  if (!block) return out;
  for (const char* e = block; *e; e += std::strlen(e) + 1) {
    std::string entry = e;
    // Entries such as "=C:=C:\dir" (the per-drive folders) are the
    // system's own, not variables.
    if (entry.empty() || entry[0] == '=') continue;
    const size_t equals = entry.find('=');
    // Only the name is raised: Path=C:\Dos becomes PATH=C:\Dos. The size test bounds the loop when
    // find() returned npos.
    for (size_t i = 0; i < equals && i < entry.size(); ++i)
      if (entry[i] >= 'a' && entry[i] <= 'z') entry[i] = char(entry[i] - 32);
    out.push_back(entry);
  }
  ::FreeEnvironmentStringsA(block);
  return out;
}

std::string user_shell() { return ""; }

int make_temporary_file(std::string& path) {
  char folder[MAX_PATH + 1], name[MAX_PATH + 1];
  if (!::GetTempPathA(sizeof folder, folder)) return EIO;
  // Given 0 as the number, GetTempFileName picks a free name and creates the empty file itself.
  if (!::GetTempFileNameA(folder, "pcs", 0, name)) return EIO;
  path = name;
  return 0;
}

void remove_file(const std::string& path) { ::DeleteFileA(path.c_str()); }

uint32_t process_id() { return uint32_t(::GetCurrentProcessId()); }

} // namespace pc::exec_host
