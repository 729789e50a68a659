// The editors' tools over cobolc, started as the editors start them, in a
// scratch folder: compile with a listing, link into NAME.exe and NAME.map,
// link with NAME.lnk, show the link messages.
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

// The tests here run the tools through the shell in the folder dir and judge them by exit status,
// output and the files they leave or remove. This function gives the quoted path of a tool in the
// build tree, so that blanks in the path do not split it, and the callers append the arguments.
// The usual order is cobol.com to make the object, then a link tool, then the linked program.
// Status 0 stands for success, 1 for a failed compile or link and 2 for a refused name.
std::string editor_tool(const std::string& name) {
  return "'" + std::string(KIT_BINARY_DIR) + "/compiler/tools/" + name + "'";
}

using EditorTools = Folder;

TEST_F(EditorTools, CompileLinkAndRunTheExample) {
  fs::copy_file(fs::path(KIT_SOURCE_DIR) / "toolchain" / "gnucobol" / "example" / "HELLO.COB", dir / "HELLO.COB");
  // Source, object and listing go to the tool as one argument, parted by commas without blanks.
  Result c = sh(dir, editor_tool("cobol.com") + " HELLO.COB,HELLO.OBJ,HELLO.LST");
  ASSERT_EQ(c.status, 0) << c.output;
  EXPECT_TRUE(fs::exists(dir / "HELLO.OBJ"));
  std::string listing = read(dir / "HELLO.LST");
  EXPECT_EQ(listing.find("\n0"), listing.find("\n0001  "));  // the first numbered line is the source's
  Result l = sh(dir, editor_tool("dolink.bat") + " HELLO");
  ASSERT_EQ(l.status, 0) << l.output;
  EXPECT_NE(l.output.find("HELLO.exe linked, map in HELLO.map"), std::string::npos);
  EXPECT_GE(fs::file_size(dir / "HELLO.map"), 10u);
  Result run = sh(dir, "./HELLO.exe");
  EXPECT_EQ(run.status, 0);
  // The program ends its lines with CR LF, so the expected text must carry both characters. The
  // total is 1 + 2 + 3 + 4 + 5 = 15.
  EXPECT_EQ(run.output, "HELLO FROM QUILLET\r\nCOUNT 1\r\nCOUNT 2\r\nCOUNT 3\r\nCOUNT 4\r\nCOUNT 5\r\nTOTAL 15\r\n");
}

// The work folder's sales report, built as the editor builds it, prints
// what GnuCOBOL's build of the same source prints (run in a folder of its
// own, as each writes and sorts its files).
TEST_F(EditorTools, TheSalesExampleReportsAsGnuCobolDoes) {
  const fs::path example = fs::path(KIT_SOURCE_DIR) / "compiler" / "tools" / "examples" / "SALES.COB";
  // The copy in the work folder is just checked for being there; the test compiles the one from
  // the source tree.
  EXPECT_TRUE(fs::exists(fs::path(KIT_BINARY_DIR) / "compiler" / "tools" / "work" / "SALES.COB"));
  fs::copy_file(example, dir / "SALES.COB");
  Result c = sh(dir, editor_tool("cobol.com") + " SALES.COB,SALES.OBJ,SALES.LST");
  ASSERT_EQ(c.status, 0) << c.output;
  ASSERT_EQ(sh(dir, editor_tool("dolink.bat") + " SALES").status, 0);
  Result ours = sh(dir, "./SALES.exe");
  EXPECT_EQ(ours.status, 0);
  // The total is pinned as a figure of its own, so the test does not rest on the comparison with
  // the other compiler alone.
  EXPECT_NE(ours.output.find("ALL REGIONS           9,658.00"), std::string::npos) << ours.output;
  fs::create_directory(dir / "gnu");
  // This needs cobc on the search path. The && makes a failed build show up in the status, and the
  // assertion then prints its output.
  Result g = sh(dir / "gnu", "cobc -x -o sales ../SALES.COB && ./sales");
  ASSERT_EQ(g.status, 0) << g.output;
  // The carriage returns are taken out of our output first, since the two programs end their lines
  // differently.
  EXPECT_EQ(without_cr(ours.output), g.output);
}

