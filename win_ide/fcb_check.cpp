/*
 * The probe's verdict travels through a one-line file: the program runs hidden to its end, the
 * line is compared with "0", and the file is removed. A missing probe or result file ends the
 * check silently.
 */
#include "fcb_check.h"

#include <windows.h>

#include <string>

#include "app_state.h"
#include "build_commands.h"
#include "system_dialogs.h"

namespace {

// The first line of fcbs.dat, up to its first line end.
bool ReadFirstLine(std::string& line) {
  HANDLE file = CreateFileA("fcbs.dat", GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  char buffer[256];
  DWORD got = 0;
  const BOOL read = ReadFile(file, buffer, sizeof buffer, &got, nullptr);
  CloseHandle(file);
  if (!read) return false;
  line.assign(buffer, got);
  // Cutting at the first CR or LF lets "0\r\n" compare equal to "0".
  line.resize(line.find_first_of("\r\n") == std::string::npos
                  ? line.size()
                  : line.find_first_of("\r\n"));
  return true;
}

}  // namespace

void CheckFcbs() {
  if (!FileExistsHere("fcbs.exe")) return;
  StartAndWait("fcbs.exe", SW_HIDE);
  if (!FileExistsHere("fcbs.dat")) return;
  std::string line;
  if (ReadFirstLine(line) && line == "0")
    system_dialogs.message_box(
        app.main_window,
        "Insufficient number of file control blocks! - Telmarin requires 8 "
        "fcbs\r\nSet fcbs=8 in config.sys or config.nt and reboot your computer!",
        "WinQuillet", MB_OK | MB_ICONHAND);
  // Removed whatever it said, so a later start does not take this result for its own.
  DeleteFileA("fcbs.dat");
}
