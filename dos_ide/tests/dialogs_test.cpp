// The dialog pieces: frames, the message box, the Yes/No chooser, the field
// editor, the status bar and the information screens.
#include "dialogs.h"

#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;

// Tests start on an empty screen in colour 7 on background 1. The background is the high digit of
// an attribute, so untouched cells read 0x17 and a box drawn after color(14, 4) reads 0x4E.
class Dialogs : public QuilletTest {
protected:
  void SetUp() override {
    QuilletTest::SetUp();
    color(7, 1);
    cls();
  }
  // Scripts keys: text characters, and "<R>", "<L>" ... for extended keys.
  void Script(std::string_view keys_text) {
    // A '<' opens a key name and must have its closing '>'. Moving i to that bracket lets the
    // loop's increment step past it: in "<R><L>" the first name ends at index 2 and reading goes
    // on at 3.
    for (size_t i = 0; i < keys_text.size(); ++i) {
      if (keys_text[i] == '<') {
        size_t end = keys_text.find('>', i);
        std::string_view name = keys_text.substr(i + 1, end - i - 1);
        i = end;
        if (name == "R") keys().press_extended(pc::scan::kRight);
        else if (name == "L") keys().press_extended(pc::scan::kLeft);
        else if (name == "U") keys().press_extended(pc::scan::kUp);
        else if (name == "HOME") keys().press_extended(pc::scan::kHome);
        else if (name == "END") keys().press_extended(pc::scan::kEnd);
        else if (name == "DEL") keys().press_extended(pc::scan::kDel);
        else if (name == "F1") keys().press_extended(pc::scan::kF1);
        else if (name == "BS") keys().press(pc::DosKey{8, 0});
        else if (name == "ESC") keys().press(pc::DosKey{27, 0});
        else ADD_FAILURE() << "unknown key " << name;
      } else {
        keys().press(pc::DosKey{uint8_t(keys_text[i]), 0});
      }
    }
  }
};

