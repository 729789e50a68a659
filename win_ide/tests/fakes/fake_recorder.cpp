// A program that only records how it was started: its command line goes to
// <its own file name>.args in the current directory ("prog.exe.args").
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string name = path;
  name = name.substr(name.find_last_of("\\/") + 1);
  if (FILE* f = std::fopen((name + ".args").c_str(), "wb")) {
    std::fputs(GetCommandLineA(), f);
    std::fclose(f);
  }
  return 0;
}
