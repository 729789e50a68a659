// The edit moves of opcode 20 in assembled programs run by the host: a
// table of pictures, sending items and the characters the receiving item
// gets (each checked against GnuCOBOL's MOVE and DISPLAY of the same
// items, except where noted), de-editing back to numbers, and the
// encodings that are object-code errors.
#include <gtest/gtest.h>

#include "extension_instructions.h"
#include "program_fixture.h"

namespace cobolrt_test {
namespace {

using toolchain::ExtensionInstructions;

// Items: the sending item at items + 0, the edit descriptor at items + 64,
// the receiving item at items + 160 (references 0x1000, 0x1040, 0x10A0).
constexpr unsigned kSource = 0x1000, kDescriptor = 0x1040, kTarget = 0x10A0;

// Writes the bytes as decimal numbers, so zeros, quotes and values above 127 need no escaping in
// the assembler text. The closing .code lets the result stand anywhere in a program's body without
// disturbing the instructions around it.
std::string bytes_line(unsigned at, const std::string& bytes) {
  std::string s = ".data\n.org items + " + std::to_string(at) + "\n.byte ";
  // Without the cast to uint8_t, a byte such as 0xFF could come out as -1 where char is signed;
  // with it, it is 255.
  for (size_t i = 0; i < bytes.size(); ++i) s += (i ? ", " : "") + std::to_string(uint8_t(bytes[i]));
  return s + "\n.code\n";
}

// Lays the descriptor out as flags, currency sign, pattern length with the high byte first, then
// the pattern. ZZZ9 with no flags and a dollar sign gives 0, 36, 0, 4 and the four letters. It
// starts at items + 64 and the receiving item at items + 160, so a pattern longer than 92 bytes
// would run into the receiver.
std::string descriptor(const std::string& pattern, unsigned flags, char currency) {
  std::string d{char(flags), currency, char(pattern.size() >> 8), char(pattern.size() & 0xFF)};
  return bytes_line(64, d + pattern);
}

// kind (numeric move kinds; 14 binary), digits, scale in one word.
unsigned numeric_word(unsigned kind, unsigned digits, int scale) {
  // The kind takes bits 15-12, the digit count bits 11-7 and the scale the low seven bits in two's
  // complement. Kind 2 with 9 digits and scale 2 gives 0x2482. More than 31 digits would spill
  // into the kind.
  return kind << 12 | digits << 7 | (unsigned(scale) & 0x7F);
}

// Five words make up the instruction: the opcode with its form in the low byte, the word
// describing an operand, and three references. That word is a numeric descriptor for numeric
// editing and de-editing, but the sending item's length for text editing.
std::string edit(unsigned form, unsigned word) {
  return word_line({0xA000u | form, word, kSource, kTarget, kDescriptor});
}

// These values go into the top four bits of the numeric word, so they must agree with the host's
// numbering of numeric kinds.
constexpr unsigned kUnsigned = 6, kTrailingSeparate = 2, kLeadingSeparate = 4, kTrailingOverpunch = 10,
                   kPacked = 1, kBinary = ExtensionInstructions::kBinaryKind;
// Bits of the descriptor's first byte, not of the instruction or the numeric word.
constexpr unsigned kBlankWhenZero = 1, kDecimalComma = 2;

struct NumericCase {
  const char* picture;
  unsigned kind, digits;
  // The scale counts decimal places in source: 000123450+ with scale 2 is 1234.50. Digits beyond
  // the picture's own places are cut, not rounded, and the sign follows what is left: -0.001 in
  // -9.99 shows as 0.00 without a minus.
  int scale;
  // A std::string built with an explicit length can hold the zero byte that opens the packed case;
  // a plain C string would end there.
  std::string source;  // the sending item's bytes
  const char* shown;   // the receiving item afterwards
  unsigned flags = 0;
  // The picture writes its currency symbol as $ whatever this is, and the result shows this
  // character in its place: with F, $$$.$$9,99 gives F1.234,50 after a space.
  char currency = '$';
};

class NumericEditing : public ProgramTest, public ::testing::WithParamInterface<NumericCase> {};

// The program edits the item and displays the receiver, so the comparison covers the characters
// themselves. For $$,$$9.99 and 234.00, the unused places and the comma become spaces and the sign
// floats to the first digit, giving two spaces and $234.00.
TEST_P(NumericEditing, ReceivingItemShows) {
  const NumericCase& c = GetParam();
  const std::string body = bytes_line(0, c.source) + descriptor(c.picture, c.flags, c.currency) +
                           edit(ExtensionInstructions::kNumericEdit, numeric_word(c.kind, c.digits, c.scale)) +
                           display(kTarget, unsigned(std::string(c.shown).size())) + " stop\n";
  Outcome r = run(program(body));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output, std::string(c.shown) + "\r\n") << c.picture;
}

// Sending items: S9(7)V99 trailing separate unless the case says otherwise.
INSTANTIATE_TEST_SUITE_P(Pictures, NumericEditing, ::testing::Values(
    NumericCase{"ZZZ9", kUnsigned, 4, 0, "0042", "  42"},
    NumericCase{"ZZZ9", kUnsigned, 4, 0, "0000", "   0"},
    NumericCase{"ZZZZ", kUnsigned, 4, 0, "0000", "    "},
    NumericCase{"****", kUnsigned, 4, 0, "0000", "****"},
    NumericCase{"***9.99", kTrailingSeparate, 9, 2, "000001250+", "**12.50"},
    NumericCase{"**.**", kTrailingSeparate, 9, 2, "000000000+", "**.**"},
    NumericCase{"**.**", kTrailingSeparate, 9, 2, "000000005+", "**.05"},
    NumericCase{"*,***.**", kTrailingSeparate, 9, 2, "000000000+", "*****.**"},
    NumericCase{"**,**9", kUnsigned, 4, 0, "0000", "*****0"},
    NumericCase{"Z,ZZ9.99", kTrailingSeparate, 9, 2, "000123450+", "1,234.50"},
    NumericCase{"Z,ZZ9.99", kTrailingSeparate, 9, 2, "000003450+", "   34.50"},
    NumericCase{"$$,$$9.99", kTrailingSeparate, 9, 2, "000123450+", "$1,234.50"},
    NumericCase{"$$,$$9.99", kTrailingSeparate, 9, 2, "000000500+", "    $5.00"},
    NumericCase{"$$,$$9.99", kTrailingSeparate, 9, 2, "000023400+", "  $234.00"},
    NumericCase{"$$$.$$", kTrailingSeparate, 9, 2, "000000000+", "      "},
    NumericCase{"$$$.99", kTrailingSeparate, 9, 2, "000000005+", "  $.05"},
    NumericCase{"$ZZ9", kUnsigned, 4, 0, "0005", "$  5"},
    NumericCase{"$***9.99", kTrailingSeparate, 9, 2, "000001250+", "$**12.50"},
    // GnuCOBOL prints "+ $12" here: a fixed + before a floating $ shows the sign.
    NumericCase{"+$$$9", kTrailingSeparate, 9, 0, "000000012-", "- $12"},
    NumericCase{"---9", kTrailingSeparate, 9, 0, "000000042-", " -42"},
    NumericCase{"---9", kTrailingSeparate, 9, 0, "000000042+", "  42"},
    NumericCase{"+++9", kTrailingSeparate, 9, 0, "000000042+", " +42"},
    NumericCase{"+++9", kTrailingSeparate, 9, 0, "000000042-", " -42"},
    NumericCase{"----.--", kTrailingSeparate, 9, 2, "000000000+", "       "},
    NumericCase{"----.--", kTrailingSeparate, 9, 2, "000000150-", "  -1.50"},
    NumericCase{"+++.++", kTrailingSeparate, 9, 2, "000000025-", "  -.25"},
    NumericCase{"++++", kUnsigned, 4, 0, "0000", "    "},
    NumericCase{"++++", kUnsigned, 4, 0, "0007", "  +7"},
    NumericCase{"-ZZ9", kTrailingSeparate, 9, 0, "000000005-", "-  5"},
    NumericCase{"+ZZ9", kTrailingSeparate, 9, 0, "000000005+", "+  5"},
    NumericCase{"ZZ9-", kTrailingSeparate, 9, 0, "000000005-", "  5-"},
    NumericCase{"ZZ9+", kTrailingSeparate, 9, 0, "000000005+", "  5+"},
    NumericCase{"ZZ9CR", kTrailingSeparate, 9, 0, "000000005-", "  5CR"},
    NumericCase{"ZZ9CR", kTrailingSeparate, 9, 0, "000000005+", "  5  "},
    NumericCase{"ZZ9DB", kTrailingSeparate, 9, 0, "000000005-", "  5DB"},
    NumericCase{"**9.99CR", kTrailingSeparate, 9, 2, "000000000-", "**0.00  "},
    NumericCase{"-9.99", kTrailingSeparate, 9, 3, "000000001-", " 0.00"},
    NumericCase{"999.99+", kTrailingSeparate, 9, 2, "000001230-", "012.30-"},
    NumericCase{"99B99B99", kUnsigned, 6, 0, "123456", "12 34 56"},
    NumericCase{"99/99/99", kUnsigned, 6, 0, "311226", "31/12/26"},
    NumericCase{"9900", kUnsigned, 2, 0, "12", "1200"},
    NumericCase{"BBZZ9B", kUnsigned, 4, 0, "0005", "    5 "},
    NumericCase{"ZZ,ZZZ", kUnsigned, 4, 0, "1234", " 1,234"},
    NumericCase{"ZZ.ZZ", kTrailingSeparate, 9, 2, "000000000+", "     "},
    NumericCase{"ZZ.ZZ", kTrailingSeparate, 9, 2, "000000050+", "  .50"},
    NumericCase{"ZZ9V99", kTrailingSeparate, 9, 2, "000001234+", " 1234"},
    NumericCase{"ZZ9PP", kUnsigned, 5, 0, "12300", "123"},
    NumericCase{"ZZ9", kUnsigned, 5, 0, "12345", "345"},
    NumericCase{"ZZ9", kTrailingSeparate, 9, 0, "000000005-", "  5"},
    NumericCase{"ZZ9.99", kTrailingSeparate, 9, 2, "000000000+", "      ", kBlankWhenZero},
    NumericCase{"ZZ9.99", kTrailingSeparate, 9, 2, "000000150+", "  1.50", kBlankWhenZero},
    // Every kind of sending item.
    NumericCase{"-ZZ,ZZ9.99", kPacked, 7, 2, std::string("\x00\x12\x34\x5D", 4), "-   123.45"},
    NumericCase{"---9", kBinary, 4, 0, "\xFF\xB3", " -77"},
    NumericCase{"+99", kLeadingSeparate, 2, 0, "-12", "-12"},
    NumericCase{"999-", kTrailingOverpunch, 3, 0, "04N", "045-"},
    NumericCase{"ZZ9.9", kBinary, 4, 1, "\x01\xF4", " 50.0"},
    // DECIMAL-POINT IS COMMA and CURRENCY SIGN IS "F".
    NumericCase{"ZZ.ZZ9,99", kTrailingSeparate, 9, 2, "000123450+", " 1.234,50", kDecimalComma},
    NumericCase{"$$$.$$9,99", kTrailingSeparate, 9, 2, "000123450+", " F1.234,50", kDecimalComma, 'F'},
    NumericCase{"$$$.$$9,99", kTrailingSeparate, 9, 2, "000000700+", "     F7,00", kDecimalComma, 'F'},
    NumericCase{"***.**9,99", kTrailingSeparate, 9, 2, "000000000+", "******0,00", kDecimalComma},
    NumericCase{"-ZZ9,9", kTrailingSeparate, 9, 2, "000000325-", "-  3,2", kDecimalComma}));

struct TextCase {
  const char* picture;
  std::string source;
  const char* shown;
};

class TextEditing : public ProgramTest, public ::testing::WithParamInterface<TextCase> {};

// The picture decides the receiver's length, and the sending characters fill its data positions
// from the left. When they run out, spaces take their place but insertions stay: AB through XX0XX
// gives AB0 and two spaces. Surplus characters are dropped, so ABCDEF through XBX gives A B.
TEST_P(TextEditing, ReceivingItemShows) {
  const TextCase& c = GetParam();
  const std::string body = bytes_line(0, c.source) + descriptor(c.picture, 0, '$') +
                           edit(ExtensionInstructions::kTextEdit, unsigned(c.source.size())) +
                           display(kTarget, unsigned(std::string(c.shown).size())) + " stop\n";
  Outcome r = run(program(body));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output, std::string(c.shown) + "\r\n") << c.picture;
}

