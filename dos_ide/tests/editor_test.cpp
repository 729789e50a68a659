// The editor's minimal loop through the real start-up: the screen rebuild,
// the information screens, the Insert toggle and leaving.
#include "editor.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "bios_keyboard.h"

#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "startup.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;
namespace fs = std::filesystem;

class Editor : public QuilletTest {
protected:
  void SetUp() override {
    QuilletTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on in another
    // directory.
    ASSERT_EQ(machine->disk.change_directory("C:\\"), 0);
  }
  // Esc opens the exit question and Enter takes its preselected Yes. This suits an unchanged
  // document; a modified one asks about saving first and would need one more answer.
  void Leave() {
    keys().press(pc::DosKey{27, 0});
    keys().type("\r");
  }
};

TEST_F(Editor, StartsOnTheEditScreenInsertingAndLeavesThroughExitToDos) {
  // A pause lets time pass without a key, so the editor is waiting on its finished screen when the
  // script ends. The exception is the expected way out of a loop that otherwise runs until the
  // user leaves.
  keys().pause_ms(10);
  EXPECT_THROW(RunQuillet(""), pc::InputExhausted);
  EXPECT_EQ(Row(1), std::string(kFunctionKeyBar));
  // The literal is split because a hex escape takes in every hex digit that follows: "\xCD78"
  // would be read as one oversized character.
  EXPECT_EQ(Row(21).substr(0, 14), "1\xCD\xCD\xCD\xCD\xCD" "78\xCD\xCD\xCD" "12\xCD");
  EXPECT_EQ(Row(24).substr(54, 6), "\xBA INS ");
  EXPECT_EQ(E.insert_flag, 1);
  EXPECT_EQ(E.current_file_name, "NONAME.");
  ExpectScreen("editor_start");

  CreateTables();
  Leave();
  EXPECT_EQ(RunQuillet(""), 0);
  EXPECT_TRUE(keys().script_done());
  EXPECT_EQ(Row(12), std::string(80, ' '));  // the screen cleared in 7 / 0
  EXPECT_EQ(Attribute(12, 1), 0x07);
}

TEST_F(Editor, AnsweringNoToExitRebuildsTheScreen) {
  keys().press(pc::DosKey{27, 0});
  keys().type("n\r");
  EXPECT_THROW(RunQuillet(""), pc::InputExhausted);
  // The question was on row 12, so its absence shows that the text window was drawn again after
  // the answer.
  EXPECT_EQ(Row(12).find("Exit to DOS?"), std::string::npos);
  EXPECT_EQ(Row(1), std::string(kFunctionKeyBar));
}

TEST_F(Editor, HelpWaitsForEnterAtRow22Column29) {
  keys().press_extended(pc::scan::kF1);
  // The script ends while the help screen waits for Enter, so its text and prompt are still there
  // to check.
  EXPECT_THROW(RunQuillet(""), pc::InputExhausted);
  EXPECT_EQ(Row(3).substr(5, 12), "Exit Quillet");
  EXPECT_EQ(Row(22).substr(28, 23), "Press Enter to continue");
}

TEST_F(Editor, AboutWaitsForEnterAtRow16Column28) {
  keys().press_extended(pc::scan::kAltF1);
  EXPECT_THROW(RunQuillet(""), pc::InputExhausted);
  EXPECT_EQ(Row(16).substr(27, 23), "Press Enter to continue");
  EXPECT_NE(Row(6).find("Q U I L L E T"), std::string::npos);
}

TEST_F(Editor, TheInsertKeySwitchesOffInsertingFromTheNextKeyOn) {
  keys().press_extended(pc::scan::kIns);
  keys().pause_ms(10);
  EXPECT_THROW(RunQuillet(""), pc::InputExhausted);
  EXPECT_EQ(E.insert_flag, 0);
  EXPECT_EQ(Row(24).substr(54, 6), "\xBA     ");
  keys().press_extended(pc::scan::kIns);
  keys().pause_ms(10);
  // The second part enters at the screen rebuild instead of RunQuillet. It continues with the
  // state left by the first part, where inserting is off, and the key must switch it on again.
  EXPECT_THROW(EditorAtScreenRebuild(), pc::InputExhausted);
  EXPECT_EQ(E.insert_flag, 1);
  EXPECT_EQ(Row(24).substr(54, 6), "\xBA INS ");
}

} // namespace
} // namespace quillet

