// The command keys: the command-line file, New, Load, Save, Exit, the
// buffer, sequence, search and shell commands, and where each goes on.
#include "commands.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build.h"
#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "startup.h"
#include "state.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using testing::QuilletTest;

// Plays scripted keys into the editor and checks what each command returns, what it leaves in the
// shared state E and the text line table, and what reaches the screen and the disk. A test either
// fills the table with Document and calls RunCommand for one key, or writes files and runs the
// whole editor through Editor. Keys have to be queued before the call that reads them. A call that
// ends in pc::InputExhausted stopped while waiting for a key, so the prompt it shows can still be
// read, and the command is then started afresh with the full answer.
constexpr int16_t kF(int n) { return int16_t(pc::scan::kF1 + n - 1); }
// Function key codes are consecutive, so kAltF(5) is kAltF1 + 4. The same value is the code
// RunCommand takes and, cast to uint8_t, the scan code for press_extended.
constexpr int16_t kAltF(int n) { return int16_t(pc::scan::kAltF1 + n - 1); }

class Commands : public QuilletTest {
protected:
  // Each test starts on a blank light grey on blue screen, because many checks compare whole rows
  // or look for text that must not be there.
  void SetUp() override {
    QuilletTest::SetUp();
    Scratch();
    color(7, 1);
    cls();
  }
  // D: is the scratch folder, so that names stay short enough for the
  // 65-character name field.
  void DriveD(std::vector<std::string> environment = {}) {
    // The drive map and the environment go in through Rebuild, so the drive, directory, colours
    // and blank screen are set after it. Drives count from A: as 0, which makes D: number 3.
    pc::MachineOptions options;
    options.drives = "D=" + Scratch().string();
    options.environment = std::move(environment);
    Rebuild(options);
    ASSERT_EQ(machine->disk.select_drive(3), 0);
    ASSERT_EQ(machine->disk.change_directory("D:\\"), 0);
    color(7, 1);
    cls();
  }
  // Lines count from 1, so lines[0] goes to TextLine(1). Entries after the last given line keep
  // their old text, and the modified flag and the base name are not touched; a test that needs a
  // fresh table calls CreateTables first. The save name is set too, so a test of an unnamed
  // document clears it afterwards.
  void Document(const std::string& name, const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) TextLine(int(i + 1)) = lines[i];
    E.last_line_number = int16_t(lines.size());
    E.current_file_name = name;
    E.save_name = name;
    E.top_line = 1;
  }
  // Binary mode keeps CR LF and the 0x1A end marks as they are on disk. A file that cannot be
  // opened reads as an empty string.
  std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Esc() { keys().press(pc::DosKey{27, 0}); }
  // The real editor on the command line until the script runs out.
  void Editor(const std::string& command_line) {
    // The exception also proves that the editor was still waiting for keys and had not returned. E
    // and the screen stay as they were at that moment, which is what the callers check.
    EXPECT_THROW(RunQuillet(command_line), pc::InputExhausted);
  }
  // Joins all 25 rows, for searches where the row does not matter and as the message of a failed
  // check.
  std::string Screen() {
    std::string out;
    for (int r = 1; r <= 25; ++r) out += Row(r) + "\n";
    return out;
  }
};

// first_line is only a prefix: the test cuts TextLine(1) to its length, so the blanks after the
// text do not count and an empty first_line matches any line.
struct StartCase {
  std::string command_line, file_name, first_line;
};

