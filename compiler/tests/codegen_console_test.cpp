// ACCEPT from the keyboard and FROM DAY-OF-WEEK in linked programs run as
// child processes, standard input holding what the operator types, and in
// a real terminal (tmux), where the operator types on the keyboard.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include "compiler_fixture.h"
#include "tmux_session.h"

namespace cobolc::testing {
namespace {

struct AcceptCase {
  const char* what;
  const char* working;    // WORKING-STORAGE entries
  const char* procedure;  // the statements, one a line
  const char* typed;      // standard input
  const char* shown;      // what the program prints, CR removed
};

class KeyboardAccept : public Folder, public ::testing::WithParamInterface<AcceptCase> {};

// Ends with the WORKING-STORAGE header, so data entries can be appended directly. OPERATOR-KEYS is
// the mnemonic that one case names in its ACCEPT in place of CONSOLE.
const char* const kSpecialNames =
    "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. ACCEPTS.\n       ENVIRONMENT DIVISION.\n"
    "       CONFIGURATION SECTION.\n       SPECIAL-NAMES.\n           CONSOLE IS OPERATOR-KEYS.\n"
    "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n";

// Each case goes through the whole chain: source built from its parts, compiled, linked, and run
// as a child with the typed text as standard input. For example, typing "1 2" and then 45 for a
// PIC 9(3) item gives the retype message once and then [045], since a refused line uses up its
// input and the ACCEPT reads the next.
TEST_P(KeyboardAccept, TakesTheTypedLine) {
  const AcceptCase& c = GetParam();
  std::string text = std::string(kSpecialNames) + c.working + "       PROCEDURE DIVISION.\n       MAIN.\n";
  std::istringstream lines(c.procedure);
  // Eleven blanks put each statement in column 12, the start of area B; a paragraph name such as
  // MAIN stands in column 8.
  for (std::string l; std::getline(lines, l);) text += "           " + l + "\n";
  text += "           STOP RUN.\n";
  write(dir / "ACCEPTS.cob", text);
  Result compiled = sh(dir, tool("cobolc") + " ACCEPTS.cob");
  ASSERT_EQ(compiled.status, 0) << compiled.output;
  ASSERT_EQ(sh(dir, tool("coblink") + " -o ACCEPTS.exe ACCEPTS.obj").status, 0);
  write(dir / "typed.txt", c.typed);
  // The clock is fixed so that the date cases have known answers: 2 March 2026 is day 31 + 28 + 2
  // = 61 of the year and a Monday, hence 26061 and day 1. The other cases do not read it.
  Result r = sh(dir, "PCDOS_CLOCK='2026-03-02 09:30:00' ./ACCEPTS.exe < typed.txt");
  EXPECT_EQ(r.status, 0) << c.what;
  // The program ends its lines with CR LF; dropping the CR lets the expected texts be written with
  // a plain line feed.
  EXPECT_EQ(without_cr(r.output), c.shown) << c.what;
}

// Each ACCEPT ends its input line with a line feed of its own.
INSTANTIATE_TEST_SUITE_P(Items, KeyboardAccept, ::testing::Values(
    AcceptCase{"an alphanumeric item keeps what fits", "       01  A PIC X(5).\n",
               "ACCEPT A.\nDISPLAY \"[\" A \"]\".", "ABCDEFG\n", "\n[ABCDE]\n"},
    AcceptCase{"a short line is padded with spaces", "       01  A PIC X(5).\n",
               "ACCEPT A.\nDISPLAY \"[\" A \"]\".", "AB\n", "\n[AB   ]\n"},
    AcceptCase{"JUSTIFIED RIGHT", "       01  J PIC X(5) JUSTIFIED RIGHT.\n",
               "ACCEPT J FROM CONSOLE.\nDISPLAY \"[\" J \"]\".", "AB\n", "\n[   AB]\n"},
    AcceptCase{"a group takes the characters", "       01  G.\n           05  G1 PIC X(2).\n           05  G2 PIC 9(2).\n",
               "ACCEPT G.\nDISPLAY \"[\" G1 \"|\" G2 \"]\".", "XY12\n", "\n[XY|12]\n"},
    AcceptCase{"the mnemonic of CONSOLE", "       01  A PIC X(3).\n",
               "ACCEPT A FROM OPERATOR-KEYS.\nDISPLAY \"[\" A \"]\".", "OK!\n", "\n[OK!]\n"},
    AcceptCase{"a number with decimal places", "       01  N PIC S9(3)V99.\n       01  E PIC -ZZ9.99.\n",
               "ACCEPT N.\nMOVE N TO E.\nDISPLAY \"[\" E \"]\".", "12.5\n", "\n[  12.50]\n"},
    AcceptCase{"a negative number", "       01  N PIC S9(3)V99.\n       01  E PIC -ZZ9.99.\n",
               "ACCEPT N.\nMOVE N TO E.\nDISPLAY \"[\" E \"]\".", "-3\n", "\n[-  3.00]\n"},
    AcceptCase{"a sign after the digits", "       01  N PIC S9(3).\n       01  E PIC -ZZ9.\n",
               "ACCEPT N.\nMOVE N TO E.\nDISPLAY \"[\" E \"]\".", "7-\n", "\n[-  7]\n"},
    AcceptCase{"a refused line is typed again", "       01  N PIC 9(3).\n",
               "ACCEPT N.\nDISPLAY \"[\" N \"]\".", "1 2\n45\n",
               "\nINVALID NUMERIC INPUT -- PLEASE RETYPE\n\n[045]\n"},
    AcceptCase{"excess leading digits drop out", "       01  N PIC 9(3).\n",
               "ACCEPT N.\nDISPLAY \"[\" N \"]\".", "123456\n", "\n[456]\n"},
    AcceptCase{"a binary item", "       01  C PIC S9(4) COMP.\n       01  E PIC -ZZZ9.\n",
               "ACCEPT C.\nMOVE C TO E.\nDISPLAY \"[\" E \"]\".", "-1234\n", "\n[-1234]\n"},
    AcceptCase{"an unsigned binary item refuses a sign", "       01  C PIC 9(4) COMP.\n",
               "ACCEPT C.\nDISPLAY \"[\" C \"]\".", "-5\n5\n",
               "\nINVALID NUMERIC INPUT -- PLEASE RETYPE\n\n[0005]\n"},
    AcceptCase{"a packed item", "       01  P PIC 9(5)V9 COMP-3.\n       01  E PIC ZZZZ9.9.\n",
               "ACCEPT P.\nMOVE P TO E.\nDISPLAY \"[\" E \"]\".", "98765.4\n", "\n[98765.4]\n"},
    AcceptCase{"a subscripted item", "       01  T.\n           05  T-E PIC X(2) OCCURS 3.\n       01  I PIC 9 VALUE 2.\n",
               "MOVE ALL \"-\" TO T.\nACCEPT T-E (I).\nDISPLAY \"[\" T \"]\".", "AB\n", "\n[--AB--]\n"},
    AcceptCase{"two lines, two items", "       01  A PIC X(3).\n       01  B PIC X(3).\n",
               "ACCEPT A.\nACCEPT B.\nDISPLAY \"[\" A B \"]\".", "ONE\nTWO\n", "\n\n[ONETWO]\n"},
    // PCDOS_CLOCK starts the machine's clock on Monday 2 March 2026.
    AcceptCase{"DATE and DAY, with and without the century",
               "       01  D6 PIC 9(6).\n       01  D8 PIC 9(8).\n       01  Y5 PIC X(5).\n       01  Y7 PIC X(7).\n",
               "ACCEPT D6 FROM DATE.\nACCEPT D8 FROM DATE YYYYMMDD.\nACCEPT Y5 FROM DAY.\n"
               "ACCEPT Y7 FROM DAY YYYYDDD.\nDISPLAY D6 \" \" D8 \" \" Y5 \" \" Y7.",
               "", "260302 20260302 26061 2026061\n"},
    AcceptCase{"DAY-OF-WEEK", "       01  D PIC 9.\n       01  W PIC X(2).\n",
               "ACCEPT D FROM DAY-OF-WEEK.\nACCEPT W FROM DAY-OF-WEEK.\nDISPLAY \"[\" D \"|\" W \"]\".", "",
               "[1|1 ]\n"}));

// Redirected, a program runs on the host's clock (a report written to a
// file is dated today), or on the virtual one PCDOS_CLOCK starts.
TEST_F(Folder, RedirectedRunKeepsTheHostsClockUnlessOneIsNamed) {
  write(dir / "TODAY.cob", std::string(kSpecialNames) +
                               "       01  D8 PIC 9(8).\n       01  W PIC 9.\n       PROCEDURE DIVISION.\n"
                               "       MAIN.\n           ACCEPT D8 FROM DATE YYYYMMDD.\n"
                               "           ACCEPT W FROM DAY-OF-WEEK.\n           DISPLAY D8 \" \" W.\n"
                               "           STOP RUN.\n");
  ASSERT_EQ(sh(dir, tool("cobolc") + " TODAY.cob").status, 0);
  ASSERT_EQ(sh(dir, tool("coblink") + " -o TODAY.exe TODAY.obj").status, 0);
  // Gives the host's local date in the form the program displays, line feed included. tm_year
  // counts from 1900 and tm_mon from 0; tm_wday has Sunday as 0, while DAY-OF-WEEK runs from
  // Monday 1 to Sunday 7, so 0 becomes 7.
  auto today = [] {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d %d\n", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_wday == 0 ? 7 : local.tm_wday);
    return std::string(text);
  };
  // The date is taken before and after the run, as midnight may pass between; either one is a
  // right answer.
  const std::string before = today();
  // Standard output goes to a file and is printed afterwards, so the program itself has no
  // terminal for input or output.
  Result host = sh(dir, "./TODAY.exe < /dev/null > out.txt; cat out.txt");
  const std::string after = today();
  EXPECT_TRUE(without_cr(host.output) == before || without_cr(host.output) == after) << host.output;
  // A leap day that exists: 29 February 2024 is a Thursday, day 4. The T between date and time is
  // accepted here, as the blank is in KeyboardAccept.
  Result named = sh(dir, "PCDOS_CLOCK=2024-02-29T23:59:59 ./TODAY.exe < /dev/null");
  EXPECT_EQ(without_cr(named.output), "20240229 4\n");
  // 2023 is no leap year, so this date is refused with a message on standard error. The program's
  // own output goes to out.txt, so cat shows the message alone.
  Result wrong = sh(dir, "PCDOS_CLOCK=2023-02-29T10:00:00 ./TODAY.exe < /dev/null 2>err.txt > out.txt; cat err.txt");
  EXPECT_NE(wrong.output.find("corun: PCDOS_CLOCK=2023-02-29T10:00:00 is not a moment YYYY-MM-DD HH:MM:SS; "
                              "the host's clock runs"),
            std::string::npos)
      << wrong.output;
}

// On a terminal the program runs on the emulated screen: the typed line is
// echoed there, the ACCEPT takes it, and the clock is the real one.
using Terminal = Folder;

TEST_F(Terminal, AcceptTakesTheTypedLine) {
  if (!pc::tmux::available()) GTEST_SKIP() << "tmux is not installed";
  // The second ACCEPT keeps the program waiting, so the screen can be read before STOP RUN. The
  // second display is "HELLO ", WHO filled to ten characters, "DAY " and the digit, so WORLD is
  // followed by five blanks.
  write(dir / "ASK.cob", program("       01  WHO PIC X(10).\n       01  D PIC 9.\n",
                                 "       MAIN.\n           DISPLAY \"NAME?\".\n           ACCEPT WHO.\n"
                                 "           ACCEPT D FROM DAY-OF-WEEK.\n"
                                 "           DISPLAY \"HELLO \" WHO \"DAY \" D.\n"
                                 "           ACCEPT WHO.\n           STOP RUN.\n"));
  ASSERT_EQ(sh(dir, tool("cobolc") + " ASK.cob").status, 0);
  ASSERT_EQ(sh(dir, tool("coblink") + " -o ASK.exe ASK.obj").status, 0);
  // Sunday, 0 in tm_wday, becomes 7 as DAY-OF-WEEK has it.
  auto weekday = [] {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_wday == 0 ? 7 : local.tm_wday);
  };
  const std::string before = weekday();
  pc::tmux::Session tmux("kit-accept");
  pc::tmux::Session::Start how;
  how.folder = dir.string();
  how.keep_pane = true;
  ASSERT_TRUE(tmux.start("./ASK.exe", how));
  std::string screen;
  // Typing waits for the prompt, which shows that the program is up and displaying.
  EXPECT_TRUE(tmux.wait_for_text("NAME?", &screen)) << screen;
  tmux.type("WORLD");
  tmux.send("Enter");
  EXPECT_TRUE(tmux.wait_for_text("HELLO WORLD     DAY ", &screen)) << screen;
  const std::string after = weekday();
  // Two weekdays are allowed for the case that midnight falls between the two readings.
  EXPECT_TRUE(screen.find("HELLO WORLD     DAY " + before) != std::string::npos ||
              screen.find("HELLO WORLD     DAY " + after) != std::string::npos)
      << screen;
  // The typed line was echoed on the row after the prompt.
  std::istringstream rows(screen);
  bool prompt = false, echoed = false;
  // prompt is set after the test, so in each turn it tells of the row before. echoed thus becomes
  // true only for a row that starts with WORLD directly under one that starts with NAME?.
  for (std::string row; std::getline(rows, row);) {
    if (prompt && row.rfind("WORLD", 0) == 0) echoed = true;
    prompt = row.rfind("NAME?", 0) == 0;
  }
  EXPECT_TRUE(echoed) << screen;
  // This Enter answers the second ACCEPT with an empty line; without it the program would not
  // reach STOP RUN and the wait for its end could not succeed.
  tmux.send("Enter");
  EXPECT_TRUE(tmux.wait_for_end());
  tmux.tmux({"kill-server"});
}

}  // namespace
}  // namespace cobolc::testing