namespace quillet {
namespace {

using testing::QuilletTest;

// The edit screen on a prepared document: the editor is entered at its
// screen rebuild with the cursor kept where the case puts it.
class EditScreen : public QuilletTest {
protected:
  void SetUp() override {
    QuilletTest::SetUp();
    ASSERT_EQ(machine->disk.change_directory("C:\\"), 0);
  }
  void Document(const std::vector<std::string>& lines, int16_t row, int16_t column,
                int16_t top = 1) {
    CreateTables();
    for (size_t i = 0; i < lines.size(); ++i) TextLine(int(i + 1)) = lines[i];
    E.last_line_number = int16_t(lines.size());
    E.top_line = top;
    E.cursor_row = row;
    E.cursor_column = column;
    // Without this the rebuild would not keep the cursor position set just above, and the cases
    // depend on it.
    E.keep_cursor = 1;
    E.fcb_check_done = 1;
    E.insert_flag = 1;
    machine->keyboard.set_shift_state(uint8_t(machine->keyboard.shift_state() | pc::shift::kInsert));
  }
  // The editor works through the scripted keys and then throws at the next key wait. The checks
  // that follow read the state it had reached by then.
  void Run() { EXPECT_THROW(EditorAtScreenRebuild(), pc::InputExhausted); }
};

TEST_F(EditScreen, WordWrapAtColumn76) {
  const std::string a69(69, 'A');
  struct Case {
    const char* what;
    std::string line, next;
    std::vector<uint8_t> scans;  // extended keys before the typed text
    std::string typed;
    std::string line_after, next_after;
    int16_t row, column;
  };
  // In the first case 69 letters, a blank and BCDEF make 75 characters, and G is the 76th. The
  // cursor passes column 76, and the word after the blank in column 70 moves down, leaving the
  // cursor behind it in column 7. With the blank in column 73 the word stays and the cursor goes
  // to column 1. In the last case 6 and 75 characters exceed 77, so a line is inserted.
  const std::vector<Case> cases = {
      {"typing the 76th character moves the last word", a69 + " BCDEF", "", {}, "G", a69,
       "BCDEFG", 3, 7},
      {"the moved word goes in front of the next line", a69 + " BCDEF", "rest", {}, "G", a69,
       "BCDEFGrest", 3, 7},
      {"a blank in column 73 only moves the cursor", std::string(72, 'A') + " BC", "", {}, "D",
       std::string(72, 'A') + " BCD", std::string(77, ' '), 3, 1},
      {"no blank before column 77: nothing moves", std::string(75, 'A'), "", {}, "B",
       std::string(75, 'A') + "B", std::string(77, ' '), 3, 1},
      {"the Right arrow past column 76 takes the same path", a69 + " BCDEFG", "",
       {pc::scan::kRight}, "", a69, "BCDEFG", 3, 7},
      // The word does not fit in front of the next line: it goes on a new
      // line of its own and the next line keeps every character.
      {"a word that does not fit gets a line of its own", a69 + " BCDEF",
       std::string(75, 'N'), {}, "G", a69, "BCDEFG", 3, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Document({c.line, c.next}, 2, 76);
    for (uint8_t s : c.scans) keys().press_extended(s);
    keys().type(c.typed);
    Run();
    EXPECT_EQ(TextLine(1), c.line_after);
    EXPECT_EQ(TextLine(2), c.next_after);
    EXPECT_EQ(E.cursor_row, c.row);
    EXPECT_EQ(E.cursor_column, c.column);
    // The screen row is compared at full width, since the moved word must disappear from the
    // display as well as from the text.
    EXPECT_EQ(Row(2).substr(0, 77), c.line_after + std::string(77 - c.line_after.size(), ' '));
  }
}

TEST_F(EditScreen, AWrapNeverDropsACharacter) {
  // The next line holds 74 characters with its " END". The six of BCDEFG would make 80, more than
  // the 77 that fit, so the word gets a new line and the count rises from 3 to 4.
  const std::string a69(69, 'A'), next(70, 'N');
  Document({a69 + " BCDEF", next + " END", "last"}, 2, 76);
  keys().type("G");
  Run();
  EXPECT_EQ(TextLine(1), a69);
  EXPECT_EQ(TextLine(2), "BCDEFG");
  EXPECT_EQ(TextLine(3), next + " END");
  EXPECT_EQ(TextLine(4), "last");
  EXPECT_EQ(E.last_line_number, 4);
  EXPECT_EQ(E.modified, 1);
}

// A macro of several lines played on the window's last rows: the window
// scrolls by as many lines as the macro went past it, so the cursor stays
// on the line the macro ended on and the next macro edits that line.
TEST_F(EditScreen, AMacroOfSeveralLinesNearTheBottomLeavesTheCursorOnItsLine) {
  for (int16_t row : {int16_t(18), int16_t(19), int16_t(20)}) {
    SCOPED_TRACE(row);
    Document(std::vector<std::string>(40, ""), row, 1);
    // With insert off, Enter moves down without splitting, so the four words land on four
    // successive lines. The keyboard state is cleared too, because the macro player reads the flag
    // back from there.
    E.insert_flag = 0;
    machine->keyboard.set_shift_state(0);
    MacroText(1) = "ONE\rTWO\rTHREE\rFOUR\r";
    MacroText(2) = "X";
    keys().press_extended(pc::scan::kShiftF1);
    keys().press_extended(uint8_t(pc::scan::kShiftF1 + 1));  // Shift-F2
    Run();
    int16_t first = int16_t(row - 1);  // the line the macro started on
    EXPECT_EQ(TextLine(first).substr(0, 3), "ONE");
    EXPECT_EQ(TextLine(first + 3).substr(0, 4), "FOUR");
    EXPECT_EQ(TextLine(first + 4).substr(0, 1), "X") << "the second macro on the line after";
    EXPECT_EQ(CursorLine(), first + 4);
    EXPECT_EQ(E.cursor_row, 20);
  }
}

TEST_F(EditScreen, Normalisation) {
  using namespace pc::scan;
  struct Case {
    const char* what;
    int16_t last, top, row, column;
    std::vector<uint8_t> scans;
    int16_t top_after, row_after, column_after;
  };
  const std::vector<Case> cases = {
      {"Left in column 1 goes to column 77 of the row above", 50, 1, 5, 1, {kLeft}, 1, 4, 77},
      {"on row 2 the window scrolls back one line", 50, 10, 2, 1, {kLeft}, 9, 2, 77},
      {"Up on row 2 of line 1 stays", 50, 1, 2, 4, {kUp}, 1, 2, 4},
      {"Down past row 20 moves the window one line", 50, 1, 20, 4, {kDown}, 2, 20, 4},
      {"the window never starts after line 4480", 4999, 4480, 20, 4, {kDown}, 4480, 20, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Document(std::vector<std::string>(size_t(c.last), "x"), c.row, c.column, c.top);
    for (uint8_t s : c.scans) keys().press_extended(s);
    Run();
    EXPECT_EQ(E.top_line, c.top_after);
    EXPECT_EQ(E.cursor_row, c.row_after);
    EXPECT_EQ(E.cursor_column, c.column_after);
  }
}

TEST_F(EditScreen, RestingBelowTheLastLineExtendsTheText) {
  Document({"one"}, 2, 1);
  keys().type("\r");  // Enter in column 1 with insert clear below
  machine->keyboard.set_shift_state(0x20);
  E.insert_flag = 0;
  Run();
  EXPECT_EQ(E.cursor_row, 3);
  EXPECT_EQ(TextLine(2), std::string(77, ' '));
  EXPECT_EQ(E.last_line_number, 2);
}

TEST_F(EditScreen, StatusLineIsNotClearedFirst) {
  std::vector<std::string> lines(1234, "x");
  Document(lines, 10, 40, 1000);
  Run();
  // The line shown is 1000 + 10 - 2 = 1008. After Ctrl-PgUp the line number is three digits
  // shorter and the column one, so the new text ends four characters earlier.
  EXPECT_EQ(Row(22).substr(0, 50), "     Status: Line 1008   Column 40   Max= 1234   F");
  keys().press_extended(pc::scan::kCtrlPgUp);
  EXPECT_THROW(EditorAtScreenRebuild(), pc::InputExhausted);
  // Shorter numbers: the end of the longer line stays.
  std::string row = Row(22);
  EXPECT_EQ(row.substr(0, 44), "     Status: Line 1   Column 1   Max= 1234  ");
  EXPECT_NE(row.find("Free: "), std::string::npos);
}

TEST_F(EditScreen, AltShowsTheAltBarAndCapsLockTheStatusBar) {
  Document({"x"}, 2, 1);
  keys().set_shift_state(uint8_t(pc::shift::kInsert | pc::shift::kAlt));
  // No key is pressed: the pause gives the editor time to notice the changed shift state and swap
  // the bar by itself.
  keys().pause_ms(50);
  Run();
  EXPECT_EQ(Row(1), std::string(kAltBar));
  EXPECT_EQ(E.alt_bar_shown, 1);
  keys().set_shift_state(uint8_t(pc::shift::kInsert | pc::shift::kCapsLock));
  keys().pause_ms(50);
  EXPECT_THROW(EditorAtScreenRebuild(), pc::InputExhausted);
  EXPECT_EQ(Row(1), std::string(kFunctionKeyBar));
  EXPECT_EQ(Row(24).substr(54, 11), "\xBA INS CAPS ");
}

TEST_F(EditScreen, TypedCharactersAndDelMarkTheTextModifiedEscDoesNot) {
  // A scan of 0 means that no extended key is pressed. The Esc case needs its n and Enter to come
  // back from the exit question; the flag is then read in the running editor.
  struct Case { const char* what; std::string typed; uint8_t scan; int16_t modified; };
  const std::vector<Case> cases = {
      {"a typed character", "a", 0, 1},
      {"Del", "", pc::scan::kDel, 1},
      {"a cursor key", "", pc::scan::kRight, 0},
      {"Esc (answered no)", "\x1bn\r", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Document({"text"}, 2, 1);
    if (c.scan) keys().press_extended(c.scan);
    keys().type(c.typed);
    Run();
    EXPECT_EQ(E.modified, c.modified);
  }
}

TEST_F(EditScreen, EditingAFilePinnedAsAScreen) {
  fs::path scratch = Scratch();
  fs::create_directories(scratch / "disk");
  std::ofstream(scratch / "disk" / "PROG.COB", std::ios::binary)
      << "000100 IDENTIFICATION DIVISION.\r\n000200 PROGRAM-ID. PROG.\r\n"
         "000300 PROCEDURE DIVISION.\r\n000400     STOP RUN.\r\n\x1A\x1A";
  pc::MachineOptions options;
  options.drives = "D=" + (scratch / "disk").string();
  Rebuild(options);
  // Drives count from 0 for A, so 3 is D. It has to be selected after Rebuild, which sets up the
  // machine with that drive.
  ASSERT_EQ(machine->disk.select_drive(3), 0);
  CreateTables();
  // Slots are numbered from 1 and the highest one used is 31, the Tab filler, so the table needs
  // 32 entries. Empty ones keep the test free of other macros.
  E.macro_text_table.assign(32, "");
  // Line 3: typing at its end, a Del join of line 4, an Enter split where it joined,
  // then two Tabs and a letter on the new line 4.
  keys().press_extended(pc::scan::kDown);
  keys().press_extended(pc::scan::kDown);
  keys().press_extended(pc::scan::kEnd);
  keys().type(" X");
  keys().press_extended(pc::scan::kDel);
  // Enter splits the joined line after its 28th character, and STOP RUN. is filled up with 28
  // blanks. The Tabs insert 7 and then 4 blanks, to columns 8 and 12, so Z follows 11 blanks.
  keys().type("\r\t\tZ");
  EXPECT_THROW(RunQuillet("PROG.COB"), pc::InputExhausted);
  EXPECT_EQ(E.current_file_name, "PROG.COB");
  EXPECT_EQ(TextLine(3), "000300 PROCEDURE DIVISION. X");
  EXPECT_EQ(TextLine(4), std::string(11, ' ') + "ZSTOP RUN." + std::string(28, ' '));
  EXPECT_EQ(E.last_line_number, 5);
  ExpectScreen("edit_screen");
}

} // namespace
} // namespace quillet

namespace quillet {
namespace {

using testing::QuilletTest;

// A start file that cannot be loaded is reported once; the editor then
// runs on the empty document instead of trying it again.
TEST_F(QuilletTest, AStartFileThatFailsToLoadIsNotTriedAgain) {
  // A folder with the requested name exists but cannot be read as a text file, which makes the
  // load fail.
  std::filesystem::create_directory(Scratch() / "FOLDER.COB");
  keys().type("a");
  EXPECT_THROW(RunQuillet("FOLDER.COB"), pc::InputExhausted);
  EXPECT_EQ(TextLine(1).substr(0, 2), "a ");
  EXPECT_EQ(E.pending_start_file, "");
}

} // namespace
} // namespace quillet
