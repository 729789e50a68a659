// Build commands with a fake cobol.com, batch files run by Wine's own
// command interpreter, and a recorder standing in for built programs.
#include "build_commands.h"

#include "app_state.h"
#include "resource.h"
#include "wine_fixture.h"

namespace {

using Build = WinQuilletTest;

// Adds a fake compiler and two link batch files to the shared fixture, so that compile and link
// commands run through with results the test chooses: listing.want for the compiler's listing,
// map.want for the linker's map. Tests that need those programs to be absent use the plain fixture
// under the name Build.
class BuildCommands : public WinQuilletTest {
 protected:
  void SetUp() override {
    WinQuilletTest::SetUp();
    InstallFake("fake_cobol.exe", "cobol.com");
    // The link batch files copy map.want (when there is one) to B.map and
    // record how they were called.
    WriteBytes("dolink.bat", "@echo off\r\necho %0 %*>link.args\r\n"
                             "if exist map.want copy /y map.want %1.map >nul\r\n");
    WriteBytes("dolinka.bat", "@echo off\r\necho %0 %*>linka.args\r\n"
                              "if exist map.want copy /y map.want %1.map >nul\r\n");
  }
  // Opens the document and compiles it, answering the questions.
  void Compile(const std::string& name, const std::string& listing,
               std::deque<int> answers = {}) {
    WriteBytes(name, "       STOP RUN.\r\n");
    Start(folder_ + name);
    // The listing and the answers must be in place before the command, because the compiler runs
    // and the questions come up inside it.
    WriteBytes("listing.want", listing);
    box_answers = answers;
    Command(IDM_COMPILE);
  }
  // The compiler's record ends its first line with a line feed, the batch files' with a carriage
  // return as well, so the text is cut at whichever comes first.
  static std::string CommandLineOf(const std::string& args_file) {
    std::string text = Bytes(args_file);
    return text.substr(0, text.find_first_of("\r\n"));
  }
};

std::string ErrorListing(int errors, int first_line) {
  std::string listing = "TELMARIN COBOL\r\n";
  for (int i = 0; i < errors; ++i) {
    char line[64];
    snprintf(line, sizeof line, "%04d: error number %d\r\n", first_line + i, i + 1);
    listing += line;
    listing += "   12: not an error line\r\n";
  }
  return listing;
}

TEST_F(BuildCommands, ProgCobCommandLinesAndSaveBeforeCompiling) {
  WriteBytes("map.want", "0123456789");
  Compile("prog.cob", "no errors\r\n", {IDYES, IDNO});
  const std::string args = Bytes("cobol.args");
  EXPECT_EQ(args, "cobol.com prog.cob,prog.obj,prog.lst\n0") << "hidden compiler";
  // The compiler finds the 18 bytes of text followed by 0x1A, a space and a NUL. The length of 21
  // is given because the literal would otherwise end at that NUL.
  EXPECT_EQ(Bytes("cobol.saw"), std::string("       STOP RUN.\r\n\x1a \0", 21));
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"No Errors - link now?", "Execute program now?"}));
  EXPECT_EQ(shown_boxes[0].type, 0x34u);
  EXPECT_EQ(CommandLineOf("link.args"), "dolink.bat prog");
  EXPECT_EQ(app.program_base_name, "prog");
}

TEST_F(BuildCommands, LinkCommandLineGoesThroughComspec) {
  InstallFake("fake_recorder.exe", "shell.exe");
  // With the recorder as command interpreter the whole command line is seen, /c included; the
  // batch file could only record its own name and arguments.
  SetEnvironmentVariableA("COMSPEC", (folder_ + "shell.exe").c_str());
  Compile("prog.cob", "no errors\r\n", {IDYES});
  EXPECT_EQ(Bytes("shell.exe.args"), folder_ + "shell.exe /c dolink.bat prog");
}

TEST_F(BuildCommands, MyProgCobUsesTheNameUpToTheFirstFullStop) {
  Compile("my.prog.cob", "");
  // The shortened name goes to the compiler as well: the document is my.prog.cob, but the source
  // is given as my.cob.
  EXPECT_EQ(CommandLineOf("cobol.args"), "cobol.com my.cob,my.obj,my.lst");
  EXPECT_EQ(app.program_base_name, "my");
  EXPECT_EQ(app.listing_file_name, "my.lst");
}

