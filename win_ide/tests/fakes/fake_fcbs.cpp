// Stands in for fcbs.exe in the FCB check tests: records that it ran and
// with which show value, then copies fcbs.want (when present) to fcbs.dat.
#include <windows.h>

#include <cstdio>

int main() {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  if (FILE* f = std::fopen("fcbs.ran", "wb")) {
    std::fprintf(f, "%u", static_cast<unsigned>(startup.wShowWindow));
    std::fclose(f);
  }
  CopyFileA("fcbs.want", "fcbs.dat", FALSE);
  return 0;
}