// The fourth case sends letters to X positions after digits to 9 positions, and the fifth sends
// digits to X positions.
INSTANTIATE_TEST_SUITE_P(Pictures, TextEditing, ::testing::Values(
    TextCase{"XXBXX", "ABCD", "AB CD"},
    TextCase{"XXX/XX", "ABCDE", "ABC/DE"},
    TextCase{"XX0XX", "AB", "AB0  "},
    TextCase{"99BXX", "12CD", "12 CD"},
    TextCase{"XXBXX", "0123", "01 23"},
    TextCase{"XBX", "ABCDEF", "A B"}));

// The roles are turned round from NumericCase: shown is the sending item, while kind, digits and
// scale describe the number that receives it.
struct DeEditCase {
  const char* picture;
  std::string shown;     // the numeric-edited item
  unsigned kind, digits;
  int scale;
  std::string stored;    // the numeric item afterwards
};

class DeEditing : public ProgramTest, public ::testing::WithParamInterface<DeEditCase> {};

// The descriptor still holds the picture of the edited item, now the sender, because the picture
// tells which characters are digits, insertions or signs. The numeric item is then displayed byte
// for byte, so its sign and leading zeros are checked too.
TEST_P(DeEditing, NumberComesBack) {
  const DeEditCase& c = GetParam();
  const std::string body = bytes_line(0, c.shown) + descriptor(c.picture, 0, '$') +
                           edit(ExtensionInstructions::kDeEdit, numeric_word(c.kind, c.digits, c.scale)) +
                           display(kTarget, unsigned(c.stored.size())) + " stop\n";
  Outcome r = run(program(body));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output, c.stored + "\r\n") << c.picture;
}