TEST_F(BuildCommands, TwelveErrorLinesShowTheFirstTen) {
  Compile("prog.cob", ErrorListing(12, 40));
  EXPECT_TRUE(shown_boxes.empty());
  // The listing says 0040, which is read as decimal 40 in spite of the leading zeros.
  EXPECT_EQ(app.compiler_errors.first_error_line, 40);
  ASSERT_TRUE(IsWindow(app.errors_window));
  char text[1400];
  GetWindowTextA(app.errors_window, text, sizeof text);
  std::string wanted;
  for (int i = 0; i < 10; ++i) {
    char line[64];
    snprintf(line, sizeof line, "%04d: error number %d\r\n", 40 + i, i + 1);
    wanted += line;
  }
  EXPECT_EQ(text, wanted);
  EXPECT_TRUE(GetWindowLongA(app.errors_window, GWL_STYLE) & ES_READONLY);
}

TEST_F(BuildCommands, ErrorsScrollsLine42ToTheTop) {
  std::string text;
  for (int i = 1; i <= 120; ++i) text += "       line " + std::to_string(i) + "\r\n";
  WriteBytes("prog.cob", text);
  Start(folder_ + "prog.cob");
  MoveWindow(app.main_window, 0, 0, 600, 400, TRUE);
  WriteBytes("listing.want", "0042: error\r\n");
  Command(IDM_COMPILE);
  EXPECT_EQ(app.compiler_errors.first_error_line, 42);
  EXPECT_EQ(SendMessageA(app.editor, EM_GETFIRSTVISIBLELINE, 0, 0), 41);
  // From another place in the text, Errors again brings line 42 to the top.
  SendMessageA(app.editor, EM_LINESCROLL, 0, 30);
  // The scroll has moved the view away from index 41, so the check below depends on this command
  // and not on the compile before it.
  Command(IDM_ERRORS);
  EXPECT_EQ(SendMessageA(app.editor, EM_GETFIRSTVISIBLELINE, 0, 0), 41);
}

// A compile without error lines empties the list but leaves the first error
// line where the last compile that found one put it.
TEST_F(BuildCommands, CleanCompileKeepsTheFirstErrorLine) {
  std::string text;
  for (int i = 1; i <= 120; ++i) text += "       line " + std::to_string(i) + "\r\n";
  WriteBytes("prog.cob", text);
  Start(folder_ + "prog.cob");
  MoveWindow(app.main_window, 0, 0, 600, 400, TRUE);
  WriteBytes("listing.want", "0042: error\r\n");
  Command(IDM_COMPILE);
  ASSERT_EQ(app.compiler_errors.first_error_line, 42);
  WriteBytes("listing.want", "no errors\r\n");
  // Declines the link, so that nothing but the second compile touches the state.
  box_answers = {IDNO};
  Command(IDM_COMPILE);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No Errors - link now?"});
  EXPECT_EQ(app.compiler_errors.entries[0], "");
  EXPECT_EQ(app.compiler_errors.first_error_line, 42);
  SendMessageA(app.editor, EM_LINESCROLL, 0, 30);
  // The list is empty by now, yet the command still goes to the line kept from the first compile.
  Command(IDM_ERRORS);
  EXPECT_EQ(SendMessageA(app.editor, EM_GETFIRSTVISIBLELINE, 0, 0), 41);
}

TEST_F(BuildCommands, ErrorsWindowClosedByTheUserIsMadeAgain) {
  Compile("prog.cob", "0007: error\r\n");
  HWND first = app.errors_window;
  ASSERT_TRUE(IsWindow(first));
  // Sent, not posted, so the window is already gone when the call returns.
  SendMessageA(first, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(first));
  Command(IDM_ERRORS);
  EXPECT_TRUE(IsWindow(app.errors_window));
}

TEST_F(BuildCommands, MapOfTenBytesIsASuccessNineAFailure) {
  WriteBytes("map.want", "0123456789");
  Compile("prog.cob", "", {IDYES, IDNO});
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"No Errors - link now?", "Execute program now?"}));
  // Emptied so that the second compile's boxes count from index 0 again.
  shown_boxes.clear();
  // One byte shorter than before and otherwise the same run, which pins the limit: 10 bytes lead
  // to the question about running, 9 to the error box.
  WriteBytes("map.want", "012345678");
  box_answers = {IDYES};
  Command(IDM_COMPILE);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"No Errors - link now?",
                                      "Error linking prog.obj !\r\rRun 'wlink.bat prog' in "
                                      "MS-DOS to show error messages"}));
  EXPECT_EQ(shown_boxes[1].type, 0x10u);
}

