// The file statements through the real host and its file handlers, on
// files in a scratch folder: OPEN and CLOSE rules, READ at end, status
// storing, relative record numbers, the failure path with USE procedures,
// the open-file table at STOP RUN, printer files with LINAGE.
#include "file_program.h"

namespace cobolrt_test {
namespace {

using Lines = std::vector<int>;
using namespace cobolrt::layout;

// The suite name becomes part of the scratch folder's name, so suites derived from this one work
// in folders of their own.
class FileStatements : public FileProgramTest {};

// A USE procedure: a paragraph that marks line n.
std::string use_procedure(const std::string& label, int n) {
  // The end label is the given label plus "e", so no other label of the program may have that
  // name. Callers place the procedure after a STOP RUN, so that it is entered only through the
  // failure path.
  return label + ": paragraph " + label + "e\n line " + std::to_string(n) + "\n" + label + "e: end_range\n";
}

TEST_F(FileStatements, SequentialRecordsWrittenAndReadBack) {
  FileSpec f{.k = 0, .name = "D:DATA.DAT", .length = 6, .status = true, .record = "\"ABCD\", 0, 1"};
  const std::string body = open_file(0, 2) + write_file(0) + add_to(0x3004, 1) + write_file(0) + add_to(0x3004, 1) +
                           write_file(0) + close_file(0) + open_file(0, 1) + read_file(0, 2, "end") + " line 1\n" +
                           read_file(0, 2, "end") + " line 2\n" + read_file(0, 2, "end") + " line 3\n" +
                           read_file(0, 2, "end") + " line 4\n stop\nend: line 9\n" + close_file(0) + " stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.lines, (Lines{1, 2, 3, 9}));
  // This is the status of the last CLOSE, which has replaced the one the READ at end stored.
  EXPECT_EQ(status_of(0), "00");
  EXPECT_EQ(bytes_at(host->runtime().base_slot(3), 6), std::string("ABCD\0\3", 6)) << "the last record read";
}

// status is what the run ends with, which for a reported error is the error's number. line is the
// number printed in the report, while lines is the trace of line instructions that were reached.
struct OpenCase {
  const char* what;
  std::string body;
  int status;
  std::string message;  // the error report's message, "" for none
  int line;
  Lines lines;
};

class OpenAndClose : public FileStatements, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenAndClose, Rules) {
  const OpenCase& c = GetParam();
  FileSpec f{.k = 0, .name = "D:DATA.DAT", .status = true};
  Outcome r = run(program(c.body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, c.status) << c.what;
  EXPECT_EQ(r.output, c.message.empty() ? "" : report(c.message, "TESTPG", c.line)) << c.what;
  EXPECT_EQ(r.lines, c.lines) << c.what;
}

// Opening for output creates the file, so the cases need nothing prepared in the scratch folder.
const std::string kOut = open_file(0, 2);
// Messages are compared at their full width of 16 characters: FILE LOCKED needs five blanks after
// it, and REDUNDANT OPEN a tab and one blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAndClose,
    ::testing::Values(
        OpenCase{"OPEN after CLOSE", kOut + close_file(0) + kOut + close_file(0) + " line 1\n stop\n", 0, "", 0, {1}},
        OpenCase{"OPEN after CLOSE WITH LOCK", kOut + close_file(0, true) + " line 2\n" + kOut + " line 3\n stop\n", 16,
                 "FILE LOCKED     ", 2, {2}},
        OpenCase{"OPEN of an open file", kOut + " line 3\n" + kOut + " line 4\n stop\n", 1,
                 "REDUNDANT OPEN\t ", 3, {3}},
        OpenCase{"CLOSE of a closed file", close_file(0) + " line 5\n stop\n", 0, "", 0, {5}}));

// The FILE STATUS item alone lets the run go on after the failed OPEN, without a USE procedure.
// OPEN INPUT must not create the missing file either.
TEST_F(FileStatements, CloseOfAClosedFileStoresStatusZero) {
  FileSpec f{.k = 0, .name = "D:NEVER.DAT", .status = true};
  const std::string body = open_file(0, 1) + " line 1\n" + close_file(0) + " line 2\n stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.lines, (Lines{1, 2}));
  EXPECT_EQ(status_of(0), "00") << "35 from the failed OPEN, then 00 from the CLOSE";
  EXPECT_EQ(r.output, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "NEVER.DAT"));
}

