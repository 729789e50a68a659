// cobolc as a command: its options, messages, listing and object file,
// COPY on disk, malformed sources, and programs linked and run.
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

const std::string kGood = program("       01  N PIC 9 VALUE 3.\n",
                                  "       MAIN-PARA.\n           DISPLAY \"N IS \" N.\n           STOP RUN.\n");

using Cobolc = Folder;

TEST_F(Cobolc, HelpAndVersion) {
  Result help = sh(dir, tool("cobolc") + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("usage: cobolc SOURCE [-o OBJECT] [-l LISTING] [-I DIR]"), std::string::npos);
  Result version = sh(dir, tool("cobolc") + " --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("cobolc ", 0), 0u);
  // Status 2 is for a wrong command line, here no source and an unknown option; status 1 is for
  // errors in the source.
  EXPECT_EQ(sh(dir, tool("cobolc")).status, 2);
  EXPECT_EQ(sh(dir, tool("cobolc") + " -q x.cob").status, 2);
}

TEST_F(Cobolc, CompilesLinksAndRuns) {
  write(dir / "GOOD.COB", kGood);
  Result c = sh(dir, tool("cobolc") + " GOOD.COB -l GOOD.LST");
  ASSERT_EQ(c.status, 0) << c.output;
  EXPECT_EQ(c.output, "");
  // Without -o the object takes the source's base name, with a lower-case .obj.
  ASSERT_TRUE(fs::exists(dir / "GOOD.obj"));
  ASSERT_EQ(sh(dir, tool("coblink") + " -o GOOD.exe GOOD.obj").status, 0);
  Result run = sh(dir, "./GOOD.exe");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "N IS 3\r\n");
  // A clean listing has no error line.
  std::string listing = read(dir / "GOOD.LST");
  std::istringstream lines(listing);
  // A message line in the listing is four digits and a colon, so index 4 tells it from a source
  // line, which has a blank there as in "0007  ".
  for (std::string line; std::getline(lines, line);) EXPECT_FALSE(line.size() >= 5 && line[4] == ':') << line;
  EXPECT_NE(listing.find("0007  "), std::string::npos);
}

TEST_F(Cobolc, ErrorsGoToStandardErrorAndTheListing) {
  write(dir / "bad.cob", program("       01  N PIC 9.\n", "       P.\n           MOVE 1 TO Q.\n           ADD N.\n"
                                                          "           STOP RUN.\n"));
  Result c = sh(dir, tool("cobolc") + " bad.cob -o bad.obj -l bad.lst");
  EXPECT_EQ(c.status, 1);
  // The exact text also shows that compiling goes on after the first error, that each bad
  // statement gives one message, and that messages come in source order.
  EXPECT_EQ(c.output, "bad.cob:8: error: Q is not defined\nbad.cob:9: error: TO expected, found period\n");
  EXPECT_FALSE(fs::exists(dir / "bad.obj"));
  std::string listing = read(dir / "bad.lst");
  EXPECT_NE(listing.find("\r\n0008: Q is not defined\r\n0009: TO expected, found period\r\n"), std::string::npos) << listing;
  // Every other line keeps column 5 free of ":".
  std::istringstream lines(listing);
  int errors = 0;
  for (std::string line; std::getline(lines, line);) errors += line.size() >= 5 && line[4] == ':';
  EXPECT_EQ(errors, 2);
}

TEST_F(Cobolc, CopyFindsCopybooksAndReplaces) {
  fs::create_directories(dir / "lib");
  // COPY FIELDS is met by fields.cpy in the -I folder and COPY STEPS by STEPS.COB beside the
  // source, so both letter cases and both extensions are covered. Replacing :N: makes the entry 01
  // SAY-IT, the name that STEPS displays; without it that DISPLAY would not compile.
  write(dir / "lib" / "fields.cpy", "       01  :N: PIC X(3) VALUE \"ABC\".\n");
  write(dir / "STEPS.COB", "           DISPLAY SAY-IT.\n");
  write(dir / "main.cob", program("       COPY FIELDS REPLACING ==:N:== BY ==SAY-IT==.\n",
                                  "       P.\n           COPY STEPS.\n           STOP RUN.\n"));
  Result c = sh(dir, tool("cobolc") + " main.cob -I lib");
  ASSERT_EQ(c.status, 0) << c.output;
  ASSERT_EQ(sh(dir, tool("coblink") + " main.obj").status, 0);
  EXPECT_EQ(sh(dir, "./main.exe").output, "ABC\r\n");
  // Without -I the copybook is not found; the message is on the COPY line.
  Result missing = sh(dir, tool("cobolc") + " main.cob");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("main.cob:5: error: copybook FIELDS not found"), std::string::npos) << missing.output;
}