TEST_F(Commands, TheCommandLineNamesTheFileToEdit) {
  WriteFile("PROG.cob", "prog cob\r\n\x1A");
  WriteFile("PROG.TXT", "prog txt\r\n\x1A");
  WriteFile("ABCDEFGHI", "nine\r\n\x1A");
  WriteFile("ABCDEFGH.cob", "eight\r\n\x1A");
  const StartCase cases[] = {
      {"PROG", "PROG.cob", "prog cob"},
      {"  PROG.TXT  ", "PROG.TXT", "prog txt"},
      {"ABCDEFGHI", "ABCDEFGHI", "nine"},  // 9 characters: no ".cob"
      {"ABCDEFGH", "ABCDEFGH.cob", "eight"},
      {"", "NONAME.", ""},
  };
  for (const StartCase& c : cases) {
    Editor(c.command_line);
    EXPECT_EQ(E.current_file_name, c.file_name) << c.command_line;
    // The base name ends before the first dot. "ABCDEFGHI" has none, so find gives npos and substr
    // keeps the whole name. With no command line the base stays empty, although the file is called
    // "NONAME.".
    std::string base = c.command_line.empty() ? "" : c.file_name.substr(0, c.file_name.find('.'));
    EXPECT_EQ(E.program_base_name, base) << c.command_line;
    EXPECT_EQ(TextLine(1).substr(0, c.first_line.size()), c.first_line) << c.command_line;
    EXPECT_EQ(Row(10).find("not found"), std::string::npos) << c.command_line;
  }
}

TEST_F(Commands, AMissingFileIsReportedAndNotLoaded) {
  // Called directly, because the box can only be read here: the full start below draws the screen
  // again over it.
  CommandLineFile("NOPE");
  EXPECT_NE(Row(10).find("\xBA File NOPE.cob not found  \xBA"), std::string::npos) << Screen();
  EXPECT_EQ(E.pending_start_file, "");
  Editor("NOPE");
  EXPECT_EQ(Row(10).find("not found"), std::string::npos) << "the rebuild clears the box";
  EXPECT_EQ(E.current_file_name, "NONAME.");
  EXPECT_EQ(TextLine(1), std::string(77, ' '));
  EXPECT_EQ(E.last_line_number, 1);
  // Wildcards name no single file.
  WriteFile("A.cob", "a\r\n");
  CommandLineFile("*");
  EXPECT_EQ(E.pending_start_file, "");
}

TEST_F(Commands, ANameTooLongForTheNotFoundBoxIsNotLoadedAfterTheErrorScreen) {
  // The box text is " File ", the name and " not found  ", here 6 + 74 + 12 = 92 characters, more
  // than the 80 columns of a row.
  std::string name(70, 'N');
  Editor(name + ".cob");
  EXPECT_EQ(E.pending_start_file, "");
  EXPECT_EQ(E.current_file_name, "NONAME.");
}

TEST_F(Commands, SaveWritesTheFileAndTakesItsName) {
  Document("A.COB", {"line one", "line two  "});
  E.modified = 1;
  keys().type("B.COB\r");
  EXPECT_EQ(RunCommand(kF(4)), Next::kScreenRebuild);
  // The blanks at the end of "line two  " are not written, each line ends in CR LF, and two 0x1A
  // bytes close the file.
  EXPECT_EQ(Read(Scratch() / "B.COB"), "line one\r\nline two\r\n\x1A\x1A");
  EXPECT_EQ(E.current_file_name, "B.COB");
  EXPECT_EQ(E.save_name, "B.COB");
  EXPECT_EQ(E.program_base_name, "B");
  EXPECT_EQ(E.modified, 0);
  EXPECT_FALSE(fs::exists(Scratch() / "A.COB"));
  // Ctrl-W is the same command.
  keys().type("\r");  // the proposal as it is
  EXPECT_EQ(RunCommand(23), Next::kScreenRebuild);
  EXPECT_TRUE(keys().script_done());
}