TEST_F(FileStatements, ReadAtEndWithoutClauseContinuesOnceThenReportsInputOutput) {
  FileSpec f{.k = 0, .name = "D:ONE.DAT"};
  const std::string body = open_file(0, 2) + write_file(0) + close_file(0) + open_file(0, 1) + read_file(0) +
                           " line 1\n" + read_file(0) + " line 2\n" + read_file(0) + " line 3\n stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.lines, (Lines{1, 2}));
  EXPECT_EQ(r.output, report("INPUT/OUTPUT    ", "TESTPG", 2));
  EXPECT_EQ(r.status, 4);
}

// RELATIVE KEY binary (digit count 0) and as four display digits.
class RelativeKeys : public FileStatements, public ::testing::WithParamInterface<int> {};

TEST_P(RelativeKeys, SequentialReadPresentsOneTwoThree) {
  const int digits = GetParam();
  FileSpec f{.k = 0, .name = "D:REL.DAT", .organisation = 0x20, .length = 4, .status = true};
  // The set-up is repeated before the second OPEN because it acts only on an OPEN that directly
  // follows it; KeySetUp below checks this.
  const std::string setup = key_setup(key_ref(0), digits);
  const std::string body = setup + open_file(0, 2) + write_file(0) + write_file(0) + write_file(0) + close_file(0) +
                           setup + open_file(0, 1) + read_file(0, 2, "end") + " line 1\n" + read_file(0, 2, "end") +
                           " line 2\n" + read_file(0, 2, "end") + " line 3\n" + read_file(0, 2, "end") +
                           " line 4\nend: line 9\n stop\n";
  // Binary keys take two bytes, display keys one byte per digit. The watch replaces the line
  // trace, so the test checks watched and not r.lines.
  watch(0x50, digits ? digits : 2);
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, 0) << r.output;
  if (digits == 0)
    EXPECT_EQ(watched, (std::vector<std::string>{std::string("1:\0\1", 4), std::string("2:\0\2", 4),
                                                 std::string("3:\0\3", 4), std::string("9:\0\4", 4)}));
  else
    EXPECT_EQ(watched, (std::vector<std::string>{"1:0001", "2:0002", "3:0003", "9:0004"}));
}

INSTANTIATE_TEST_SUITE_P(Digits, RelativeKeys, ::testing::Values(0, 4));

// In lines, 5 marks the USE procedure, 6 the statement after the DELETE and 7 the INVALID KEY
// statements.
struct DeleteCase {
  const char* what;
  int organisation, access;
  bool use, status_item;
  std::string status;  // FILE STATUS after the DELETE
  Lines lines;
  std::string message;  // the error report's message, "" for none
};

class DeleteInvalidKey : public FileStatements, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteInvalidKey, UseProcedureAndClause) {
  const DeleteCase& c = GetParam();
  // The key item starts as binary 1, so the random WRITE stores record 1.
  FileSpec f{.k = 0, .name = "D:DEL.DAT", .organisation = c.organisation, .access = c.access, .length = 4,
             .status = c.status_item, .use = c.use ? "use" : "0", .key_item = "0, 1"};
  const std::string setup = key_setup(key_ref(0), 0);
  std::string body = setup + open_file(0, 2) + write_file(0) + close_file(0) + setup + open_file(0, 3);
  // In sequential access a DELETE needs a READ before it, or it would be stopped as DELETE; NO
  // READ and not reach the case under test. In random access the key is moved from 1 to 5 instead.
  if (c.access == 0) body += read_file(0);
  else body += add_to(key_ref(0), 4);  // key 5: no such record
  body += delete_file(0, "invalid") + " line 6\n stop\ninvalid: line 7\n stop\n" + use_procedure("use", 5);
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.lines, c.lines) << c.what;
  EXPECT_EQ(r.output, c.message.empty() ? "" : report(c.message, "TESTPG", 0)) << c.what;
  if (c.status_item) {
    EXPECT_EQ(status_of(0), c.status) << c.what;
  }
}

// With status 23 the clause takes the place of the USE procedure. With status 30 the USE procedure
// runs first and control then goes to the clause. When there is neither a USE procedure nor a
// status item, the clause does not help: the run ends with the report and no line is traced.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteInvalidKey,
    ::testing::Values(DeleteCase{"23: the INVALID KEY statements only", 0x20, 1, true, true, "23", {7}, ""},
                      DeleteCase{"30: the USE procedure, then INVALID KEY", 0x00, 0, true, true, "30", {5, 7}, ""},
                      DeleteCase{"30 without USE or FILE STATUS: INPUT/OUTPUT", 0x00, 0, false, false, "", {},
                                 "INPUT/OUTPUT    "}));

