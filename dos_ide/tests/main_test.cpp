// The quillet program in a real terminal: tmux runs it, the test types and
// reads the captured screen.
#include "quillet_tmux.h"

namespace {

class Terminal : public quillet::testing::TmuxSession {
protected:
  Terminal() : TmuxSession("term") {}
};

TEST_F(Terminal, StartsShowsHelpAndLeavesThroughExitToDos) {
  Start();
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  EXPECT_TRUE(WaitFor("NONAME.")) << Screen();
  EXPECT_TRUE(WaitFor("INS")) << Screen();
  Keys("F1");
  ASSERT_TRUE(WaitFor("Exit Quillet      ESC")) << Screen();
  EXPECT_TRUE(WaitFor("Press Enter to continue")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("1\u2550\u2550\u2550\u2550\u255078")) << Screen();  // the ruler is back
  LeaveThroughExitToDos();
}

} // namespace
