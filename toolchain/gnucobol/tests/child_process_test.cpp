/*
 * Runs spawn_and_wait on small Unix commands in a fresh scratch folder and checks what comes back:
 * output, exit status, or the reason a start failed.
 */
#include "child_process.h"

#include <gtest/gtest.h>

#include "files.h"

namespace gnucobol {
namespace {

// The expected text needs stdout and stderr in one stream, in the order written. canonical
// resolves symbolic links in the scratch path, as pwd reports the real folder.
TEST(SpawnAndWait, CollectsOutputAndExitStatus) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.ok());
  SpawnResult r = spawn_and_wait(
      {"sh", "-c", "echo out; echo err >&2; pwd; echo \"$PROBE\"; exit 3"}, folder.path(),
      {{"PROBE", "set by us"}});
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.output, "out\nerr\n" + fs::canonical(folder.path()).string() + "\nset by us\n");
}

TEST(SpawnAndWait, HandsArgumentsOverWordForWord) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.ok());
  // Each INJ file belongs to one piece of shell syntax. If a shell ever read the argument, a touch
  // would leave its file in the folder.
  const std::string odd = "x;touch INJ1|touch INJ2&&touch INJ3 $(touch INJ4) `touch INJ5` 'q\"";
  SpawnResult r = spawn_and_wait({"printf", "%s", odd}, folder.path(), {});
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_EQ(r.output, odd);
  EXPECT_TRUE(fs::is_empty(folder.path())) << "something ran a command";
}

TEST(SpawnAndWait, ReportsAProgramThatCannotStart) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.ok());
  SpawnResult r = spawn_and_wait({"no-such-program-of-ours"}, folder.path(), {});
  EXPECT_FALSE(r.started);
  EXPECT_NE(r.error, "");
  // The program exists here, but a working folder that cannot be entered also counts as not
  // started.
  r = spawn_and_wait({"true"}, folder.path() / "missing-folder", {});
  EXPECT_FALSE(r.started);
}

// cat ends at the end of its input, so status 0 with no output shows that stdin was empty; an
// inherited terminal would make it wait.
TEST(SpawnAndWait, GivesTheChildNoInput) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.ok());
  SpawnResult r = spawn_and_wait({"cat"}, folder.path(), {});
  ASSERT_TRUE(r.started);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.output, "");
}

} // namespace
} // namespace gnucobol