struct BoundaryCase {
  int organisation;
  std::string stored;
};

class BoundaryStatus : public FileStatements, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(BoundaryStatus, TwentyFourIsThirtyFourForSequentialFiles) {
  // A handler that answers every sequential WRITE with 24.
  before_run = [this] {
    auto& rt = host->runtime();
    // The handler returns the status in DL with one digit in each half, so 0x24 stands for the
    // characters 24. Organisations 0x00 and 0x30 must store it as 34, while 0x20 keeps it.
    rt.set_hook(33, rt.add_native([](pc::Regs& r) { r.set_dl(0x24); }));
  };
  FileSpec f{.k = 0, .name = "D:B.DAT", .organisation = GetParam().organisation, .status = true};
  const std::string body = open_file(0, 2) + write_file(0) + " line 1\n stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(status_of(0), GetParam().stored);
  EXPECT_EQ(r.lines, Lines{1});
}

INSTANTIATE_TEST_SUITE_P(Organisations, BoundaryStatus,
                         ::testing::Values(BoundaryCase{0x00, "34"}, BoundaryCase{0x30, "34"},
                                           BoundaryCase{0x20, "24"}));

struct UseCase {
  const char* what;
  bool own;
  Lines lines;
};

class OpenFailure : public FileStatements, public ::testing::WithParamInterface<UseCase> {};

// The file does not exist, so OPEN INPUT fails. Having a USE procedure is enough for the run to go
// on, even without a FILE STATUS item.
TEST_P(OpenFailure, RunsTheUseProcedureAndKeepsTheLine) {
  FileSpec f{.k = 0, .name = "D:ABSENT.DAT", .use = GetParam().own ? "own" : "0"};
  // Only the INPUT procedure is named in the declaratives. When the file has its own procedure,
  // that one runs and the INPUT procedure is not run as well.
  const std::string body = declaratives("input", "0", "0") + " line 3\n" + open_file(0, 1) +
                           " .word 0xE802\n" +  // STOP RUN form: the line register is what it was
                           use_procedure("input", 5) + use_procedure("own", 6);
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.lines, GetParam().lines) << GetParam().what;
  EXPECT_EQ(host->runtime().d16(kLineRegister), 3) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Procedures, OpenFailure,
                         ::testing::Values(UseCase{"the INPUT procedure of the declaratives", false, {3, 5}},
                                           UseCase{"the file's own procedure first", true, {3, 6}}));

struct IllegalCase {
  const char* what;
  int access;
  std::string body;
  std::string message;
  int status;
};

class IllegalStatements : public FileStatements, public ::testing::WithParamInterface<IllegalCase> {};

TEST_P(IllegalStatements, AreReportedAtTheirLine) {
  const IllegalCase& c = GetParam();
  FileSpec f{.k = 0, .name = "D:ILL.DAT", .organisation = 0x20, .access = c.access, .length = 4, .key_item = "0, 1"};
  const std::string setup = key_setup(key_ref(0), 0);
  // The file is first written and closed, so record 1 exists. The second set-up has to come last
  // here, directly before the OPEN that most bodies begin with.
  const std::string body = setup + open_file(0, 2) + write_file(0) + close_file(0) + setup + c.body + " stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.output, report(c.message, "TESTPG", 4)) << c.what;
  EXPECT_EQ(r.status, c.status) << c.what;
}

