// A small program the exec tests start as a real child. Its one argument
// (the command tail) says what to do; it reports on its standard output:
//   (none)        ARGC=1
//   exit N        ends with status N
//   cwd           CWD=<working directory>
//   env NAME      NAME=<value>
//   screen        one of our own programs: takes the page handed over in
//                 PCDOS_SCREEN, writes "CHILD SAW: " and row 1 of it on
//                 row 6, leaves the cursor at row 7, column 4, ends with 7
//   lend          on a terminal: draws "PAGE MARKER" on row 1, starts
//                 "CHILD hello" (a copy of itself as CHILD.EXE in the
//                 current folder) at row 10 through the command interpreter,
//                 then writes "BACK" on row 20 and waits for a key
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine.h"
#include "terminal.h"

int main(int argc, char** argv) {
  std::printf("ARGC=%d\n", argc);
  for (int i = 1; i < argc; ++i) std::printf("ARG%d=[%s]\n", i, argv[i]);
  std::string tail = argc > 1 ? argv[1] : "";
  std::string word = tail.substr(0, tail.find(' '));
  std::string rest = tail.size() > word.size() ? tail.substr(word.size() + 1) : "";
  std::fflush(stdout);
  if (word == "exit") return std::atoi(rest.c_str());
  if (word == "cwd") {
    char buffer[4096];
    std::printf("CWD=%s\n", getcwd(buffer, sizeof buffer) ? buffer : "?");
  } else if (word == "env") {
    const char* v = std::getenv(rest.c_str());
    std::printf("%s=%s\n", rest.c_str(), v ? v : "(unset)");
  } else if (word == "screen") {
    pc::Machine m(pc::MachineOptions::from_host(argv[0]));
    std::string seen;
    for (int c = 0; c < pc::Video::kColumns; ++c) seen += char(m.video.char_at(0, c));
    while (!seen.empty() && seen.back() == ' ') seen.pop_back();
    std::string text = "CHILD SAW: " + seen;
    for (size_t i = 0; i < text.size() && i < 80; ++i) m.video.put_char(5, int(i), uint8_t(text[i]));
    m.video.set_cursor(6, 3);
    return 7;  // the machine hands the page back as it ends
  } else if (word == "lend") {
    auto backend = pc::MakeTerminalBackend();
    if (!backend) return 3;
    pc::Machine m(pc::MachineOptions::from_host(argv[0]), std::move(backend));
    auto put = [&m](int row, std::string_view text, uint8_t attribute) {
      for (size_t i = 0; i < text.size(); ++i) m.video.put(row, int(i), uint8_t(text[i]), attribute);
    };
    put(0, "PAGE MARKER", 0x1F);
    m.video.set_cursor(9, 0);
    m.exec.run("CHILD hello");
    put(19, "BACK", 0x4F);
    m.keyboard.read_dos_key();
  }
  return 0;
}
