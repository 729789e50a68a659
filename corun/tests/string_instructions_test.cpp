// The text instructions of opcode 23 in assembled programs run by the
// host: each form on items laid out in the items area (reference 0x1000 +
// offset), what the items hold afterwards and the condition register the
// form leaves; and the encodings that are object-code errors.
#include <gtest/gtest.h>

#include <vector>

#include "program_fixture.h"
#include "string_instructions.h"

namespace cobolc_corun_test {
namespace {

using cobolrt_test::cell;
using cobolrt_test::display;
using cobolrt_test::program;
using cobolrt_test::ProgramTest;
using toolchain::StringInstructions;

// Each word is cut to 16 bits and written in decimal: {0xB800, 0x1000, 3} gives " .word 47104,
// 4096, 3".
std::string words_line(const std::vector<unsigned>& words) {
  std::string s;
  for (unsigned w : words) s += (s.empty() ? " .word " : ", ") + std::to_string(w & 0xFFFF);
  return s + "\n";
}

// Puts the bytes at the label `items`, so that character i of a case's string has the reference
// at(i), and returns to the code section for the instruction that follows.
std::string items(const std::string& bytes) {
  std::string s = ".data\n.org items\n.byte ";
  for (size_t i = 0; i < bytes.size(); ++i) s += (i ? ", " : "") + std::to_string(uint8_t(bytes[i]));
  return s + "\n.code\n";
}

// Must be the reference of the label `items`, because the data is placed by label and addressed by
// number.
constexpr unsigned kItems = 0x1000;
// The top two bits of a length word. With neither set, the word is the length itself; kRepeated
// stands for one character repeated as far as needed and allows no length beside it; kInCell takes
// the length from the cell numbered in the low bits. Both together are refused. In a move's
// receiver, 0x2000 adds JUSTIFIED.
constexpr unsigned kRepeated = 0x4000, kInCell = 0x8000;
// Numeric descriptor words: 2 unsigned display digits; a binary item.
constexpr unsigned kTwoDigits = 6u << 12 | 2u << 7, kBinary = 14u << 12;
// 0xB800 >> 11 is 23, the opcode; the form goes into the low bits.
constexpr unsigned op(unsigned form) { return 0xB800 | form; }
constexpr unsigned at(unsigned offset) { return kItems + offset; }
// Lies outside the values the cases expect (0 to 3), so it can mean that the register is not
// looked at.
constexpr int kNoCondition = -1;

// One instruction with the items it works on. Subject, patterns, counters and receivers all lie in
// the same string, so a case shows both what changed and what had to stay.
struct TextCase {
  const char* what;
  std::string before;            // the items from offset 0
  // In a clause word the low bits choose CHARACTERS (0), ALL (1), LEADING (2) or FIRST (3); 0x10
  // adds a BEFORE delimiter, 0x20 an AFTER delimiter, and 0x40, with both, puts the AFTER
  // delimiter first. An UNSTRING receiver word has 1 for a numeric receiver, 4 for JUSTIFIED, and
  // 8 and 0x10 for DELIMITER IN and COUNT IN; in the tail, 1 announces a pointer and 2 a TALLYING
  // counter.
  std::vector<unsigned> words;   // the instruction
  // Its length decides how many bytes are displayed and compared, so it may be shorter than
  // `before`: the overflow case of STRING looks only at the three bytes of the receiver.
  std::string after;             // the same bytes afterwards
  int condition = kNoCondition;  // the condition register afterwards
  // As 0 means that the cell is not set up, a length of 0 cannot be asked for here.
  int length_cell = 0;           // cell 1 holds this when not 0
};

class TextInstructions : public ProgramTest, public ::testing::WithParamInterface<TextCase> {};

// The program itself displays the items after the instruction, so its output is the check on
// memory. The condition register is read after the run, which relies on the display leaving it
// alone.
TEST_P(TextInstructions, LeaveTheItems) {
  const TextCase& c = GetParam();
  const std::string body = items(c.before) + (c.length_cell ? cell(1, c.length_cell) : "") + words_line(c.words) +
                           display(kItems, unsigned(c.after.size())) + " stop\n";
  cobolrt_test::Outcome r = run(program(body));
  // A run that stopped with an error has displayed nothing useful, so the case ends here and shows
  // the report instead.
  ASSERT_EQ(r.status, 0) << c.what << ": " << r.output;
  EXPECT_EQ(r.output, c.after + "\r\n") << c.what;
  if (c.condition != kNoCondition) {
    EXPECT_EQ(int(host->runtime().condition()), c.condition) << c.what;
  }
}

using S = StringInstructions;

// Positions in pointers count from 1. STRING with pointer 03 puts XY at offsets 2 and 3 of "*****"
// and leaves 05; UNSTRING with pointer 03 starts "A,B,C" at B, steps over the comma to 05 and
// leaves condition 3, because C has no receiver. The order of delimiters matters: in "XBXAXXBX",
// after A and then before B leaves "XX", two X's, while before B leaves only the first X, and no A
// follows in that, so the count stays 0.
INSTANTIATE_TEST_SUITE_P(Forms, TextInstructions, ::testing::Values(
    // Move: cut or filled up with spaces; a length from a cell; a repeated character.
    TextCase{"move 3 into 5", "ABCDEF......", {op(S::kMove), at(0), 3, at(6), 5}, "ABCDEFABC  ."},
    TextCase{"move 6 into 2", "ABCDEF..", {op(S::kMove), at(0), 6, at(6), 2}, "ABCDEFAB"},
    TextCase{"length in a cell", "ABCDEF....", {op(S::kMove), at(0), kInCell | 1, at(6), 4}, "ABCDEFAB  ", kNoCondition, 2},
    TextCase{"receiver length in a cell", "ABCDEF....", {op(S::kMove), at(0), 6, at(6), kInCell | 1}, "ABCDEFABC.",
             kNoCondition, 3},
    TextCase{"JUSTIFIED receiver", "ABC.....", {op(S::kMove), at(0), kInCell | 1, at(3), 0x2000 | 4}, "ABC  AB.",
             kNoCondition, 2},
    TextCase{"JUSTIFIED receiver cuts on the left", "ABCDEF..", {op(S::kMove), at(0), 6, at(6), 0x2000 | 2}, "ABCDEFEF"},
    TextCase{"repeated character", "*.....", {op(S::kMove), at(0), kRepeated, at(1), 4}, "*****."},
    // Compare: the shorter one taken as filled up with spaces.
    TextCase{"less", "ABCABD", {op(S::kCompare), at(0), 3, at(3), 3}, "ABCABD", 0},
    TextCase{"equal with spaces", "AB  AB", {op(S::kCompare), at(0), 4, at(4), 2}, "AB  AB", 1},
    TextCase{"greater", "B A", {op(S::kCompare), at(0), 1, at(2), 1}, "B A", 2},
    TextCase{"equal to a repeated space", "   *", {op(S::kCompare), at(0), 3, at(1), kRepeated}, "   *", 1},
    TextCase{"not equal to a repeated space", "  X ", {op(S::kCompare), at(0), 3, at(3), kRepeated}, "  X ", 2},
    // TALLYING: subject, count, clause word, counter, pattern, delimiters.
    TextCase{"ALL", "A,B,,C..00,", {op(S::kTally), at(0), 6, 1, 1, kTwoDigits, at(8), at(10), 1}, "A,B,,C..03,"},
    TextCase{"counters add", "A,B,,C..07,", {op(S::kTally), at(0), 6, 1, 1, kTwoDigits, at(8), at(10), 1},
             "A,B,,C..10,"},
    // A binary counter 0x2020 ("  ") becomes 0x2023 (" #").
    TextCase{"a binary counter", "A,B,,C..  ,", {op(S::kTally), at(0), 6, 1, 1, kBinary, at(8), at(10), 1}, "A,B,,C.. #,"},
    TextCase{"LEADING", "  X Y.00 ", {op(S::kTally), at(0), 5, 1, 2, kTwoDigits, at(6), at(8), 1}, "  X Y.02 "},
    TextCase{"CHARACTERS BEFORE", "ABCXDE.00X", {op(S::kTally), at(0), 6, 1, 0x10, kTwoDigits, at(7), at(9), 1},
             "ABCXDE.03X"},
    TextCase{"ALL AFTER", "XAXBX.00XX", {op(S::kTally), at(0), 5, 1, 0x21, kTwoDigits, at(6), at(8), 1, at(3), 1},
             "XAXBX.01XX"},
    TextCase{"AFTER then BEFORE", "XBXAXXBX.00AB",
             {op(S::kTally), at(0), 8, 1, 0x70, kTwoDigits, at(9), at(11), 1, at(12), 1}, "XBXAXXBX.02AB"},
    TextCase{"BEFORE then AFTER", "XBXAXXBX.00AB",
             {op(S::kTally), at(0), 8, 1, 0x30, kTwoDigits, at(9), at(12), 1, at(11), 1}, "XBXAXXBX.00AB"},
    TextCase{"first clause takes the position", "AABBAABB..0000AAB",
             {op(S::kTally), at(0), 8, 2, 1, kTwoDigits, at(10), at(14), 2, 1, kTwoDigits, at(12), at(16), 1},
             "AABBAABB..0204AAB"},
    TextCase{"no overlapping matches", "ABABAB.00ABA", {op(S::kTally), at(0), 6, 1, 1, kTwoDigits, at(7), at(9), 3},
             "ABABAB.01ABA"},
    // REPLACING: clause word, pattern, replacement, delimiters.
    TextCase{"ALL BY", "1,234,567.,.", {op(S::kReplace), at(0), 9, 1, 1, at(10), 1, at(11), 1}, "1.234.567.,."},
    TextCase{"LEADING BY a repeated space", "000120.0 ", {op(S::kReplace), at(0), 6, 1, 2, at(7), 1, at(8), kRepeated},
             "   120.0 "},
    TextCase{"FIRST", "ABCABC.BX", {op(S::kReplace), at(0), 6, 1, 3, at(7), 1, at(8), 1}, "AXCABC.BX"},
    TextCase{"CHARACTERS AFTER", "ABCABC.*C", {op(S::kReplace), at(0), 6, 1, 0x20, at(7), 1, at(8), 1}, "ABC***.*C"},
    TextCase{"two clauses", "ABCABC.ABYZC-",
             {op(S::kReplace), at(0), 6, 2, 1, at(7), 2, at(9), 2, 1, at(11), 1, at(12), 1}, "YZ-YZ-.ABYZC-"},
    // CONVERTING: clause word, from, to, delimiters.
    TextCase{"CONVERTING", "a-b-c.abcXYZ", {op(S::kConvert), at(0), 5, 0, at(6), 3, at(9), 3}, "X-Y-Z.abcXYZ"},
    TextCase{"CONVERTING AFTER", "a-b-c.abcXYZ", {op(S::kConvert), at(0), 5, 0x20, at(6), 3, at(9), 3, at(1), 1},
             "a-Y-Z.abcXYZ"},
    // STRING: receiver, head (count << 8, pointer bit), [pointer], sources.
    TextCase{"STRING delimited", "**********JOHN SMITH",
             {op(S::kString), at(0), 10, 2 << 8, at(10), 4, 0, at(15), 5, 1, at(14), 1}, "JOHNSMITH*", 1},
    TextCase{"STRING delimited by a missing one", "*****AB",
             {op(S::kString), at(0), 5, 1 << 8, at(5), 2, 1, at(0), kRepeated}, "AB***", 1},
    TextCase{"STRING with pointer", "*****03XY", {op(S::kString), at(0), 5, 1 << 8 | 1, kTwoDigits, at(5), at(7), 2, 0},
             "**XY*05", 1},
    TextCase{"STRING overflow", "***ABCD", {op(S::kString), at(0), 3, 1 << 8, at(3), 4, 0}, "ABC", 3},
    TextCase{"STRING exact fit", "***ABC", {op(S::kString), at(0), 3, 1 << 8, at(3), 3, 0}, "ABC", 1},
    TextCase{"STRING pointer 0", "***00A", {op(S::kString), at(0), 3, 1 << 8 | 1, kTwoDigits, at(3), at(5), 1, 0},
             "***00", 3},
    // UNSTRING: source, delimiters, receivers, tail.
    TextCase{"UNSTRING two", "A,BC,....", {op(S::kUnstring), at(0), 4, 1, 0, at(1), 1, 2, 0, at(5), 2, 0, at(7), 2, 0},
             "A,BC,A BC", 1},
    TextCase{"UNSTRING ALL", "A  B....", {op(S::kUnstring), at(0), 4, 1, 1, at(1), kRepeated, 2, 0, at(4), 2, 0, at(6), 2, 0},
             "A  BA B ", 1},
    TextCase{"UNSTRING DELIMITER IN, COUNT IN", "X;Y,.....00;,",
             {op(S::kUnstring), at(0), 4, 2, 0, at(11), 1, 0, at(12), 1, 2, 0x18, at(5), 2, at(7), 1, kTwoDigits, at(9),
              0, at(8), 1, 0},
             "X;Y,.X ;Y01;,", 1},
    TextCase{"UNSTRING into a number", "12/7....", {op(S::kUnstring), at(0), 4, 1, 0, at(2), 1, 2, 0, at(4), 2, 1,
                                                    kTwoDigits, at(6), 2, 0},
             "12/71207", 1},
    TextCase{"UNSTRING JUSTIFIED", "AB....", {op(S::kUnstring), at(0), 2, 0, 1, 4, at(2), 4, 0}, "AB  AB", 1},
    TextCase{"UNSTRING overflow and TALLYING", "A,B,C.00", {op(S::kUnstring), at(0), 5, 1, 0, at(1), 1, 1, 0, at(5),
                                                            1, 2, kTwoDigits, at(6)},
             "A,B,CA01", 3},
    TextCase{"UNSTRING pointer", "A,B,C.03", {op(S::kUnstring), at(0), 5, 1, 0, at(1), 1, 1, 0, at(5), 1, 1,
                                              kTwoDigits, at(6)},
             "A,B,CB05", 3},
    TextCase{"UNSTRING pointer past the end", "A,B,C.06", {op(S::kUnstring), at(0), 5, 1, 0, at(1), 1, 1, 0, at(5),
                                                           1, 1, kTwoDigits, at(6)},
             "A,B,C.06", 3}));

// What the instructions must refuse: the run stops with the error.
struct BadCase {
  const char* what;
  std::vector<unsigned> words;
  // Also selects the message that is expected: 13 is the object-code error, and anything else is
  // taken as the subscript fault.
  int status;
  // With 0 the cell is not set up, and the case "length 0 in a cell" relies on cell 1 then reading
  // as zero.
  int length_cell = 0;
};

class TextErrors : public ProgramTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TextErrors, AreReported) {
  const BadCase& c = GetParam();
  const std::string body = items("ABCDEF00,") + (c.length_cell ? cell(1, c.length_cell) : "") + words_line(c.words) +
                           " line 7\n stop\n";
  cobolrt_test::Outcome r = run(program(body));
  EXPECT_EQ(r.status, c.status) << c.what;
  EXPECT_TRUE(r.lines.empty()) << c.what << ": the run must not go on";
  EXPECT_EQ(r.output, ProgramTest::report(c.status == 13 ? "OBJ. CODE ERROR " : "SUBSCRIPT FAULT ")) << c.what;
}

// Status 13 is for words that are wrong in themselves, such as a JUSTIFIED bit on a source, a
// counter with decimals (the low bit in kTwoDigits | 1), or replacing and converting texts of
// lengths 2 and 1, which cannot be matched character by character. Status 3 is for a length known
// only at run time: the last two cases have the same correct words and differ only in what cell 1
// holds, 0 or -5.
INSTANTIATE_TEST_SUITE_P(Encodings, TextErrors, ::testing::Values(
    BadCase{"form 7", {op(7), at(0), 1, at(1), 1}, 13},
    BadCase{"op byte 0xB9", {0xB900, at(0), 1, at(1), 1}, 13},
    BadCase{"length 0", {op(S::kMove), at(0), 0, at(1), 1}, 13},
    BadCase{"length word kind 3", {op(S::kMove), at(0), 0xC001, at(1), 1}, 13},
    BadCase{"repeated with a length", {op(S::kMove), at(0), kRepeated | 1, at(1), 1}, 13},
    BadCase{"cell 0", {op(S::kMove), at(0), kInCell, at(1), 1}, 13},
    BadCase{"JUSTIFIED source", {op(S::kMove), at(0), 0x2001, at(1), 1}, 13},
    BadCase{"a repeated receiver", {op(S::kMove), at(0), 1, at(1), kRepeated}, 13},
    BadCase{"two repeated compared", {op(S::kCompare), at(0), kRepeated, at(1), kRepeated}, 13},
    BadCase{"TALLYING of no clauses", {op(S::kTally), at(0), 6, 0}, 13},
    BadCase{"TALLYING FIRST", {op(S::kTally), at(0), 6, 1, 3, kTwoDigits, at(6), at(8), 1}, 13},
    BadCase{"unknown clause bits", {op(S::kTally), at(0), 6, 1, 0x81, kTwoDigits, at(6), at(8), 1}, 13},
    BadCase{"a counter with decimals", {op(S::kTally), at(0), 6, 1, 1, kTwoDigits | 1, at(6), at(8), 1}, 13},
    BadCase{"a counter of kind 13", {op(S::kTally), at(0), 6, 1, 1, 13u << 12 | 2u << 7, at(6), at(8), 1}, 13},
    BadCase{"a counter of no digits", {op(S::kTally), at(0), 6, 1, 1, 6u << 12, at(6), at(8), 1}, 13},
    BadCase{"replacement of another length", {op(S::kReplace), at(0), 6, 1, 1, at(0), 2, at(2), 1}, 13},
    BadCase{"CONVERTING lengths differ", {op(S::kConvert), at(0), 6, 0, at(0), 2, at(2), 1}, 13},
    BadCase{"STRING of no sources", {op(S::kString), at(0), 6, 0}, 13},
    BadCase{"STRING delimiter word 2", {op(S::kString), at(0), 6, 1 << 8, at(0), 1, 2}, 13},
    BadCase{"UNSTRING into no receivers", {op(S::kUnstring), at(0), 6, 0, 0}, 13},
    BadCase{"UNSTRING numeric and JUSTIFIED", {op(S::kUnstring), at(0), 6, 0, 1, 5, kTwoDigits, at(6), 2, 0}, 13},
    BadCase{"UNSTRING tail bits", {op(S::kUnstring), at(0), 6, 0, 1, 0, at(6), 2, 4}, 13},
    BadCase{"length 0 in a cell", {op(S::kMove), at(0), kInCell | 1, at(1), 1}, 3},
    BadCase{"negative length in a cell", {op(S::kMove), at(0), kInCell | 1, at(1), 1}, 3, -5}));

}  // namespace
}  // namespace cobolc_corun_test
