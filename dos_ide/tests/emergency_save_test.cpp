// quillet in a real terminal told to end with changes unsaved: SIGTERM and
// SIGHUP (a closed terminal) write the document to NAME.save beside its
// file, say so on standard error, and the next start on the file tells.
#include <csignal>
#include <cstdlib>

#include "quillet_tmux.h"

namespace {

class EmergencySave : public quillet::testing::TmuxSession {
protected:
  EmergencySave() : TmuxSession("save") {}
  // quillet itself is the pane's process, its standard error in err.txt.
  void StartWithErrors(const std::string& argument) {
    std::string program = (quillet::testing::fs::path(KIT_BINARY_DIR) / "dos_ide" / "quillet").string();
    pc::tmux::Session::Start how;
    how.folder = folder_.string();
    ASSERT_TRUE(tmux_.start("exec " + pc::tmux::shell_quoted(program) + " " + argument + " 2>err.txt", how));
  }
  void Signal(int sig) {
    std::string pid = tmux_.format("#{pane_pid}");
    ASSERT_FALSE(pid.empty());
    ASSERT_EQ(std::system(("kill -" + std::to_string(sig) + " " + pid).c_str()), 0);
  }
};

TEST_F(EmergencySave, SigtermAndSighupWriteTheUnsavedDocumentBesideItsFile) {
  struct Case { int sig; std::string argument, saved; };
  const Case cases[] = {{SIGTERM, "A.COB", "A.COB.save"}, {SIGHUP, "", "NONAME.save"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    Write("A.COB", "old\r\n\x1A\x1A");
    StartWithErrors(c.argument);
    ASSERT_TRUE(WaitFor("INS")) << Screen();
    Text("new ");
    ASSERT_TRUE(WaitFor("Column 5 ")) << Screen();
    Signal(c.sig);
    ASSERT_TRUE(WaitForEnd()) << Screen();
    EXPECT_EQ(Read(c.saved), c.argument.empty() ? "new\r\n\x1A\x1A" : "new old\r\n\x1A\x1A");
    EXPECT_EQ(Read("A.COB"), "old\r\n\x1A\x1A") << "never over the file itself";
    EXPECT_NE(Read("err.txt").find("written to " + c.saved), std::string::npos) << Read("err.txt");
  }
  // The next start on the file says that the copy exists.
  StartWithErrors("A.COB");
  ASSERT_TRUE(WaitFor("Unsaved changes of an earlier run are in A.COB.save")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Status: Line 1")) << Screen();
  EXPECT_EQ(Line(2), "old");
  LeaveThroughExitToDos();
}

} // namespace
