// Program execution on a POSIX host, with real child processes: the test
// child (test_child.cpp) is copied into the temporary drive under DOS names.
#include <gtest/gtest.h>

#include <cstdlib>

#include "command_interpreter.h"
#include "disk_fixture.h"

namespace pc {
namespace {

using testing::DiskTest;
namespace fs = std::filesystem;

// Runs commands on a machine whose drive E: is a temporary host folder. The child prints its
// argument count and arguments, and the tests compare that with the machine's screen.
class ExecTest : public DiskTest {
protected:
  // The base class must go first, since it makes the folder and the machine used here.
  void SetUp() override {
    DiskTest::SetUp();
    install("BIN/CHILD.EXE");
    machine->video.clear(0x07);
  }
  // Puts a copy of the test child at a path below the drive.
  void install(const std::string& relative) {
    // Missing parent folders are made on the way, so tests can name a path such as TOOLS/TOOL.EXE
    // directly.
    fs::path target = folder.path() / relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(PC_TEST_CHILD, target, fs::copy_options::overwrite_existing);
  }
  // Replaces the machine by one with this environment. What the old one held, such as its current
  // directory and SET variables, is gone, so callers change directory again after it.
  void restart_with(std::vector<std::string> environment) {
    MachineOptions o = testing::options_with_drive_e(folder, &warnings);
    o.environment = std::move(environment);
    machine = std::make_unique<Machine>(o);
    // Drives count from 0 for A:, so 4 is E:.
    machine->disk.select_drive(4);
    machine->disk.change_directory("E:\\");
    machine->video.clear(0x07);
  }
  std::string screen() { return testing::screen_text(*machine); }
  int run(std::string_view line) { return machine->exec.run(line); }
};

TEST_F(ExecTest, ARealChildGetsItsTailAsOneArgument) {
  // Blanks around the tail are dropped but those inside it stay, and the tail is not split at
  // them: the program name and one argument make ARGC=2.
  EXPECT_EQ(run("E:\\BIN\\CHILD   hello,  world  "), 0);
  EXPECT_EQ(screen(), "ARGC=2\nARG1=[hello,  world]\n");
  machine->video.clear(0x07);
  EXPECT_EQ(run("e:\\bin\\child"), 0);  // no tail: no argument
  EXPECT_EQ(screen(), "ARGC=1\n");
}

TEST_F(ExecTest, TheExitCodeComesBack) {
  EXPECT_EQ(run("E:\\BIN\\CHILD exit 3"), 3);
  EXPECT_EQ(machine->exec.last_exit_code(), 3);
  Regs r;
  r.set_ah(0x4D);
  machine->int21(r);
  // 4Dh returns the code in AL and the kind of ending in AH, so a plain 3 also means a normal end.
  EXPECT_EQ(r.ax, 3);
  EXPECT_EQ(run("E:\\BIN\\CHILD exit 0"), 0);
}

TEST_F(ExecTest, TheChildStartsInTheDosCurrentDirectoryWithTheDosEnvironment) {
  folder.mkdir("WORK");
  ASSERT_EQ(machine->disk.change_directory("E:\\WORK"), 0);
  // The child reports a host path, so the DOS directory has to be translated before it starts.
  run("E:\\BIN\\CHILD cwd");
  EXPECT_NE(screen().find("CWD=" + host("WORK")), std::string::npos) << screen();
  machine->video.clear(0x07);
  // SET changes the machine's environment, so the next run call still sees it.
  run("SET FROM_SET=yes");
  run("E:\\BIN\\CHILD env FROM_SET");
  EXPECT_NE(screen().find("FROM_SET=yes"), std::string::npos) << screen();
  machine->video.clear(0x07);
  run("E:\\BIN\\CHILD env PROMPT");  // from the machine's environment
  EXPECT_NE(screen().find("PROMPT=$P$G"), std::string::npos) << screen();
}

TEST_F(ExecTest, ProgramsAreFoundAsDosFindsThem) {
  install("WORK/lower.exe");
  install("TOOLS/TOOL.EXE");
  install("HOSTBIN/HOSTTOOL.EXE");
  folder.write("TOOLS/TOOL.BAT", "@echo tool batch\r\n");  // .EXE comes before .BAT
  folder.write("WORK/ORDER.BAT", "@echo the current directory first\r\n");
  install("TOOLS/ORDER.COM");
  ASSERT_EQ(machine->disk.change_directory("E:\\WORK"), 0);
  // E:\NOWHERE does not exist; the search has to pass over it and go on to TOOLS.
  restart_with({"PATH=E:\\NOWHERE;E:\\TOOLS"});
  ASSERT_EQ(machine->disk.change_directory("E:\\WORK"), 0);

  EXPECT_EQ(run("LOWER exit 2"), 2);   // any case, .EXE added
  EXPECT_EQ(run("tool exit 4"), 4);    // along PATH, .EXE before .BAT
  machine->video.clear(0x07);
  EXPECT_EQ(run("order"), 4);          // ORDER.BAT here before ORDER.COM on PATH; the
                                       // errorlevel stays what TOOL left
  EXPECT_EQ(screen(), "the current directory first\n");
  machine->video.clear(0x07);
  run("tool.bat");                     // a given extension is taken as it is
  EXPECT_EQ(screen(), "tool batch\n");
  // HOSTTOOL.EXE is on the drive, but neither in the current directory nor in a folder of PATH.
  EXPECT_EQ(run("hosttool exit 1"), -1);  // not on PATH
  EXPECT_NE(screen().find("Bad command or file name"), std::string::npos);

  // A host-style PATH: folders separated by ":".
  restart_with({"PATH=/no/such/folder:" + host("HOSTBIN")});
  // The machine was restarted in E:\, so only the host folder in PATH can lead to the program.
  EXPECT_EQ(run("HOSTTOOL exit 6"), 6);
}

TEST_F(ExecTest, AScriptWithTheExecuteBitRunsItselfElseAsABatchFile) {
  // The same text twice: run by the host through its "#!" line, or read by
  // the interpreter as a batch file when it may not be executed.
  const std::string text = "#!" + host("BIN/CHILD.EXE") + "\n@echo as a batch file\n";
  folder.write("HOST.BAT", text);
  folder.write("PLAIN.BAT", text);
  // The execute bit is the only difference between the two files.
  fs::permissions(folder.path() / "HOST.BAT", fs::perms::owner_all);
  fs::permissions(folder.path() / "PLAIN.BAT", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(run("host one two"), 0);
  // The host starts the child with the script's path as first argument and the tail after it,
  // which with the program name makes three.
  EXPECT_EQ(screen(), "ARGC=3\nARG1=[" + host("HOST.BAT") + "]\nARG2=[one two]\n");
  machine->video.clear(0x07);
  run("plain");
  EXPECT_NE(screen().find("as a batch file"), std::string::npos) << screen();
  // No ARGC means the child was not started for the file without the bit.
  EXPECT_EQ(screen().find("ARGC"), std::string::npos) << screen();
}

TEST_F(ExecTest, AMissingProgram) {
  EXPECT_EQ(run("cobol A.cob,A.obj,A.lst"), -1);
  EXPECT_EQ(screen(), "Bad command or file name\n");
  EXPECT_EQ(run("E:\\NO\\SUCH\\PROG"), -1);
  folder.write("DATA.COM", "not a program of this host");
  machine->video.clear(0x07);
  // The file is found, but the host cannot run it; the result is -1 as for a missing program, and
  // only the message differs.
  EXPECT_EQ(run("DATA"), -1);
  EXPECT_EQ(screen(), "EXEC failure\n");
}

TEST_F(ExecTest, BatchFilesWithArgumentsAndIfExist) {
  folder.write("A.COB", "x");
  folder.write("BUILD.BAT",
               "@echo off\r\n"
               "rem %1 is the program\r\n"
               "echo first=%1 all=%0\r\n"
               "if exist %1.cob echo found %1.cob\r\n"
               "if not exist %1.cob goto missing\r\n"
               "set GREETING=hi there\r\n"
               "echo %GREETING%, 100%%\r\n"
               "E:\\BIN\\CHILD exit 5\r\n"
               "if errorlevel 6 echo wrong\r\n"
               "if errorlevel 5 echo level 5\r\n"
               "if \"%1\"==\"A\" echo it is A\r\n"
               "goto end\r\n"
               ":missing\r\n"
               "echo no %1.cob\r\n"
               ":end\r\n");
  // The child's 5 is the result of the whole batch file, since the lines run after it leave the
  // errorlevel alone.
  EXPECT_EQ(run("build A"), 5);
  // %0 is the command as typed, and %% gives one percent sign. "if errorlevel" is true from its
  // number upwards, so with 5 the test for 6 fails and the one for 5 holds.
  EXPECT_EQ(screen(),
            "first=A all=build\n"
            "found A.cob\n"
            "hi there, 100%\n"
            "ARGC=2\n"
            "ARG1=[exit 5]\n"
            "level 5\n"
            "it is A\n");
  machine->video.clear(0x07);
  // B.cob does not exist, so goto skips the child and the lines up to the label.
  run("BUILD.BAT B");
  EXPECT_EQ(screen(), "first=B all=BUILD.BAT\nno B.cob\n");
}

TEST_F(ExecTest, ComspecRunsTheCommandLineWithSlashC) {
  restart_with({"COMSPEC=E:\\BIN\\CHILD.EXE", "PATH=E:\\"});
  // The interpreter gets /C and then the whole line as one argument; it is not split at blanks or
  // commas.
  EXPECT_EQ(run("cobol A.cob,A.obj,A.lst"), 0);
  EXPECT_EQ(screen(), "ARGC=3\nARG1=[/C]\nARG2=[cobol A.cob,A.obj,A.lst]\n");
  machine->video.clear(0x07);
  // With no command there is nothing to pass, so /C is left out too.
  EXPECT_EQ(run(""), 0);  // the interpreter alone
  EXPECT_EQ(screen(), "ARGC=1\n");
  restart_with({"COMSPEC=E:\\NO\\COMMAND.COM"});
  // The interpreter is missing here, not the command, and the message says so.
  EXPECT_EQ(run("dir"), -1);
  EXPECT_EQ(screen(), "Bad or missing Command Interpreter\n");
}

TEST_F(ExecTest, AnEmptyCommandStartsTheUsersShell) {
  const char* old = std::getenv("SHELL");
  // Copied, because setenv may make the pointer from getenv invalid.
  std::string saved = old ? old : "";
  setenv("SHELL", host("BIN/CHILD.EXE").c_str(), 1);
  // A line of blanks counts as empty.
  int code = run("   ");
  // The variable belongs to the whole test process, so later tests need it back as it was, unset
  // included.
  if (old) setenv("SHELL", saved.c_str(), 1);
  else unsetenv("SHELL");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(screen(), "ARGC=1\n");
}

TEST_F(ExecTest, ShellMetacharactersNeverRunAnything) {
  // Real files whose names hold the characters a shell would act on.
  folder.write("a;touch PWNED1.cob", "x");
  folder.write("$(touch PWNED2).cob", "x");
  folder.write("b&touch PWNED3.cob", "x");
  folder.write("'q'\"touch PWNED4\".cob", "x");
  folder.write("c|touch PWNED5.cob", "x");
  // Sends the argument through %1, so text put in by the batch interpreter is covered as well as a
  // direct command.
  folder.write("RUN.BAT", "@E:\\BIN\\CHILD %1\r\n");
  install("x;touch PWNED6.exe");
  const char* lines[] = {
      "E:\\BIN\\CHILD a;touch PWNED1.cob",
      "E:\\BIN\\CHILD $(touch PWNED2).cob",
      "E:\\BIN\\CHILD b&touch PWNED3.cob",
      "E:\\BIN\\CHILD 'q'\"touch PWNED4\".cob",
      "E:\\BIN\\CHILD c|touch PWNED5.cob",
      "E:\\BIN\\CHILD `touch PWNED7`",
      "run $(touch PWNED8)",
      "x;touch PWNED6",
      "$(touch PWNED9)",
      "a&touch PWNED10",
      "\"touch\" PWNED11",
      "'touch' PWNED12",
  };
  // The results do not matter; some lines start the child and others name no program.
  for (const char* line : lines) run(line);
  // Shows that the child really ran and got the characters as plain text.
  EXPECT_NE(screen().find("ARG1=[$(touch PWNED2).cob]"), std::string::npos) << screen();
  // Looks for names that begin with PWNED, as touch would make them. The files written above only
  // contain the word further on, so they do not count.
  for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().rfind("PWNED", 0), std::string::npos)
        << entry.path();
  // The test's own folder is searched too, in case a command ran there and not on the drive.
  for (const auto& entry : fs::directory_iterator(fs::current_path()))
    EXPECT_EQ(entry.path().filename().string().rfind("PWNED", 0), std::string::npos)
        << entry.path();
}

TEST_F(ExecTest, TheScreenGoesToOurOwnChildAndComesBack) {
  const std::string text = "PARENT PAGE";
  // Written with an unusual colour, so that the attribute can be checked after the round trip as
  // well as the text.
  for (size_t i = 0; i < text.size(); ++i) machine->video.put(0, int(i), uint8_t(text[i]), 0x1E);
  // The hand-over file is made in TMPDIR: here, to see that none stays.
  fs::path temporary = folder.mkdir("TMP");
  const char* old = std::getenv("TMPDIR");
  std::string saved = old ? old : "";
  setenv("TMPDIR", temporary.c_str(), 1);
  int code = run("E:\\BIN\\CHILD screen");
  if (old) setenv("TMPDIR", saved.c_str(), 1);
  else unsetenv("TMPDIR");
  // The child's screen mode ends with 7, which shows that it took this path.
  EXPECT_EQ(code, 7);
  EXPECT_EQ(testing::screen_row(*machine, 0), "PARENT PAGE");
  EXPECT_EQ(machine->video.attribute_at(0, 0), 0x1E);
  // The child read the parent's row 0 and wrote it to row 5, so the page has gone both ways.
  EXPECT_EQ(testing::screen_row(*machine, 5), "CHILD SAW: PARENT PAGE");
  // The cursor is where the child left it, so its position comes back along with the page.
  EXPECT_EQ(machine->video.cursor_row(), 6);
  EXPECT_EQ(machine->video.cursor_column(), 3);
  EXPECT_EQ(screen().find("ARGC"), std::string::npos);  // the child's page replaced the caught text
  // The hand-over file has to be removed once the child is done.
  EXPECT_TRUE(fs::is_empty(temporary));
}

// A backend that gives children the terminal, and notes what it was told.
class HandingBackend : public HeadlessBackend {
public:
  // Makes the machine give the child the real terminal in place of catching its output.
  bool hands_terminal_to_children() const override { return true; }
  void suspend() override { events.push_back("suspend"); }
  // drew tells whether the child handed back a page of its own.
  void resume(bool drew) override { events.push_back(drew ? "resume(true)" : "resume(false)"); }
  std::vector<std::string> events;
};

TEST_F(ExecTest, TheTerminalIsHandedOverAndTakenBack) {
  auto backend = std::make_unique<HandingBackend>();
  // The machine takes ownership below; this pointer stays good as long as that machine lives.
  HandingBackend* b = backend.get();
  // Built by hand because a backend has to be passed in; the commands therefore name their full
  // path on E:.
  machine = std::make_unique<Machine>(testing::options_with_drive_e(folder, &warnings),
                                      std::move(backend));
  machine->video.clear(0x07);
  EXPECT_EQ(machine->exec.run("E:\\BIN\\CHILD exit 2"), 2);
  EXPECT_EQ(machine->exec.run("E:\\BIN\\CHILD screen"), 7);
  // Each suspend must be paired with a resume, and only the second child changed the screen.
  EXPECT_EQ(b->events, (std::vector<std::string>{"suspend", "resume(false)", "suspend", "resume(true)"}));
  // The page was blank when it was handed over, so nothing follows the colon.
  EXPECT_EQ(testing::screen_row(*machine, 5), "CHILD SAW:");
  EXPECT_EQ(testing::screen_row(*machine, 0), "");  // the child's output went to the terminal
}

TEST_F(ExecTest, Int21LoadAndExecute) {
  Memory& m = machine->memory;
  const uint16_t seg = 0x3000;
  m.write_asciiz(seg, 0, "E:\\BIN\\CHILD.EXE");
  // The string holds 8 characters and a closing zero. The count byte leaves out the carriage
  // return and gives 7, while 8 bytes are copied.
  const char tail[] = " exit 9\r";
  m.write8(seg, 0x100, uint8_t(sizeof tail - 2));
  m.write_block(seg, 0x101, tail, sizeof tail - 1);
  // ES:BX points at this parameter block: the environment segment, then the command tail as offset
  // and segment, here 3000:0100.
  m.write16(seg, 0x200, 0);       // environment: the parent's
  m.write16(seg, 0x202, 0x100);   // command tail
  m.write16(seg, 0x204, seg);
  Regs r;
  r.ax = 0x4B00;
  r.ds = seg;
  r.dx = 0;
  r.es = seg;
  r.bx = 0x200;
  machine->int21(r);
  ASSERT_FALSE(r.carry()) << r.ax;
  Regs c;
  c.set_ah(0x4D);
  machine->int21(c);
  EXPECT_EQ(c.ax, 9);
  m.write_asciiz(seg, 0, "E:\\BIN\\NONE.EXE");
  // AX is loaded again because the call returns its result there; the other registers still point
  // at the same path and block.
  r.ax = 0x4B00;
  machine->int21(r);
  EXPECT_TRUE(r.carry());
  // 2 is the DOS code for "file not found".
  EXPECT_EQ(r.ax, 2);
}

} // namespace
} // namespace pc