TEST_F(Cobolc, AnErrorInACopybookNamesBothPlaces) {
  write(dir / "BAD.CPY", "      * a copybook\n           MOVE 1 TO NOWHERE.\n");
  write(dir / "m.cob", program("", "       P.\n           COPY BAD.\n           STOP RUN.\n"));
  Result c = sh(dir, tool("cobolc") + " m.cob -l m.lst");
  EXPECT_EQ(c.status, 1);
  EXPECT_NE(c.output.find("BAD.CPY:2: error: NOWHERE is not defined"), std::string::npos) << c.output;
  std::string listing = read(dir / "m.lst");
  EXPECT_NE(listing.find("0007: "), std::string::npos) << listing;
  EXPECT_NE(listing.find("BAD.CPY:2: NOWHERE is not defined"), std::string::npos) << listing;
}

struct MalformedCase {
  std::string name;
  std::string text;
  std::string message;  // part of the first message
};

class Malformed : public Folder, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(Malformed, GivesMessagesAndExitStatus1) {
  write(dir / "in.cob", GetParam().text);
  Result c = sh(dir, tool("cobolc") + " in.cob -l in.lst");
  EXPECT_EQ(c.status, 1) << c.output;
  EXPECT_NE(c.output.find(GetParam().message), std::string::npos) << c.output.substr(0, 400);
  // A failed compile must leave no object for the linker to pick up, but the listing is still
  // written.
  EXPECT_FALSE(fs::exists(dir / "in.obj"));
  EXPECT_TRUE(fs::exists(dir / "in.lst"));
}

// A linear congruential generator with a fixed seed, so each run tests the same 5000 bytes. The
// product wraps modulo 2^32 in unsigned arithmetic, and bits 16 to 23 are taken because the low
// bits of such a generator repeat after short cycles.
std::string random_bytes() {
  std::string s;
  uint32_t x = 12345;
  for (int i = 0; i < 5000; ++i) {
    x = x * 1103515245 + 12345;
    s += char(x >> 16);
  }
  return s;
}

// split_source keeps columns 8-72 only, so 49 of the 10000 parentheses and 53 of the X remain, and
// the closing period is lost in both. The truncated case ends after the quote and "N ", leaving
// the literal open. The last case works because the text is written to in.cob, which COPY IN finds
// again. Random bytes are only held to some message naming in.cob.
INSTANTIATE_TEST_SUITE_P(
    Sources, Malformed,
    ::testing::Values(
        MalformedCase{"random", random_bytes(), "in.cob:"},
        MalformedCase{"truncated", kGood.substr(0, kGood.find("N IS") + 2), "literal is not closed"},
        MalformedCase{"parentheses", program("       01  N PIC 9.\n", "           COMPUTE N = " + std::string(10000, '(') + "1.\n"),
                      "nested too deeply"},
        MalformedCase{"long line", program("", "           DISPLAY " + std::string(2 * 1024 * 1024, 'X') + ".\n"),
                      "is not defined"},
        MalformedCase{"open literal", program("", "           DISPLAY \"OPEN.\n"), "literal is not closed"},
        MalformedCase{"empty", "", "PROCEDURE DIVISION"},
        MalformedCase{"copy of itself", "       COPY IN.\n", "copies itself"}));