// The fourth case loses a place: 7.25 into three digits with scale 1 becomes 7.2, stored as 072,
// and the positive overpunch turns the final 2 into B. In the second, CR is what makes the stored
// sign a minus.
INSTANTIATE_TEST_SUITE_P(Pictures, DeEditing, ::testing::Values(
    DeEditCase{"$$,$$9.99", "$1,234.50", kTrailingSeparate, 7, 2, "0123450+"},
    DeEditCase{"ZZ9CR", "  5CR", kTrailingSeparate, 3, 0, "005-"},
    DeEditCase{"---9.99", "  -7.25", kTrailingSeparate, 7, 2, "0000725-"},
    DeEditCase{"---9.99", "   7.25", kTrailingOverpunch, 3, 1, "07B"},
    DeEditCase{"**,**9", "*****0", kUnsigned, 4, 0, "0000"}));

// What the instruction must refuse: error 13, and the run ends.
struct BadCase {
  const char* what;
  unsigned instruction, word;
  std::string descriptor;  // flags, currency, length, pattern
  int status;
};

class EditErrors : public ProgramTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(EditErrors, AreReported) {
  const BadCase& c = GetParam();
  const std::string body = bytes_line(0, "0042") + bytes_line(64, c.descriptor) +
                           word_line({c.instruction, c.word, kSource, kTarget, kDescriptor}) + " line 7\n stop\n";
  Outcome r = run(program(body));
  EXPECT_EQ(r.status, c.status) << c.what;
  EXPECT_TRUE(r.lines.empty()) << c.what << ": the run must not go on";
  if (c.status == 13) {
    // The trailing space is part of the expected text, which is sixteen characters long, as is
    // NON-NUMERIC DATA below.
    EXPECT_EQ(r.output, report("OBJ. CODE ERROR ")) << c.what;
  }
}

