/*
 * Runs DOS command lines through machine->exec and judges them by the text left on the screen, the
 * files in the host folder behind drive E: and the interpreter's environment. A line is first
 * split into a program word and its tail; an internal command is recognized before a batch file is
 * looked for, and batch files are searched along PATH too. Within one test the lines share the
 * machine, so the current directory and variables carry over from run to run.
 */
#include "command_interpreter.h"

#include <gtest/gtest.h>

#include "disk_fixture.h"

namespace pc {
namespace {

using testing::DiskTest;

TEST(CommandSplit, TheProgramNameEndsAsDosEndsIt) {
  struct Case { const char* line; const char* program; const char* tail; };
  const Case cases[] = {
      {"cobol A.cob,A.obj,A.lst", "cobol", " A.cob,A.obj,A.lst"},
      {"  dolink.bat PROG", "dolink.bat", " PROG"},
      {"PROG", "PROG", ""},
      {"prog,x", "prog", ",x"},
      {"prog;x", "prog", ";x"},
      {"a=b", "a", "=b"},
      {"C:\\TOOLS\\COBOL X", "C:\\TOOLS\\COBOL", " X"},
      {"x|y", "x", "|y"},
      {"$(rm) -rf", "$(rm)", " -rf"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string program, tail;
    // Leading blanks are dropped, but the character that ends the name stays at the front of the
    // tail: "prog,x" gives "prog" and ",x". Backslashes and parentheses do not end a name.
    CommandInterpreter::split(c.line, program, tail);
    EXPECT_EQ(program, c.program) << c.line;
    EXPECT_EQ(tail, c.tail) << c.line;
  }
}

class InterpreterTest : public DiskTest {
protected:
  void SetUp() override {
    DiskTest::SetUp();
    // Starts from a blank page, so that screen() shows what the test's own commands write.
    machine->video.clear(0x07);
  }
  std::string screen() { return testing::screen_text(*machine); }
  int run(std::string_view line) { return machine->exec.run(line); }
};

TEST_F(InterpreterTest, InternalCommands) {
  folder.mkdir("WORK");
  folder.write("WORK/NOTE.TXT", "line one\r\nline two\r\n\x1agarbage");
  run("echo Hello,  world");
  run("ECHO");
  run("echo.");
  run("cd work");
  run("CD");
  // The output must stop at the 1Ah byte, the DOS end-of-file mark, so "garbage" does not show.
  run("type note.txt");
  run("set NAME=value");
  run("set name");
  run("set missing");
  run("cd \\nowhere");
  run("q:");
  EXPECT_EQ(screen(),
            "Hello,  world\n"
            "ECHO is on\n"
            "E:\\WORK\n"
            "line one\n"
            "line two\n"
            "NAME=value\n"
            "Environment variable missing not defined\n"
            "Invalid directory\n"
            "Invalid drive\n");
  EXPECT_EQ(machine->exec.interpreter().getenv("name"), "value");
  // An empty value leaves the name reading as an empty string.
  run("set NAME=");
  EXPECT_EQ(machine->exec.interpreter().getenv("NAME"), "");

  run("md E:\\NEWDIR");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "NEWDIR"));
  run("rd E:\\NEWDIR");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "NEWDIR"));
  folder.write("WORK/A.OBJ", "o");
  folder.write("WORK/B.OBJ", "o");
  // No path is given, so the pattern works in E:\WORK, where the earlier CD went, and must leave
  // NOTE.TXT alone.
  run("del *.obj");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "WORK" / "A.OBJ"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "WORK" / "B.OBJ"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "WORK" / "NOTE.TXT"));
  run("cd..");
  std::string dir;
  // Drives count from A: as 0 here, so 4 is E:.
  machine->disk.current_directory(4, dir);
  EXPECT_EQ(dir, "E:\\");
}

