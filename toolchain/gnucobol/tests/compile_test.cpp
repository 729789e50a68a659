// cobol.com started as a real process on files in a scratch folder, with
// the real cobc behind it.
#include "compile.h"

#include "tool_fixture.h"

namespace gnucobol::testing {
namespace {

using CobolCom = ToolFolder;

// The second case has text between two SUB characters, so a cut at the last one would fail it.
// Text without SUB comes back unchanged.
TEST(WithoutSubEnding, CutsAtTheFirstSub) {
  EXPECT_EQ(without_sub_ending("A\r\nB\r\n\x1a\x1a"), "A\r\nB\r\n");
  EXPECT_EQ(without_sub_ending("A\r\n\x1ajunk\x1a more"), "A\r\n");
  EXPECT_EQ(without_sub_ending("no ending\r\n"), "no ending\r\n");
}

// Exit status 0 alone is not enough: the listing must hold no error line and no SUB, and the
// object must start with the ELF signature.
TEST_F(CobolCom, GoodProgramGivesAListingWithoutErrorsAndAnObject) {
  put("GREET.cob", good_program());
  SpawnResult r = run("cobol.com", {"GREET.cob,GREET.obj,GREET.lst"});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  ASSERT_TRUE(has("GREET.lst"));
  EXPECT_TRUE(error_lines("GREET.lst").empty()) << get("GREET.lst");
  ASSERT_TRUE(has("GREET.obj"));
  // The literal is split because "E" is a hex digit and would otherwise become part of the \x7f
  // escape.
  EXPECT_EQ(get("GREET.obj").substr(0, 4), "\x7f" "ELF");
  EXPECT_EQ(get("GREET.lst").find("\x1a"), std::string::npos);
}

// A correct statement stands between the two faulty ones, so cobc has to recover after the first
// error to report the second. The expected numbers are the positions in the file, 5 and 7, not the
// sequence numbers 000500 and 000700. A failed compile gives status 1 and leaves a listing but no
// object.
TEST_F(CobolCom, TwoSyntaxErrorsGiveTwoLinesWithTheirSourceLines) {
  put("BAD.cob", dos_source({
                     "000100 IDENTIFICATION DIVISION.",
                     "000200 PROGRAM-ID. BAD.",
                     "000300 PROCEDURE DIVISION.",
                     "000400     DISPLAY \"FINE\".",
                     "000500     DISPLAY \"X\" UPON.",
                     "000600     DISPLAY \"FINE AGAIN\".",
                     "000700     MOVE TO.",
                     "000800     STOP RUN.",
                 }));
  SpawnResult r = run("cobol.com", {"BAD.cob,BAD.obj,BAD.lst"});
  EXPECT_EQ(r.exit_code, 1) << r.output;
  std::vector<std::string> errors = error_lines("BAD.lst");
  ASSERT_FALSE(errors.empty()) << get("BAD.lst");
  ASSERT_EQ(errors.size(), 2u) << get("BAD.lst");
  EXPECT_EQ(errors[0].substr(0, 6), "0005: ");
  EXPECT_EQ(errors[1].substr(0, 6), "0007: ");
  EXPECT_NE(errors[1].find("syntax error"), std::string::npos) << errors[1];
  EXPECT_FALSE(has("BAD.obj"));
}

TEST_F(CobolCom, SourceWithJunkAfterItsSubCompiles) {
  std::string source = good_program();
  // The appended text is not valid COBOL, so the compile can succeed only if it is cut off before
  // cobc reads the source.
  source += "THIS IS NOT COBOL AT ALL;\r\n      * and more\r\n\x1a";
  put("JUNK.cob", source);
  SpawnResult r = run("cobol.com", {"JUNK.cob,JUNK.obj,JUNK.lst"});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_TRUE(error_lines("JUNK.lst").empty()) << get("JUNK.lst");
  EXPECT_TRUE(has("JUNK.obj"));
}

// Both old outputs are planted first: after a run that compiled nothing, an editor must not take
// them for new results. Status 2 sets this apart from a compile with errors, which gives 1.
TEST_F(CobolCom, MissingSourceGivesNoListingAndRemovesTheOldOne) {
  put("GONE.lst", "0001: an old error\r\n");
  put("GONE.obj", "old object");
  SpawnResult r = run("cobol.com", {"GONE.cob,GONE.obj,GONE.lst"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.output.find("GONE.cob not found"), std::string::npos) << r.output;
  EXPECT_FALSE(has("GONE.lst"));
  EXPECT_FALSE(has("GONE.obj"));
}

// The file on disk ends in .COB while the command asks for .cob. The three names also come as
// separate arguments here, not as one argument with commas.
TEST_F(CobolCom, FindsTheSourceWhateverItsCaseAndTakesSeparateNames) {
  put("GREET.COB", good_program());
  SpawnResult r = run("cobol.com", {"GREET.cob", "GREET.obj", "GREET.lst"});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_TRUE(has("GREET.obj"));
  EXPECT_TRUE(has("GREET.lst"));
}

TEST_F(CobolCom, ACopybookErrorPointsAtTheCopyStatement) {
  put("BOOK.cpy", "           MOVE UNKNOWN-ITEM TO NOWHERE.\r\n");
  put("USES.cob", dos_source({
                      "000100 IDENTIFICATION DIVISION.",
                      "000200 PROGRAM-ID. USES.",
                      "000300 PROCEDURE DIVISION.",
                      "000400     DISPLAY \"BEFORE\".",
                      "000500     COPY BOOK.",
                      "000600     STOP RUN.",
                  }));
  run("cobol.com", {"USES.cob,USES.obj,USES.lst"});
  std::vector<std::string> errors = error_lines("USES.lst");
  ASSERT_FALSE(errors.empty()) << get("USES.lst");
  // Both names in the MOVE are undefined, so cobc may report more than one error; the loop holds
  // for however many there are.
  for (const std::string& e : errors) {
    EXPECT_EQ(e.substr(0, 6), "0005: ");
    EXPECT_NE(e.find("BOOK.cpy line 1"), std::string::npos) << e;
  }
}

TEST_F(CobolCom, RefusesNamesOutsideTheFolderAndOptions) {
  fs::create_directory(folder() / "sub");
  // The source really exists in the subfolder, so the first case is refused for its name and not
  // for a missing file.
  put("sub/X.cob", good_program());
  // The cases are a source in a subfolder, a listing in the parent folder, a name that looks like
  // an option, and a backslash as separator.
  for (const char* args : {"sub/X.cob,X.obj,X.lst", "X.cob,X.obj,../X.lst",
                           "-o,X.obj,X.lst", "X.cob,X.obj,sub\\X.lst"}) {
    SpawnResult r = run("cobol.com", {args});
    EXPECT_EQ(r.exit_code, 2) << args;
    EXPECT_NE(r.output.find("cobol.com: "), std::string::npos) << r.output;
  }
  // The top folder still holds just "sub", so a refused command has written nothing there.
  EXPECT_EQ(entries(), std::vector<std::string>{"sub"});
}

// GNUCOBOL_COBC replaces the compiler's program name. When nothing could be started there is
// nothing to list, so the status is 2 and no listing appears.
TEST_F(CobolCom, NoListingWhenCobcCannotBeStarted) {
  put("GREET.cob", good_program());
  SpawnResult r = run("cobol.com", {"GREET.cob,GREET.obj,GREET.lst"},
                      {{"GNUCOBOL_COBC", "no-such-cobc-here"}});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.output.find("cannot start cobc"), std::string::npos) << r.output;
  EXPECT_FALSE(has("GREET.lst"));
}

TEST_F(CobolCom, ACobcThatFailsSilentlyStillLeavesAnErrorLine) {
  put("GREET.cob", good_program());
  SpawnResult r = run("cobol.com", {"GREET.cob,GREET.obj,GREET.lst"},
                      {{"GNUCOBOL_COBC", "false"}});
  EXPECT_EQ(r.exit_code, 1);
  std::vector<std::string> errors = error_lines("GREET.lst");
  ASSERT_EQ(errors.size(), 1u) << get("GREET.lst");
  EXPECT_EQ(errors[0].substr(0, 6), "0000: ");
  EXPECT_FALSE(has("GREET.obj"));
}

} // namespace
} // namespace gnucobol::testing