// An empty name (Esc in the field) saves nothing, so the document stays
// modified and the exit command still offers to save it.
TEST_F(Commands, SaveWithAnEmptyNameSavesNothingAndKeepsTheModifiedFlag) {
  Document("A.COB", {"edited"});
  E.modified = 1;
  Esc();
  EXPECT_EQ(RunCommand(kF(4)), Next::kScreenRebuild);
  EXPECT_FALSE(fs::exists(Scratch() / "A.COB"));
  EXPECT_EQ(E.modified, 1);
  // Without Enter the answer is not complete, so the script runs out with the question still on
  // the screen. The next RunCommand(27) asks again from the beginning.
  keys().type("n");
  keys().pause_ms(1);
  EXPECT_THROW(RunCommand(27), pc::InputExhausted);
  // The question has no name in it, although the document was set up as A.COB: after the empty
  // name field there is no save name left to show.
  EXPECT_NE(Row(12).find("Save ?"), std::string::npos) << Screen();
  keys().type("n\r");  // "Save ?" no
  keys().type("\r");   // "Exit to DOS?" yes
  EXPECT_EQ(RunCommand(27), Next::kLeaveEditor);
  EXPECT_TRUE(keys().script_done());
  EXPECT_FALSE(fs::exists(Scratch() / "A.COB"));
}

TEST_F(Commands, ExitAsksOnlyExitToDosWhenNothingChanged) {
  Document("A.COB", {"kept"});
  // One answer is enough. Had a save question come first, it would have taken this "n" and the
  // exit question would have run out of keys.
  keys().type("n\r");
  EXPECT_EQ(RunCommand(27), Next::kScreenRebuild);
  EXPECT_TRUE(keys().script_done());
  EXPECT_EQ(TextLine(1), "kept");
  EXPECT_FALSE(fs::exists(Scratch() / "A.COB"));
  keys().type("\r");
  EXPECT_EQ(RunCommand(27), Next::kLeaveEditor);
  // Leaving clears the question away and puts light grey on black (0x07) in place of the editor's
  // blue background.
  EXPECT_EQ(Row(12), std::string(80, ' '));
  EXPECT_EQ(Attribute(12, 1), 0x07);
}

TEST_F(Commands, ExitOffersToSaveAModifiedDocument) {
  Document("A.COB", {"changed"});
  E.modified = 1;
  keys().type("n");
  keys().pause_ms(1);
  EXPECT_THROW(RunCommand(27), pc::InputExhausted);
  EXPECT_NE(Row(12).find("Save A.COB?"), std::string::npos) << Screen();
  keys().type("n\r");  // no save
  keys().type("\r");   // leave
  EXPECT_EQ(RunCommand(27), Next::kLeaveEditor);
  EXPECT_FALSE(fs::exists(Scratch() / "A.COB"));
}

TEST_F(Commands, NewClearsTheDocumentOnEnterOnly) {
  Document("A.COB", {"one", "two"});
  E.modified = 1;
  E.program_base_name = "A";
  // Any key other than Enter would do here; New then leaves the text and the modified flag alone,
  // though its message stays on the screen.
  keys().type("x");
  EXPECT_EQ(RunCommand(kF(2)), Next::kMainLoop);
  EXPECT_EQ(Row(11).substr(24, 29), "About to clear text screen...");
  EXPECT_EQ(TextLine(2), "two");
  EXPECT_EQ(E.modified, 1);
  keys().type("\r");
  EXPECT_EQ(RunCommand(kF(2)), Next::kMainLoop);
  EXPECT_EQ(TextLine(1), "");
  EXPECT_EQ(TextLine(2), "");
  EXPECT_EQ(E.last_line_number, 1);
  EXPECT_EQ(E.current_file_name, "NONAME.");
  EXPECT_EQ(E.modified, 0);
  // New resets the current file name but not the save name or the base name, so a later save
  // question still offers A.COB.
  EXPECT_EQ(E.save_name, "A.COB");
  EXPECT_EQ(E.program_base_name, "A");
  EXPECT_EQ(E.cursor_row, 1);
  EXPECT_EQ(E.top_line, 1);
  EXPECT_EQ(E.redraw, 1);
}

TEST_F(Commands, TypingAfterNewThenEscOffersTheOldSaveName) {
  WriteFile("A.COB", "old\r\n\x1A");
  keys().press_extended(uint8_t(kF(2)));
  // Enter confirms New, and the "x" typed into the empty text sets the modified flag again.
  // Without that letter Esc would not ask about saving.
  keys().type("\rx");
  Esc();
  keys().pause_ms(1);
  Editor("A.COB");
  EXPECT_NE(Row(12).find("Save A.COB?"), std::string::npos) << Screen();
}

