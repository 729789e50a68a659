// Start-up, the run-time error screen and the FCB check.
#include "startup.h"

#include <fstream>

#include "dialogs.h"
#include "fcb_table.h"
#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;

TEST(ErrorMessageTable, CodesFindTheirMessagesAndOthersAreUndefined) {
  struct Case { int code; const char* message; };
  const Case cases[] = {
      {1, "SYSTEM RESET"}, {6, "OVERFLOW"}, {27, "NO PAPER"}, {53, "FILE NOT ACCESSABLE"},
      {68, "DEVICE UNNAVAILABLE"}, {76, "PATH NOT FOUND"}, {3, "CANNOT RETURN FROM NEAR SEGMENT"},
      {5, "ILLEGAL FUNCTION CALL"}, {20, "RUNTIME ERROR HANDLING ERROR"}, {74, "RENAME ACROSS DISKS"},
      {999, "UNDEFINED ERROR"}, {2, "UNDEFINED ERROR"}, {0, "UNDEFINED ERROR"},
      {-1, "UNDEFINED ERROR"}, {1000, "UNDEFINED ERROR"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorMessage(int16_t(c.code)), c.message) << c.code;
}

TEST(ErrorMessageTable, EveryCodeADosErrorBecomesHasAMessage) {
  for (int dos = 1; dos <= 90; ++dos)
    EXPECT_NE(ErrorMessage(code_for_dos_error(dos)), "UNDEFINED ERROR") << "DOS " << dos;
}

// Editors for StartUp that the tests steer.
struct FakeEditor {
  static inline std::vector<int> raises;      // codes raised on each entry, in turn
  static inline std::vector<std::string> screens;  // row 10 on each entry
  static inline std::vector<int64_t> entered_at;   // virtual time of each entry
  static inline std::vector<std::string> keys_read;
  static inline int starts = 0, rebuilds = 0;
  static void Reset() {
    raises.clear(); screens.clear(); entered_at.clear(); keys_read.clear();
    starts = rebuilds = 0;
  }
  static void Enter() {
    screens.push_back(testing::RowText(quillet::machine(), 10));
    entered_at.push_back(quillet::machine().clock().now_us());
    keys_read.push_back(inkey());
    size_t entry = size_t(starts + rebuilds - 1);
    if (entry < raises.size() && raises[entry] != 0) raise_error(raises[entry]);
  }
  static void Start(std::string_view) { ++starts; Enter(); }
  static void Rebuild() { ++rebuilds; Enter(); }
};

class StartUpTest : public QuilletTest {
protected:
  void SetUp() override {
    QuilletTest::SetUp();
    FakeEditor::Reset();
    Scratch();
  }
  int Run() { return StartUp("", FakeEditor::Start, FakeEditor::Rebuild); }
};

TEST_F(StartUpTest, NoPaperShowsItsMessageForFourSecondsThenTheEditorResumes) {
  FakeEditor::raises = {code::kNoPaper};
  // The screen as it is when the error happens, in the colours then current.
  struct Painter {
    static void Start(std::string_view) {
      ++FakeEditor::starts;
      color(7, 1);
      cls();
      print_at(2, 1, "IDENTIFICATION DIVISION.");
      color(15, 4);
      FakeEditor::entered_at.push_back(quillet::machine().clock().now_us());
      raise_error(code::kNoPaper);
    }
    static void Rebuild() {
      ++FakeEditor::rebuilds;
      FakeEditor::entered_at.push_back(quillet::machine().clock().now_us());
    }
  };
  ASSERT_EQ(StartUp("", Painter::Start, Painter::Rebuild), 0);
  EXPECT_EQ(FakeEditor::starts, 1);
  EXPECT_EQ(FakeEditor::rebuilds, 1);
  int64_t waited = FakeEditor::entered_at[1] - FakeEditor::entered_at[0];
  EXPECT_GE(waited, 4'000'000);
  EXPECT_LT(waited, 4'200'000);
  EXPECT_EQ(Row(10).substr(32, 14), "\xBA NO PAPER   \xBA");  // box from column (76 - 9) \\ 2
  EXPECT_EQ(Attribute(10, 35), 0x4F);  // in the colours of the failed command
  ExpectScreen("error_screen_no_paper");
}

TEST_F(StartUpTest, AnUndefinedCodeShowsUndefinedError) {
  FakeEditor::raises = {123};
  Run();
  ASSERT_EQ(FakeEditor::screens.size(), 2u);
  EXPECT_NE(FakeEditor::screens[1].find("\xBA UNDEFINED ERROR   \xBA"), std::string::npos);
}

TEST_F(StartUpTest, KeysTypedDuringTheWaitAreReadByTheEditorAfterwards) {
  FakeEditor::raises = {code::kDiskFull};
  keys().pause_ms(100);  // after the start has looked for a key
  keys().pause_ms(1500);
  keys().type("q");
  Run();
  ASSERT_EQ(FakeEditor::keys_read.size(), 2u);
  EXPECT_EQ(FakeEditor::keys_read[0], "");
  EXPECT_EQ(FakeEditor::keys_read[1], "q");
}

TEST_F(StartUpTest, ASecondErrorAfterTheFirstIsCaughtAgain) {
  FakeEditor::raises = {code::kNoPaper, 999, code::kDeviceTimeout, 0};
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(FakeEditor::starts, 1);
  EXPECT_EQ(FakeEditor::rebuilds, 3);
  ASSERT_EQ(FakeEditor::screens.size(), 4u);
  EXPECT_NE(FakeEditor::screens[1].find("NO PAPER "), std::string::npos);
  EXPECT_NE(FakeEditor::screens[2].find("UNDEFINED ERROR "), std::string::npos);
  EXPECT_NE(FakeEditor::screens[3].find("DEVICE TIMEOUT "), std::string::npos);
}

TEST_F(StartUpTest, AMessageOf75CharactersShowsIllegalFunctionCall) {
  struct Long {
    static void Start(std::string_view) { ShowMessage(std::string(75, 'x')); }
    static void Rebuild() { FakeEditor::screens.push_back(testing::RowText(quillet::machine(), 10)); }
  };
  StartUp("", Long::Start, Long::Rebuild);
  ASSERT_EQ(FakeEditor::screens.size(), 1u);
  EXPECT_NE(FakeEditor::screens[0].find("\xBA ILLEGAL FUNCTION CALL   \xBA"), std::string::npos);
}

TEST_F(StartUpTest, TheErrorScreenClosesFilesTheFailedCommandLeftOpen) {
  struct Leaky {
    static void Start(std::string_view) {
      open_file("left.txt", FileMode::kOutput, 1);
      raise_error(code::kDiskFull);
    }
    static void Rebuild() { EXPECT_EQ(freefile(), 1); }
  };
  StartUp("", Leaky::Start, Leaky::Rebuild);
}

TEST_F(StartUpTest, MacrosAreLoadedAndInsertIsOnBeforeTheEditorStarts) {
  WriteFile("macro.key", "[1]\r\nMOVE\r\n");
  machine->keyboard.set_shift_state(0);
  struct Check {
    static void Start(std::string_view command_line) {
      EXPECT_EQ(command_line, "PROG");
      EXPECT_EQ(MacroText(1), "MOVE");
      EXPECT_EQ(E.insert_flag, 1);
      EXPECT_TRUE(quillet::machine().keyboard.shift_state() & pc::shift::kInsert);
      ++FakeEditor::starts;
    }
  };
  StartUp("PROG", Check::Start, FakeEditor::Rebuild);
  EXPECT_EQ(FakeEditor::starts, 1);
  EXPECT_EQ(FakeEditor::rebuilds, 0);
}

TEST_F(StartUpTest, AMacroFileThatFailsShowsItsErrorAndStartUpGoesOn) {
  WriteFile("macro.key", std::string("[1]\r\nok\r\n\0\x01\x02\x03", 13));
  Run();
  EXPECT_EQ(FakeEditor::starts, 1);  // the editor starts as usual
  EXPECT_EQ(FakeEditor::rebuilds, 0);
  EXPECT_NE(FakeEditor::screens[0].find("BAD FILE MODE "), std::string::npos);
  EXPECT_EQ(MacroText(1), "ok");
  EXPECT_EQ(E.insert_flag, 1);
}

class FcbCheckTest : public QuilletTest {
protected:
  // A machine whose CONFIG.SYS grants `fcbs` FCBs, with the given environment.
  void WithFcbs(int fcbs, std::vector<std::string> environment = {}) {
    std::filesystem::path config = Scratch() / "config.sys";
    std::ofstream(config) << "FCBS=" << fcbs << "\r\n";
    pc::MachineOptions options;
    options.config_path = config.string();
    options.environment = std::move(environment);
    Rebuild(std::move(options));
    color(7, 1);
    cls();
  }
  // Sets the size of the FCB table's sub-segment ("X") in the DOS data
  // segment, found the way DOS programs find it.
  void SetFcbTableBytes(uint16_t bytes) {
    pc::Regs r;
    r.ax = 0x5200;
    machine->int21(r);
    uint16_t first_mcb = machine->memory.read16(r.es, uint16_t(r.bx - 2));
    uint16_t header = uint16_t(first_mcb + 1);
    for (int n = 0; n < 19; ++n) {
      if (machine->memory.read8(header, 0) == 'X') {
        machine->memory.write16(header, 3, uint16_t(bytes / 16));
        return;
      }
      header = uint16_t(header + machine->memory.read16(header, 3) + 1);
    }
    FAIL() << "no FCB table";
  }
  bool PanelShown() { return Row(9).find("Insufficient") != std::string::npos; }
};

TEST_F(FcbCheckTest, A464ByteTableWithoutOsShowsTheWarning) {
  WithFcbs(8);
  SetFcbTableBytes(464);
  std::optional<fcbs::FcbTable> table = fcbs::MeasureFcbTable(*machine);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->size, 464);
  keys().type("anything\r");
  FcbCheck();
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(keys().script_done());  // the line was read
  ExpectScreen("fcb_warning");
}