TEST_F(BuildCommands, LinkAndLinkaCheckTheMap) {
  Compile("prog.cob", "");  // answers No to linking
  shown_boxes.clear();
  // There is no map.want yet, so neither batch file produces a map and both links fail; the two
  // messages are compared together, in the order of the commands.
  Command(IDM_LINKA);
  EXPECT_EQ(CommandLineOf("linka.args"), "dolinka.bat prog");
  EXPECT_EQ(Bytes("prog.map"), "") << "an empty map is left behind";
  Command(IDM_LINK);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                "Error linking prog.obj !\r\rRun 'dolinka.bat prog' in MS-DOS to show error messages",
                "Error linking prog.obj !\r\rRun 'dolink.bat prog' in MS-DOS to show error messages"}));
  shown_boxes.clear();
  WriteBytes("map.want", "a map of more than ten bytes");
  Command(IDM_LINK);
  // A link started from the menu succeeds silently, while one that follows a compile asks whether
  // to run the program.
  EXPECT_TRUE(shown_boxes.empty());
}

TEST_F(BuildCommands, RunStartsTheBuiltProgram) {
  Compile("prog.cob", "");
  // Installed after the compile, which is what gives the Run command its program name. The
  // recorded command line is the bare name without .exe.
  InstallFake("fake_recorder.exe", "prog.exe");
  Command(IDM_RUN);
  EXPECT_EQ(Bytes("prog.exe.args"), "prog");
}

TEST_F(Build, LinkLinkaOrRunBeforeAnyCompile) {
  Start();
  Command(IDM_LINK);
  Command(IDM_LINKA);
  Command(IDM_RUN);
  // No compile has set a base name, so the messages begin with the bare extension.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{".obj not found in directory",
                                                  ".obj not found in directory",
                                                  ".exe not found in directory"}));
}

TEST_F(Build, CompileWithoutCobolCom) {
  Start();
  Command(IDM_COMPILE);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Cobol.com not found in directory"});
}

TEST_F(BuildCommands, CompilerWithoutListing) {
  WriteBytes("prog.cob", "x");
  // No listing.want is written here, so the fake compiler runs but leaves no listing behind.
  Start(folder_ + "prog.cob");
  Command(IDM_COMPILE);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error compiling prog\r\n\nNo prog.lst "
                                                 "file \r\ngenerated by cobol.com"});
}

TEST_F(BuildCommands, UntitledCompileAsksForANameAndStopsOnCancel) {
  Start();
  Command(IDM_COMPILE);
  EXPECT_EQ(dialog_flags.size(), 1u);
  // The fake compiler writes this record when it runs, so its absence shows that the cancelled
  // dialog ended the command first.
  EXPECT_FALSE(Exists("cobol.args"));
}

// A program name holding "&" would make the command interpreter run a second
// command after the batch file; it is refused instead.
TEST_F(BuildCommands, NameTheInterpreterWouldActOnIsNotLinked) {
  // Gives the second command a visible trace: "dolink.bat a&b" would be split into "dolink.bat a"
  // and "b", and b would run this file and leave injected.txt.
  WriteBytes("b.bat", "@echo injected>injected.txt\r\n");
  Compile("a&b.cob", "", {IDYES});
  ASSERT_EQ(shown_boxes.size(), 2u);
  // rfind with position 0 matches only at the start, so the rest of the message is left open.
  EXPECT_EQ(shown_boxes[1].text.rfind("Cannot link a&b:", 0), 0u) << shown_boxes[1].text;
  EXPECT_FALSE(Exists("injected.txt"));
  EXPECT_FALSE(Exists("link.args"));
  shown_boxes.clear();
  // With the object file present, the Link command cannot stop at the "not found" message and has
  // to reach the check of the name.
  WriteBytes("a&b.obj", "OBJ");
  Command(IDM_LINK);
  EXPECT_FALSE(Exists("injected.txt"));
  ASSERT_EQ(shown_boxes.size(), 1u);
}

TEST_F(Build, MsDosStartsComspec) {
  InstallFake("fake_recorder.exe", "shell.exe");
  SetEnvironmentVariableA("COMSPEC", (folder_ + "shell.exe").c_str());
  Start();
  Command(IDM_MSDOS);
  // The interpreter is started with no arguments, unlike for a link, where /c and the batch file
  // follow.
  EXPECT_EQ(Bytes("shell.exe.args"), folder_ + "shell.exe");
}

}  // namespace
