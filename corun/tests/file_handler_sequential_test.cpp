// Record sequential, line sequential and relative files: records through
// their formats on disk and back, EXTEND, REWRITE, DELETE and START, and
// text files written by other programs.
#include <cstring>

#include "file_program.h"
#include "killed_run.h"

namespace cobolrt_test {
namespace {

using Lines = std::vector<int>;

class SequentialFiles : public FileProgramTest {
protected:
  // Copies the four bytes at offset 6 in the host's byte order; memcpy is used because that offset
  // is not aligned for a uint32_t. The length is not checked here: the string must hold at least
  // ten bytes, which the size assertion ahead of the call ensures.
  uint32_t header_count(const std::string& bytes) {
    uint32_t n = 0;
    std::memcpy(&n, bytes.data() + 6, 4);
    return n;
  }
};

TEST_F(SequentialFiles, RecordSequentialFormatOnDisk) {
  FileSpec f{.k = 0, .name = "D:SEQ.DAT", .length = 6, .status = true, .record = "\"REC\", 0, 0, 1"};
  // The record area keeps its contents across a WRITE, so adding 1 to its last word (0x3004, the
  // fifth and sixth bytes) is enough to make the next record: the three end in 1, 2 and 3.
  const std::string body =
      open_file(0, 2) + write_file(0) + add_to(0x3004, 1) + write_file(0) + add_to(0x3004, 1) + write_file(0) +
      close_file(0) + " stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string bytes = file_text("SEQ.DAT");
  // Asserted rather than expected, because the checks below index into the bytes and substr(256,
  // ...) throws on a file shorter than the header.
  ASSERT_EQ(bytes.size(), 512u) << "the header block and one block of slots";
  EXPECT_EQ(bytes.substr(0, 4), "CRS1");
  EXPECT_EQ(uint8_t(bytes[4]), 6);
  EXPECT_EQ(header_count(bytes), 0u) << "the records end at the first empty slot";
  // A slot is a marker byte 1 and the six record bytes, so three slots take 21 bytes and the 22nd
  // is the 0 of the first empty slot. The length is given because the literal contains zero bytes.
  EXPECT_EQ(bytes.substr(256, 22), std::string("\1REC\0\0\1\1REC\0\0\2\1REC\0\0\3\0", 22));
}

TEST_F(SequentialFiles, ExtendAndRewriteKeepEveryRecord) {
  // Records of 300 bytes span two blocks each.
  FileSpec f{.k = 0, .name = "D:BIG.DAT", .length = 300, .status = true};
  // Four opens in turn: OUTPUT writes records 1 and 2, EXTEND adds record 3 with 77 in its last
  // word, I-O reads twice so that the REWRITE replaces record 2, and INPUT reads everything back.
  // The first word numbers the record and the last word, at offset 298, shows which bytes reached
  // the second block.
  const std::string body =
      open_file(0, 2) + " set_store #1, 0x3000\n" + write_file(0) + " set_store #2, 0x3000\n" + write_file(0) +
      close_file(0) + open_file(0, 0) + " set_store #3, 0x3000\n set_store #77, 0x3000 + 298\n" + write_file(0) +
      close_file(0) +
      // Rewrite the second record with 200 in its last word.
      open_file(0, 3) + read_file(0) + read_file(0) + " set_store #200, 0x3000 + 298\n" + rewrite_file(0) +
      close_file(0) +
      open_file(0, 1) + read_file(0, 2, "end") + " line 1\n" + read_file(0, 2, "end") + " line 2\n" +
      read_file(0, 2, "end") + " line 3\n" + read_file(0, 2, "end") + " line 4\nend: line 9\n stop\n";
  std::string s = program(body, ".byte 0, 0", files({f}));
  // 298 is 0x12A, so the sum becomes the single number 0x312A. The search restarts from the
  // beginning each time and ends because the replacement does not contain the text searched for,
  // whose length is 12.
  for (size_t at; (at = s.find("0x3000 + 298")) != std::string::npos;) s.replace(at, 12, "0x312A");
  watch(0, 2, 3);
  Outcome r = run(s);
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_EQ(watched.size(), 4u);
  EXPECT_EQ(watched[0], std::string("1:\0\1", 4));
  EXPECT_EQ(watched[1], std::string("2:\0\2", 4));
  EXPECT_EQ(watched[2], std::string("3:\0\3", 4));
  EXPECT_EQ(watched[3], "9:" + std::string("\0\3", 2)) << "the area keeps the last record";
  const std::string bytes = file_text("BIG.DAT");
  // A slot needs 301 bytes but takes two whole blocks, so each record starts on a block boundary:
  // 256 + 3 * 512 = 1792 bytes.
  ASSERT_EQ(bytes.size(), 256u * 7);
  // The second slot starts at 768; past its marker, byte 299 of the record is at 1068. Words are
  // stored high byte first, so the 200 is in this last byte. Without the cast a signed char would
  // compare as -56.
  EXPECT_EQ(uint8_t(bytes[256 + 512 + 1 + 299]), 200) << "the rewritten second record's last byte";
  EXPECT_EQ(uint8_t(bytes[256 + 4 * 256 + 1 + 299]), 77);
  EXPECT_EQ(uint8_t(bytes[256 + 4 * 256]), 1) << "the third record's slot";
}

TEST_F(SequentialFiles, LineSequentialTextWithSubAfterIt) {
  FileSpec f{.k = 0, .name = "D:TEXT.TXT", .organisation = 0x30, .length = 8, .record = "\"HELLO   \""};
  // Each WRITE reuses what the previous one left in the area. 0x2058 is a space and X, turning
  // HELLO into " XLLO"; three words of spaces then blank the first six bytes, and the last two are
  // blank already.
  const std::string body = open_file(0, 2) + write_file(0) + " set_store #0x2058, 0x3000\n" + write_file(0) +
                           " set_store #0x2020, 0x3000\n set_store #0x2020, 0x3002\n set_store #0x2020, 0x3004\n" +
                           write_file(0) + close_file(0) + " stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  ASSERT_EQ(r.status, 0) << r.output;
  // Trailing spaces are dropped and leading ones kept, so a record of spaces becomes an empty
  // line. These 16 bytes leave 240 bytes of SUB to fill the block.
  const std::string expected = "HELLO\r\n XLLO\r\n\r\n";
  const std::string bytes = file_text("TEXT.TXT");
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  EXPECT_EQ(bytes.substr(expected.size()), std::string(256 - expected.size(), '\x1A'));
}

TEST_F(SequentialFiles, LineSequentialReadsOtherProgramsText) {
  // One line ends in LF, one in CR LF, and the last has no line end and is longer than the
  // four-byte record.
  put_file("OTHER.TXT", "ONE\nTWO\r\nTHREE");
  FileSpec f{.k = 0, .name = "D:OTHER.TXT", .organisation = 0x30, .length = 4, .status = true};
  const std::string body = open_file(0, 1) + read_file(0, 2, "end") + " line 1\n" + read_file(0, 2, "end") +
                           " line 2\n" + read_file(0, 2, "end") + " line 3\n" + read_file(0, 2, "end") +
                           " line 4\nend: line 9\n" + close_file(0) +
                           // EXTEND after a text without SUB: the new line follows it.
                           open_file(0, 0) + " set_store #0x4F4B, 0x3000\n set_store #0x2020, 0x3002\n" +
                           write_file(0) + close_file(0) + " stop\n";
  watch(0, 4, 3);
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  ASSERT_EQ(r.status, 0) << r.output;
  // Short lines are padded with spaces. THREE is cut to THRE, and its last E does not come back as
  // a record of its own: the next READ is the end, with the area unchanged.
  EXPECT_EQ(watched, (std::vector<std::string>{"1:ONE ", "2:TWO ", "3:THRE", "9:THRE"}));
  const std::string bytes = file_text("OTHER.TXT");
  // The added record joins the unterminated last line, since EXTEND puts no line end before it: 4
  // + 5 + 5 + 4 = 18 bytes.
  EXPECT_EQ(bytes.substr(0, 18), "ONE\nTWO\r\nTHREEOK\r\n");
  EXPECT_EQ(bytes.substr(18), std::string(256 - 18, '\x1A'));
}

// One OPEN and the status it must give. In `existing`, "-" and an empty string differ: the first
// leaves the file absent, the second makes one of no bytes.
struct OpenStatusCase {
  const char* what;
  int organisation, mode;
  std::string existing;  // file contents; "-" for none
  std::string status;
  bool optional = false;  // SELECT OPTIONAL: an absent file opens as an empty one
};

class OpenStatus : public SequentialFiles, public ::testing::WithParamInterface<OpenStatusCase> {};

TEST_P(OpenStatus, OfTheHandler) {
  const OpenStatusCase& c = GetParam();
  if (c.existing != "-") put_file("X.DAT", c.existing);
  FileSpec f{.k = 0, .name = "D:X.DAT", .organisation = c.organisation, .length = 8, .status = true};
  f.handler_flags = c.optional ? 1 : 0;
  // After a successful OPEN INPUT or I-O a READ finds the file without records.
  const bool reads = c.status == "00" && (c.mode == 1 || c.mode == 3);
  Outcome r = run(program(open_file(0, c.mode) + (reads ? read_file(0) : "") + " line 1\n stop\n", ".byte 0, 0",
                          files({f})));
  // A refused OPEN does not end the run here: the program goes on to its stop, and the failure
  // shows in the file status alone.
  EXPECT_EQ(r.status, 0) << c.what;
  EXPECT_EQ(status_of(0), reads ? "10" : c.status) << c.what;
  // An absent OPTIONAL file opened I-O or EXTEND is made (empty); INPUT leaves it absent.
  if (c.optional && c.existing == "-") {
    EXPECT_EQ(std::filesystem::exists(dir / "X.DAT"), c.mode != 1) << c.what;
  }
}

// Builds a header block with no slots after it, so an accepted file has no records. Each number is
// stored as one byte with zeros above it, so values must stay below 256; `magic` must have at
// least four characters.
std::string header(const char* magic, int length, int count, int rewriting = 0) {
  std::string h(256, '\0');
  std::memcpy(h.data(), magic, 4);
  h[4] = char(length);
  h[6] = char(count);
  h[10] = char(rewriting);
  return h;
}

// The handler is opened with record length 8, so a header saying 9 gives "39", while a wrong magic
// or a set rewriting byte gives "30". Line sequential text has no header, and I-O on it is refused
// with "37" although the file exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenStatus,
    ::testing::Values(OpenStatusCase{"INPUT of an absent file", 0x00, 1, "-", "35"},
                      OpenStatusCase{"EXTEND of an absent file", 0x00, 0, "-", "35"},
                      OpenStatusCase{"I-O of an absent relative file", 0x20, 3, "-", "35"},
                      OpenStatusCase{"another record length", 0x00, 1, header("CRS1", 9, 0), "39"},
                      OpenStatusCase{"not a file of records", 0x00, 1, "plain text\r\n", "30"},
                      OpenStatusCase{"a relative file read as sequential", 0x00, 1, header("CRR1", 8, 0), "30"},
                      OpenStatusCase{"a rewrite that never finished", 0x00, 3, header("CRS1", 8, 0, 1), "30"},
                      OpenStatusCase{"an empty file", 0x00, 1, "", "00"},
                      OpenStatusCase{"I-O of a line sequential file", 0x30, 3, "text\r\n", "37"},
                      OpenStatusCase{"INPUT of an absent OPTIONAL file", 0x00, 1, "-", "00", true},
                      OpenStatusCase{"I-O of an absent OPTIONAL relative file", 0x20, 3, "-", "00", true},
                      OpenStatusCase{"EXTEND of an absent OPTIONAL file", 0x00, 0, "-", "00", true},
                      OpenStatusCase{"INPUT of an absent OPTIONAL line file", 0x30, 1, "-", "00", true},
                      OpenStatusCase{"EXTEND of an absent OPTIONAL line file", 0x30, 0, "-", "00", true},
                      OpenStatusCase{"INPUT of a present OPTIONAL file", 0x00, 1, header("CRS1", 8, 0), "00", true}));

class RelativeFiles : public FileProgramTest {};

TEST_F(RelativeFiles, RandomWritesReadsRewriteDeleteAndStart) {
  // Dynamic access; the RELATIVE KEY item is binary. Each record holds its
  // number in its first word.
  FileSpec f{.k = 0, .name = "D:REL.DAT", .organisation = 0x20, .access = 2, .length = 4, .status = true,
             .key_item = "0, 0"};
  // The key item lies outside the record area. A READ that fails therefore leaves the earlier
  // record visible in the area, which the expected values below rely on.
  const int key = key_ref(0);
  // Sets the key item and the record's first word to n, then writes. The label passed to
  // write_file is where a successful write continues; an invalid key falls through to the `line`
  // statement before it.
  auto write_key = [&](int n, const std::string& invalid) {
    return " set_store #" + std::to_string(n) + ", " + hex(key) + "\n set_store #" + std::to_string(n) +
           ", 0x3000\n" + write_file(0, invalid.empty() ? "" : "w" + invalid) +
           (invalid.empty() ? "" : " line " + invalid + "\nw" + invalid + ":\n");
  };
  // Sets only the key item. Here the label is taken on failure, the reverse of write_key: a record
  // found reports `line`, a missing one 100 more, so key 3 with "13" reports 113.
  auto read_key = [&](int n, const std::string& line) {
    return " set_store #" + std::to_string(n) + ", " + hex(key) + "\n" + read_file(0, 1, "bad" + line) + " line " +
           line + "\n goto ok" + line + "\nbad" + line + ": line " + std::to_string(100 + std::stoi(line)) + "\nok" +
           line + ":\n";
  };
  const std::string setup = key_setup(key, 0);
  std::string body = setup + open_file(0, 2) + write_key(5, "") + write_key(2, "") + write_key(9, "") +
                     write_key(2, "11") +  // a duplicate: the INVALID KEY statements
                     close_file(0) + setup + open_file(0, 3) + read_key(2, "12") + read_key(3, "13") +
                     // REWRITE 5 with 55 in its second word; DELETE 2.
                     " set_store #5, " + hex(key) + "\n set_store #5, 0x3000\n set_store #55, 0x3002\n" +
                     rewrite_file(0) +
                     " set_store #2, " + hex(key) + "\n" + delete_file(0) + read_key(2, "14") +
                     // START not less than 1: READ NEXT gives 5, 9, then the end.
                     " set_store #1, " + hex(key) + "\n" + start_file(0, 3) + read_file(0, 2, "end", true) +
                     " line 20\n" + read_file(0, 2, "end", true) + " line 21\n" + read_file(0, 2, "end", true) +
                     " line 22\nend: line 29\n" + close_file(0) + " stop\n";
  watch(0, 4, 3);
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  ASSERT_EQ(r.status, 0) << r.output;
  // The two spaces are the part of the record that write_key does not set. At 114 the area still
  // holds 5 and 55 (0x37) from the REWRITE, because neither the DELETE nor the failed READ changes
  // it.
  EXPECT_EQ(watched, (std::vector<std::string>{
                         std::string("11:\0\2  ", 7),         // the duplicate 2 was refused
                         std::string("12:\0\2  ", 7),         // record 2 read
                         std::string("113:\0\2  ", 8),        // no record 3: the area keeps record 2
                         std::string("114:\0\5\0\x37", 8),    // record 2 deleted
                         std::string("20:\0\5\0\x37", 7),     // START: record 5, rewritten
                         std::string("21:\0\x09  ", 7), std::string("29:\0\x09  ", 7)}));
  EXPECT_EQ(status_of(0), "00") << "the CLOSE";
}

}  // namespace
}  // namespace cobolrt_test