TEST_F(FcbCheckTest, A480ByteTableShowsNothing) {
  WithFcbs(8);
  ASSERT_EQ(fcbs::MeasureFcbTable(*machine)->size, 480);
  std::string before = testing::ScreenDump(*machine);
  FcbCheck();  // reads no line: the script is empty
  EXPECT_EQ(testing::ScreenDump(*machine), before);
}

TEST_F(FcbCheckTest, WindowsNtNeedsOnly272Bytes) {
  WithFcbs(4, {"OS=Windows_NT"});
  std::optional<fcbs::FcbTable> table = fcbs::MeasureFcbTable(*machine);
  ASSERT_TRUE(table);
  ASSERT_TRUE(table->windows_nt);
  if (!table->enough) keys().type("\r");
  FcbCheck();
  EXPECT_EQ(PanelShown(), !table->enough);
}

TEST_F(FcbCheckTest, ShownOnceAndNotAgainAfterALaterRebuild) {
  WithFcbs(7);  // 432 bytes
  keys().type("\r");                         // the warning's line
  keys().press_extended(pc::scan::kF1);      // help, then back: a full rebuild
  keys().type("\r");
  EXPECT_THROW(RunQuillet(""), pc::InputExhausted);  // waiting in the editor
  EXPECT_EQ(E.fcb_check_done, 1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Row(1).substr(0, 7), "F1 Help");  // the editor's screen is up again
}

