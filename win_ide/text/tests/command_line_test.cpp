/*
 * Runs DocumentPathArgument on literal command lines and compares the path it cuts out, then
 * passes long results to DocumentPathFits. The first test covers where the program name ends and
 * which quotes are removed; the second shows that length is judged apart from the cutting.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

struct Case {
  const char* command_line;
  const char* path;
};

// A quoted name ends at its closing quote, so a path may follow it without a space. A tab ends an
// unquoted name too, but stays at the front of the path.
TEST(DocumentPathArgument, SkipsTheProgramNameOnly) {
  const Case cases[] = {
      {"\"C:\\Program Files\\wq\\winquillet.exe\" C:\\src\\prog.cob",
       "C:\\src\\prog.cob"},
      {"winquillet.exe    a.cob b.cob", "a.cob b.cob"},
      {"winquillet.exe", ""},
      {"winquillet.exe   ", ""},
      {"\"winquillet.exe\"", ""},
      {"\"wq.exe\"prog.cob", "prog.cob"},
      // One quoted path loses its quotes, as a file manager passes it.
      {"wq.exe \"my prog.cob\"", "my prog.cob"},
      {"wq.exe \"my prog.cob\"  ", "my prog.cob"},
      {"\"C:\\wq\\wq.exe\" \"C:\\my src\\my prog.cob\"", "C:\\my src\\my prog.cob"},
      // Other quotes stay part of the path.
      {"wq.exe \"a.cob\" \"b.cob\"", "\"a.cob\" \"b.cob\""},
      {"wq.exe \"unclosed.cob", "\"unclosed.cob"},
      {"wq.exe a\"b\".cob", "a\"b\".cob"},
      {"wq.exe \"\"", ""},
      {"wq.exe\tprog.cob", "\tprog.cob"},  // only spaces are skipped
      {"\"unclosed quote name", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DocumentPathArgument(c.command_line), c.path) << c.command_line;
}

TEST(DocumentPathArgument, KeepsALongPathWholeForTheCallerToRefuse) {
  const struct {
    size_t length;
    bool fits;
  } cases[] = {{259, true}, {260, false}, {300, false}};
  // The limit lies between 259 and 260 characters. Even at 300 the path has to come back uncut, or
  // the check would see a shortened length and accept it.
  for (const auto& c : cases) {
    const std::string line = "wq.exe " + std::string(c.length, 'p');
    const std::string path = DocumentPathArgument(line.c_str());
    EXPECT_EQ(path, std::string(c.length, 'p'));
    EXPECT_EQ(DocumentPathFits(path), c.fits) << c.length;
  }
}

}  // namespace
}  // namespace wq
