// The whole road the editors take: compile, link, run, as the four built
// programs in a scratch folder.
#include "tool_fixture.h"

namespace gnucobol::testing {
namespace {

using Toolchain = ToolFolder;

TEST_F(Toolchain, TheExampleProgramCompilesLinksAndRuns) {
  std::string example;
  ASSERT_TRUE(read_file(fs::path(KIT_SOURCE_DIR) / "toolchain/gnucobol/example/HELLO.COB",
                        example));
  ASSERT_GE(example.size(), 4u);
  EXPECT_EQ(example.substr(example.size() - 4), "\r\n\x1a\x1a") << "DOS text ending";
  put("HELLO.COB", example);

  // As the editors name the files: base name + lower-case extensions.
  SpawnResult r = run("cobol.com", {"HELLO.cob,HELLO.obj,HELLO.lst"});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_TRUE(error_lines("HELLO.lst").empty()) << get("HELLO.lst");
  r = run("dolink.bat", {"HELLO"});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_GE(get("HELLO.map").size(), 10u);
  SpawnResult program = run_program("HELLO.exe");
  EXPECT_EQ(program.output,
            "HELLO FROM QUILLET\nCOUNT 1\nCOUNT 2\nCOUNT 3\nCOUNT 4\nCOUNT 5\nTOTAL 15\n");
}

// File names that a shell would read as commands. Each would make a file
// named INJ... if any part of it ran; the tools must treat them as names.
TEST_F(Toolchain, NamesWithShellCharactersRunNothing) {
  const std::string names[] = {
      "a;touch INJ1;b",
      "c|touch INJ2",
      "$(touch INJ3)",
      "`touch INJ4`",
      "d&touch INJ5&e",
      "f\"g'h",
      "i j",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    put(name + ".cob", good_program());
    SpawnResult r = run("cobol.com", {name + ".cob," + name + ".obj," + name + ".lst"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(error_lines(name + ".lst").empty()) << get(name + ".lst");
    r = run("dolink.bat", {name});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_GE(get(name + ".map").size(), 10u);
    EXPECT_EQ(run_program(name + ".exe").output, "ROUND 1\nROUND 2\nROUND 3\n");
    r = run("wlink.bat", {name});
    EXPECT_EQ(r.exit_code, 0);
  }
  for (const std::string& entry : entries())
    EXPECT_NE(entry.substr(0, 3), "INJ") << "a name ran as a command: " << entry;
  // Every file is one of ours: NAME + an extension the tools write.
  EXPECT_EQ(entries().size(), std::size(names) * 6) << ::testing::PrintToString(entries());
}

} // namespace
} // namespace gnucobol::testing