TEST_F(FcbCheckTest, TheEditorsFirstRebuildStopsAtTheWarning) {
  WithFcbs(7);  // 432 bytes
  EXPECT_THROW(RunQuillet(""), pc::InputExhausted);  // waiting for Enter on the panel
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(E.fcb_check_done, 1);
}

} // namespace
} // namespace quillet

namespace quillet {
namespace {

// A run-time error inside a command a macro started ends the macro: Tab
// afterwards moves the cursor as it does when no macro plays.
TEST_F(QuilletTest, AnErrorInACommandAMacroStartedEndsTheMacro) {
  Scratch();
  WriteFile("macro.key", "[1]\r\n\x07\r\n");  // Ctrl-G: Load
  for (int insert : {1, 0}) {
    SCOPED_TRACE(insert);
    CreateTables();
    if (insert == 0) keys().press_extended(pc::scan::kIns);
    keys().press_extended(pc::scan::kShiftF1);
    keys().type("MISSING.COB\r");  // the Load's name: the file is missing
    keys().pause_ms(5000);          // the error screen
    keys().type("\t");
    keys().pause_ms(1);
    EXPECT_THROW(RunQuillet(""), pc::InputExhausted);
    EXPECT_EQ(E.macro_position, 0);
    EXPECT_EQ(E.cursor_column, 8);
    EXPECT_EQ(E.insert_flag, insert);
  }
}

} // namespace
} // namespace quillet