TEST_F(Cobolc, ARunTimeErrorPastLine4095ShowsTheLineModulo4096) {
  // A paragraph that performs itself: PERFORM OVERLAP on source line 4106.
  std::string filler;
  for (int i = 0; i < 4096; ++i) filler += "      * filler\n";
  write(dir / "deep.cob", program("", "       MAIN-PARA.\n           PERFORM AGAIN.\n           STOP RUN.\n"
                                      "       AGAIN.\n" + filler + "           PERFORM AGAIN.\n"));
  ASSERT_EQ(sh(dir, tool("cobolc") + " deep.cob").status, 0);
  Result r = sh(dir, tool("corun") + " deep.obj");
  EXPECT_EQ(r.status, 6);
  // 4106 - 4096 = 10.
  EXPECT_NE(r.output.find("PERFORM OVERLAP"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\r\n00010\r\n"), std::string::npos) << r.output;
}

TEST_F(Cobolc, AMainProgramCallsALinkedOne) {
  // SHARED is passed by reference, so LOW's MOVE writes into the caller's storage. The value
  // starts as "TOP " and comes back as "LOW ", with a blank filling the fourth place; EXIT PROGRAM
  // returns to the DISPLAY.
  write(dir / "top.cob", program("       01  SHARED PIC X(4) VALUE \"TOP\".\n",
                                 "       P.\n           CALL \"LOW\" USING SHARED.\n           DISPLAY SHARED.\n"
                                 "           STOP RUN.\n"));
  write(dir / "low.cob",
        "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. LOW.\n       DATA DIVISION.\n       LINKAGE SECTION.\n"
        "       01  PASSED PIC X(4).\n       PROCEDURE DIVISION USING PASSED.\n       P.\n"
        "           MOVE \"LOW\" TO PASSED.\n           EXIT PROGRAM.\n");
  ASSERT_EQ(sh(dir, tool("cobolc") + " top.cob").status, 0);
  ASSERT_EQ(sh(dir, tool("cobolc") + " low.cob").status, 0);
  ASSERT_EQ(sh(dir, tool("coblink") + " -o top.exe top.obj low.obj").status, 0);
  Result r = sh(dir, "./top.exe");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "LOW \r\n");
}

// Switch status names test what the operator answers to the run-time's
// prompt for the switch settings (a non-blank character sets a switch).
TEST_F(Cobolc, SwitchStatusNamesFollowTheOperatorsSettings) {
  write(dir / "sw.cob",
        "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. SW.\n       ENVIRONMENT DIVISION.\n"
        "       CONFIGURATION SECTION.\n       SPECIAL-NAMES.\n"
        "           SWITCH-1 IS FIRST-SW ON STATUS IS SW1-ON\n               OFF STATUS IS SW1-OFF\n"
        "           SWITCH-8 IS LAST-SW ON STATUS IS SW8-ON.\n"
        "       PROCEDURE DIVISION.\n       P.\n"
        "           IF SW1-ON DISPLAY \"1 ON\" ELSE DISPLAY \"1 OFF\".\n"
        "           IF NOT SW1-OFF DISPLAY \"1 NOT OFF\".\n"
        "           IF SW8-ON DISPLAY \"8 ON\" ELSE DISPLAY \"8 OFF\".\n"
        "           STOP RUN.\n");
  ASSERT_EQ(sh(dir, tool("cobolc") + " sw.cob").status, 0);
  ASSERT_EQ(sh(dir, tool("coblink") + " -o sw.exe sw.obj").status, 0);
  const std::string prompt = "Enter switch settings (blank=OFF, non-blank=ON) :\r\n12345678\r\n";
  struct Case {
    std::string answer, shown;
  };
  // The column of the answer picks the switch: X in column 1 sets switch 1, and Y after seven
  // blanks sets switch 8. "1 NOT OFF" is printed only in the X case, which shows that the OFF name
  // is the opposite of the ON name.
  for (const Case& c : {Case{"", "\r\n1 OFF\r\n8 OFF\r\n"}, Case{"X", "\r\n1 ON\r\n1 NOT OFF\r\n8 OFF\r\n"},
                        Case{"       Y", "\r\n1 OFF\r\n8 ON\r\n"}}) {
    write(dir / "answer.txt", c.answer + "\n");
    Result r = sh(dir, "./sw.exe <answer.txt");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, prompt + c.shown) << "answer [" << c.answer << "]";
  }
}

}  // namespace
}  // namespace cobolc::testing
