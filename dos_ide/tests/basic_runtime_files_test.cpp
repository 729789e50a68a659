// Text files through the pc disk handles, and the codes DOS errors become.
#include "basic_runtime.h"

#include <fstream>
#include <sstream>

#include "quillet_fixture.h"

namespace quillet {
namespace {

using testing::QuilletTest;

// Several DOS errors share one code, so the mapping cannot be turned back: 23, 25, 26, 27, 29 and
// 30 all become 72.
TEST(DosErrorCodes, EachDosErrorBecomesItsCode) {
  struct Case { int dos, code; };
  const Case cases[] = {
      {2, 53}, {18, 53}, {3, 76}, {4, 67}, {5, 75}, {1, 75}, {16, 75}, {8, 7},
      {14, 68}, {15, 68}, {20, 68}, {17, 74}, {19, 70}, {21, 71}, {23, 72}, {25, 72},
      {26, 72}, {27, 72}, {29, 72}, {30, 72}, {28, 27}, {31, 57}, {6, 51}, {11, 51},
      {12, 51}, {13, 51}, {22, 51}, {24, 51}, {80, 58}, {99, 57},
  };
  for (const Case& c : cases) EXPECT_EQ(code_for_dos_error(c.dos), c.code) << "DOS " << c.dos;
}

class RuntimeFiles : public QuilletTest {
protected:
  // Takes whatever number is free, so a test may hold other files open meanwhile. The end is
  // tested before each read because reading there raises an error instead of giving an empty line.
  std::vector<std::string> ReadAll(const std::string& name) {
    int16_t n = freefile();
    open_file(name, FileMode::kInput, n);
    std::vector<std::string> lines;
    while (!eof(n)) lines.push_back(line_input(n));
    close_file(n);
    return lines;
  }
  // Reads through the host in binary mode, past the run-time under test, so line ends show as the
  // bytes really written.
  std::string HostBytes(const std::string& name) {
    std::ifstream in(Scratch() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Gives 0 when the open succeeds; the file then stays open and the caller must close it.
  int16_t CodeOfOpen(const std::string& name, FileMode mode, int16_t number) {
    try {
      open_file(name, mode, number);
    } catch (const RuntimeError& e) {
      return e.code();
    }
    return 0;
  }
};

TEST_F(RuntimeFiles, LinesEndAtCrLfCrOrLfAndTheFileAtSubOrItsEnd) {
  struct Case { const char* name; std::string bytes; std::vector<std::string> lines; };
  // A 1A byte ends the file even inside a line: "tw" is kept, while "o" and the whole "three" line
  // are lost. At the start of a line it adds no empty line, unlike a bare CR LF, which does. A
  // last line needs no line end.
  const Case cases[] = {
      {"crlf", "one\r\ntwo\r\n", {"one", "two"}},
      {"nofinal", "one\r\ntwo", {"one", "two"}},
      {"sub", "one\r\ntw\x1Ao\r\nthree\r\n", {"one", "tw"}},
      {"subline", "one\r\n\x1A" "after\r\n", {"one"}},
      {"lf", "one\ntwo\n", {"one", "two"}},
      {"cr", "one\rtwo", {"one", "two"}},
      {"empty", "", {}},
      {"blanks", "\r\n  \r\n", {"", "  "}},
  };
  for (const Case& c : cases) {
    WriteFile(c.name, c.bytes);
    EXPECT_EQ(ReadAll(c.name), c.lines) << c.name;
  }
}

TEST_F(RuntimeFiles, ReadingPastTheEndIsUnexpectedEndOfFile) {
  WriteFile("one", "x\r\n");
  open_file("one", FileMode::kInput, 1);
  EXPECT_EQ(line_input(1), "x");
  try {
    line_input(1);
    ADD_FAILURE() << "read past the end";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), code::kInputPastEnd);
  }
  close_file(1);
}

TEST_F(RuntimeFiles, OpenFailuresHaveTheirCodes) {
  Scratch();
  std::filesystem::create_directory(Scratch() / "folder");
  // A missing file and a missing folder are told apart, although both leave nothing to open.
  EXPECT_EQ(CodeOfOpen("missing.txt", FileMode::kInput, 1), code::kFileNotFound);
  EXPECT_EQ(CodeOfOpen("nodir\\x.txt", FileMode::kInput, 1), code::kPathNotFound);
  EXPECT_EQ(CodeOfOpen("", FileMode::kInput, 1), code::kBadFileName);
  EXPECT_EQ(CodeOfOpen("x", FileMode::kOutput, 0), code::kFileNotOpen);
  // Only failure is required here, whatever the code.
  EXPECT_NE(CodeOfOpen("folder", FileMode::kInput, 1), 0);
  WriteFile("a", "a");
  // Number 3 stays open on purpose, so that the same open repeated meets a number in use.
  EXPECT_EQ(CodeOfOpen("a", FileMode::kInput, 3), 0);
  EXPECT_EQ(CodeOfOpen("a", FileMode::kInput, 3), code::kFileAlreadyOpen);
  // The failed opens above must not have kept number 1 taken.
  EXPECT_EQ(freefile(), 1);
  close_file(3);
}

TEST_F(RuntimeFiles, FileNumbersThatAreNotOpenAreImproperFileLogic) {
  // Number 1 could be opened but is not; 0 and 256 must give the same error.
  for (int16_t n : {int16_t(0), int16_t(1), int16_t(256)}) {
    try {
      eof(n);
      ADD_FAILURE() << n;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), code::kFileNotOpen);
    }
  }
}

TEST_F(RuntimeFiles, PrintWritesCrLfLinesAndAppendAddsAtTheEnd) {
  Scratch();
  open_file("out.txt", FileMode::kOutput, 2);
  print_file(2, "first");
  // The false leaves out the line end, so "sec" and "ond" become one line.
  print_file(2, "sec", false);
  print_file(2, "ond");
  close_file(2);
  EXPECT_EQ(HostBytes("out.txt"), "first\r\nsecond\r\n");
  open_file("out.txt", FileMode::kAppend, 2);
  print_file(2, "third");
  close_file(2);
  EXPECT_EQ(HostBytes("out.txt"), "first\r\nsecond\r\nthird\r\n");
  // Appending to a file that does not exist creates it.
  open_file("new.txt", FileMode::kAppend, 2);
  print_file(2, "x");
  close_file(2);
  EXPECT_EQ(HostBytes("new.txt"), "x\r\n");
}

TEST_F(RuntimeFiles, ALineLongerThanAStringCanHoldFails) {
  // 40000 characters exceed the 32767 a string can hold; the read must fail, not cut the line.
  WriteFile("long", std::string(40000, 'a') + "\r\n");
  open_file("long", FileMode::kInput, 1);
  try {
    line_input(1);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), code::kOutOfStringSpace);
  }
  close_file(1);
}

} // namespace
} // namespace quillet
