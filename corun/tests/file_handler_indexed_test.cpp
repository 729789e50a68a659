// Indexed files: many records in scrambled order through the B+tree and
// back in key order, random READ, REWRITE, DELETE and START, the statuses
// of duplicate and out-of-order keys, and a file left by a killed run.
#include <algorithm>
#include <set>

#include "file_program.h"
#include "killed_run.h"

namespace cobolrt_test {
namespace {

constexpr int kStride = 7919;  // odd: 65536 steps before a key repeats

class IndexedFiles : public FileProgramTest {
protected:
  // Records of six bytes: the key word, a copy of it, a data word.
  FileSpec indexed(const std::string& name, int access, bool status = true) {
    return FileSpec{.k = 0, .name = name, .organisation = 0x10, .access = access, .length = 6, .status = status,
                    .key_offset = 0, .key_length = 2, .record = "0, 0, 0, 0, 0, 0"};
  }
  // Reads the whole file in key order; the records (six bytes) in
  // `watched`. A file that fails to open ends the run at line 8.
  void read_all(FileSpec f, uint64_t budget = 10000000) {
    f.use = "failed";
    const std::string body = cell(1, 32000) + open_file(0, 1) + " perform r, re, 1\nend: line 9\n stop\n" +
                             "r: paragraph re\n" + read_file(0, 2, "end", true) + " line 1\nre: end_range\n" +
                             "failed: paragraph failede\n line 8\n stop\nfailede: end_range\n";
    watched.clear();
    watch(0, 6, 3);
    Outcome r = run(program(body, ".byte 0, 0", files({f})), budget);
    ASSERT_EQ(r.status, 0) << r.output;
  }
  // Reads the file a writer left and checks it.
  void check_left_file(bool may_be_damaged);
  static uint16_t word_at(const std::string& s, size_t at) { return uint16_t(uint8_t(s[at]) << 8 | uint8_t(s[at + 1])); }
};

TEST_F(IndexedFiles, TwoThousandScrambledKeysComeBackInOrder) {
  FileSpec f = indexed("D:IDX.DAT", 1);
  const std::string body = cell(1, 2000) + open_file(0, 2) + " perform w, we, 1\n" + close_file(0) + " stop\n" +
                           "w: paragraph we\n" + add_to(0x3000, kStride) + add_to(0x3002, kStride) +
                           write_file(0, "ok") + " line 2\nok:\nwe: end_range\n";
  Outcome w = run(program(body, ".byte 0, 0", files({f})), 1000000);
  ASSERT_EQ(w.status, 0) << w.output;
  EXPECT_EQ(std::count(w.lines.begin(), w.lines.end(), 2), 0) << "no INVALID KEY";
  read_all(indexed("D:IDX.DAT", 2));
  ASSERT_EQ(watched.size(), 2001u);
  std::vector<uint16_t> expected;
  for (int i = 1; i <= 2000; ++i) expected.push_back(uint16_t(i * kStride));
  std::sort(expected.begin(), expected.end());
  for (size_t i = 0; i < 2000; ++i) {
    ASSERT_EQ(watched[i].substr(0, 2), "1:");
    ASSERT_EQ(word_at(watched[i], 2), expected[i]) << "record " << i;
    ASSERT_EQ(word_at(watched[i], 4), expected[i]) << "the record that goes with key " << expected[i];
  }
  EXPECT_EQ(status_of(0), "10");
  EXPECT_GT(std::filesystem::file_size(dir / "IDX.DAT"), 256u * 60) << "records and a tree of several levels";
}

TEST_F(IndexedFiles, RandomReadRewriteDeleteAndStart) {
  FileSpec f = indexed("D:KEYS.DAT", 2);
  auto key = [](int k, int data) {
    return " set_store #" + std::to_string(k) + ", 0x3000\n set_store #" + std::to_string(data) + ", 0x3004\n";
  };
  auto invalid = [](const std::string& statement, int line) {
    const std::string l = std::to_string(line);
    return statement + " goto ok" + l + "\nbad" + l + ": line " + l + "\nok" + l + ":\n";
  };
  const std::string body =
      open_file(0, 2) + key(30, 130) + write_file(0) + key(10, 110) + write_file(0) + key(20, 120) + write_file(0) +
      key(20, 999) + write_file(0, "w11") + " line 11\nw11:\n" +  // duplicate key: the INVALID KEY statements
      close_file(0) + open_file(0, 3) +
      key(20, 0) + invalid(read_file(0, 1, "bad112"), 112) + " line 12\n" +  // 20 is there
      key(25, 0) + invalid(read_file(0, 1, "bad113"), 113) +                // 25 is not
      key(10, 999) + rewrite_file(0) + key(20, 0) + delete_file(0) +
      invalid(read_file(0, 1, "bad114"), 114) +                             // 20 is gone
      key(10, 0) + start_file(0, 2) + read_file(0, 2, "end", true) + " line 20\n" + read_file(0, 2, "end21", true) +
      " line 21\n goto next21\nend21: line 121\nnext21:\n" + key(5, 0) + start_file(0, 3) +
      read_file(0, 2, "end", true) + " line 22\n" + key(25, 0) + invalid(start_file(0, 1, "bad115"), 115) +
      read_file(0, 2, "end", true) + " line 23\n" + close_file(0) + " stop\nend: line 29\n stop\n";
  watch(0, 6, 3);
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  ASSERT_EQ(r.status, 0) << r.output;
  auto rec = [](int line, int k, int data) {
    return std::to_string(line) + ":" + std::string{0, char(k), 0, 0, char(data >> 8), char(data)};
  };
  EXPECT_EQ(watched, (std::vector<std::string>{
                         rec(11, 20, 999),   // refused
                         rec(12, 20, 120),   // read
                         rec(113, 25, 0),    // not found
                         rec(114, 20, 0),    // deleted
                         rec(20, 30, 130),   // START GREATER 10: 30
                         rec(121, 30, 130),  // then the end
                         rec(22, 10, 999),   // START NOT LESS 5: 10, rewritten
                         rec(115, 25, 0),    // START EQUAL 25: none
                         rec(23, 25, 0)}));  // READ NEXT after a failed START: no record (46)
}

struct IndexedOpenCase {
  const char* what;
  std::string body;
  std::string status;
  bool optional = false;  // SELECT OPTIONAL
  int start_length = 0;   // the key bytes a START compares
};

class IndexedStatus : public IndexedFiles, public ::testing::WithParamInterface<IndexedOpenCase> {};

TEST_P(IndexedStatus, IsStored) {
  FileSpec f = indexed("D:ST.DAT", 0);
  f.handler_flags = GetParam().optional ? 1 : 0;
  f.start_length = GetParam().start_length;
  Outcome r = run(program(GetParam().body + " line 1\n stop\n", ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, 0) << GetParam().what << r.output;
  EXPECT_EQ(r.lines, std::vector<int>{1}) << GetParam().what;
  EXPECT_EQ(status_of(0), GetParam().status) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IndexedStatus,
    ::testing::Values(
        IndexedOpenCase{"keys out of order in sequential access",
                        open_file(0, 2) + " set_store #9, 0x3000\n" + write_file(0) + " set_store #4, 0x3000\n" +
                            write_file(0),
                        "21"},
        IndexedOpenCase{"a key number other than the prime key", key_setup(1, 2) + open_file(0, 2), "39"},
        IndexedOpenCase{"a key set-up with the prime key", key_setup(0, 2) + open_file(0, 2), "00"},
        IndexedOpenCase{"INPUT of an absent file", open_file(0, 1), "35"},
        // Key 01 05 is there; START = 01 FF on the first byte finds it, on the whole key not.
        IndexedOpenCase{"START on a leading part of the key",
                        open_file(0, 2) + " set_store #261, 0x3000\n" + write_file(0) + close_file(0) + open_file(0, 1) +
                            " set_store #511, 0x3000\n" + start_file(0, 1),
                        "00", false, 1},
        IndexedOpenCase{"START on the whole key",
                        open_file(0, 2) + " set_store #261, 0x3000\n" + write_file(0) + close_file(0) + open_file(0, 1) +
                            " set_store #511, 0x3000\n" + start_file(0, 1),
                        "23", false, 0},
        IndexedOpenCase{"INPUT of an absent OPTIONAL file: an empty one", open_file(0, 1) + read_file(0), "10", true},
        IndexedOpenCase{"I-O of an absent OPTIONAL file: made",
                        open_file(0, 3) + " set_store #4, 0x3000\n" + write_file(0) + close_file(0) + open_file(0, 1) +
                            read_file(0),
                        "00", true},
        IndexedOpenCase{"READ NEXT of an empty file", open_file(0, 2) + close_file(0) + open_file(0, 1) + read_file(0),
                        "10"}));

// Writes records (key, copy of the key) without end.
std::string endless_writer(const FileSpec& f) {
  return program(open_file(0, 2) + "loop:\n" + add_to(0x3000, kStride) + add_to(0x3002, kStride) + write_file(0) +
                     " goto loop\n",
                 ".byte 0, 0", files({f}));
}

TEST_F(IndexedFiles, AKilledWriterLeavesACompleteFileOrOneReportedDamaged) {
  ASSERT_TRUE(toolchain_testing::run_and_kill(dir, endless_writer(indexed("D:KILLX.DAT", 1, false)), "KILLX.DAT", 40000));
  check_left_file(true);
}

TEST_F(IndexedFiles, AWriterEndedByASignalLeavesACompleteFile) {
  // Ended from outside (terminate, interrupt, hang-up) in the middle of
  // its writes, a few times: the update under way is finished first.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    std::filesystem::remove(dir / "KILLX.DAT");
    ASSERT_TRUE(toolchain_testing::run_and_kill(dir, endless_writer(indexed("D:KILLX.DAT", 1, false)), "KILLX.DAT",
                                                40000, signal));
    check_left_file(false);
  }
}

void IndexedFiles::check_left_file(bool may_be_damaged) {
  read_all(indexed("D:KILLX.DAT", 2));
  if (may_be_damaged && status_of(0) == "30") {
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ(watched[0].substr(0, 2), "8:") << "damaged: the OPEN says so, and its USE procedure ends the run";
    return;
  }
  ASSERT_EQ(status_of(0), "10");
  ASSERT_GE(watched.size(), 100u);
  std::set<uint16_t> written;
  for (uint16_t k = 0, i = 1; i < watched.size(); ++i) written.insert(k = uint16_t(i * kStride));
  uint16_t previous = 0;
  for (size_t i = 0; i + 1 < watched.size(); ++i) {
    const uint16_t k = word_at(watched[i], 2);
    ASSERT_EQ(word_at(watched[i], 4), k) << "each key has its own record";
    if (i > 0) {
      ASSERT_LT(previous, k) << "in key order";
    }
    ASSERT_TRUE(written.count(k)) << "the first keys written, and only those";
    previous = k;
  }
}

}  // namespace
}  // namespace cobolrt_test
