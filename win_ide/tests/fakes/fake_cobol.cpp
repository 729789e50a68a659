// Stands in for cobol.com in the build command tests. Records its command
// line and show value in cobol.args, copies the source it was given to
// cobol.saw, writes the object file and copies listing.want (when present)
// to the listing named third.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  const std::string line = GetCommandLineA();
  if (FILE* f = std::fopen("cobol.args", "wb")) {
    std::fprintf(f, "%s\n%u", line.c_str(), static_cast<unsigned>(startup.wShowWindow));
    std::fclose(f);
  }
  const size_t space = line.find(' ');
  if (space == std::string::npos) return 1;
  std::string names[3];
  size_t at = space + 1;
  for (int i = 0; i < 3; ++i) {
    const size_t comma = line.find(',', at);
    names[i] = line.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    at = comma == std::string::npos ? line.size() : comma + 1;
  }
  CopyFileA(names[0].c_str(), "cobol.saw", FALSE);
  if (FILE* f = std::fopen(names[1].c_str(), "wb")) {
    std::fputs("OBJ", f);
    std::fclose(f);
  }
  CopyFileA("listing.want", names[2].c_str(), FALSE);
  return 0;
}
