// dolink.bat, dolinka.bat and wlink.bat started as real processes on
// objects that the real cobc made in a scratch folder.
#include "link.h"

#include "tool_fixture.h"

namespace gnucobol::testing {
namespace {

// Adds a compile step that turns COBOL source into NAME.obj through cobol.com, so the link tests
// start from real objects. A failed ASSERT in compile leaves only that method, not the test that
// called it.
class Linking : public ToolFolder {
protected:
  void compile(const std::string& name, const std::string& source) {
    put(name + ".cob", source);
    SpawnResult r = run("cobol.com", {name + ".cob," + name + ".obj," + name + ".lst"});
    ASSERT_EQ(r.exit_code, 0) << r.output << get(name + ".lst");
  }
};

// The planted map must be replaced, not merely left in place, hence the search for "stale".
// Running the program shows that the copy brought back from the scratch folder is complete and
// executable.
TEST_F(Linking, GoodObjectLinksIntoAProgramThatRuns) {
  compile("GREET", good_program());
  put("GREET.map", "stale map from an earlier link");
  SpawnResult r = run("dolink.bat", {"GREET"});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_NE(r.output.find("GREET.exe linked"), std::string::npos) << r.output;
  ASSERT_TRUE(has("GREET.map"));
  std::string map = get("GREET.map");
  EXPECT_GE(map.size(), 10u);
  EXPECT_EQ(map.find("stale"), std::string::npos);
  EXPECT_NE(map.find("GREET.obj"), std::string::npos);
  // input0 is the scratch name of the first object; finding it would mean that a path was not
  // mapped back to the user's name.
  EXPECT_EQ(map.find("input0"), std::string::npos) << "scratch names leak";
  EXPECT_TRUE(has("GREET.log"));

  SpawnResult program = run_program("GREET.exe");
  EXPECT_EQ(program.exit_code, 0);
  EXPECT_EQ(program.output, "ROUND 1\nROUND 2\nROUND 3\n");
}

// The old map and program are planted so that their absence afterwards proves the removal. The log
// has to survive the failure and name the object as the user knows it.
TEST_F(Linking, FailedLinkLeavesNoMapAndNoOldProgram) {
  put("BROKEN.obj", "this is no object file\n");
  put("BROKEN.map", "map of an earlier, good link");
  put("BROKEN.exe", "program of an earlier, good link");
  SpawnResult r = run("dolink.bat", {"BROKEN"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.output.find("Error linking BROKEN.obj"), std::string::npos) << r.output;
  EXPECT_FALSE(has("BROKEN.map"));
  EXPECT_FALSE(has("BROKEN.exe"));
  std::string log = get("BROKEN.log");
  EXPECT_NE(log.find("BROKEN.obj"), std::string::npos) << log;
  EXPECT_NE(log.find("Link failed"), std::string::npos) << log;
  EXPECT_EQ(log.find("input0"), std::string::npos) << "scratch names leak: " << log;
}

// This fails before cobc is started, yet the old map must already be gone.
TEST_F(Linking, MissingObjectLeavesNoMap) {
  put("NONE.map", "old");
  SpawnResult r = run("dolink.bat", {"NONE"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.output.find("NONE.obj not found"), std::string::npos) << r.output;
  EXPECT_FALSE(has("NONE.map"));
}

TEST_F(Linking, RefusesBadNamesAndTouchesNothing) {
  // The file is there to catch a name such as "../x" or "-x" being reduced to "x", which would
  // remove it.
  put("x.map", "kept");
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {}, {""}, {"../x"}, {"-x"}, {"a", "b"}}) {
    SpawnResult r = run("dolink.bat", args);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("dolink.bat: "), std::string::npos) << r.output;
  }
  // Comparing the whole folder also shows that no log was written for a refused command.
  EXPECT_EQ(entries(), std::vector<std::string>{"x.map"});
}

// A COBOL main program that CALLs a routine from another object file.
const char kCaller[] =
    "000100 IDENTIFICATION DIVISION.\r\n"
    "000200 PROGRAM-ID. CALLER.\r\n"
    "000300 DATA DIVISION.\r\n"
    "000400 WORKING-STORAGE SECTION.\r\n"
    "000500 01  N PIC 9(4) COMP-5 VALUE 41.\r\n"
    "000600 PROCEDURE DIVISION.\r\n"
    "000700     CALL \"addone\" USING N.\r\n"
    "000800     DISPLAY \"N IS \" N.\r\n"
    "000900     STOP RUN.\r\n\x1a";

// The caller passes 41 by reference and must print 42, which proves that the C routine was linked
// in and called. PIC 9(4) COMP-5 is a two-byte integer in native byte order, so it matches
// unsigned short.
TEST_F(Linking, DolinkaAddsTheObjectsListedInTheLnkFile) {
  compile("CALLER", kCaller);
  put("addone.c", "int addone(unsigned short *n) { *n += 1; return 0; }\n");
  // The object is written as ADDONE.O while the list says addone.o, so the lookup has to ignore
  // case. The map is expected to show the spelling from the list.
  SpawnResult cc = spawn_and_wait({"cc", "-c", "-fPIC", "-o", "ADDONE.O", "addone.c"},
                                  folder(), {});
  ASSERT_TRUE(cc.started && cc.exit_code == 0) << cc.output;
  // One file covers a comment line, an empty line, blanks around a name and CR LF line ends.
  put("CALLER.lnk", "# routines written in C\r\n\r\n  addone.o  \r\n");

  SpawnResult r = run("dolinka.bat", {"CALLER"});
  EXPECT_EQ(r.exit_code, 0) << r.output << get("CALLER.log");
  EXPECT_GE(get("CALLER.map").size(), 10u);
  EXPECT_NE(get("CALLER.map").find("addone.o"), std::string::npos);
  SpawnResult program = run_program("CALLER.exe");
  EXPECT_EQ(program.output, "N IS 00042\n");
}

// The main object is good in both runs, so each failure comes from the list alone: first it is
// missing, then it names an object that does not exist.
TEST_F(Linking, DolinkaWithoutItsListOrWithAMissingObjectFails) {
  compile("CALLER", kCaller);
  SpawnResult r = run("dolinka.bat", {"CALLER"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.output.find("CALLER.lnk not found"), std::string::npos) << r.output;
  EXPECT_FALSE(has("CALLER.map"));

  put("CALLER.lnk", "absent.o\n");
  r = run("dolinka.bat", {"CALLER"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.output.find("absent.o"), std::string::npos) << r.output;
  EXPECT_FALSE(has("CALLER.map"));
}

// The order matters: the first wlink.bat must run before any link has written BROKEN.log. After
// the failed link it returns 0, because it found a log to show.
TEST_F(Linking, WlinkShowsTheLinkersMessages) {
  SpawnResult r = run("wlink.bat", {"BROKEN"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.output.find("BROKEN.log not found"), std::string::npos) << r.output;

  put("BROKEN.obj", "this is no object file\n");
  run("dolink.bat", {"BROKEN"});
  r = run("wlink.bat", {"BROKEN"});
  EXPECT_EQ(r.exit_code, 0);
  // The output must equal the log exactly, so wlink.bat may add no heading or line of its own.
  EXPECT_EQ(r.output, get("BROKEN.log"));
  // This is the GNU linker's own wording, which the test can rely on because link_main runs cobc
  // with LC_ALL=C.
  EXPECT_NE(r.output.find("file format not recognized"), std::string::npos) << r.output;
}

} // namespace
} // namespace gnucobol::testing