// Each word of the internal commands, in any case, is the command itself:
// a batch file of the same name beside it is not run.
TEST_F(InterpreterTest, EveryInternalWordBeatsAProgramOfItsName) {
  struct Case { const char* line; const char* screen; };
  // The order matters: rd and rmdir remove the folders that md and mkdir made, and the value from
  // set A=1 is checked after the loop.
  const Case cases[] = {
      {"rem A", ""},
      {"echo A", "A\n"},
      {"set A=1", ""},
      {"cd", "E:\\\n"},
      {"chdir", "E:\\\n"},
      {"md M1", ""},
      {"mkdir M2", ""},
      {"rd M1", ""},
      {"rmdir M2", ""},
      {"del NONE.X", "File not found\n"},
      {"erase NONE.X", "File not found\n"},
      {"type NONE.X", "File not found - NONE.X\n"},
      {"cls", ""},
      {"pause", "Press any key to continue . . .\n"},
      {"exit", ""},
      {"if A==B echo A", ""},
      {"goto A", ""},
      {"shift", ""},
      {"call", ""},
  };
  for (const Case& c : cases) {
    std::string word, tail;
    CommandInterpreter::split(c.line, word, tail);
    // The decoy prints a line, so the screen comparison fails if it is run in place of the
    // command.
    folder.write(word + ".BAT", "@echo ran the batch file\r\n");
    machine->video.clear(0x07);
    machine->video.set_cursor(0, 0);
    // The key has to be in the script before the run, because pause waits for it inside the call.
    if (word == "pause") HeadlessBackend::of(*machine).type("x");
    run(c.line);
    EXPECT_EQ(screen(), c.screen) << c.line;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "M1"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "M2"));
  EXPECT_EQ(machine->exec.interpreter().getenv("A"), "1");
}

TEST_F(InterpreterTest, EchoOnShowsEachLineAfterThePrompt) {
  folder.write("SHOW.BAT", "echo shown\r\n@echo quiet\r\necho off\r\necho after\r\n");
  run("show");
  // The prompt and the line appear before the line's output. An @ hides only its own line, and
  // "echo off" is itself still shown, as it acts from the next line on.
  EXPECT_EQ(screen(), "E:\\>echo shown\nshown\nquiet\nE:\\>echo off\nafter\n");
}

TEST_F(InterpreterTest, CallShiftExitAndChaining) {
  folder.write("MAIN.BAT",
               "@echo off\r\n"
               "call sub one two\r\n"
               "echo back in main\r\n"
               "shift\r\n"
               "echo shifted %0 %1\r\n"
               "next %1\r\n"
               "echo never: a batch file run without CALL does not come back\r\n");
  // This line has no @, yet it is not shown: the echo state that MAIN turned off holds in the
  // called file as well.
  folder.write("SUB.BAT", "echo sub %1 %2\r\n");
  folder.write("NEXT.BAT", "echo next %1\r\nexit\r\necho never after exit\r\n");
  // SUB gets "one two" and returns because of CALL. SHIFT then moves "first" into %0 and "second"
  // into %1, so NEXT receives "second". NEXT replaces MAIN, and its EXIT ends the whole run.
  run("main first second");
  EXPECT_EQ(screen(), "sub one two\nback in main\nshifted first second\nnext second\n");
}

TEST_F(InterpreterTest, GotoAMissingLabelEndsTheBatch) {
  folder.write("JUMP.BAT", "@echo off\r\ngoto nowhere\r\necho not here\r\n");
  run("jump");
  EXPECT_EQ(screen(), "Label not found\n");
}

TEST_F(InterpreterTest, EndlessCallsStop) {
  folder.write("SELF.BAT", "@call self\r\n");
  run("self");
  // Looks for the message anywhere on the screen; that run() comes back at all is the other half
  // of the test.
  EXPECT_NE(screen().find("Batch files nested too deeply"), std::string::npos);
}

TEST_F(InterpreterTest, PauseWaitsForAKey) {
  folder.write("WAIT.BAT", "@pause\r\n@echo done\r\n");
  HeadlessBackend::of(*machine).type("x");
  run("wait");
  EXPECT_EQ(screen(), "Press any key to continue . . .\ndone\n");
}

TEST_F(InterpreterTest, BatchFilesAreFoundAlongADosPath) {
  folder.write("TOOLS/dolink.bat", "@echo linking %1\r\n");
  // The first directory does not exist and must be passed over. The file's lower-case name has to
  // match both DOLINK.BAT and a bare dolink.
  run("set PATH=E:\\NONE;E:\\TOOLS");
  run("DOLINK.BAT PROG");
  run("dolink prog2");
  EXPECT_EQ(screen(), "linking PROG\nlinking prog2\n");
}

} // namespace
} // namespace pc
