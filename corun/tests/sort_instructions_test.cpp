// The sort instructions of opcode 27 in assembled programs run by the
// host: records moved into the sort file's record area one by one and
// released, sorted, and returned into it one by one, each copied to an
// output area whose bytes are then looked at; and what the instructions
// refuse.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "program_fixture.h"
#include "sort_instructions.h"

namespace cobolc_corun_test {
namespace {

using cobolrt_test::program;
using cobolrt_test::ProgramTest;
using toolchain::SortInstructions;
using S = SortInstructions;

// Writes the words as one assembler line of decimal numbers, each cut to 16 bits. The empty string
// marks the first word, so {0xD800, 0x1000} gives " .word 55296, 4096". Only words are written, so
// one call may hold several instructions in a row.
std::string words_line(const std::vector<unsigned>& words) {
  std::string s;
  for (unsigned w : words) s += (s.empty() ? " .word " : ", ") + std::to_string(w & 0xFFFF);
  return s + "\n";
}

// Lays the bytes down in the data section from offset `at` and switches back to code, so that
// calls can be joined with instruction lines. The cast to uint8_t keeps a byte above 127 positive:
// "\x81" is written as 129. The bytes must not be empty, or .byte would have no operand.
std::string items(const std::string& bytes, unsigned at) {
  std::string s = ".data\n.org items + " + std::to_string(at) + "\n.byte ";
  for (size_t i = 0; i < bytes.size(); ++i) s += (i ? ", " : "") + std::to_string(uint8_t(bytes[i]));
  return s + "\n.code\n";
}

// The reference of the label `items`. Data is placed by the label and instructions address it by
// this number, so the two must agree.
constexpr unsigned kItems = 0x1000;
// Opcode 23 in the top five bits (0xB800 >> 11 is 23). The words after it are source, length,
// receiver, length.
constexpr unsigned kTextMove = 0xB800;
// 0xD800 >> 11 is 27, the opcode; the form goes into the low bits.
constexpr unsigned op(unsigned form) { return 0xD800 | form; }
constexpr unsigned at(unsigned offset) { return kItems + offset; }
// Items: the record area at 0, the records released from 32, the records
// returned from 112, the key table from 192.
constexpr unsigned kRecord = 0, kInput = 32, kOutput = 112, kKeys = 192;
// Numeric descriptor words.
constexpr unsigned numeric(unsigned kind, unsigned digits) { return kind << 12 | digits << 7; }
// Kind 14 with the digits left at zero; the size of a binary key comes from its length in bytes.
constexpr unsigned kBinary = 14u << 12;

// One entry of the key table, its fields in the order in which they are written. The offset counts
// from 0 at the start of the record, and offset + length may not pass the record's end. The
// numeric word must be 0 when the key is alphanumeric.
struct Key {
  unsigned flags, numeric, offset, length;
};

// Builds the table that a begin instruction points to: a word with the number of keys, then four
// words for each. One alphanumeric key of two bytes, {0, 0, 0, 2}, becomes the ten bytes 00 01 00
// 00 00 00 00 00 00 02.
std::string key_table(const std::vector<Key>& keys) {
  std::string t;
  auto word = [&](unsigned w) {
    // The high byte goes first, whatever the byte order of the machine that runs the test.
    t += char(w >> 8);
    t += char(w & 0xFF);
  };
  // Written for an empty list too, so the "no keys" case gives the instruction a real table with a
  // count of 0.
  word(unsigned(keys.size()));
  for (const Key& k : keys) {
    word(k.flags);
    word(k.numeric);
    word(k.offset);
    word(k.length);
  }
  return t;
}

// The records must not be an empty list, as the length is taken from the first one. The areas also
// limit a case: a record has 32 bytes before the input begins, and input and output have 80 bytes
// each, so number times length may not exceed 80.
struct SortCase {
  const char* what;
  std::vector<Key> keys;
  std::vector<std::string> records;  // all of one length
  // Entry k is the input index of the record returned k-th. With the key in the first two bytes,
  // BA01, AZ02, BA00, AA03 come back as {3, 1, 0, 2}: the two BA records stay in the order of
  // their release.
  std::vector<int> order;            // the records returned, by their index
};

class Sorts : public ProgramTest, public ::testing::WithParamInterface<SortCase> {};

// Builds one program that does the whole sort without loops: each record gets its own move and
// release, and later its own return and move, with the addresses worked out here.
TEST_P(Sorts, ReturnTheRecordsInKeyOrder) {
  const SortCase& c = GetParam();
  const unsigned n = unsigned(c.records.size()), length = unsigned(c.records.front().size());
  std::string input;
  for (const std::string& r : c.records) input += r;
  std::string body = items(input, kInput) + items(key_table(c.keys), kKeys);
  // The begin takes the record area, the record length and the key table; the later forms name the
  // sort by its record area alone.
  body += words_line({op(S::kBegin), at(kRecord), length, at(kKeys)});
  // A release takes its record from the record area, so each one has to be moved there first.
  // Record 2 of length 4 comes from offset 32 + 2 * 4 = 40.
  for (unsigned i = 0; i < n; ++i) {
    body += words_line({kTextMove, at(kInput + i * length), length, at(kRecord), length});
    body += words_line({op(S::kRelease), at(kRecord)});
  }
  body += words_line({op(S::kSort), at(kRecord)});
  // The next return reuses the record area, so each record is copied to its own place in the
  // output before that happens.
  for (unsigned i = 0; i < n; ++i) {
    body += words_line({op(S::kReturn), at(kRecord)});
    body += words_line({kTextMove, at(kRecord), length, at(kOutput + i * length), length});
  }
  // One return more than there are records. It must be the last instruction before the stop,
  // because the condition register is read after the run.
  body += words_line({op(S::kReturn), at(kRecord)}) + " stop\n";
  cobolrt_test::Outcome r = run(program(body));
  ASSERT_EQ(r.status, 0) << c.what << ": " << r.output;
  std::string expected;
  for (int i : c.order) expected += c.records[size_t(i)];
  EXPECT_EQ(bytes_at(host->runtime().resolve(at(kOutput)), expected.size()), expected) << c.what;
  EXPECT_EQ(int(host->runtime().condition()), 3) << c.what << ": the RETURN after the last record is at end";
}

constexpr unsigned kDown = S::kDescending, kNum = S::kNumeric;

// The signed cases mix both signs: "012+", "005-", "100+", "007-", "000-", "000+" sort as -7, -5,
// 0, 0, 12, 100, and the two zeros keep their order. In the packed case the last half byte is the
// sign, so 12 3D is -123 and 99 9F counts as 999. The binary FF FB is -5 and comes last in
// descending order. Records with a zero byte are given with their length, since the literal alone
// would end there.
INSTANTIATE_TEST_SUITE_P(Keys, Sorts, ::testing::Values(
    SortCase{"alphanumeric, equal keys keep their order", {{0, 0, 0, 2}}, {"BA01", "AZ02", "BA00", "AA03"}, {3, 1, 0, 2}},
    SortCase{"descending then ascending", {{kDown, 0, 0, 1}, {0, 0, 2, 2}}, {"A.02", "B.09", "A.01", "B.03"},
             {3, 1, 2, 0}},
    SortCase{"bytes above 127 after letters", {{0, 0, 0, 1}}, {"\x81", "Z", "a"}, {1, 2, 0}},
    SortCase{"trailing separate sign, minus zero is zero", {{kNum, numeric(2, 3), 0, 4}},
             {"012+", "005-", "100+", "007-", "000-", "000+"}, {3, 1, 4, 5, 0, 2}},
    SortCase{"trailing overpunch, descending", {{kNum | kDown, numeric(10, 2), 1, 2}},
             {"a12", "b1}", "c0J", "d05"}, {0, 3, 2, 1}},
    SortCase{"unsigned display", {{kNum, numeric(6, 3), 0, 3}}, {"090", "100", "009"}, {2, 0, 1}},
    SortCase{"packed", {{kNum, numeric(1, 3), 0, 2}},
             {"\x12\x3C", "\x12\x3D", std::string("\x00\x5C", 2), "\x99\x9D", "\x99\x9F"}, {3, 1, 2, 0, 4}},
    SortCase{"binary, descending", {{kNum | kDown, kBinary, 1, 2}},
             {std::string("a\x00\x05", 3), "b\xFF\xFB", std::string("c\x01\x00", 3), std::string("d\x00\x00", 3)},
             {2, 0, 3, 1}},
    SortCase{"a numeric key after an alphanumeric one", {{0, 0, 0, 1}, {kNum, numeric(6, 2), 1, 2}},
             {"B10", "A20", "B02", "A03"}, {3, 1, 2, 0}}));

// The sort is begun and sorted with no release between, so the first return already finds nothing
// and leaves condition 3.
TEST_F(ProgramTest, SortOfNoRecordsIsAtEndAtOnce) {
  const std::string body = items(key_table({{0, 0, 0, 2}}), kKeys) +
                           words_line({op(S::kBegin), at(kRecord), 2, at(kKeys), op(S::kSort), at(kRecord),
                                       op(S::kReturn), at(kRecord)}) +
                           " stop\n";
  cobolrt_test::Outcome r = run(program(body));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(int(host->runtime().condition()), 3);
}

// END forgets a sort, so a RELEASE after it is refused and the sort can
// begin again.
TEST_F(ProgramTest, SortEndedBeginsAgainEmpty) {
  // The X released before the END must be gone: if it were kept, the one return after the second
  // begin would deliver it and the condition would not be 3. Without the END the second begin
  // would itself be refused with SORT ERROR 03.
  const std::string keys = items(key_table({{0, 0, 0, 1}}), kKeys);
  const std::string begin = words_line({op(S::kBegin), at(kRecord), 1, at(kKeys)});
  const std::string body = keys + items("X", kRecord) + begin + words_line({op(S::kRelease), at(kRecord)}) +
                           words_line({op(S::kEnd), at(kRecord)}) + begin +
                           words_line({op(S::kSort), at(kRecord), op(S::kReturn), at(kRecord)}) + " stop\n";
  cobolrt_test::Outcome r = run(program(body));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(int(host->runtime().condition()), 3);
}

// The sorts' room, made small: records of 4 bytes and an alphanumeric key
// of 4 take 8 bytes each, so 40 bytes hold five of them; an END gives
// their room back.
class SortRoom : public ProgramTest {
protected:
  // The hook looks at `host` only when it is called, not while the fixture is being constructed.
  // The instructions are held in a member, so they live on after the hook returns, while the
  // program runs.
  SortRoom() {
    before_run = [this] {
      small = std::make_unique<SortInstructions>(host->runtime(), 40);
      small->install();
    };
  }
  // Releases whatever the record area holds n times over; only the room taken matters here, not
  // the contents.
  static std::string releases(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += words_line({op(S::kRelease), at(kRecord)});
    return s;
  }
  std::unique_ptr<SortInstructions> small;
};

TEST_F(SortRoom, AReleasePastItIsSortError01) {
  const std::string begin = words_line({op(S::kBegin), at(kRecord), 4, at(kKeys)});
  const std::string body = items(key_table({{0, 0, 0, 4}}), kKeys) + begin + releases(5) + " line 9\n" +
                           releases(1) + " stop\n";
  cobolrt_test::Outcome r = run(program(body));
  EXPECT_EQ(r.status, 26);
  EXPECT_EQ(r.output, ProgramTest::report("SORT ERROR 01   ", "TESTPG", 9));
}

// Fifteen releases would need 120 bytes. They fit into 40 only if each END frees its five records;
// otherwise the second round would stop with SORT ERROR 01.
TEST_F(SortRoom, EndGivesItBack) {
  const std::string begin = words_line({op(S::kBegin), at(kRecord), 4, at(kKeys)});
  const std::string end = words_line({op(S::kEnd), at(kRecord)});
  const std::string body = items(key_table({{0, 0, 0, 4}}), kKeys) + begin + releases(5) + end + begin +
                           releases(5) + end + begin + releases(5) + " stop\n";
  cobolrt_test::Outcome r = run(program(body));
  EXPECT_EQ(r.status, 0) << r.output;
}

// What the instructions refuse: the run stops with the error.
struct BadCase {
  const char* what;
  std::vector<Key> keys;
  std::vector<unsigned> words;
  int status;
  // Filled up with spaces to 16 characters, as the report prints it.
  const char* message;
};

class SortErrors : public ProgramTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SortErrors, AreReported) {
  const BadCase& c = GetParam();
  const std::string body = items("AB*D", kRecord) + items(key_table(c.keys), kKeys) + " line 7\n" +
                           words_line(c.words) + " stop\n";
  cobolrt_test::Outcome r = run(program(body));
  EXPECT_EQ(r.status, c.status) << c.what;
  EXPECT_EQ(r.output, ProgramTest::report(c.message, "TESTPG", 7)) << c.what;
}

// A correct begin for a record of 4 bytes. The cases with a bad key table use it unchanged, so
// that only the table can be the reason for the refusal.
const std::vector<unsigned> begin4 = {op(S::kBegin), at(kRecord), 4, at(kKeys)};
// Works on a copy, so begin4 stays as it is for the other cases. Given begin4 itself, it yields
// two begins one after the other.
std::vector<unsigned> after_begin(std::vector<unsigned> more) {
  std::vector<unsigned> w = begin4;
  w.insert(w.end(), more.begin(), more.end());
  return w;
}

// The first group fails on the encoding or the key table: offset 3 and length 2 end at byte 5 of a
// 4-byte record, and three packed digits with their sign fill 2 bytes, not 3. The second group is
// well formed but comes at the wrong time, such as a release after the sort or a return before it,
// and each has its own status and message. The last fails on the data, at the release.
INSTANTIATE_TEST_SUITE_P(Encodings, SortErrors, ::testing::Values(
    BadCase{"form 5", {{0, 0, 0, 1}}, {op(5), at(kRecord)}, 13, "OBJ. CODE ERROR "},
    BadCase{"op byte 0xD9", {{0, 0, 0, 1}}, {0xD900, at(kRecord)}, 13, "OBJ. CODE ERROR "},
    BadCase{"no keys", {}, begin4, 13, "OBJ. CODE ERROR "},
    BadCase{"record length 0", {{0, 0, 0, 1}}, {op(S::kBegin), at(kRecord), 0, at(kKeys)}, 13, "OBJ. CODE ERROR "},
    BadCase{"a key past the record", {{0, 0, 3, 2}}, begin4, 13, "OBJ. CODE ERROR "},
    BadCase{"a key of length 0", {{0, 0, 0, 0}}, begin4, 13, "OBJ. CODE ERROR "},
    BadCase{"unknown flag bits", {{4, 0, 0, 1}}, begin4, 13, "OBJ. CODE ERROR "},
    BadCase{"a numeric word on an alphanumeric key", {{0, numeric(6, 1), 0, 1}}, begin4, 13, "OBJ. CODE ERROR "},
    BadCase{"numeric kind 13", {{kNum, numeric(13, 2), 0, 2}}, begin4, 13, "OBJ. CODE ERROR "},
    BadCase{"numeric of no digits", {{kNum, numeric(6, 0), 0, 1}}, begin4, 13, "OBJ. CODE ERROR "},
    BadCase{"packed length not its digits'", {{kNum, numeric(1, 3), 0, 3}}, begin4, 13, "OBJ. CODE ERROR "},
    BadCase{"binary of 3 bytes", {{kNum, kBinary, 0, 3}}, begin4, 13, "OBJ. CODE ERROR "},
    BadCase{"RELEASE with no sort", {{0, 0, 0, 1}}, {op(S::kRelease), at(kRecord)}, 23, "ILLEGAL RELEASE "},
    BadCase{"RELEASE after the sort", {{0, 0, 0, 1}}, after_begin({op(S::kSort), at(kRecord), op(S::kRelease), at(kRecord)}),
            23, "ILLEGAL RELEASE "},
    BadCase{"RELEASE of another record area", {{0, 0, 0, 1}}, after_begin({op(S::kRelease), at(kRecord + 1)}), 23,
            "ILLEGAL RELEASE "},
    BadCase{"RETURN before the sort", {{0, 0, 0, 1}}, after_begin({op(S::kReturn), at(kRecord)}), 24,
            "ILLEGAL RETURN  "},
    BadCase{"a begin while the sort is under way", {{0, 0, 0, 1}}, after_begin(begin4), 26, "SORT ERROR 03   "},
    BadCase{"a begin while the sort returns", {{0, 0, 0, 1}}, after_begin({op(S::kSort), at(kRecord), op(S::kBegin),
                                                                          at(kRecord), 4, at(kKeys)}),
            26, "SORT ERROR 03   "},
    BadCase{"SORT with no sort begun", {{0, 0, 0, 1}}, {op(S::kSort), at(kRecord)}, 26, "SORT ERROR 02   "},
    BadCase{"SORT twice", {{0, 0, 0, 1}}, after_begin({op(S::kSort), at(kRecord), op(S::kSort), at(kRecord)}), 26,
            "SORT ERROR 02   "},
    BadCase{"a numeric key that holds an asterisk", {{kNum, numeric(6, 2), 1, 2}}, after_begin({op(S::kRelease), at(kRecord)}),
            5, "NON-NUMERIC DATA"}));

}  // namespace
}  // namespace cobolc_corun_test
