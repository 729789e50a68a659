// cobol.com of the Windows build, natively: listings with the error lines
// the editors read, the object the kit's compiler writes (run on the
// program host), the SUB ending, the names it refuses and the files it
// removes first.
#include "cobol_com.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend_stream.h"
#include "host.h"
#include "host_machine.h"
#include "machine.h"
#include "object_file.h"
#include "program_image.h"

namespace {

namespace fs = std::filesystem;

// Gives a test its own folder and keeps what cobol_main says. Tests write sources there, call
// compile, then look at the exit status, the files and the output.
class WindowsCobolCom : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("windows_cobol_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name.
    fs::remove_all(dir);
    // A parameterized test's name, such as NameTheThreeFiles/0, holds a slash and so makes two
    // levels of folders.
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int compile(const std::vector<std::string>& args) {
    // Emptied first, so said holds the output of the latest call alone.
    said.str("");
    return windows_tools::cobol_main(args, dir, said);
  }
  // The listing's lines whose 5th character is ":", as the editors read them.
  std::vector<std::string> error_lines(const std::string& listing_name) {
    std::vector<std::string> out;
    std::istringstream in(read(listing_name));
    for (std::string line; std::getline(in, line);) {
      // getline removes the LF and leaves the CR. A line without one fails the test but is still
      // examined.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      else ADD_FAILURE() << "a line without CR: " << line;
      if (line.size() >= 5 && line[4] == ':') out.push_back(line);
    }
    return out;
  }

  fs::path dir;
  std::ostringstream said;
};

// A COBOL program with CR LF lines and the SUB; its procedure division's
// statements from line 5 on.
std::string program(const std::vector<std::string>& statements) {
  std::string s =
      "       IDENTIFICATION DIVISION.\r\n"
      "       PROGRAM-ID. PROG.\r\n"
      "       PROCEDURE DIVISION.\r\n"
      "       MAIN-PARA.\r\n";                                    // lines 1-4
  for (const std::string& l : statements) s += "           " + l + "\r\n";  // from line 5
  return s + "\x1A";
}

TEST_F(WindowsCobolCom, ErrorsBecomeListingLinesByTheirSourceLine) {
  write("PROG.COB", program({"DISPLAY \"A\".", "DISPLAX \"B\".", "DISPLAY \"C\".", "STOP RUM."}));
  EXPECT_EQ(compile({"PROG.COB,PROG.OBJ,PROG.LST"}), 1);
  std::vector<std::string> errors = error_lines("PROG.LST");
  ASSERT_EQ(errors.size(), 2u) << read("PROG.LST");
  EXPECT_EQ(errors[0], "0006: 'DISPLAX' is not a statement");
  EXPECT_EQ(errors[1], "0008: STOP needs RUN or a literal");
  EXPECT_FALSE(fs::exists(dir / "PROG.OBJ")) << "no object from a source with errors";
  // The same error appears in two forms: a four-digit line number in the listing, and file name
  // and plain line number in the output.
  EXPECT_NE(said.str().find("PROG.COB:6: error: 'DISPLAX' is not a statement"), std::string::npos) << said.str();
  EXPECT_NE(said.str().find("2 error(s)"), std::string::npos) << said.str();
}

// Follows an object through the whole chain: compiled by cobol_main, parsed from its file, loaded
// into a host and run, with the program's screen output caught in a string.
TEST_F(WindowsCobolCom, TheExampleCompilesAndItsObjectRuns) {
  fs::copy_file(fs::path(KIT_SOURCE_DIR) / "toolchain/gnucobol/example/HELLO.COB", dir / "HELLO.COB");
  EXPECT_EQ(compile({"HELLO.COB,HELLO.obj,HELLO.lst"}), 0) << said.str();
  EXPECT_TRUE(error_lines("HELLO.lst").empty()) << read("HELLO.lst");
  const std::string object = read("HELLO.obj");
  ASSERT_FALSE(object.empty());

  std::string error;
  auto parsed = toolchain::ObjectFile::parse(std::vector<uint8_t>(object.begin(), object.end()), &error);
  ASSERT_TRUE(parsed) << error;
  std::ostringstream out;
  std::istringstream in;
  pc::Machine machine(pc::MachineOptions{}, std::make_unique<pc::StreamBackend>(out, in));
  toolchain::MachinePort port(machine);
  toolchain::Host host(port);
  // load answers with an error text, and an empty one means success. The parsed object is moved in
  // and must not be used afterwards.
  ASSERT_EQ(host.load({{"HELLO", std::move(*parsed)}}), "");
  int status = -1;
  // A program may end by returning from run or by throwing ProgramExit; both ways give the status
  // that is checked.
  try {
    status = host.run();
  } catch (const pc::ProgramExit& e) {
    status = e.code;
  }
  EXPECT_EQ(status, 0);
  // The total is the sum of the counts: 1 + 2 + 3 + 4 + 5 = 15.
  EXPECT_EQ(out.str(), "HELLO FROM QUILLET\r\nCOUNT 1\r\nCOUNT 2\r\nCOUNT 3\r\nCOUNT 4\r\nCOUNT 5\r\n"
                       "TOTAL 15\r\n");
}

TEST_F(WindowsCobolCom, WhatFollowsTheSubEndingIsNotCompiled) {
  // program already ends in the SUB, so the added text lies behind it. If it were compiled, the
  // result would be 1 instead of 0.
  write("P.COB", program({"STOP RUN."}) + "this is no statement\r\n");
  EXPECT_EQ(compile({"P.COB,P.OBJ,P.LST"}), 0) << read("P.LST");
  EXPECT_TRUE(fs::exists(dir / "P.OBJ"));
}

// One way of passing the names, with the two files it must produce.
struct ArgsCase {
  std::vector<std::string> args;
  const char* listing;  // the listing written
  const char* object;
};

// Joins the fixture with a parameter, so each argument form runs in a fresh folder holding the
// same P.COB.
class WindowsCobolComArgs : public WindowsCobolCom, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(WindowsCobolComArgs, NameTheThreeFiles) {
  write("P.COB", program({"STOP RUN."}));
  EXPECT_EQ(compile(GetParam().args), 0) << said.str();
  EXPECT_TRUE(fs::exists(dir / GetParam().listing));
  EXPECT_TRUE(fs::exists(dir / GetParam().object));
}

// The forms are one argument with commas, where blanks around the names are dropped; three
// separate arguments; and the source alone, which gives P.lst and P.obj with lower-case
// extensions.
INSTANTIATE_TEST_SUITE_P(Forms, WindowsCobolComArgs,
                         ::testing::Values(ArgsCase{{" P.COB , Q.OBJ , R.LST "}, "R.LST", "Q.OBJ"},
                                           ArgsCase{{"P.COB", "Q.OBJ", "R.LST"}, "R.LST", "Q.OBJ"},
                                           ArgsCase{{"P.COB"}, "P.lst", "P.obj"}));

TEST_F(WindowsCobolCom, OldResultsGoFirstAndAFailureOutrightWritesNoListing) {
  // Old results are planted but no GONE.COB is written. Both must be gone after the failure, which
  // proves that they are removed before the source is read.
  write("GONE.LST", "0001: an old error\r\n");
  write("GONE.OBJ", "old");
  EXPECT_EQ(compile({"GONE.COB,GONE.OBJ,GONE.LST"}), 2);
  EXPECT_FALSE(fs::exists(dir / "GONE.LST")) << "a missing source leaves no listing";
  EXPECT_FALSE(fs::exists(dir / "GONE.OBJ"));
  EXPECT_NE(said.str().find("cannot read GONE.COB"), std::string::npos) << said.str();
}

TEST_F(WindowsCobolCom, NamesOutsideTheFolderAreRefused) {
  write("P.COB", program({"STOP RUN."}));
  // Covers a backslash, a slash, a leading dash and no arguments at all. The bad name stands in a
  // different place each time, so source, object and listing names are all checked.
  const std::vector<std::vector<std::string>> refused = {
      {"..\\P.COB,P.OBJ,P.LST"}, {"P.COB,sub/P.OBJ,P.LST"}, {"P.COB,P.OBJ,-P.LST"}, {}};
  for (const auto& args : refused) {
    // The empty case has no args[0] to print, so the message tests for it.
    EXPECT_EQ(compile(args), 2) << (args.empty() ? "" : args[0]);
    EXPECT_FALSE(fs::exists(dir / "P.OBJ"));
    EXPECT_FALSE(fs::exists(dir / "P.LST"));
  }
}

} // namespace
