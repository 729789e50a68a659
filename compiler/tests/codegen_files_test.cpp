// Files: a printer file run on cobolrt with LPT1 sent to a file on disk
// (GnuCOBOL prints otherwise, so this is not a corpus case), the FILE
// STATUS of printer files, and the mistakes in file statements that the
// compiler reports at their lines.
#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

const std::string kPrinter =
    "           SELECT REPORT-FILE ASSIGN TO PRINTER\n               FILE STATUS IS PRT-STATUS.\n";
// Ten characters are more than any text the printing test moves here, so the records end in
// spaces; the expected output shows that these are not printed.
const std::string kPrinterFd = "       FD  REPORT-FILE.\n       01  PRT-LINE PIC X(10).\n";

// Builds, links and runs a program with LPT1 sent to lpt1.out.
Result run_printing(const fs::path& dir, const std::string& text) {
  // The three steps build on each other's files in dir. The first one that fails is returned as
  // the result, so the caller's check of the status shows the output of the compiler or linker
  // instead of a puzzling failure to run.
  write(dir / "PRINT.cob", text);
  Result c = sh(dir, tool("cobolc") + " PRINT.cob");
  if (c.status != 0) return c;
  Result l = sh(dir, tool("coblink") + " -o PRINT.exe PRINT.obj");
  if (l.status != 0) return l;
  // The result holds what the program displays, while the printed bytes go to lpt1.out, so a test
  // can check the two separately. The quotes keep a folder name with spaces in one piece, and
  // input from /dev/null gives end of file at once instead of waiting for a key.
  return sh(dir, "PCDOS_LPT1='" + (dir / "lpt1.out").string() + "' ./PRINT.exe </dev/null");
}

class PrinterFile : public Folder {};

// A WRITE without a phrase acts like AFTER 1 line, so ONE comes after one feed. BEFORE prints
// where the paper stands: THREE goes on the line of TWO, which ended with a carriage return only,
// and SIX likewise on the line of FIVE.
TEST_F(PrinterFile, AdvancingAfterBeforePageAndAnItemAsTheRunPrintsThem) {
  // PRT-STATUS is set to 99 at the start and to 11 before the CLOSE, values that a success does
  // not leave, so each displayed 00 proves that the statement itself stored the status.
  const std::string text = file_program(
      kPrinter, kPrinterFd, "       01  PRT-STATUS PIC XX VALUE \"99\".\n       01  GAP PIC 9 VALUE 3.\n"
      "       01  WS-TEXT PIC X(5).\n",
      "           OPEN OUTPUT REPORT-FILE.\n"
      "           DISPLAY \"OPEN \" PRT-STATUS.\n"
      "           MOVE \"ONE\" TO PRT-LINE.\n"
      "           WRITE PRT-LINE.\n"
      "           MOVE \"TWO\" TO WS-TEXT.\n"
      "           WRITE PRT-LINE FROM WS-TEXT AFTER ADVANCING 2 LINES.\n"
      "           MOVE \"THREE\" TO PRT-LINE.\n"
      "           WRITE PRT-LINE BEFORE ADVANCING 1 LINE.\n"
      "           MOVE \"FOUR\" TO PRT-LINE.\n"
      "           WRITE PRT-LINE AFTER GAP.\n"
      "           MOVE \"FIVE\" TO PRT-LINE.\n"
      "           WRITE PRT-LINE AFTER ADVANCING PAGE.\n"
      "           MOVE \"SIX\" TO PRT-LINE.\n"
      "           WRITE PRT-LINE BEFORE 0.\n"
      "           MOVE \"11\" TO PRT-STATUS.\n"
      "           CLOSE REPORT-FILE.\n"
      "           DISPLAY \"CLOSE \" PRT-STATUS.\n"
      "           STOP RUN.\n");
  Result r = run_printing(dir, text);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(without_cr(r.output), "OPEN 00\nCLOSE 00\n");
  // AFTER feeds lines before the record, BEFORE after it; each record ends
  // with a carriage return.
  EXPECT_EQ(read(dir / "lpt1.out"), "\nONE\r" "\n\nTWO\r" "THREE\r\n" "\n\n\nFOUR\r" "\fFIVE\r" "SIX\r");
}

