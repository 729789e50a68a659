// The editor's minimal loop through the real start-up: the screen rebuild,
// the information screens, the Insert toggle and leaving.
#include "editor.h"

#include "quillet_fixture.h"
#include "runtime.h"
#include "startup.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;

class Editor : public QuilletTest {
protected:
  void SetUp() override {
    QuilletTest::SetUp();
    ASSERT_EQ(machine->disk.change_directory("C:\\"), 0);
  }
  void Leave() {
    keys().press(pc::DosKey{27, 0});
    keys().type("\r");
  }
};

TEST_F(Editor, StartsOnTheEditScreenInsertingAndLeavesThroughExitToDos) {
  keys().pause_ms(10);
  EXPECT_THROW(RunQuillet(""), pc::InputExhausted);
  EXPECT_EQ(Row(1), std::string(kFunctionKeyBar));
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
  EXPECT_EQ(Row(12).find("Exit to DOS?"), std::string::npos);
  EXPECT_EQ(Row(1), std::string(kFunctionKeyBar));
}

TEST_F(Editor, HelpWaitsForEnterAtRow22Column29) {
  keys().press_extended(pc::scan::kF1);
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
  EXPECT_THROW(EditorAtScreenRebuild(), pc::InputExhausted);
  EXPECT_EQ(E.insert_flag, 1);
  EXPECT_EQ(Row(24).substr(54, 6), "\xBA INS ");
}

} // namespace
} // namespace quillet
