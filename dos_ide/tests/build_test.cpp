// Compile, link and run through pc/'s real command interpreter, with small
// stand-ins for the toolchain (shell scripts in a scratch folder that
// record how they were called and write the listing a case needs). The
// headless backend catches what the children write onto the page.
#include "build.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "startup.h"
#include "state.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using testing::QuilletTest;

constexpr uint8_t kF7 = pc::scan::kF1 + 6;

class Build : public QuilletTest {
protected:
  void SetUp() override {
    QuilletTest::SetUp();
    Scratch();
    color(7, 1);
    cls();
  }
  // A stand-in program: a shell script using only the shell's own commands
  // (the children get the DOS environment, which has no PATH). Each call
  // appends its name and arguments, one per line, to calls.txt.
  void Tool(const std::string& name, const std::string& body = "") {
    fs::path path = Scratch() / name;
    std::ofstream(path, std::ios::binary)
        << "#!/bin/sh\nprintf '%s\\n' \"" << name << "\" \"$@\" >> calls.txt\n" << body;
    fs::permissions(path, fs::perms::owner_all);
  }
  // cobol.com that writes these listing lines (CR LF) to NAME.lst.
  void Compiler(const std::string& name, const std::vector<std::string>& listing) {
    std::string body = ": > " + name + ".lst\n";
    for (const auto& line : listing) body += "printf '%s\\r\\n' '" + line + "' >> " + name + ".lst\n";
    Tool("cobol.com", body);
  }
  std::string Calls() { return Read("calls.txt"); }
  std::string Read(const std::string& name) {
    std::ifstream in(Scratch() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Document(const std::string& name, const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) TextLine(int(i + 1)) = lines[i];
    E.last_line_number = int16_t(lines.size());
    E.current_file_name = name;
    E.save_name = name;
    E.modified = 1;
  }
  bool ScreenHas(const std::string& text) {
    for (int r = 1; r <= 25; ++r)
      if (Row(r).find(text) != std::string::npos) return true;
    return false;
  }
  std::string Screen() {
    std::string out;
    for (int r = 1; r <= 25; ++r) out += Row(r) + "\n";
    return out;
  }
};

TEST_F(Build, WithoutCobolComNothingIsSavedOrStarted) {
  Tool("dolink.bat");
  Document("PROG.COB", {"       IDENTIFICATION DIVISION."});
  keys().type("\r");
  Compile();
  EXPECT_EQ(Row(11).substr(24, 32), "Cobol.com not found in directory");
  EXPECT_EQ(Row(13).substr(24, 27), "    Press Enter to continue");
  EXPECT_EQ(Attribute(11, 25), 0x71);
  EXPECT_FALSE(fs::exists(Scratch() / "PROG.COB"));
  EXPECT_EQ(E.modified, 1);
  EXPECT_EQ(Calls(), "");
  EXPECT_TRUE(keys().script_done());
}

TEST_F(Build, ACleanListingOffersTheLinkAndEnterLinks) {
  Compiler("PROG", {"Listing of PROG.cob", "no errors", "1234 x: colon not in column 5"});
  Tool("dolink.bat", "echo linked it\n");
  Document("PROG.COB", {"       IDENTIFICATION DIVISION.", "       PROGRAM-ID. PROG."});
  keys().type("\r");   // "No Errors - link now?": yes
  keys().pause_ms(1);
  keys().type("\r");   // Press Enter to continue
  Compile();
  EXPECT_EQ(Calls(), "cobol.com\nPROG.cob,PROG.obj,PROG.lst\ndolink.bat\nPROG\n");
  EXPECT_EQ(Read("PROG.COB"), "       IDENTIFICATION DIVISION.\r\n       PROGRAM-ID. PROG.\r\n\x1A\x1A");
  EXPECT_EQ(E.modified, 0);
  EXPECT_EQ(E.program_base_name, "PROG");
  EXPECT_EQ(E.listing_file_name, "PROG.lst");
  // "Linking NAME" ends its line: what the batch file writes starts on the next.
  EXPECT_EQ(Row(1).substr(0, 20), "Linking PROG        ");
  EXPECT_EQ(Row(2).substr(0, 10), "linked it ");
  EXPECT_EQ(Row(21).substr(27, 23), "Press Enter to continue");
  EXPECT_TRUE(keys().script_done());
}

TEST_F(Build, NoToTheLinkQuestionLinksNothing) {
  Compiler("PROG", {"clean"});
  Tool("dolink.bat");
  Document("PROG.COB", {"x"});
  keys().type("n\r");
  Compile();
  EXPECT_EQ(Row(11).find("No Errors - link now?"), 29u) << Screen();
  EXPECT_EQ(Row(10)[27], '\xC9') << "the question's box starts on row 10";
  EXPECT_EQ(Calls(), "cobol.com\nPROG.cob,PROG.obj,PROG.lst\n");
}

TEST_F(Build, TwelveErrorLinesFillTheListWithTheFirstTenAndMoveTheWindow) {
  std::vector<std::string> listing = {"GnuCOBOL listing"};
  for (int i = 1; i <= 12; ++i) {
    char line[40];
    std::snprintf(line, sizeof line, "%04d: error %d", 6 + i, i);
    listing.push_back(line);
    listing.push_back("  context of the error");
  }
  Compiler("PROG", listing);
  Document("PROG.COB", {"x"});
  E.top_line = 30;
  E.cursor_row = 9;
  E.cursor_column = 20;
  keys().type("\r");  // the error list's Enter
  Compile();
  EXPECT_TRUE(ScreenHas("The compiler has detected the following errors:")) << Screen();
  EXPECT_EQ(E.compiler_error_list[1], "0007: error 1");
  EXPECT_EQ(E.compiler_error_list[10], "0016: error 10");
  EXPECT_EQ(E.first_error_line, 7);
  EXPECT_EQ(E.top_line, 7);
  EXPECT_EQ(E.cursor_row, 2);
  EXPECT_EQ(E.cursor_column, 1);
  EXPECT_EQ(E.redraw, 1);
  EXPECT_EQ(E.listing_file_name, "PROG.lst");
  EXPECT_TRUE(keys().script_done());
}

TEST_F(Build, TheFirstErrorLineIsTheRoundedValueOfColumnsOneToFour) {
  const std::pair<std::string, int> cases[] = {
      {"0012: x", 12}, {"  12: x", 12}, {"1 2 : x", 12}, {" 1.6: x", 2},  {"12ab: x", 12},
      {"ab12: x", 0},  {"    : x", 0},  {"-003: x", -3}, {"9999:", 9999},
  };
  for (const auto& [line, number] : cases) {
    EXPECT_TRUE(IsErrorLine(line)) << line;
    EXPECT_EQ(ErrorLineNumber(line), number) << line;
  }
  for (const char* line : {"", "0012", "012: x", "00012: x", ":::: x"}) EXPECT_FALSE(IsErrorLine(line)) << line;
}

TEST_F(Build, ErrorLinesWithoutDigitsGiveLineZero) {
  Compiler("PROG", {"    : syntax error, no line", "ab  : another"});
  Document("PROG.COB", {"x"});
  E.top_line = 12;
  keys().type("\r");
  Compile();
  EXPECT_EQ(E.first_error_line, 0);
  EXPECT_EQ(E.top_line, 0);  // the main loop makes it line 1
  EXPECT_EQ(E.compiler_error_list[2], "ab  : another");
}

// Through the whole editor: F7, Enter on the error list, and the window
// that the screen rebuild and the main loop then show.
TEST_F(Build, TheEditorShowsTheFirstErroneousLineAtTheTopOfTheWindow) {
  const std::pair<std::string, int> cases[] = {
      {"0007: first", 7},
      {"    : no digits", 1},  // line 0: the window starts at line 1
      {"-002: below one", 1},
  };
  for (const auto& [error, top] : cases) {
    fs::remove(Scratch() / "calls.txt");
    std::string source;
    for (int i = 1; i <= 30; ++i) source += "line " + std::to_string(i) + "\r\n";
    WriteFile("PROG.COB", source + "\x1A");
    Compiler("PROG", {"header", error, "0020: second"});
    keys().press_extended(kF7);
    keys().type("\r");  // the error list
    keys().pause_ms(1);
    EXPECT_THROW(RunQuillet("PROG.COB"), pc::InputExhausted);
    EXPECT_EQ(Calls(), "cobol.com\nPROG.cob,PROG.obj,PROG.lst\n") << error;
    EXPECT_EQ(E.top_line, top) << error;
    EXPECT_EQ(Row(2).substr(0, 8), ("line " + std::to_string(top) + "   ").substr(0, 8)) << error;
    EXPECT_EQ(E.cursor_row, 2) << error;
  }
}

TEST_F(Build, NoListingShowsTwoLinesAfterTheCompilersOwnAndPausesTwoSeconds) {
  Tool("cobol.com", "echo compiler ran\n");
  Document("PROG.COB", {"x"});
  E.compiler_error_list[1] = "0001: old";
  uint32_t before = timer_ticks();
  Compile();
  EXPECT_GE(timer_ticks() - before, kNoListingTicks);
  EXPECT_EQ(Row(1).substr(0, 12), "compiler ran");
  EXPECT_EQ(Row(2).substr(0, 21), "Error compiling PROG ");
  EXPECT_EQ(Row(3).substr(0, 40), "No PROG.lst file generated by cobol.com ");
  EXPECT_EQ(E.compiler_error_list[1], "");
}

TEST_F(Build, AnUnnamedDocumentIsSavedAsNonameAndCompiledAsNonameCob) {
  Tool("cobol.com");
  E.current_file_name = "NONAME.";
  E.last_line_number = 1;
  TextLine(1) = "x";
  Compile();
  EXPECT_TRUE(fs::exists(Scratch() / "NONAME."));
  EXPECT_EQ(Calls(), "cobol.com\nNONAME.cob,NONAME.obj,NONAME.lst\n");
  EXPECT_EQ(Row(2).substr(0, 42), "No NONAME.lst file generated by cobol.com ");
}

TEST_F(Build, LinkAndRunBeforeAnyCompileUseTheNameTheyHave) {
  Tool("dolink.bat");
  Tool("dolinka.bat");
  Tool("HELLO.exe", "echo hello from the program\n");
  E.program_base_name = "";
  keys().type("\r");
  Link();
  EXPECT_EQ(Calls(), "dolink.bat\n") << "run without a name";
  EXPECT_EQ(Row(1).substr(0, 9), "Linking  ");
  E.program_base_name = "HELLO";
  keys().type("\r");
  LinkWithAssemblerObjects();
  EXPECT_EQ(Calls(), "dolink.bat\ndolinka.bat\nHELLO\n");
  color(7, 1);
  keys().type("\r");
  quillet::Run();
  EXPECT_EQ(Calls(), "dolink.bat\ndolinka.bat\nHELLO\nHELLO.exe\n");
  EXPECT_EQ(Row(1).substr(0, 26), "hello from the program    ");
  EXPECT_EQ(Attribute(1, 1), 0x07);  // a black screen
  EXPECT_EQ(Row(21).substr(27, 23), "Press Enter to continue");
  EXPECT_EQ(current_attribute(), 0x17);
}

TEST_F(Build, RunWithoutAProgramNameStartsNothing) {
  E.program_base_name = "";
  keys().type("\r");
  quillet::Run();
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_EQ(Row(21).substr(27, 23), "Press Enter to continue");
}

TEST_F(Build, AMissingBatchFileIsReportedByTheInterpreterAndWaitsForEnter) {
  E.program_base_name = "PROG";
  keys().type("\r");
  Link();
  EXPECT_TRUE(ScreenHas("Bad command or file name")) << Screen();
  EXPECT_TRUE(keys().script_done());
}

// The base name is the file name after its folder part, whatever
// separators, "." or ".." the path holds.
TEST_F(Build, TheBaseNameDropsTheFolderPartAndTheExtension) {
  const std::vector<std::vector<std::string>> cases = {
      {"C:\\WORK\\PROG.COB", "PROG"},
      {"c:\\work\\prog.cob", "prog"},
      {"C:\\PROG.COB", "PROG"},
      {"C:\\\\PROG.COB", "PROG"},
      {"PROG.COB", "PROG"},
      {"C:\\OTHER\\PROG.COB", "PROG"},
      {"./DOT.COB", "DOT"},
      {".\\DOT.COB", "DOT"},
      {"..\\UP\\..\\B.COB", "B"},
      {"D:PROG.COB", "PROG"},
      {"sub/dir/x.y.cob", "x"},
      {"NONAME.", "NONAME"},
      {"A.B.C", "A"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramBaseNameOf(c[0]), c[1]) << c[0];
}

// Only the characters the command interpreter acts on are refused; every
// other character DOS allows in a name goes into the command line.
TEST_F(Build, OnlyInterpreterCharactersAreRefusedInACommandLine) {
  for (const char* name : {"", "PROG", "hello_2-b", "C:\\WORK\\PROG", "~A#@", "\x84" "BC",
                           "PAY$", "A(1)", "a'b", "a!b", "{x}", "$(x)", "a`b`", "a*b"})
    EXPECT_TRUE(UsableInCommandLine(name)) << name;
  const std::vector<std::pair<std::string, char>> refused = {
      {"a b", ' '}, {"a;b", ';'}, {"a|b", '|'}, {"a&b", '&'}, {"a\"b", '"'}, {"a>b", '>'},
      {"a<b", '<'}, {"%PATH%", '%'}, {"PAY%1", '%'}, {"a^b", '^'}, {"a,b", ','}, {"a=b", '='},
      {"a+b", '+'}, {"a\tb", '\t'}};
  for (const auto& [name, character] : refused) {
    EXPECT_FALSE(UsableInCommandLine(name)) << name;
    ASSERT_NE(FirstRefusedCharacter(name), std::string::npos) << name;
    EXPECT_EQ(name[FirstRefusedCharacter(name)], character) << name;
  }
}

// Nothing of a file name may run as a command: a name made of a program
// name and a command after ";", "|", "$(...)" or a quote is refused
// before any command line is built, by compile, link and run alike.
TEST_F(Build, NoPartOfAFileNameRunsAsACommand) {
  Compiler("x", {"clean"});
  Tool("dolink.bat");
  Tool("x.exe", "echo x ran > x-ran.txt\n");
  Tool("my.exe", "echo my ran > my-ran.txt\n");
  const char* names[] = {"x;touch pwned.cob", "x|touch pwned.cob", "x$(touch pwned).cob",
                         "x'touch pwned'.cob", "my prog.cob", "x\";touch pwned;\".cob"};
  for (const char* name : names) {
    CreateTables();
    Document(name, {"       IDENTIFICATION DIVISION."});
    keys().type("\r");
    Compile();
    EXPECT_TRUE(ScreenHas("Name cannot go into a command:")) << name << "\n" << Screen();
    E.program_base_name = std::string(name).substr(0, std::string(name).find('.'));
    keys().type("\r");
    Link();
    keys().type("\r");
    quillet::Run();
    EXPECT_TRUE(keys().script_done()) << name;
  }
  EXPECT_EQ(Calls(), "") << "no tool was started";
  EXPECT_FALSE(fs::exists(Scratch() / "pwned"));
  EXPECT_FALSE(fs::exists(Scratch() / "pwned.cob"));
  EXPECT_FALSE(fs::exists(Scratch() / "x-ran.txt"));
  EXPECT_FALSE(fs::exists(Scratch() / "my-ran.txt"));
}

} // namespace
} // namespace quillet