// The explicit size is needed because the text begins with a zero byte; without it the string
// would be empty. The bytes are flags 0, the currency sign, length 4 and the pattern.
const std::string kGood = std::string("\0$\0\4ZZZ9", 8);

// Several cases are wrong only in combination. Binary is accepted as a sending kind in the numeric
// cases but not as the receiver of de-editing, and kGood is valid for form 0 but refused by form
// 1, whose pictures may not contain Z.
INSTANTIATE_TEST_SUITE_P(Encodings, EditErrors, ::testing::Values(
    BadCase{"form 4", 0xA004, numeric_word(kUnsigned, 4, 0), kGood, 13},
    BadCase{"op byte 0xA1", 0xA100, numeric_word(kUnsigned, 4, 0), kGood, 13},
    BadCase{"sending kind 13", 0xA000, numeric_word(13, 4, 0), kGood, 13},
    BadCase{"de-editing into binary", 0xA002, numeric_word(kBinary, 4, 0), kGood, 13},
    BadCase{"a letter in the picture", 0xA000, numeric_word(kUnsigned, 4, 0), std::string("\0$\0\4ZZQ9", 8), 13},
    BadCase{"C without R", 0xA000, numeric_word(kUnsigned, 4, 0), std::string("\0$\0\4ZZ9C", 8), 13},
    BadCase{"two points", 0xA000, numeric_word(kUnsigned, 4, 0), std::string("\0$\0\4Z.9.", 8), 13},
    BadCase{"unknown flags", 0xA000, numeric_word(kUnsigned, 4, 0), std::string("\x80$\0\4ZZZ9", 8), 13},
    BadCase{"an empty picture", 0xA000, numeric_word(kUnsigned, 4, 0), std::string("\0$\0\0", 4), 13},
    BadCase{"Z in a text picture", 0xA001, 4, kGood, 13}));