// The REWRITE and DELETE cases on an input file do a READ first, so that only the open mode is
// wrong. The NO READ cases open for I-O, so that only the READ is lacking. START is refused in
// random access even on an input file, and in dynamic access when the file is open for output.
INSTANTIATE_TEST_SUITE_P(
    Cases, IllegalStatements,
    ::testing::Values(
        IllegalCase{"READ of a closed file", 0, " line 4\n" + read_file(0), "ILLEGAL READ    ", 8},
        IllegalCase{"WRITE to an input file", 0, open_file(0, 1) + " line 4\n" + write_file(0), "ILLEGAL WRITE   ", 9},
        IllegalCase{"REWRITE of an input file", 0, open_file(0, 1) + read_file(0) + " line 4\n" + rewrite_file(0),
                    "ILLEGAL REWRITE ", 10},
        IllegalCase{"REWRITE without READ", 0, open_file(0, 3) + " line 4\n" + rewrite_file(0), "REWRITE; NO READ", 11},
        IllegalCase{"DELETE of an input file", 0, open_file(0, 1) + read_file(0) + " line 4\n" + delete_file(0),
                    "ILLEGAL DELETE  ", 19},
        IllegalCase{"DELETE without READ", 0, open_file(0, 3) + " line 4\n" + delete_file(0), "DELETE; NO READ ", 18},
        IllegalCase{"START in random access", 1, open_file(0, 1) + " line 4\n" + start_file(0, 1), "ILLEGAL START   ",
                    20},
        IllegalCase{"START of an output file", 2, open_file(0, 2) + " line 4\n" + start_file(0, 1),
                    "ILLEGAL START   ", 20}));

TEST_F(FileStatements, LinageTenFootingEight) {
  // LINAGE 10 LINES WITH FOOTING AT 8, LINES AT TOP 1, LINES AT BOTTOM 2;
  // twelve WRITE ... AFTER ADVANCING 1 LINE AT END-OF-PAGE.
  FileSpec f{.k = 0, .name = "PRN", .length = 1, .printer = true, .flags = 2,
             .linage = ".byte 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 10", .record = "\"X\""};
  const std::string body = cell(1, 12) + open_file(0, 2) + " perform w, we, 1\n" + close_file(0) + " stop\n" +
                           "w: paragraph we\n" + write_file(0, "ok", 0x3001, false, 1) + " line 60\nok: line 61\nwe: end_range\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.lines, (Lines{61, 61, 61, 61, 61, 61, 60, 61, 60, 61, 60, 61, 60, 61, 61, 61}));
  std::string line = "X\r\n";
  std::string expected = "\r\n";  // the top margin of the first page
  for (int i = 0; i < 9; ++i) expected += line;
  // Four line feeds follow the tenth record: its own advance, two for the bottom margin and one
  // for the next top margin.
  expected += "X\r\n\n\n\n";  // past line 10: the bottom margin (2) and the next top (1)
  expected += line + line;
  EXPECT_EQ(printed(), expected);
}

TEST_F(FileStatements, FifteenthFileIsNotInTheTableButStillCompleteOnDisk) {
  // All fifteen files are open at the same time, so the emulated DOS is given room for 20 file
  // control blocks. The setting has to be in options before run.
  put_file("config.sys", "FCBS=20\n");
  options.config_path = (dir / "config.sys").string();
  std::vector<FileSpec> files_wanted;
  std::string body;
  // None of these files has a status or key item, so the name items may run on past items + 0x40,
  // up to items + 0xE0 for file 14.
  for (int k = 0; k < 15; ++k) {
    files_wanted.push_back(FileSpec{.k = k, .name = "D:F" + std::to_string(k) + ".DAT", .length = 4,
                             .record = "\"R" + std::to_string(k % 10) + "OK\""});
    body += open_file(k, 2) + write_file(k);
  }
  body += " stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files(files_wanted)));
  EXPECT_EQ(r.status, 0) << r.output;
  auto& rt = host->runtime();
  // STOP RUN must leave each entry of the table cleared, not just close the files it lists.
  for (unsigned i = 0; i < kOpenFileEntries; ++i) EXPECT_EQ(rt.d16(uint16_t(kOpenFileTable + 4 * i)), 0);
  EXPECT_EQ(host->file_handlers().open_count(), 1u) << "STOP RUN closed the fourteen of the table";
  // The reference rt points into the host and must not be used from here on.
  host.reset();  // the host's end closes the fifteenth
  // Read back by another run: every file holds its record.
  FileSpec reader{.k = 0, .name = "D:F14.DAT", .length = 4};
  Outcome back = run(program(open_file(0, 1) + read_file(0, 2, "end") + " line 1\n stop\nend: line 9\n stop\n",
                             ".byte 0, 0", files({reader})));
  EXPECT_EQ(back.lines, Lines{1});
  // File 14 was written with the last digit of its number, 14 % 10 = 4.
  EXPECT_EQ(bytes_at(host->runtime().base_slot(3), 4), "R4OK");
}

}  // namespace
}  // namespace cobolrt_test

