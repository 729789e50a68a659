// The FCB, printer and file-size services as an extension module calls
// them through the service vector, on files in a scratch folder (drive D:).
#include "file_program.h"

namespace cobolrt_test {
namespace {

// Offsets in the data segment, spaced so that the areas do not overlap: the text has 128 bytes
// before the extension, and the buffer comes last because one test uses two blocks of it.
constexpr uint16_t kText = 0xE000, kFcb = 0xE100, kBuffer = 0xE200, kExtension = 0xE080;

class DosServices : public FileProgramTest {
protected:
  void SetUp() override {
    FileProgramTest::SetUp();
    // The services need a loaded runtime, so a program that stops at once is run first; the tests
    // then call into the runtime that the host still holds.
    run(program("stop\n"));
  }
  cobolrt::Runtime& rt() { return host->runtime(); }
  void put_text(uint16_t at, const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) rt().set_d8(uint16_t(at + i), uint8_t(s[i]));
  }
  // The registers are passed by value and returned, so a test can use the same request again for
  // several calls.
  pc::Regs service(unsigned k, pc::Regs r) {
    rt().call_service(k, r);
    return r;
  }
  // Parses the name into the FCB; AL.
  uint8_t parse(const std::string& name) {
    // The blanks put known bytes after a short name in place of whatever memory held there.
    put_text(kText, name + std::string(16, ' '));
    pc::Regs r;
    r.bx = kFcb;
    r.dx = kText;
    return service(44, r).al();
  }
  // Byte 0 of the FCB is the drive, so the name starts at byte 1.
  std::string fcb_name() { return bytes_at(uint16_t(kFcb + 1), 11); }
};

// Drive 0 means the text named none, 1 is A and 2 is B. When al is not 0, drive and name are not
// compared.
struct ParseCase {
  std::string text;
  uint8_t al, drive;
  std::string name;  // the 11 name and extension bytes
};

class ParseName : public DosServices, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseName, IntoTheFcb) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(parse(c.text), c.al) << c.text;
  if (c.al == 0) {
    EXPECT_EQ(rt().d8(kFcb), c.drive) << c.text;
    EXPECT_EQ(fcb_name(), c.name) << c.text;
  }
}

// Wildcards vanish from the name, letters become capitals, and the top bit is dropped: 0xC1
// becomes 0x41, 'A'. That literal is in two parts because B and C would otherwise be read as more
// hex digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseName,
    ::testing::Values(ParseCase{"b:report.dat", 0, 2, "REPORT  DAT"},
                      ParseCase{"REPORT", 0, 0, "REPORT     "},
                      ParseCase{"1:REPORT.DAT", 1, 0, ""},
                      ParseCase{"RE*PORT.DAT", 0, 0, "REPORT  DAT"},
                      ParseCase{"A:X?Y.;Z", 0, 1, "XY      Z  "},
                      ParseCase{"\xC1" "BC.TXT", 0, 0, "ABC     TXT"}));

TEST_F(DosServices, BuildAnFcbTakesAtMostThreeExtensionBytesUnchanged) {
  put_text(kText, "Q:ledger ");
  put_text(kExtension, "dAtXYZ");
  pc::Regs r;
  // BX holds the text and DX the FCB, the reverse of the parsing service 44.
  r.bx = kText;
  r.dx = kFcb;
  r.cx = kExtension;
  r.set_al(6);
  service(45, r);
  EXPECT_EQ(rt().d8(kFcb), 'Q' - 0x40);
  EXPECT_EQ(fcb_name(), "LEDGER  dAt");
}