TEST_F(Commands, LoadWithAnEmptyNameOpensTheChooserAndEscKeepsTheDocument) {
  WriteFile("OTHER.COB", "other\r\n");
  DriveD();  // a short directory name for the chooser's title
  Document("A.COB", {"mine", "two"});
  E.top_line = 2;
  Esc();  // the name field
  keys().pause_ms(1);
  Esc();  // the chooser
  EXPECT_EQ(RunCommand(kF(3)), Next::kScreenRebuild);
  EXPECT_TRUE(keys().script_done());
  EXPECT_EQ(TextLine(1), "mine");
  EXPECT_EQ(E.current_file_name, "A.COB");
  EXPECT_EQ(E.save_name, "A.COB");
  // Even a load that was called off goes back to the first line: top_line was 2 before.
  EXPECT_EQ(E.top_line, 1);
}

TEST_F(Commands, LoadAddsCobToAShortNameAndReplacesTheDocument) {
  WriteFile("PROG.cob", "loaded\r\n\x1A");
  Document("A.COB", {"mine"});
  keys().type("PROG\r");
  EXPECT_EQ(RunCommand(7), Next::kScreenRebuild);  // Ctrl-G
  EXPECT_EQ(TextLine(1), "loaded");
  EXPECT_EQ(E.current_file_name, "PROG.cob");
  EXPECT_EQ(E.save_name, "PROG.cob");
  EXPECT_EQ(E.program_base_name, "PROG");
}

TEST_F(Commands, AFailedLoadKeepsTheDocumentAndItsSaveName) {
  Document("A.COB", {"mine"});
  E.modified = 1;
  keys().type("n");     // "Save A.COB?": no
  keys().type("\r");
  keys().type("MISSING.COB\r");
  // A plain try block instead of EXPECT_THROW, because the error code is checked too. The error
  // passes out of RunCommand to its caller, and ADD_FAILURE reports the case where nothing is
  // thrown.
  try {
    RunCommand(kF(3));
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), code::kFileNotFound);
  }
  // The old text, save name and modified flag must all survive the error, or the unsaved work
  // could no longer be saved under its own name.
  EXPECT_EQ(TextLine(1), "mine");
  EXPECT_EQ(E.save_name, "A.COB");
  EXPECT_EQ(E.modified, 1);
}

TEST_F(Commands, LoadingFromAnotherDirectoryCopiesTheFileIntoTheCurrentOne) {
  fs::create_directories(Scratch() / "OTHER");
  fs::create_directories(Scratch() / "WORK");
  std::ofstream(Scratch() / "OTHER" / "PROG.COB", std::ios::binary) << "       other dir\r\n\x1A";
  DriveD();
  ASSERT_EQ(machine->disk.change_directory("D:\\WORK"), 0);
  Document("NONAME.", {""});
  keys().type("D:\\OTHER\\PROG.COB\r");
  EXPECT_EQ(RunCommand(kF(3)), Next::kScreenRebuild);
  EXPECT_EQ(E.current_file_name, "D:\\WORK\\PROG.COB");
  EXPECT_EQ(E.program_base_name, "PROG");
  EXPECT_EQ(CurrentDirectory(), "D:\\WORK");
  // The copy ends in two 0x1A bytes while the source has one, so it is the loaded text written out
  // in the form Save uses and not a byte for byte copy. The source keeps its single mark.
  EXPECT_EQ(Read(Scratch() / "WORK" / "PROG.COB"), "       other dir\r\n\x1A\x1A");
  EXPECT_EQ(Read(Scratch() / "OTHER" / "PROG.COB"), "       other dir\r\n\x1A");
  EXPECT_EQ(E.modified, 0);
}