namespace cobolrt_test {
namespace {

class PrinterFiles : public FileProgramTest {};

TEST_F(PrinterFiles, AdvancingBeforeAndAfterAndAKeptValue) {
  // A file without LINAGE: AFTER ADVANCING 2, BEFORE ADVANCING 1, ADVANCING
  // a data item (3, kept by sub-operation 22 and then forgotten), PAGE.
  FileSpec f{.k = 0, .name = "PRN", .length = 3, .printer = true, .record = "\"AB \""};
  // In the advancing argument the low bits are the line count, and 0x80 puts the line feeds before
  // the record; without it they follow. A count of 0 takes the value kept by the 0x0580
  // instruction, here 3, and the next WRITE with 0 finds nothing kept.
  const std::string body = cell(1, 3) + open_file(0, 2) + write_file(0, "", 0x3003, false, 2) +
                           write_file(0, "", 0x3003, false, 0x81) + word(0x0580) + word(1) +
                           write_file(0, "", 0x3003, false, 0) + write_file(0, "", 0x3003, false, 0) +
                           write_file(0, "", 0x3003, false, 0x7F) + close_file(0) + " stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  ASSERT_EQ(r.status, 0) << r.output;
  host.reset();
  // One literal for each WRITE, in order. The record's trailing blank is not printed, and a WRITE
  // with no count left ends in a bare carriage return.
  EXPECT_EQ(printed(), "AB\r\n\n" "\nAB\r" "AB\r\n\n\n" "AB\r" "AB\r\f");
}

TEST_F(PrinterFiles, OpenWithWarningCountsAsOpenAndTakesTheFailurePath) {
  // A handler whose OPEN answers 91: with a FILE STATUS item the file is
  // open (a WRITE is allowed) but not in the open-file table.
  int closes = 0;
  // Hooks 27, 28 and 33 stand in for the handler's OPEN, CLOSE and sequential WRITE. They are set
  // in before_run because the runtime they belong to has to exist first.
  before_run = [this, &closes] {
    auto& rt = host->runtime();
    rt.set_hook(27, rt.add_native([](pc::Regs& r) { r.set_dl(0x91); }));
    rt.set_hook(28, rt.add_native([&closes](pc::Regs& r) { ++closes; r.set_dl(0); }));
    rt.set_hook(33, rt.add_native([](pc::Regs& r) { r.set_dl(0); }));
  };
  FileSpec f{.k = 0, .name = "D:W.DAT", .status = true, .use = "use"};
  const std::string body = open_file(0, 2) + " line 1\n" + write_file(0) + " line 2\n stop\n" +
                           "use: paragraph usee\n line 5\nusee: end_range\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.lines, (Lines{5, 1, 2}));
  EXPECT_EQ(closes, 0) << "STOP RUN closes only the files of its table";
  EXPECT_EQ(status_of(0), "00") << "the WRITE";
}

struct KeySetUpCase {
  const char* what;
  std::string first;   // before the key set-up
  std::string before;  // what the key set-up precedes, then an OPEN OUTPUT of the file
  std::string key;     // the RELATIVE KEY item after one WRITE
};

class KeySetUp : public PrinterFiles, public ::testing::WithParamInterface<KeySetUpCase> {};

TEST_P(KeySetUp, ActsOnlyBeforeAnOpenInputOutputOrIo) {
  // The item starts as four dashes, so a set-up that did not take effect shows as dashes left
  // untouched by the WRITE.
  FileSpec f{.k = 0, .name = "D:K.DAT", .organisation = 0x20, .length = 2, .key_item = "\"----\""};
  const std::string body =
      GetParam().first + key_setup(key_ref(0), 4) + GetParam().before + write_file(0) + " line 1\n stop\n";
  watch(0x50, 4);
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, 0) << r.output;
  // The program has a single line instruction, so exactly one entry is expected.
  EXPECT_EQ(watched, std::vector<std::string>{"1:" + GetParam().key}) << GetParam().what;
}

// The CLOSE case shows that a set-up is not kept for a later OPEN when another file statement
// comes between. The EXTEND case first creates the file, so that there is one to extend.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeySetUp,
    ::testing::Values(KeySetUpCase{"before OPEN OUTPUT", "", open_file(0, 2), "0001"},
                      KeySetUpCase{"before a CLOSE", "", close_file(0) + open_file(0, 2), "----"},
                      KeySetUpCase{"before OPEN EXTEND", open_file(0, 2) + close_file(0), open_file(0, 0), "----"}));

}  // namespace
}  // namespace cobolrt_test