TEST_F(DosServices, RecordsOfAFileRoundTrip) {
  ASSERT_EQ(parse("D:BLOCKS.DAT"), 0);
  pc::Regs r;
  r.bx = kFcb;
  EXPECT_EQ(service(38, r).al(), 0) << "create";
  EXPECT_EQ(rt().d16(uint16_t(kFcb + 14)), 256) << "record size after create";
  // Each byte holds its own offset, so a single byte checked later also proves its position in the
  // record.
  for (int i = 0; i < 256; ++i) rt().set_d8(uint16_t(kBuffer + i), uint8_t(i));
  pc::Regs w;
  w.bx = kFcb;
  w.cx = 2;
  w.dx = kBuffer;
  EXPECT_EQ(service(43, w).al(), 0);
  pc::Regs z;
  z.bx = kFcb;
  z.cx = 0;
  // No buffer is passed to this service. Record 0 is written after record 2, so the file already
  // has its full length of 3 * 256 bytes.
  EXPECT_EQ(service(41, z).al(), 0) << "a zero block as record 0";
  EXPECT_EQ(service(39, r).al(), 0) << "close";
  const std::string bytes = file_text("BLOCKS.DAT");
  ASSERT_EQ(bytes.size(), 768u) << "records 0 and 2, and the gap of record 1";
  EXPECT_EQ(bytes.substr(0, 256), std::string(256, '\0'));
  EXPECT_EQ(uint8_t(bytes[512 + 200]), 200);
  // Open again and read record 2 into another place.
  EXPECT_EQ(service(36, r).al(), 0);
  pc::Regs rd;
  rd.bx = kFcb;
  rd.cx = 2;
  // Reading to another address keeps the block that was written from passing for the one read.
  rd.dx = uint16_t(kBuffer + 0x100);
  rd = service(42, rd);
  EXPECT_EQ(rd.al(), 0);
  EXPECT_TRUE(rd.zero());
  EXPECT_EQ(rt().d8(uint16_t(kBuffer + 0x100 + 77)), 77);
  pc::Regs past;
  past.bx = kFcb;
  // Records count from 0, so 3 is the first one past the end of the 768 bytes.
  past.cx = 3;
  past.dx = kBuffer;
  past = service(42, past);
  EXPECT_EQ(past.al(), 1) << "end of file";
  EXPECT_FALSE(past.zero());
  EXPECT_EQ(service(39, r).al(), 0);
  EXPECT_EQ(service(40, r).al(), 0) << "delete";
  EXPECT_FALSE(std::filesystem::exists(dir / "BLOCKS.DAT"));
  EXPECT_EQ(service(40, r).al(), 2) << "nothing left to delete";
  EXPECT_EQ(service(36, r).al(), 2) << "an absent file does not open";
}

TEST_F(DosServices, AShortLastRecordIsReadZeroPadded) {
  put_file("SHORT.DAT", std::string(256, 'a') + std::string(44, 'b'));
  ASSERT_EQ(parse("D:SHORT.DAT"), 0);
  pc::Regs r;
  r.bx = kFcb;
  ASSERT_EQ(service(36, r).al(), 0);
  // The filler is not zero, so the 212 zeros expected after the 44 bytes must come from the read.
  for (int i = 0; i < 256; ++i) rt().set_d8(uint16_t(kBuffer + i), 0xEE);
  pc::Regs rd;
  rd.bx = kFcb;
  rd.cx = 1;
  rd.dx = kBuffer;
  EXPECT_EQ(service(42, rd).al(), 0) << "a partial last record counts as read";
  EXPECT_EQ(bytes_at(kBuffer, 256), std::string(44, 'b') + std::string(212, '\0'));
}

struct SizeCase {
  std::string file;
  int bytes;  // -1: no such file
  uint8_t al;
  uint16_t cx;
};

class FileSize : public DosServices, public ::testing::WithParamInterface<SizeCase> {};

// The number counts from 0 in records of 256 bytes: 256 bytes end in record 0, 300 in record 1 and
// 513 in record 2. A missing file gives AL 1 and CX 0.
TEST_P(FileSize, LastRecordNumber) {
  const SizeCase& c = GetParam();
  if (c.bytes >= 0) put_file(c.file, std::string(size_t(c.bytes), 'x'));
  ASSERT_EQ(parse("D:" + c.file), 0);
  pc::Regs r;
  r.bx = kFcb;
  r = service(47, r);
  EXPECT_EQ(r.al(), c.al) << c.file;
  EXPECT_EQ(r.cx, c.cx) << c.file;
  EXPECT_EQ(r.zero(), c.al == 0) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSize,
                         ::testing::Values(SizeCase{"S300.DAT", 300, 0, 1}, SizeCase{"S256.DAT", 256, 0, 0},
                                           SizeCase{"S513.DAT", 513, 0, 2}, SizeCase{"NONE.DAT", -1, 1, 0}));

struct PrintCase {
  std::string text;
  uint8_t length, advancing;
  std::string printed;
};

class PrintLine : public DosServices, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintLine, WithItsAdvancing) {
  const PrintCase& c = GetParam();
  put_text(kText, c.text);
  pc::Regs r;
  r.bx = kText;
  r.set_ch(c.length);
  r.set_al(c.advancing);
  service(48, r);
  host.reset();  // the end of the run hands the print job on
  EXPECT_EQ(printed(), c.printed);
}

// Trailing blanks are not printed, but inner ones are. Advancing 2 gives a carriage return and two
// line feeds after the text, and 0x7F a form feed. With the top bit set the movement comes before
// the text, as in 0x81 and 0xFF.
INSTANTIATE_TEST_SUITE_P(Cases, PrintLine,
                         ::testing::Values(PrintCase{"     ", 5, 1, "\r\n"}, PrintCase{"     ", 5, 0x7F, "\r\f"},
                                           PrintCase{"     ", 5, 0x81, "\n\r"},
                                           PrintCase{"AB  C  ", 7, 2, "AB  C\r\n\n"},
                                           PrintCase{"AB", 2, 0, "AB\r"},
                                           PrintCase{"TOTAL", 5, 0xFF, "\fTOTAL\r"}));

}  // namespace
}  // namespace cobolrt_test