namespace cobolrt_test {
namespace {

class KilledWriter : public FileProgramTest {};

TEST_F(KilledWriter, LeavesEveryRecordUpToTheLastWrite) {
  // Records n, n (two binary words) written without end until killed.
  FileSpec f{.k = 0, .name = "D:KILL.DAT", .length = 4, .record = "0, 0, 0, 0"};
  // Both words are raised before each WRITE, so record n holds n twice and a half-written one
  // would show. The loop has no CLOSE: what the reader finds depends on the writes alone.
  const std::string writer = program(open_file(0, 2) + "loop:\n" + add_to(0x3000, 1) + add_to(0x3002, 1) +
                                     write_file(0) + " goto loop\n", ".byte 0, 0", files({f}));
  ASSERT_TRUE(toolchain_testing::run_and_kill(dir, writer, "KILL.DAT", 30000));
  // Read back: 1, 2, 3, ... each with its copy, then the end.
  FileSpec reader{.k = 0, .name = "D:KILL.DAT", .length = 4, .status = true};
  const std::string body = cell(1, 32000) + open_file(0, 1) + " perform r, re, 1\nend: line 9\n stop\n" +
                           "r: paragraph re\n" + read_file(0, 2, "end") + " line 1\nre: end_range\n";
  watch(0, 4, 3);
  Outcome r = run(program(body, ".byte 0, 0", files({reader})), 10000000);
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_GE(watched.size(), 1000u);
  for (size_t i = 0; i + 1 < watched.size(); ++i) {
    const uint16_t n = uint16_t(i + 1);
    const std::string record{char(n >> 8), char(n), char(n >> 8), char(n)};
    ASSERT_EQ(watched[i], "1:" + record) << "record " << n;
  }
  EXPECT_EQ(watched.back().substr(0, 2), "9:");
  EXPECT_EQ(status_of(0), "10");
}

}  // namespace
}  // namespace cobolrt_test
