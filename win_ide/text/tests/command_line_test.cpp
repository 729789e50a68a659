#include "command_line.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

struct Case {
  const char* command_line;
  const char* path;
};

TEST(DocumentPathArgument, SkipsTheProgramNameOnly) {
  const Case cases[] = {
      {"\"C:\\Program Files\\wq\\winquillet.exe\" C:\\src\\prog.cob",
       "C:\\src\\prog.cob"},
      {"winquillet.exe    a.cob b.cob", "a.cob b.cob"},
      {"winquillet.exe", ""},
      {"winquillet.exe   ", ""},
      {"\"winquillet.exe\"", ""},
      {"\"wq.exe\"prog.cob", "prog.cob"},
      {"wq.exe \"quoted name.cob\"", "\"quoted name.cob\""},
      {"wq.exe\tprog.cob", "\tprog.cob"},  // only spaces are skipped
      {"\"unclosed quote name", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DocumentPathArgument(c.command_line), c.path) << c.command_line;
}

TEST(DocumentPathArgument, CutsThePathTo259Characters) {
  const std::string line = "wq.exe " + std::string(300, 'p');
  EXPECT_EQ(DocumentPathArgument(line.c_str()), std::string(259, 'p'));
}

}  // namespace
}  // namespace wq