// Load does not replace a modified document without the question that
// Exit asks.
TEST_F(Commands, LoadAsksToSaveAModifiedDocumentFirst) {
  WriteFile("NEXT.COB", "next\r\n\x1A");
  // The order matters: "y" comes last, so the A.COB it saves is still there for the checks and the
  // load after the loop.
  for (const char* answer : {"n", "y"}) {
    // Removes what an earlier pass may have saved, so that the existence check below speaks for
    // this answer alone.
    fs::remove(Scratch() / "A.COB");
    CreateTables();
    Document("A.COB", {"unsaved work"});
    E.modified = 1;
    keys().type(answer);
    keys().type("\r");
    keys().type("NEXT.COB\r");
    EXPECT_EQ(RunCommand(kF(3)), Next::kScreenRebuild) << answer;
    EXPECT_TRUE(keys().script_done()) << answer;
    EXPECT_EQ(TextLine(1), "next") << answer;
    EXPECT_EQ(fs::exists(Scratch() / "A.COB"), std::string(answer) == "y") << answer;
  }
  EXPECT_EQ(Read(Scratch() / "A.COB"), "unsaved work\r\n\x1A\x1A");
  // A document that is not modified is replaced without a question.
  keys().type("A.COB\r");
  EXPECT_EQ(RunCommand(kF(3)), Next::kScreenRebuild);
  EXPECT_EQ(TextLine(1), "unsaved work");
  EXPECT_TRUE(keys().script_done());
}

TEST_F(Commands, CopyAndInsertWorkOnTheCursorLine) {
  Document("A.COB", {"L1", "L2", "L3", "L4", "L5", "L6"});
  E.top_line = 3;
  // The first text line is on screen row 2, so the cursor line is top_line + cursor_row - 2: 3 + 3
  // - 2 = 4 here, and 1 + 2 - 2 = 1 for the insert below.
  E.cursor_row = 3;  // line 4
  keys().type("5\r");
  EXPECT_EQ(RunCommand(kF(5)), Next::kMainLoop);
  EXPECT_EQ(E.copy_buffer_count, 2);
  EXPECT_EQ(E.redraw, 1);
  EXPECT_EQ(E.modified, 0);
  E.top_line = 1;
  E.cursor_row = 2;  // line 1
  // Cleared so that the check after F6 sees the flag set by the insert and not the one left by the
  // copy.
  E.redraw = 0;
  EXPECT_EQ(RunCommand(kF(6)), Next::kMainLoop);
  EXPECT_EQ(TextLine(1), "L4");
  EXPECT_EQ(TextLine(2), "L5");
  EXPECT_EQ(TextLine(3), "L1");
  EXPECT_EQ(E.last_line_number, 8);
  EXPECT_EQ(E.modified, 1);
  EXPECT_EQ(E.redraw, 1);
}

TEST_F(Commands, RenumberAndRemoveKeepTheCursor) {
  Document("A.COB", {"000100 A.", "000200 B."});
  EXPECT_EQ(RunCommand(kAltF(2)), Next::kScreenRebuild);
  // The number takes the place of the old six digits and the text stays in column 8. Remove then
  // leaves seven blanks before it.
  EXPECT_EQ(TextLine(2), "   2   B.");
  EXPECT_EQ(E.keep_cursor, 1);
  // Reset so that the second check proves that Remove sets the flag itself.
  E.keep_cursor = 0;
  EXPECT_EQ(RunCommand(kAltF(3)), Next::kScreenRebuild);
  EXPECT_EQ(TextLine(1), "       A.");
  EXPECT_EQ(E.keep_cursor, 1);
}