namespace quillet {
namespace {

// Through the editor: the file on the command line, then F7.
class BuildInTheEditor : public Build {
protected:
  void CompileFromTheEditor(const std::string& command_line, const std::string& after_f7) {
    keys().press_extended(kF7);
    keys().type(after_f7);
    keys().pause_ms(1);
    EXPECT_THROW(RunQuillet(command_line), pc::InputExhausted);
  }
};

// The base name is the file name after its folder part: "./DOT.COB" is DOT.
TEST_F(BuildInTheEditor, AStartFileWithAFolderPartCompilesUnderItsName) {
  Compiler("DOT", {"no errors"});
  for (const char* name : {"./DOT.COB", ".\\DOT.COB"}) {
    SCOPED_TRACE(name);
    fs::remove(Scratch() / "calls.txt");
    WriteFile("DOT.COB", "       IDENTIFICATION DIVISION.\r\n");
    CompileFromTheEditor(name, "");
    EXPECT_EQ(E.program_base_name, "DOT");
    EXPECT_EQ(Calls(), "cobol.com\nDOT.cob,DOT.obj,DOT.lst\n");
  }
}

// Names DOS accepts and no interpreter acts on compile, link and run;
// a name with a character the interpreter acts on is refused, and the
// message names the character.
TEST_F(BuildInTheEditor, OnlyCharactersTheInterpreterActsOnAreRefused) {
  for (const char* base : {"PAY$", "A(1)", "it's", "GO!", "{X}"}) {
    SCOPED_TRACE(base);
    fs::remove(Scratch() / "calls.txt");
    // The listing is named by the compiler's argument, as the names
    // would not survive being written into the script.
    Tool("cobol.com", "printf 'no errors\\r\\n' > \"${1##*,}\"\n");
    Tool("dolink.bat");
    Tool(std::string(base) + ".exe", "echo ran\n");
    WriteFile(std::string(base) + ".cob", "       IDENTIFICATION DIVISION.\r\n");
    // Link now: yes; Enter after the link; then F9 and Enter after the run.
    keys().press_extended(kF7);
    keys().type("\r\r");
    keys().press_extended(uint8_t(pc::scan::kF1 + 8));  // F9
    keys().type("\r");
    keys().pause_ms(1);
    EXPECT_THROW(RunQuillet(std::string(base) + ".cob"), pc::InputExhausted);
    EXPECT_EQ(Calls(), "cobol.com\n" + std::string(base) + ".cob," + base + ".obj," + base +
                           ".lst\ndolink.bat\n" + base + "\n" + base + ".exe\n");
  }
  const std::pair<const char*, const char*> refused[] = {{"PAY%1", "%"}, {"A&B", "&"}, {"X,Y", ","}};
  for (const auto& [base, character] : refused) {
    SCOPED_TRACE(base);
    fs::remove(Scratch() / "calls.txt");
    Compiler(base, {"no errors"});
    WriteFile(std::string(base) + ".cob", "x\r\n");
    CompileFromTheEditor(std::string(base) + ".cob", "");
    EXPECT_TRUE(ScreenHas("Name cannot go into a command:")) << Screen();
    EXPECT_TRUE(ScreenHas(std::string("It holds the character \"") + character + "\"")) << Screen();
    EXPECT_EQ(Calls(), "");
  }
}

} // namespace
} // namespace quillet
