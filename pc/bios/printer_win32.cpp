// The printer's host calls on Windows: files through the C run-time,
// commands started with CreateProcess (no command interpreter) on a pipe.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "printer_host.h"

namespace pc::printer_host {

// Binary mode keeps the run-time from turning LF into CR LF in printer data, and the no-inherit
// flag keeps the file out of started commands.
int open_file(const std::string& path, intptr_t& fd) {
  int f = ::_open(path.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
  if (f < 0) return errno;
  fd = f;
  return 0;
}

int close_file(intptr_t fd) { return ::_close(int(fd)) == 0 ? 0 : errno; }

// CreatePipe makes both ends inheritable, so the writing end is taken out again before the start.
// A command holding its own copy of it would never see the end of its input.
int start_command(const std::vector<std::string>& argv, intptr_t& fd, intptr_t& process) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE read_end, write_end;
  if (!::CreatePipe(&read_end, &write_end, &inherit, 0)) return EIO;
  ::SetHandleInformation(write_end, HANDLE_FLAG_INHERIT, 0);
  std::string line;
  // Quotes keep an argument with blanks in one piece: {lp, a b} becomes "lp" "a b".
  for (const auto& a : argv) line += (line.empty() ? "\"" : " \"") + a + "\"";
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = read_end;
  si.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
  si.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION pi;
  BOOL started = ::CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &si, &pi);
  ::CloseHandle(read_end);
  if (!started) {
    ::CloseHandle(write_end);
    return ENOENT;
  }
  ::CloseHandle(pi.hThread);
  // Here fd is a Windows HANDLE, not a run-time descriptor as from open_file; finish_command
  // closes both handles.
  fd = reinterpret_cast<intptr_t>(write_end);
  process = reinterpret_cast<intptr_t>(pi.hProcess);
  return 0;
}

// Closing the pipe ends the command's input, so it has to come before the endless wait.
int finish_command(intptr_t fd, intptr_t process, bool& ok) {
  ::CloseHandle(reinterpret_cast<HANDLE>(fd));
  HANDLE h = reinterpret_cast<HANDLE>(process);
  ::WaitForSingleObject(h, INFINITE);
  // Starting from 1 makes a failed query count as a failed command.
  DWORD code = 1;
  ::GetExitCodeProcess(h, &code);
  ::CloseHandle(h);
  ok = code == 0;
  return 0;
}

// to_command tells what fd is: a run-time descriptor for _write, or a pipe HANDLE for WriteFile.
// Both loops go on after a partial write until count bytes are out.
int write(intptr_t fd, bool to_command, const void* data, size_t count) {
  if (!to_command) {
    size_t done = 0;
    while (done < count) {
      int n = ::_write(int(fd), static_cast<const char*>(data) + done, unsigned(count - done));
      if (n < 0) return errno;
      // Nothing written without an error is taken as a full disk; going on would loop forever.
      if (n == 0) return ENOSPC;
      done += size_t(n);
    }
    return 0;
  }
  HANDLE h = reinterpret_cast<HANDLE>(fd);
  size_t done = 0;
  while (done < count) {
    DWORD n = 0;
    if (!::WriteFile(h, static_cast<const char*>(data) + done, DWORD(count - done), &n, nullptr))
      return ::GetLastError() == ERROR_DISK_FULL ? ENOSPC : EPIPE;
    done += n;
  }
  return 0;
}

std::vector<std::string> default_command() { return {}; }

} // namespace pc::printer_host