// The linage text ends the FD entry, so it has to bring the closing period. Items it names are
// declared in working, which stays empty for literals.
struct LinageCase {
  const char* what;
  std::string linage, working;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one that Folder already has, and the class would be ambiguous.
class Linage : public Folder, public ::testing::WithParamInterface<LinageCase> {};

// LINAGE 10 WITH FOOTING AT 8, LINES AT TOP 1, LINES AT BOTTOM 2, as
// literals or items: of twelve lines, those on lines 8-10 reach the end of
// the page, and the one after line 10 goes to the next page after the
// bottom and top margins.
TEST_P(Linage, PageEndsAndMargins) {
  const LinageCase& lc = GetParam();
  // Each of the twelve writes takes exactly one of the two branches, so EOPS and OTHERS have to
  // add up to 12.
  Result r = run_printing(
      dir, file_program("           SELECT REPORT-FILE ASSIGN TO PRINTER.\n",
                        "       FD  REPORT-FILE\n" + lc.linage + "       01  PRT-LINE PIC X.\n",
                        "       01  N PIC 99 VALUE 0.\n       01  EOPS PIC 99 VALUE 0.\n"
                        "       01  OTHERS PIC 99 VALUE 0.\n" + lc.working,
                        "           OPEN OUTPUT REPORT-FILE.\n"
                        "           MOVE \"X\" TO PRT-LINE.\n"
                        "           PERFORM 12 TIMES\n"
                        "               WRITE PRT-LINE BEFORE ADVANCING 1 LINE\n"
                        "                   AT END-OF-PAGE ADD 1 TO EOPS\n"
                        "                   NOT AT END-OF-PAGE ADD 1 TO OTHERS\n"
                        "               END-WRITE\n"
                        "           END-PERFORM.\n"
                        "           CLOSE REPORT-FILE.\n"
                        "           DISPLAY EOPS \" \" OTHERS.\n"
                        "           STOP RUN.\n"));
  ASSERT_EQ(r.status, 0) << lc.what << "\n" << r.output;
  EXPECT_EQ(without_cr(r.output), "04 08\n") << lc.what;
  std::string expected = "\r\n";  // the top margin of the first page
  // Nine records advance within the page body by one line each; the tenth is added apart because
  // its advance crosses the margins.
  for (int i = 0; i < 9; ++i) expected += "X\r\n";
  expected += "X\r\n\n\n\n";  // past line 10: the bottom margin (2) and the next top (1)
  // Records 11 and 12 open the second page. Nothing follows them, so CLOSE does not feed to the
  // end of the page.
  expected += "X\r\nX\r\n";
  EXPECT_EQ(read(dir / "lpt1.out"), expected) << lc.what;
}

// Both cases have the values 10, 8, 1 and 2 and share one expected output. The items differ in
// length and one is COMP, so the values have to be read correctly from several forms of storage.
INSTANTIATE_TEST_SUITE_P(
    Cases, Linage,
    ::testing::Values(
        LinageCase{"literals", "           LINAGE IS 10 LINES WITH FOOTING AT 8\n"
                               "           LINES AT TOP 1 LINES AT BOTTOM 2.\n", ""},
        LinageCase{"items", "           LINAGE IS BODY LINES WITH FOOTING AT FOOT\n"
                            "           LINES AT TOP TOP-LINES LINES AT BOTTOM BOTTOM-LINES.\n",
                   "       01  BODY PIC 99 VALUE 10.\n       01  FOOT PIC 9(3) VALUE 8.\n"
                   "       01  TOP-LINES PIC 9 COMP VALUE 1.\n       01  BOTTOM-LINES PIC 9 VALUE 2.\n"}));

// LINAGE-COUNTER: 1 after OPEN, then the line the last WRITE reached; back
// to the first line of the next page after the page overflows.
TEST_F(PrinterFile, LinageCounterFollowsTheWrites) {
  // With five lines and advances of 2 the counter goes from 1 to 3 and to 5. The third write would
  // reach 7, past the page, and the counter becomes 1: the lines left over are not carried to the
  // next page. The name is used both alone and qualified by its file, in MOVE, IF and DISPLAY.
  Result r = run_printing(
      dir, file_program("           SELECT REPORT-FILE ASSIGN TO PRINTER.\n",
                        "       FD  REPORT-FILE LINAGE IS 5 LINES.\n       01  PRT-LINE PIC X.\n",
                        "       01  N PIC 999.\n       01  SEEN PIC X(20) VALUE SPACES.\n",
                        "           OPEN OUTPUT REPORT-FILE.\n"
                        "           MOVE LINAGE-COUNTER TO N.\n"
                        "           DISPLAY \"OPEN \" N.\n"
                        "           MOVE \"X\" TO PRT-LINE.\n"
                        "           WRITE PRT-LINE BEFORE ADVANCING 2 LINES.\n"
                        "           MOVE LINAGE-COUNTER OF REPORT-FILE TO N.\n"
                        "           DISPLAY \"TWO \" N.\n"
                        "           WRITE PRT-LINE BEFORE ADVANCING 2 LINES.\n"
                        "           IF LINAGE-COUNTER = 5 DISPLAY \"FIVE\".\n"
                        "           WRITE PRT-LINE BEFORE ADVANCING 2 LINES.\n"
                        "           DISPLAY \"NEXT PAGE \" LINAGE-COUNTER.\n"
                        "           CLOSE REPORT-FILE.\n"
                        "           STOP RUN.\n"));
  ASSERT_EQ(r.status, 0) << r.output;
  // The line FIVE appears only if the comparison with 5 held, so its absence would fail the test.
  EXPECT_EQ(without_cr(r.output), "OPEN 001\nTWO 003\nFIVE\nNEXT PAGE 001\n");
}

struct MistakeCase {
  const char* what;
  // The SELECT and the FD are separate so that a case can spoil one and keep the other, or leave
  // the FD empty.
  std::string select, fd, procedure;
  std::string message;  // "LINE: TEXT" as messages() shows it
};

class FileMistakes : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(FileMistakes, AreReportedAtTheirLines) {
  const MistakeCase& m = GetParam();
  // Both items are declared for all cases, which keeps the statements at one line. WS-ITEM serves
  // as a name that is neither file nor record and, with eight characters, as a FILE STATUS item of
  // the wrong size; PRT-STATUS is there for kPrinter.
  Compilation c = compile(file_program(m.select, m.fd, "       01  WS-ITEM PIC X(8).\n       01  PRT-STATUS PIC XX.\n",
                                       m.procedure));
  EXPECT_NE(messages(c).find(m.message), std::string::npos) << m.what << "\n" << messages(c);
}

// No ORGANIZATION is given, so this is a sequential file, as the message for READ with INVALID KEY
// relies on.
const std::string kDisk = "           SELECT DISK-FILE ASSIGN TO \"DISK.DAT\".\n";
const std::string kDiskFd = "       FD  DISK-FILE.\n       01  DISK-REC PIC X(8).\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, FileMistakes,
    ::testing::Values(
        MistakeCase{"ADVANCING on a disk file", kDisk, kDiskFd, "           WRITE DISK-REC AFTER 2.\n",
                    "16: ADVANCING on a file that is not assigned to the printer not supported"},
        MistakeCase{"WRITE of an item that is no record", kDisk, kDiskFd, "           WRITE WS-ITEM.\n",
                    "16: WS-ITEM is not a record of a file"},
        MistakeCase{"OPEN of a name that is no file", kDisk, kDiskFd, "           OPEN INPUT WS-ITEM.\n",
                    "16: WS-ITEM is not a file"},
        MistakeCase{"READ with INVALID KEY", kDisk, kDiskFd,
                    "           READ DISK-FILE INVALID KEY STOP RUN.\n",
                    "16: READ of a sequential file takes AT END, not INVALID KEY"},
        MistakeCase{"END-OF-PAGE on a disk file", kDisk, kDiskFd,
                    "           WRITE DISK-REC AT END-OF-PAGE STOP RUN.\n",
                    "16: WRITE of this file takes no END-OF-PAGE phrase"},
        MistakeCase{"a SELECT without FD", kDisk, "", "           STOP RUN.\n", "6: file DISK-FILE has no FD entry"},
        MistakeCase{"an indexed file without a key", "           SELECT DISK-FILE ASSIGN TO \"I.DAT\" ORGANIZATION INDEXED.\n",
                    kDiskFd, "           STOP RUN.\n", "6: indexed file DISK-FILE needs a RECORD KEY"},
        MistakeCase{"a FILE STATUS item of the wrong size",
                    "           SELECT DISK-FILE ASSIGN TO \"D.DAT\" FILE STATUS WS-ITEM.\n", kDiskFd,
                    "           STOP RUN.\n", "6: FILE STATUS item WS-ITEM must be two characters"},
        MistakeCase{"a printer record past 255 bytes", kPrinter,
                    "       FD  REPORT-FILE.\n       01  PRT-LINE PIC X(300).\n", "           STOP RUN.\n",
                    "10: a printer file's record may be at most 255 bytes long"},
        MistakeCase{"a relative printer file", "           SELECT DISK-FILE ASSIGN TO PRINTER RELATIVE.\n", kDiskFd,
                    "           STOP RUN.\n", "6: a printer file must be sequential"},
        MistakeCase{"LINAGE on a disk file", kDisk,
                    "       FD  DISK-FILE LINAGE IS 20 LINES.\n       01  DISK-REC PIC X(8).\n",
                    "           STOP RUN.\n", "9: LINAGE on a file that is not assigned to the printer not supported"},
        MistakeCase{"OPEN without a mode", kDisk, kDiskFd, "           OPEN DISK-FILE.\n",
                    "16: INPUT, OUTPUT, I-O or EXTEND expected"},
        MistakeCase{"LINAGE-COUNTER without LINAGE", kDisk, kDiskFd, "           DISPLAY LINAGE-COUNTER.\n",
                    "16: LINAGE-COUNTER needs a file with LINAGE"},
        MistakeCase{"LINAGE-COUNTER of a file without LINAGE", kDisk, kDiskFd,
                    "           DISPLAY LINAGE-COUNTER OF DISK-FILE.\n", "16: file DISK-FILE has no LINAGE"}));

}  // namespace
}  // namespace cobolc::testing
