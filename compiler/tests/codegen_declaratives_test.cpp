// DECLARATIVES: the declaratives table the program starts with, the USE
// entries before their sections and the file's own procedure in its
// block, and the mistakes in declaratives, each at its line. Their runs
// are in the corpus (DECLS, DECLCALL).
#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

// Line 6: the SELECT of IN-FILE, 7 that of OUT-FILE; 18 PROCEDURE
// DIVISION; the declaratives from line 19.
std::string declaratives_program(const std::string& procedure) {
  return "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. DECLPROG.\n       ENVIRONMENT DIVISION.\n"
         "       INPUT-OUTPUT SECTION.\n       FILE-CONTROL.\n"
         "           SELECT IN-FILE ASSIGN TO \"IN.DAT\".\n"
         "           SELECT OUT-FILE ASSIGN TO \"OUT.DAT\".\n"
         "       DATA DIVISION.\n       FILE SECTION.\n"
         "       FD  IN-FILE.\n       01  IN-REC PIC X(4).\n"
         "       FD  OUT-FILE.\n       01  OUT-REC PIC X(4).\n"
         "       WORKING-STORAGE SECTION.\n       01  COUNTER PIC 99.\n       01  OTHER PIC X.\n"
         "       01  SPARE PIC X.\n"
         "       PROCEDURE DIVISION.\n" + procedure;
}

// Ordinary code that follows the declaratives, or is the whole procedure when there are none. Two
// mistake cases name its section MAIN and its paragraph FIRST as targets outside the declaratives,
// so these names have to change together with the expected messages.
const std::string kMain = "       MAIN SECTION.\n       FIRST.\n           STOP RUN.\n";

// One section is bound to a file and the other to an open mode, because the two are recorded in
// different places: the file's procedure in that file's block, the mode's in the table. U0 and U1
// are the entries of declarative sections 0 and 1.
TEST(Declaratives, TheTableTheEntriesAndTheFilesOwnProcedure) {
  // Paragraphs are numbered from 0 and a section takes a number for itself: IN-ERRORS 0, IN-ONE 1,
  // MODE-ERRORS 2, MODE-ONE 3, MAIN 4.
  Compilation c = compile(declaratives_program(
      "       DECLARATIVES.\n"
      "       IN-ERRORS SECTION.\n           USE AFTER STANDARD ERROR PROCEDURE ON IN-FILE.\n"
      "       IN-ONE.\n           ADD 1 TO COUNTER.\n"
      "       MODE-ERRORS SECTION.\n           USE AFTER EXCEPTION PROCEDURE ON I-O.\n"
      "       MODE-ONE.\n           ADD 2 TO COUNTER.\n"
      "       END DECLARATIVES.\n" + kMain));
  ASSERT_TRUE(c.ok()) << messages(c);
  const std::string& a = c.assembly;
  // The table (INPUT, OUTPUT, I-O) and the jump past the declaratives to
  // paragraph 4, MAIN's own, where the third section starts.
  const size_t table = a.find(" .word 0x0180\n .addr 0, 0, U1\n goto P4\n");
  // Searching for the three lines as one string also fixes their order, with the jump directly
  // behind the table. Only the third slot is filled, by U1; the procedure of IN-FILE leaves the
  // INPUT slot at 0.
  ASSERT_NE(table, std::string::npos) << a;
  // The section label and the label of its own paragraph share one address, so the goto to P4
  // arrives at the start of S2.
  EXPECT_NE(a.find("S2:\nP4:\n"), std::string::npos) << a;
  // Each USE entry: a paragraph entry whose range ends with the section.
  const size_t u0 = a.find("U0:\n paragraph SE0\nS0:\n");
  // The entry stands directly before the section's label, so control that comes in at U1 goes on
  // into the section's code.
  const size_t u1 = a.find("U1:\n paragraph SE1\nS1:\n");
  EXPECT_NE(u0, std::string::npos) << a;
  EXPECT_NE(u1, std::string::npos) << a;
  // IN-FILE's block names its own procedure at offset 0x16; OUT-FILE's none.
  EXPECT_NE(a.find(" .byte 0, 0\n .addr U0\n"), std::string::npos) << a;
  // OUT-FILE keeps 0 although I-O has a procedure: a mode's procedure is reached through the table
  // and is not copied into the file blocks.
  EXPECT_NE(a.find(" .byte 0, 0\n .addr 0\n"), std::string::npos) << a;
}

