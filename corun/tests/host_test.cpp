// The tools as commands: cobasm, coblink and corun started as child
// processes on files in a scratch folder (their options, --help and
// --version among them), and dynamic CALL loading a program from the
// current folder, with ON EXCEPTION and CANCEL.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <fstream>
#include <sstream>
#include <string>

#include "command.h"

namespace {

namespace fs = std::filesystem;

// Each test writes assembler sources into a scratch folder, runs the built tools there through sh,
// and compares exit status and output text. frame() wraps the statements of a test in the data,
// descriptor and header that a program needs. The usual path goes from .asm to .obj by cobasm,
// then either to corun, which runs the object directly, or to coblink, whose .exe runs by itself.
// The fixture gives each test its own folder, so one test's files are not seen by another.
const std::string kTools = std::string(KIT_BINARY_DIR) + "/toolchain/";

using pc::command::Result;
using pc::command::sh;

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// command reads it.
void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Base slot 1 is items, so reference 0x1000 means items + 0, the name SUB padded to 8 characters,
// and 0x1008 is the first byte of the space after it. Programs that are called pass .byte 0, 1 as
// the header. Callers pad name to six characters themselves.
std::string frame(const std::string& body, const std::string& name, const std::string& header = ".byte 0, 0") {
  return ".data\n"
         "pcb: .addr area, items, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch\n"
         "     .addr 0, ints, labels, 0\n"
         "area: .space 16\nitems: .byte \"SUB     \"\n .space 16\nscratch: .space 32\n"
         "ints: .word 0, 0\nlabels: .word 0\n"
         ".code\n .program pcb, params\n" + body +
         "\nparams: " + header + "\nid: .byte \"" + name + "\", 0, 0\n .addr 0\n";
}

class Tools : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test's name keep test processes running side by side out of each
    // other's folders.
    dir = fs::temp_directory_path() / ("cobol_tools_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process that had the same id would bring in old .obj files, and
    // the checks that no file was written would fail.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // This also runs after a failed ASSERT, which leaves only the test body.
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(Tools, AssembleLinkAndRunAsACommand) {
  write(dir / "hello.asm", frame("trace on\n perform p, pe\n stop\np: paragraph pe, \"HELLO\"\npe: end_range\n", "HELLO "));
  ASSERT_EQ(sh(dir, kTools + "cobasm hello.asm").status, 0);
  ASSERT_TRUE(fs::exists(dir / "hello.obj"));
  Result direct = sh(dir, kTools + "corun hello.obj");
  EXPECT_EQ(direct.status, 0);
  // The program has no DISPLAY: trace on makes each performed paragraph print its name, here the
  // five letters of HELLO and one space.
  EXPECT_EQ(direct.output, "HELLO \r\n");
  ASSERT_EQ(sh(dir, kTools + "coblink hello.obj").status, 0);
  ASSERT_TRUE(fs::exists(dir / "hello.exe"));
  EXPECT_GE(fs::file_size(dir / "hello.map"), 10u);
  Result linked = sh(dir, "./hello.exe");
  EXPECT_EQ(linked.status, 0);
  EXPECT_EQ(linked.output, "HELLO \r\n");
  std::ifstream map(dir / "hello.map");
  std::stringstream text;
  text << map.rdbuf();
  EXPECT_NE(text.str().find("HELLO"), std::string::npos);
}

// --help and --version: the answer on standard output, nothing on standard
// error, exit status 0, and no file read or written.
TEST_F(Tools, HelpAndVersionAreAnsweredOnStandardOutput) {
  struct Case { const char* command; const char* tool; bool help; };
  const Case cases[] = {
      {"cobasm --help", "cobasm", true},        {"cobasm --version", "cobasm", false},
      {"cobasm x.asm --help", "cobasm", true},  {"coblink --help", "coblink", true},
      {"coblink --version", "coblink", false},  {"coblink x.obj --version", "coblink", false},
      {"corun --help", "corun", true},          {"corun --version", "corun", false},
      {"corun -t --help", "corun", true},
  };
  // x.asm exists, so a cobasm that ignored --help would leave an x.obj behind. No x.obj exists for
  // coblink, so its --version must be answered without that input.
  write(dir / "x.asm", "stop\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Each command runs twice with one stream discarded, so out holds just standard output and err
    // just standard error.
    Result out = sh(dir, "{ " + kTools + c.command + " 2>/dev/null; }");
    Result err = sh(dir, "{ " + kTools + c.command + " >/dev/null; }");
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(err.output, "");
    const std::string tool = c.tool;
    if (c.help) {
      // rfind from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(out.output.rfind("usage: " + tool + " ", 0), 0u) << out.output;
      EXPECT_NE(out.output.find("\n  --version "), std::string::npos) << out.output;
      EXPECT_NE(out.output.find(" show the version and exit\n"), std::string::npos) << out.output;
    } else {
      // regex_match must cover the whole output, so an extra line before or after the version
      // fails.
      EXPECT_TRUE(std::regex_match(out.output, std::regex(tool + " \\(quillet kit\\) [0-9]+\\.[0-9]+\\.[0-9]+\n")))
          << out.output;
    }
  }
  EXPECT_FALSE(fs::exists(dir / "x.obj"));
  EXPECT_FALSE(fs::exists(dir / "x.exe"));
}

// After the program's file the arguments are the program's: corun and a
// linked program run it instead of answering --help.
TEST_F(Tools, AProgramsOwnHelpArgumentRunsTheProgram) {
  write(dir / "hello.asm", frame("trace on\n perform p, pe\n stop\np: paragraph pe, \"HELLO\"\npe: end_range\n", "HELLO "));
  ASSERT_EQ(sh(dir, kTools + "cobasm hello.asm").status, 0);
  ASSERT_EQ(sh(dir, kTools + "coblink hello.obj").status, 0);
  // The explicit std::string gives the list elements one type, without which the braced list could
  // not be deduced.
  for (const std::string& command : {kTools + "corun hello.obj --help", std::string("./hello.exe --help"),
                                    std::string("./hello.exe --version")}) {
    Result r = sh(dir, command);
    EXPECT_EQ(r.status, 0) << command;
    EXPECT_EQ(r.output, "HELLO \r\n") << command;
  }
}

// Without a file the tools name their usage on standard error.
TEST_F(Tools, NoFileIsAUsageError) {
  for (const char* tool : {"cobasm", "coblink", "corun"}) {
    Result out = sh(dir, "{ " + kTools + tool + " 2>/dev/null; }");
    Result err = sh(dir, "{ " + kTools + tool + " >/dev/null; }");
    // Status 2 marks wrong usage, apart from the 1 that cobasm gives for errors in a source.
    EXPECT_EQ(out.status, 2) << tool;
    EXPECT_EQ(out.output, "") << tool;
    EXPECT_EQ(err.output.rfind("usage: " + std::string(tool) + " ", 0), 0u) << err.output;
  }
}

TEST_F(Tools, RunTimeErrorGivesANonZeroExitStatus) {
  // The word 0xA800 is refused as object code. The report takes its last line from the line
  // statement before it, 120 printed as 00120.
  write(dir / "bad.asm", frame("line 120\n .word 0xA800\n", "BAD   "));
  ASSERT_EQ(sh(dir, kTools + "cobasm bad.asm -o bad.obj").status, 0);
  Result r = sh(dir, kTools + "corun bad.obj");
  EXPECT_EQ(r.status, 13);
  EXPECT_EQ(r.output, "** RUN-TIME ERR:\r\nOBJ. CODE ERROR \r\nBAD   \r\n00120\r\n");
}

TEST_F(Tools, AssemblerErrorsNameTheLine) {
  write(dir / "typo.asm", "stop\nstopp\n");
  Result r = sh(dir, kTools + "cobasm typo.asm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, "typo.asm:2: unknown instruction stopp\n");
  // The valid first line does not lead to a partial object file.
  EXPECT_FALSE(fs::exists(dir / "typo.obj"));
}

TEST_F(Tools, DynamicCallLoadsTheProgramFromTheCurrentFolder) {
  // MAIN performs the same paragraph before and after the call, so its second name in the output
  // proves that SUB's exit came back to the caller.
  write(dir / "main.asm", frame("trace on\n perform p, pe\n call_dynamic 0x1000, 8\n perform p, pe\n stop\n"
                                "p: paragraph pe, \"MAIN\"\npe: end_range\n", "MAIN  "));
  write(dir / "sub.asm", frame("trace on\n perform p, pe\n exit\np: paragraph pe, \"IN-SUB\"\npe: end_range\n",
                               "SUB   ", ".byte 0, 1"));
  ASSERT_EQ(sh(dir, kTools + "cobasm main.asm").status, 0);
  ASSERT_EQ(sh(dir, kTools + "cobasm sub.asm").status, 0);
  Result r = sh(dir, kTools + "corun main.obj");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output, "MAIN\r\nIN-SUB\r\nMAIN\r\n");
  // main.obj stays as it was; without sub.obj the same call now ends in a run-time error with
  // status 7.
  fs::remove(dir / "sub.obj");
  Result missing = sh(dir, kTools + "corun main.obj");
  EXPECT_EQ(missing.status, 7);
  EXPECT_NE(missing.output.find("CALL PARAMETERS"), std::string::npos);
}

// The dynamic CALL's flags: 0x10 ON EXCEPTION (an address word after the
// arguments, where a missing program goes on), 0x20 CANCEL (the program's
// initial data back). SUB performs FIRST while its flag byte holds its
// initial "F", and AGAIN after it has changed it.
TEST_F(Tools, DynamicCallOnExceptionAndCancel) {
  // The first two calls print FIRST and AGAIN, since SUB keeps its data between calls. After the
  // CANCEL the third prints FIRST. The call through 0x1010 names NOSUCH, placed at items + 16 by
  // the .org, and goes on at missing instead of performing FOUND. The last call finds SUB with its
  // data still changed, so AGAIN and then DONE follow.
  write(dir / "main.asm",
        frame("trace on\n call_dynamic 0x1000, 8\n call_dynamic 0x1000, 8\n"
              " .word 0x3C20, 0x1000, 0x0040\n call_dynamic 0x1000, 8\n"
              " .word 0x3C10, 0x1010, 0x0040\n .addr missing\n perform pf, pfe\n stop\n"
              "missing: perform pm, pme\n .word 0x3C10, 0x1000, 0x0040\n .addr missing_again\n"
              " perform pd, pde\n stop\nmissing_again: stop\n"
              "pf: paragraph pfe, \"FOUND\"\npfe: end_range\npm: paragraph pme, \"MISSING\"\npme: end_range\n"
              "pd: paragraph pde, \"DONE\"\npde: end_range\n"
              ".data\n.org items + 16\n.byte \"NOSUCH  \"\n.code\n",
              "MAIN  "));
  // SUB compares the bytes at items + 8 and items + 9, both F at first, and goes to again when
  // they differ. The first pass copies the X from items + 10 over the flag, so the next call finds
  // X against F.
  write(dir / "sub.asm",
        frame("trace on\n .word 0x4000, 0x1008, 0x1009, 0x0009\n .addr again\n perform p1, p1e\n"
              " .word 0xB001, 0x100A, 0x1008\n exit\nagain: perform p2, p2e\n exit\n"
              "p1: paragraph p1e, \"FIRST\"\np1e: end_range\np2: paragraph p2e, \"AGAIN\"\np2e: end_range\n"
              ".data\n.org items + 8\n.byte \"FFX\"\n.code\n",
              "SUB   ", ".byte 0, 1"));
  ASSERT_EQ(sh(dir, kTools + "cobasm main.asm").status, 0);
  ASSERT_EQ(sh(dir, kTools + "cobasm sub.asm").status, 0);
  Result r = sh(dir, kTools + "corun main.obj");
  EXPECT_EQ(r.status, 0) << r.output;
  // Paragraph names are padded to an even length.
  EXPECT_EQ(r.output, "FIRST \r\nAGAIN \r\nFIRST \r\nMISSING \r\nAGAIN \r\nDONE\r\n");
}

TEST_F(Tools, LinkedProgramHoldsItsStaticallyCalledProgram) {
  write(dir / "top.asm", frame("trace on\n call_program LOW\n stop\n", "TOP   "));
  write(dir / "low.asm", frame("trace on\n perform p, pe\n exit\np: paragraph pe, \"LOW\"\npe: end_range\n", "LOW   ",
                               ".byte 0, 1"));
  ASSERT_EQ(sh(dir, kTools + "cobasm top.asm").status, 0);
  ASSERT_EQ(sh(dir, kTools + "cobasm low.asm").status, 0);
  ASSERT_EQ(sh(dir, kTools + "coblink -o top.exe top.obj low.obj").status, 0);
  // With low.obj gone, LOW can come only from inside top.exe.
  fs::remove(dir / "low.obj");
  Result r = sh(dir, "./top.exe");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "LOW \r\n");
}

TEST_F(Tools, TraceShowsStartLinesAndStop) {
  write(dir / "t.asm", frame("line 3\n line 4\n stop\n", "T     "));
  ASSERT_EQ(sh(dir, kTools + "cobasm t.asm").status, 0);
  Result r = sh(dir, kTools + "corun -t t.obj");
  // Trace lines from -t end in a bare newline, while the paragraph names of trace on end in CR LF.
  EXPECT_EQ(r.output, "start T     \nline 3\nline 4\nstop\n");
}

}  // namespace