TEST_F(EditorTools, AFailedCompileLeavesErrorLinesAndNoObject) {
  write(dir / "BAD.COB", program("", "       P.\n           MOVE 1 TO NOWHERE.\n"));
  // A stale object is planted first, so its absence afterwards proves that the failed compile
  // removed it and did not merely write none.
  write(dir / "BAD.OBJ", "old");
  Result c = sh(dir, editor_tool("cobol.com") + " BAD.COB,BAD.OBJ,BAD.LST");
  EXPECT_EQ(c.status, 1);
  EXPECT_FALSE(fs::exists(dir / "BAD.OBJ"));
  EXPECT_NE(read(dir / "BAD.LST").find("\r\n0007: NOWHERE is not defined\r\n"), std::string::npos) << read(dir / "BAD.LST");
  // The same trick for the linker: with BAD.OBJ gone the link must fail, and it must take the old
  // program and map with it.
  write(dir / "BAD.exe", "old");
  write(dir / "BAD.map", "old map text");
  Result l = sh(dir, editor_tool("dolink.bat") + " BAD");
  EXPECT_EQ(l.status, 1);
  EXPECT_FALSE(fs::exists(dir / "BAD.exe"));
  EXPECT_FALSE(fs::exists(dir / "BAD.map"));
  // wlink.bat shows what the link before it said, so it has to run after dolink.bat. It succeeds
  // even though that link failed; a name that was not linked gives status 1.
  Result w = sh(dir, editor_tool("wlink.bat") + " BAD");
  EXPECT_EQ(w.status, 0);
  EXPECT_NE(w.output.find("BAD.obj not found"), std::string::npos) << w.output;
  EXPECT_EQ(sh(dir, editor_tool("wlink.bat") + " NEVER").status, 1);
}

TEST_F(EditorTools, DolinkaLinksTheObjectsListedInTheLnkFile) {
  // LOW overwrites the item passed to it, so the output LOW instead of TOP shows that the call
  // took place and that X was passed by reference.
  write(dir / "TOP.COB", program("       01  X PIC X(3) VALUE \"TOP\".\n",
                                 "       P.\n           CALL \"LOW\" USING X.\n           DISPLAY X.\n           STOP RUN.\n"));
  write(dir / "LOW.COB",
        "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. LOW.\n       DATA DIVISION.\n       LINKAGE SECTION.\n"
        "       01  Y PIC X(3).\n       PROCEDURE DIVISION USING Y.\n           MOVE \"LOW\" TO Y.\n"
        "           EXIT PROGRAM.\n");
  ASSERT_EQ(sh(dir, editor_tool("cobol.com") + " TOP.COB,TOP.OBJ,TOP.LST").status, 0);
  ASSERT_EQ(sh(dir, editor_tool("cobol.com") + " LOW.COB,LOW.OBJ,LOW.LST").status, 0);
  // The comment line and the empty line must be skipped. TOP.OBJ itself is not listed, as the tool
  // gets that name from its argument.
  write(dir / "TOP.lnk", "# the called program\n\nLOW.OBJ\n");
  Result l = sh(dir, editor_tool("dolinka.bat") + " TOP");
  ASSERT_EQ(l.status, 0) << l.output;
  fs::remove(dir / "LOW.OBJ");  // linked in, not loaded at run time
  EXPECT_EQ(sh(dir, "./TOP.exe").output, "LOW\r\n");
  // The second link fails on the absent object, and no map may remain although the first link
  // under this name succeeded.
  write(dir / "TOP.lnk", "MISSING.OBJ\n");
  EXPECT_EQ(sh(dir, editor_tool("dolinka.bat") + " TOP").status, 1);
  EXPECT_FALSE(fs::exists(dir / "TOP.map"));
}

TEST_F(EditorTools, NamesOutsideTheFolderAreRefused) {
  EXPECT_EQ(sh(dir, editor_tool("cobol.com") + " ../X.COB").status, 2);
  EXPECT_EQ(sh(dir, editor_tool("dolink.bat") + " -rf").status, 2);
}

}  // namespace
}  // namespace cobolc::testing