TEST_F(Commands, SearchPutsTheLineFoundAtTheTop) {
  Document("A.COB", {"one", "two", "three", "a needle here"});
  E.top_line = 1;
  E.cursor_row = 3;
  keys().type("NEEDLE\r");
  EXPECT_EQ(RunCommand(kAltF(5)), Next::kMainLoop);
  // The line found, 4, becomes the top line with the cursor on the first text row. "needle" starts
  // at the third character, hence column 3, and the capitals typed do not matter.
  EXPECT_EQ(E.top_line, 4);
  EXPECT_EQ(E.cursor_row, 2);
  EXPECT_EQ(E.cursor_column, 3);
  EXPECT_EQ(E.last_search_command, 1);
  EXPECT_EQ(E.redraw, 1);
}

TEST_F(Commands, TheDosShellStartsTheInterpreterWithNoCommand) {
  DriveD({"COMSPEC=D:\\SHELL.COM"});
  fs::path shell = Scratch() / "SHELL.COM";
  // A shell script serves as the command interpreter and writes its argument count, so "shell 0"
  // means it was started without arguments. The output name has no path, so finding it in WORK
  // shows that the shell ran in the editor's current directory.
  std::ofstream(shell, std::ios::binary) << "#!/bin/sh\necho \"shell $#\" > shell.txt\n";
  fs::permissions(shell, fs::perms::owner_all);
  fs::create_directories(Scratch() / "WORK");
  ASSERT_EQ(machine->disk.change_directory("D:\\WORK"), 0);
  EXPECT_EQ(RunCommand(kAltF(7)), Next::kScreenRebuild);
  EXPECT_EQ(Read(Scratch() / "WORK" / "shell.txt"), "shell 0\n");
  EXPECT_EQ(CurrentDirectory(), "D:\\WORK");
  EXPECT_EQ(E.keep_cursor, 1);
}

TEST_F(Commands, TheCompilerErrorListReadsTheBaseNamesListing) {
  E.program_base_name = "PROG";
  keys().type("\r");
  EXPECT_EQ(RunCommand(kF(10)), Next::kScreenRebuild);
  // The listing name is the base name with ".lst" added. The test writes no such file, and the
  // list then reports no errors.
  EXPECT_EQ(E.listing_file_name, "PROG.lst");
  EXPECT_EQ(Row(18).substr(29, 19), "No errors detected!");
}