// The declarative sections stay in the root; the jump past them enters
// the independent segment of the first section after them (segment 50 is
// overlay 1).
TEST(Declaratives, StayInTheRootBeforeAnIndependentSegment) {
  // IN-ERRORS and IN-ONE are paragraphs 0 and 1, which makes MAIN paragraph 2. The only USE names
  // a file, so the table holds three zeros even though there are declaratives.
  Compilation c = compile(declaratives_program(
      "       DECLARATIVES.\n       IN-ERRORS SECTION.\n           USE AFTER ERROR PROCEDURE ON IN-FILE.\n"
      "       IN-ONE.\n           ADD 1 TO COUNTER.\n       END DECLARATIVES.\n"
      "       MAIN SECTION 50.\n       FIRST.\n           STOP RUN.\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  // The segment line has to come before the goto, because P2 lies in the overlay and not in the
  // root.
  EXPECT_NE(c.assembly.find(" .addr 0, 0, 0\n segment 1\n goto P2\n"), std::string::npos) << c.assembly;
  // A missing entry fails here too: find then gives npos, the largest size_t, which is less than
  // nothing.
  EXPECT_LT(c.assembly.find("U0:\n paragraph SE0\n"), c.assembly.find(".overlay")) << c.assembly;
}

// Having files is what decides whether the table is set, not having declaratives: the first
// program has two files and no USE, the second has neither.
TEST(Declaratives, AProgramWithFilesSetsAnEmptyTableAndOneWithoutNone) {
  Compilation files = compile(declaratives_program(kMain));
  ASSERT_TRUE(files.ok()) << messages(files);
  EXPECT_NE(files.assembly.find(" .word 0x0180\n .addr 0, 0, 0\n"), std::string::npos) << files.assembly;
  Compilation none = compile(program("       01  A PIC X.\n", "       P.\n           STOP RUN.\n"));
  ASSERT_TRUE(none.ok()) << messages(none);
  EXPECT_EQ(none.assembly.find("0x0180"), std::string::npos) << none.assembly;
}

// The anonymous namespace keeps this struct apart from those of the same name in other test files,
// whose fields differ.
struct MistakeCase {
  const char* what;
  // Everything after PROCEDURE DIVISION. The cases append kMain themselves, since two of them need
  // a program without it.
  std::string procedure;
  std::string message;  // "LINE: TEXT"
};

// The leading colons are needed: inside cobolc::testing a plain testing would name this namespace
// and not GoogleTest's.
class DeclarativeMistakes : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(DeclarativeMistakes, AreReportedAtTheirLines) {
  const MistakeCase& m = GetParam();
  Compilation c = compile(declaratives_program(m.procedure));
  EXPECT_FALSE(c.ok()) << m.what;
  // The text is looked for within all the messages, so further messages do no harm, and the last
  // case can leave out the line number.
  EXPECT_NE(messages(c).find(m.message), std::string::npos) << m.what << "\n" << messages(c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclarativeMistakes,
    ::testing::Values(
        MistakeCase{"USE on an item", "       DECLARATIVES.\n       E SECTION.\n           USE AFTER ERROR PROCEDURE"
                    " ON OTHER.\n       END DECLARATIVES.\n" + kMain, "21: OTHER is not a file"},
        MistakeCase{"two procedures of one file",
                    "       DECLARATIVES.\n       E SECTION.\n           USE AFTER ERROR PROCEDURE IN-FILE.\n"
                    "       F SECTION.\n           USE AFTER ERROR PROCEDURE OUT-FILE IN-FILE.\n"
                    "       END DECLARATIVES.\n" + kMain,
                    "23: file IN-FILE has two USE procedures"},
        MistakeCase{"OUTPUT and EXTEND",
                    "       DECLARATIVES.\n       E SECTION.\n           USE AFTER ERROR PROCEDURE OUTPUT.\n"
                    "       F SECTION.\n           USE AFTER ERROR PROCEDURE EXTEND.\n"
                    "       END DECLARATIVES.\n" + kMain,
                    "23: USE ON OUTPUT and USE ON EXTEND are one procedure here: give it once"},
        MistakeCase{"INPUT twice",
                    "       DECLARATIVES.\n       E SECTION.\n           USE AFTER ERROR PROCEDURE INPUT.\n"
                    "       F SECTION.\n           USE AFTER ERROR PROCEDURE INPUT.\n"
                    "       END DECLARATIVES.\n" + kMain,
                    "23: USE ON INPUT is given twice"},
        MistakeCase{"a paragraph first", "       DECLARATIVES.\n       E.\n           STOP RUN.\n"
                    "       END DECLARATIVES.\n" + kMain, "20: DECLARATIVES begin with a section"},
        MistakeCase{"a section without USE", "       DECLARATIVES.\n       E SECTION.\n           STOP RUN.\n"
                    "       END DECLARATIVES.\n" + kMain, "21: a declarative section begins with USE"},
        MistakeCase{"USE FOR DEBUGGING", "       DECLARATIVES.\n       E SECTION.\n           USE FOR DEBUGGING"
                    " ON ALL PROCEDURES.\n       END DECLARATIVES.\n" + kMain, "21: USE FOR not supported"},
        MistakeCase{"USE without a file", "       DECLARATIVES.\n       E SECTION.\n"
                    "           USE AFTER ERROR PROCEDURE.\n       END DECLARATIVES.\n" + kMain,
                    "21: a file name or INPUT, OUTPUT, I-O or EXTEND expected"},
        MistakeCase{"a GO TO out of the declaratives",
                    "       DECLARATIVES.\n       E SECTION.\n           USE AFTER ERROR PROCEDURE INPUT.\n"
                    "       E1.\n           GO TO FIRST.\n       END DECLARATIVES.\n" + kMain,
                    "23: a declarative section names FIRST, which is outside the DECLARATIVES"},
        MistakeCase{"a PERFORM out of the declaratives",
                    "       DECLARATIVES.\n       E SECTION.\n           USE AFTER ERROR PROCEDURE INPUT.\n"
                    "       E1.\n           PERFORM MAIN.\n       END DECLARATIVES.\n" + kMain,
                    "23: a declarative section names MAIN, which is outside the DECLARATIVES"},
        MistakeCase{"a declarative section in an independent segment",
                    "       DECLARATIVES.\n       E SECTION 60.\n           USE AFTER ERROR PROCEDURE INPUT.\n"
                    "       END DECLARATIVES.\n" + kMain,
                    "20: a declarative section in an independent segment not supported"},
        MistakeCase{"END DECLARATIVES without DECLARATIVES",
                    "       MAIN.\n           DISPLAY \"X\"\n       END DECLARATIVES.\n", "21: 'END' does not belong here"},
        MistakeCase{"no END DECLARATIVES", "       DECLARATIVES.\n       E SECTION.\n"
                    "           USE AFTER ERROR PROCEDURE INPUT.\n       E1.\n           STOP RUN.\n",
                    "END DECLARATIVES expected"}));

}  // namespace
}  // namespace cobolc::testing