TEST_F(Dialogs, DrawBoxFramesAndClearsInTheCurrentColour) {
  print_at(5, 10, "xxxxxxxxxx");
  color(14, 4);
  // The arguments are top row, left column, bottom row and right column. The box must blank
  // columns 10 to 13 inside its frame and leave the x in column 15 alone. Row() strings count from
  // 0, so column 9 is index 8.
  DrawBox(4, 9, 6, 14);
  EXPECT_EQ(Row(4).substr(8, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(Row(5).substr(8, 7), "\xBA    \xBAx");
  EXPECT_EQ(Row(6).substr(8, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(Attribute(5, 11), 0x4E);
  EXPECT_EQ(Attribute(5, 15), 0x17);
}

TEST_F(Dialogs, ShowMessageCentresA34CharacterPrompt) {
  // The box is five columns wider than the text: frame and blank on the left, two blanks and frame
  // on the right. For 34 characters that makes 39 columns, with the text in 23 to 56.
  ShowMessage("Please enter string to search for:");
  EXPECT_EQ(Row(9)[20], '\xC9');   // column 21
  EXPECT_EQ(Row(9)[58], '\xBB');   // column 59
  EXPECT_EQ(Row(10).substr(20, 39), "\xBA Please enter string to search for:  \xBA");
  EXPECT_EQ(Row(11)[20], '\xC8');
  EXPECT_EQ(csrlin(), 10);
  EXPECT_EQ(pos(), 57);  // after the text
  ExpectScreen("show_message_34");
}

TEST_F(Dialogs, ShowMessageOf74FitsAnd75IsIllegalFunctionCall) {
  ShowMessage(std::string(74, 'a'));
  EXPECT_EQ(Row(10), "\xBA " + std::string(74, 'a') + "  \xBA ");  // columns 1 to 79
  // With 74 characters the left frame is already in column 1. The lengths here run from the first
  // that does not fit to one far beyond it.
  for (size_t n : {75u, 76u, 77u, 200u}) {
    try {
      ShowMessage(std::string(n, 'b'));
      ADD_FAILURE() << n;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), code::kIllegalFunctionCall) << n;
    }
  }
}

TEST_F(Dialogs, AskYesNoExitToDosOnRow11) {
  // AskYesNo takes its top row from the cursor: the frame starts on row 11, the question is on 12,
  // the choices on 13 and the bottom on 14. Yes is preselected, so a lone Enter answers 1.
  locate(11, 1);
  keys().type("\r");
  EXPECT_EQ(AskYesNo("Exit to DOS?"), 1);
  EXPECT_EQ(Row(11).substr(29, 21), "\xC9" + std::string(19, '\xCD') + "\xBB");
  EXPECT_EQ(Row(12).substr(31, 16), "  Exit to DOS?  ");
  EXPECT_EQ(Row(13).substr(33, 12), "<Yes>    No ");
  EXPECT_EQ(Row(14)[49], '\xBC');
  ExpectScreen("ask_yes_no_exit");
}

TEST_F(Dialogs, AskYesNoKeysOnlyMoveTheSelectionAndEnterConfirms) {
  // The returned answer and the selector left on the screen are checked together, so they cannot
  // disagree unnoticed. In "y<R>q\r", y keeps Yes, Right moves to No, q is ignored and Enter
  // returns 0.
  struct Case { const char* keys; int answer; const char* selector; };
  const Case cases[] = {
      {"\r", 1, "<Yes>    No "},        {"n\r", 0, " Yes    <No>"},
      {"N\r", 0, " Yes    <No>"},       {"ny\r", 1, "<Yes>    No "},
      {"nY\r", 1, "<Yes>    No "},      {"<R>\r", 0, " Yes    <No>"},
      {"<R><L>\r", 1, "<Yes>    No "},  {"n<ESC>\r", 0, " Yes    <No>"},
      {"nx<U>\r", 0, " Yes    <No>"},   {"y<R>q\r", 0, " Yes    <No>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    cls();
    // The cursor is put back before every round, because its row decides where the next box lands.
    locate(11, 1);
    Script(c.keys);
    EXPECT_EQ(AskYesNo("Exit to DOS?"), c.answer);
    EXPECT_EQ(Row(13).substr(33, 12), c.selector);
    EXPECT_TRUE(keys().script_done());
  }
}

TEST_F(Dialogs, AskYesNoHasNoEscExit) {
  locate(11, 1);
  Script("n<ESC><ESC>");
  // A script that runs out while a key is awaited throws InputExhausted. Had an Esc closed the
  // dialog, the call would have returned instead.
  EXPECT_THROW(AskYesNo("Exit to DOS?"), pc::InputExhausted);  // still waiting for Enter
}

TEST_F(Dialogs, AskYesNoKeepsLongQuestionsUnpadded) {
  locate(10, 1);
  keys().type("\r");
  AskYesNo("No Errors - link now?");  // 21 characters: box 28 to 52
  EXPECT_EQ(Row(10)[27], '\xC9');
  EXPECT_EQ(Row(10)[51], '\xBB');
  EXPECT_EQ(Row(11).substr(29, 21), "No Errors - link now?");
}

TEST_F(Dialogs, EditFieldOnA25CharacterField) {
  // The field is as wide as the string passed in: 9 letters and 16 blanks make 25. Frame and blank
  // on both sides bring the box to 29 columns. Trailing blanks are trimmed from the result.
  const std::string field = "CUSTOMERS" + std::string(16, ' ');
  Script("<END>\r");
  EXPECT_EQ(EditField(field), "CUSTOMERS");
  EXPECT_EQ(Row(15)[25], '\xC9');  // box columns 26 to 54
  EXPECT_EQ(Row(15)[53], '\xBB');
  EXPECT_EQ(Row(16).substr(27, 25), field);  // text from column 28
  EXPECT_EQ(Attribute(16, 28), 0x71);
  EXPECT_EQ(pos(), 28 + 9);  // the cursor after the word
  ExpectScreen("edit_field_25");
}

TEST_F(Dialogs, EditFieldKeyTable) {
  const std::string field = "CUSTOMERS" + std::string(16, ' ');
  // The offset is the cursor's distance from the first text column, 28, when EditField returns. In
  // "<R><R><L>Z\r" it goes 1, 2, 1, then Z overwrites the U and leaves it at 2.
  struct Case { const char* keys; const char* result; int offset; };
  const Case cases[] = {
      {"<END>X\r", "CUSTOMERSX", 10},          // End, then overwrite the blank at 9
      {"<END><HOME>A\r", "A", 1},               // a key at offset 0 clears the field
      {"A\r", "A", 1},
      {"AB\r", "AB", 2},
      {"<BS>\r", "CUSTOMERS", 0},               // Backspace at offset 0 does nothing
      {"<DEL>\r", "USTOMERS", 0},               // Del at offset 0 removes the first character
      {"<R><BS>\r", "USTOMERS", 0},
      {"<R><R><R>X\r", "CUSXOMERS", 4},
      {"<R><R><DEL><DEL>\r", "CUOMERS", 2},
      {"<L>Q\r", "Q", 1},                       // Left at 0 stays
      {"<R><R><L>Z\r", "CZSTOMERS", 2},
      {"<F1><U>\r", "CUSTOMERS", 0},            // other extended keys are ignored
      {"ABC<ESC>", "", 3},                      // Esc returns "" after edits
      {"<ESC>", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Script(c.keys);
    EXPECT_EQ(EditField(field), c.result);
    EXPECT_EQ(pos(), 28 + c.offset);
    EXPECT_TRUE(keys().script_done());
  }
}

TEST_F(Dialogs, EditFieldRightStopsAtTheEndAndTypingThereIsIgnored) {
  const std::string field = "CUSTOMERS" + std::string(16, ' ');
  std::string script;
  for (int i = 0; i < 30; ++i) script += "<R>";
  Script(script + "Q\r");
  EXPECT_EQ(EditField(field), "CUSTOMERS");
  EXPECT_EQ(pos(), 28 + 25);  // p = n, after the last character
  // The single Right leaves offset 0, so typing does not clear the field and the C survives. The
  // first 24 letters fill offsets 1 to 24; the other six meet the end and are dropped.
  Script("<R>" + std::string(30, 'w') + "\r");
  EXPECT_EQ(EditField(field), "C" + std::string(24, 'w'));
}

TEST_F(Dialogs, EditFieldOn65CharacterFileNames) {
  keys().type("\r");
  EXPECT_EQ(EditField("C:\\WORK\\PROG.COB" + std::string(49, ' ')), "C:\\WORK\\PROG.COB");
  EXPECT_EQ(Row(15)[5], '\xC9');   // box columns 6 to 74
  EXPECT_EQ(Row(15)[73], '\xBB');
  EXPECT_EQ(Row(16).substr(7, 16), "C:\\WORK\\PROG.COB");  // from column 8
}

TEST_F(Dialogs, ReadShiftStateTakesEachBit) {
  struct Case { uint8_t state; int16_t insert, caps, num, scroll, alt, ctrl; };
  const Case cases[] = {
      {0x00, 0, 0, 0, 0, 0, 0}, {0x80, 1, 0, 0, 0, 0, 0}, {0x40, 0, 1, 0, 0, 0, 0},
      {0x20, 0, 0, 1, 0, 0, 0}, {0x10, 0, 0, 0, 1, 0, 0}, {0x08, 0, 0, 0, 0, 1, 0},
      {0x04, 0, 0, 0, 0, 0, 1}, {0x03, 0, 0, 0, 0, 0, 0}, {0xFC, 1, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    machine->keyboard.set_shift_state(c.state);
    // 9 is neither flag value, so an output left unwritten would show up.
    int16_t f[6] = {9, 9, 9, 9, 9, 9};
    ReadShiftState(f[0], f[1], f[2], f[3], f[4], f[5]);
    const int16_t want[6] = {c.insert, c.caps, c.num, c.scroll, c.alt, c.ctrl};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f[i], want[i]) << int(c.state) << " flag " << i;
  }
}

TEST_F(Dialogs, StatusBarNamesAnEmptyFileNameNonameAndKeepsIt) {
  ASSERT_EQ(machine->disk.change_directory("C:\\"), 0);
  machine->keyboard.set_shift_state(pc::shift::kInsert | pc::shift::kNumLock);
  E.current_file_name = "";
  // The call changes the editor state as well as the screen: it stores NONAME. for an empty name
  // and copies the lock bits into the flags. The second call finds a name and must keep it.
  ShowStatusBar();
  EXPECT_EQ(E.current_file_name, "NONAME.");
  EXPECT_EQ(E.insert_flag, 1);
  EXPECT_EQ(E.num_lock_flag, 1);
  EXPECT_EQ(E.caps_lock_flag, 0);
  EXPECT_EQ(current_attribute(), 0x71);
  EXPECT_FALSE(machine->video.cursor_visible());
  ShowStatusBar();
  EXPECT_EQ(E.current_file_name, "NONAME.");
  ExpectScreen("status_bar_noname");
}

TEST_F(Dialogs, StatusBarShowsEachLockByItsFlag) {
  struct Case { uint8_t state; const char* shown; };
  const Case cases[] = {
      {0, "                "},
      {pc::shift::kInsert, "INS             "},
      {pc::shift::kCapsLock, "    CAPS        "},
      {pc::shift::kNumLock, "         NUM    "},
      {pc::shift::kScrollLock, "             SLK"},
      {0xF0, "INS CAPS NUM SLK"},
      {pc::shift::kAlt | pc::shift::kCtrl, "                "},
  };
  E.current_file_name = "PROG.COB";
  for (const Case& c : cases) {
    machine->keyboard.set_shift_state(c.state);
    ShowStatusBar();
    // After the divider and a blank come 16 columns with fixed places: INS at offset 0, CAPS at 4,
    // NUM at 9, SLK at 13. A lock that is off leaves blanks, so the others do not shift.
    EXPECT_EQ(Row(24).substr(54, 18), "\xBA " + std::string(c.shown)) << int(c.state);
  }
  EXPECT_EQ(Row(24).substr(26, 25), "\xBA PROG.COB" + std::string(15, ' '));
}

TEST_F(Dialogs, HelpScreen) {
  ShowHelpScreen();
  EXPECT_EQ(Row(19).substr(5, 66), std::string(35, ' ') + "Alt-F7  DOS-Shell, exit returns");
  ExpectScreen("help_screen");
}

TEST_F(Dialogs, AboutScreenIsAFramedBoxAboveRow16) {
  ShowAboutScreen();
  for (int row = 15; row <= 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
  ExpectScreen("about_screen");
}

TEST_F(Dialogs, CompilerErrorListWithAnEmptyFirstEntryShowsNoErrors) {
  print_at(17, 1, std::string(80, '#'));
  // The first entry alone decides here: while it is empty, this filled second one is ignored.
  E.compiler_error_list[2] = "0012: later entries are not shown";
  keys().type("typed\r");
  ShowCompilerErrorList();
  EXPECT_EQ(Row(18).substr(29, 19), "No errors detected!");
  EXPECT_TRUE(keys().script_done());
  ExpectScreen("error_list_empty_first");
}

TEST_F(Dialogs, CompilerErrorListRunsItsFirstFiveEntriesTogether) {
  // Entry 1 is padded to exactly 80 characters, so entry 2 begins on the next row. Entries 2 to 5
  // take 8 columns apiece there, and entry 6 must not appear.
  for (int k = 1; k <= 6; ++k) E.compiler_error_list[size_t(k)] = "000" + std::to_string(k) + ": e" + std::to_string(k) + std::string(k == 1 ? 72 : 0, '.');
  keys().type("\r");
  ShowCompilerErrorList();
  EXPECT_EQ(Row(15), std::string(80, '\xCD'));
  EXPECT_EQ(Row(16), "0001: e1" + std::string(72, '.'));
  EXPECT_EQ(Row(17).substr(0, 40), "0002: e20003: e30004: e40005: e5        ");
  EXPECT_EQ(Row(21).substr(27, 23), "Press Enter to continue");
}

} // namespace
} // namespace quillet

#include <filesystem>

#include "startup.h"

namespace quillet {
namespace {

// A file name of 100 characters: the status bar shows its last characters
// in its own columns, and the questions built with it place their boxes,
// so the modified document can still be left with Esc.
TEST_F(QuilletTest, ALongFileNameIsCutToItsLastCharactersInBoxesAndTheStatusBar) {
  std::string name;
  while (name.size() < 90) name += "LONG-FOLDER-NAME\\";
  // The loop stops after six folders of 17 characters, 102 in all, and this part brings the name
  // to 115.
  name += "LAST-PART.COB";
  std::string host = name;
  for (char& c : host) if (c == '\\') c = '/';
  std::filesystem::create_directories(Scratch() / std::filesystem::path(host).parent_path());
  WriteFile(host, "text\r\n");
  // Typing x marks the text modified, so Esc asks about saving first. The script ends there, which
  // leaves the question on the screen for the checks below.
  keys().type("x");
  keys().press(pc::DosKey{27, 0});
  keys().pause_ms(1);
  EXPECT_THROW(RunQuillet(name), pc::InputExhausted);
  std::string bar = Row(24);
  // Divider, blank and the last 26 characters fill columns 27 to 54 exactly, so INS keeps its
  // place from column 55 on.
  EXPECT_EQ(bar.substr(26, 28), "\xBA " + name.substr(name.size() - 26)) << bar;
  EXPECT_EQ(bar.substr(54, 6), "\xBA INS ");
  EXPECT_EQ(bar.substr(72), std::string(8, ' ')) << "nothing spills into columns 73-80";
  std::string question = Row(12);
  EXPECT_NE(question.find("Save " + name.substr(name.size() - 69) + "?"), std::string::npos)
      << question;
  // No to saving, yes to leaving: the editor ends.
  CreateTables();
  keys().type("x");
  keys().press(pc::DosKey{27, 0});
  // The n and the first Enter decline saving; the second Enter accepts the preselected Yes of the
  // exit question.
  keys().type("n\r\r");
  EXPECT_EQ(RunQuillet(name), 0);
  EXPECT_TRUE(keys().script_done());
}

} // namespace
} // namespace quillet