TEST_F(Commands, AltF9AltF10AndOtherCodesDoNothing) {
  Document("A.COB", {"x"});
  // Gives the screen some text that a redraw or clear would change, so that comparing it before
  // and after means something.
  print_at(5, 5, "marker");
  std::string before = Screen();
  for (int16_t code : {int16_t(112), int16_t(113), int16_t(1), int16_t(12), int16_t(200)})
    EXPECT_EQ(RunCommand(code), Next::kMainLoop) << code;
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(TextLine(1), "x");
}

} // namespace
} // namespace quillet

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Load from another folder copies the file into the current one; a
// different file of that name there is replaced only on yes.
TEST_F(Commands, LoadAsksBeforeReplacingADifferentFileOfTheNameHere) {
  // Enter alone means yes. On no, the text is still loaded but the document keeps the path it came
  // from, so a later save goes there and not over the file here.
  struct Case { const char* answer; const char* work_after; const char* current; };
  const Case cases[] = {
      {"n\r", "mine here\r\n", "D:\\OTHER\\PROG.COB"},
      {"\r", "other dir\r\n\x1A\x1A", "D:\\WORK\\PROG.COB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Both folders are made anew for each answer, since a yes leaves the file in WORK with new
    // contents. The question needs two files that differ.
    fs::remove_all(Scratch() / "OTHER");
    fs::remove_all(Scratch() / "WORK");
    fs::create_directories(Scratch() / "OTHER");
    fs::create_directories(Scratch() / "WORK");
    std::ofstream(Scratch() / "OTHER" / "PROG.COB", std::ios::binary) << "other dir\r\n";
    std::ofstream(Scratch() / "WORK" / "PROG.COB", std::ios::binary) << "mine here\r\n";
    DriveD();
    ASSERT_EQ(machine->disk.change_directory("D:\\WORK"), 0);
    Document("NONAME.", {""});
    keys().type("D:\\OTHER\\PROG.COB\r");
    keys().pause_ms(1);
    // The first run stops at the question, to read it and to check that nothing has been replaced
    // before the answer. The second run, after CreateTables, gives the answer.
    EXPECT_THROW(RunCommand(kF(3)), pc::InputExhausted);
    EXPECT_NE(Row(12).find("Replace PROG.COB in this directory?"), std::string::npos) << Screen();
    EXPECT_EQ(Read(Scratch() / "WORK" / "PROG.COB"), "mine here\r\n");

    CreateTables();
    Document("NONAME.", {""});
    keys().type("D:\\OTHER\\PROG.COB\r");
    keys().type(c.answer);
    EXPECT_EQ(RunCommand(kF(3)), Next::kScreenRebuild);
    EXPECT_TRUE(keys().script_done());
    EXPECT_EQ(TextLine(1), "other dir");
    EXPECT_EQ(Read(Scratch() / "WORK" / "PROG.COB"), c.work_after);
    EXPECT_EQ(E.current_file_name, c.current);
    EXPECT_EQ(E.program_base_name, "PROG");
  }
}

// A file longer than the 4999 lines the table holds is never cut on disk
// by loading it; a later save over it asks first.
TEST_F(Commands, AFileLoadedOnlyInPartIsNotWrittenBackWithoutAsking) {
  std::string bytes;
  for (int i = 1; i <= 5100; ++i) bytes += "L" + std::to_string(i) + "\r\n";
  fs::create_directories(Scratch() / "OTHER");
  std::ofstream(Scratch() / "OTHER" / "BIG.COB", std::ios::binary) << bytes;
  WriteFile("BIG.COB", bytes);
  // Each name is loaded twice, first to read the notice and then with an Enter to dismiss it.
  // OTHER\BIG.COB has to come last, as the save steps after the loop work on that document.
  for (const char* name : {"BIG.COB", "OTHER\\BIG.COB"}) {
    SCOPED_TRACE(name);
    CreateTables();
    Document("NONAME.", {""});
    keys().type(std::string(name) + "\r");
    keys().pause_ms(1);
    EXPECT_THROW(RunCommand(kF(3)), pc::InputExhausted);
    EXPECT_NE(Screen().find("Only the first 4999 lines were loaded"), std::string::npos) << Screen();
    CreateTables();
    Document("NONAME.", {""});
    keys().type(std::string(name) + "\r\r");
    EXPECT_EQ(RunCommand(kF(3)), Next::kScreenRebuild);
    EXPECT_TRUE(keys().script_done());
    // One more than the 4999 lines loaded: after a load the last line number is one past the lines
    // of the file.
    EXPECT_EQ(E.last_line_number, 5000);
    // The document keeps the path as typed: a text loaded only in part is not copied into the
    // current directory, where the copy would be cut.
    EXPECT_EQ(E.current_file_name, name);
    EXPECT_EQ(Read(Scratch() / "OTHER" / "BIG.COB"), bytes);
    EXPECT_EQ(Read(Scratch() / "BIG.COB"), bytes);
  }
  // Save over it: the question, no keeps the file whole and the text
  // modified; yes writes the 4999 lines.
  E.modified = 1;
  keys().type("\r");  // the proposal: BIG.COB where it was loaded
  keys().pause_ms(1);
  EXPECT_THROW(RunCommand(kF(4)), pc::InputExhausted);
  EXPECT_NE(Row(12).find("Cut OTHER\\BIG.COB to 4999 lines?"), std::string::npos) << Screen();
  // The first Enter takes the proposed name, then "n" and Enter refuse the cut.
  keys().type("\rn\r");
  EXPECT_EQ(RunCommand(kF(4)), Next::kScreenRebuild);
  EXPECT_EQ(Read(Scratch() / "OTHER" / "BIG.COB"), bytes);
  EXPECT_EQ(E.modified, 1);
  keys().type("\r\r");
  EXPECT_EQ(RunCommand(kF(4)), Next::kScreenRebuild);
  EXPECT_TRUE(keys().script_done());
  EXPECT_EQ(Read(Scratch() / "OTHER" / "BIG.COB"), bytes.substr(0, bytes.find("L5000\r\n")) + "\x1A\x1A");
  EXPECT_EQ(E.modified, 0);
  // Saved once, the file is the text: no more questions.
  keys().type("\r");
  EXPECT_EQ(RunCommand(kF(4)), Next::kScreenRebuild);
  EXPECT_TRUE(keys().script_done());
}

// Every change to the text line table sets the modified flag, so Esc
// offers to save it: text typed by a macro, Renumber and Remove numbers.
TEST_F(Commands, MacrosRenumberAndRemoveNumbersMarkTheTextModified) {
  // scans are the keys pressed in the editor before Esc. Remove runs after Renumber in the same
  // session.
  struct Case { const char* what; std::vector<uint8_t> scans; };
  const Case cases[] = {
      {"a macro", {pc::scan::kShiftF1}},
      {"Renumber", {uint8_t(kAltF(2))}},
      {"Remove numbers", {uint8_t(kAltF(2)), uint8_t(kAltF(3))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written again on each pass with numbers in place, together with a macro file whose section
    // [1] holds the text for Shift-F1.
    WriteFile("M.COB", "000100 A.\r\n000200 B.\r\n\x1A\x1A");
    WriteFile("macro.key", "[1]\r\nMOVE\r\n");
    CreateTables();
    for (uint8_t scan : c.scans) keys().press_extended(scan);
    Esc();
    keys().pause_ms(1);
    Editor("M.COB");
    EXPECT_EQ(E.modified, 1);
    EXPECT_NE(Row(12).find("Save M.COB?"), std::string::npos) << Screen();
  }
}

// Yes to "Save ?" on a document that never had a name asks for one as
// Save does; Esc there goes back to the editor with the document kept.
TEST_F(Commands, YesToSavingAnUnnamedDocumentAsksForAName) {
  DriveD();
  WriteFile("OTHER.COB", "other\r\n");
  Document("NONAME.", {"unsaved work"});
  // Document has set the save name to "NONAME.", so it is cleared to get a document that never had
  // one.
  E.save_name.clear();
  E.modified = 1;
  keys().type("\r");  // "Save ?": yes
  Esc();              // the name field
  EXPECT_EQ(RunCommand(kF(3)), Next::kScreenRebuild);
  // All keys used and no exception: after Esc in the name field the load ends at once, without
  // asking which file to load.
  EXPECT_TRUE(keys().script_done());
  EXPECT_EQ(TextLine(1), "unsaved work");
  EXPECT_EQ(E.modified, 1);
  // With a name it is saved there, and the Load goes on to the chooser.
  keys().type("\r");
  keys().type("KEEP.COB\r");
  keys().pause_ms(1);
  Esc();  // the name of the file to load
  keys().pause_ms(1);
  // End only moves within the chooser's list, so the script runs out with the list on the screen.
  keys().press_extended(pc::scan::kEnd);
  keys().pause_ms(1);
  EXPECT_THROW(RunCommand(kF(3)), pc::InputExhausted);
  EXPECT_EQ(Read(Scratch() / "KEEP.COB"), "unsaved work\r\n\x1A\x1A");
  EXPECT_NE(Screen().find("OTHER.COB"), std::string::npos) << "the chooser lists the folder\n"
                                                          << Screen();
  // Exit offers the same.
  CreateTables();
  Document("NONAME.", {"more work"});
  E.save_name.clear();
  E.modified = 1;
  keys().type("\r");
  Esc();
  // kScreenRebuild and not kLeaveEditor: Esc at the name field calls off the exit as well.
  EXPECT_EQ(RunCommand(27), Next::kScreenRebuild);
  EXPECT_TRUE(keys().script_done());
  EXPECT_EQ(TextLine(1), "more work");
}

} // namespace
} // namespace quillet