// A sending item that holds no number stops the run as the numeric move does.
TEST_F(EditErrors, NonNumericSendingItemIsError5) {
  // The encoding is valid here and only the data is bad: the space inside 0 42 is not a digit. The
  // test shares the fixture but has no parameter, so it must not call GetParam().
  const std::string body = bytes_line(0, "0 42") + bytes_line(64, kGood) +
                           edit(ExtensionInstructions::kNumericEdit, numeric_word(kUnsigned, 4, 0)) + " line 7\n stop\n";
  Outcome r = run(program(body));
  EXPECT_EQ(r.status, 5);
  EXPECT_EQ(r.output, report("NON-NUMERIC DATA"));
  EXPECT_TRUE(r.lines.empty());
}

// 0xA003: ACCEPT FROM DAY-OF-WEEK writes 1 (Monday) to 7 (Sunday) from
// the date DOS keeps.
struct WeekdayCase {
  int year, month, day;
  char digit;
};

class DayOfWeek : public ProgramTest, public ::testing::WithParamInterface<WeekdayCase> {};

// Sets the date on the emulated DOS, runs the one instruction and reads the item straight from
// memory, with no display needed.
TEST_P(DayOfWeek, IsTheDigitOfTheDay) {
  const WeekdayCase& c = GetParam();
  // The hook has to be assigned before run() is called. It captures c by reference, which is sound
  // because run() uses it while this test is still active.
  before_run = [&] { ASSERT_TRUE(machine->dos.set_date(c.year, c.month, c.day)); };
  // The item is two bytes of filler. The instruction has a single operand, and the second question
  // mark must survive, which shows that exactly one digit is written.
  const std::string body = bytes_line(0, "??") + word_line({0xA003, kSource}) + " line 7\n stop\n";
  Outcome r = run(program(body));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(bytes_at(uint16_t(host->runtime().resolve(kSource)), 2), (std::string{c.digit, '?'}));
}

// The Sunday case matters most: DOS numbers Sunday 0, but the statement must give 7. The others
// include a leap day, the first day DOS can keep (1 January 1980, a Tuesday, so 2) and the last
// day of 2099.
INSTANTIATE_TEST_SUITE_P(Dates, DayOfWeek, ::testing::Values(
    WeekdayCase{2026, 3, 2, '1'}, WeekdayCase{2024, 2, 29, '4'}, WeekdayCase{2000, 1, 1, '6'},
    WeekdayCase{1999, 12, 31, '5'}, WeekdayCase{2025, 12, 28, '7'}, WeekdayCase{1980, 1, 1, '2'},
    WeekdayCase{2099, 12, 31, '4'}));

}  // namespace
}  // namespace cobolrt_test
