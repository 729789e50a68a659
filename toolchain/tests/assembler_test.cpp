/*
 * Checks the assembler by the bytes, tables and messages it gives for short sources, and checks
 * that object files can be written and read back. The encoding tests go through code_of, which
 * turns assembler errors into test failures; the tests that look at relocations, messages or
 * damaged files call assemble themselves. Expected bytes are literals, so a changed encoding must
 * be changed here as well.
 */
#include "assembler.h"

#include <gtest/gtest.h>

namespace toolchain {
namespace {

std::vector<uint8_t> code_of(const std::string& source) {
  AssemblyResult r = assemble(source);
  // ADD_FAILURE does not stop the test, so the code is returned even after errors and may be
  // shorter than the caller expects.
  for (const std::string& e : r.errors) ADD_FAILURE() << e;
  return r.object.code;
}

TEST(Assembler, RawFormsAndByteOrder) {
  // .word stores the high byte first and .addr the low byte first: 0x1234 becomes 12 34 and then
  // 34 12.
  EXPECT_EQ(code_of(".word 0x1234, -1\n.addr 0x1234\n.byte 1, 'A', \"hi\"\n.space 2, 7\n"),
            (std::vector<uint8_t>{0x12, 0x34, 0xFF, 0xFF, 0x34, 0x12, 1, 'A', 'h', 'i', 7, 7}));
}

TEST(Assembler, Expressions) {
  struct Case { const char* expr; uint16_t value; };
  const Case cases[] = {{"1 + 2 * 3", 7}, {"(1 + 2) * 3", 9}, {"0x10 << 4 | 1", 0x101}, {"~0 & 0xFF", 0xFF},
                        {"17 % 5 + 10 / 3", 5}, {"K * 2", 10}, {"'a' - 'A'", 32}, {"fwd - here", 4}};
  for (const Case& c : cases) {
    // The prefix gives K its value for "K * 2", and the two words between here and fwd make their
    // difference 4. fwd is defined after its use, so forward references are covered too.
    auto code = code_of(std::string("K = 5\nhere: .word ") + c.expr + "\n.word 0\nfwd:\n");
    // Stops before the indexing below if the assembler produced no word.
    ASSERT_GE(code.size(), 2u) << c.expr;
    EXPECT_EQ(uint16_t(code[0] << 8 | code[1]), c.value) << c.expr;
  }
}

TEST(Assembler, MnemonicsEncodeTheirWords) {
  struct Case { const char* line; std::vector<uint8_t> bytes; };
  // Addresses and plain operands differ in byte order: goto 0x1234 ends in 34 12, while
  // goto_altered 3 ends in 00 03. The text "ABC" is padded with a space to an even length.
  const Case cases[] = {
      {"stop", {0x00, 0x80}},
      {"exit", {0x00, 0xC0}},
      {"trace off", {0x00, 0x41}},
      {"segment 5", {0x05, 0x45}},
      {"goto 0x1234", {0x70, 0x00, 0x34, 0x12}},
      {"goto_altered 3", {0x72, 0x00, 0x00, 0x03}},
      {"goto_depending 2, 0x10, 0x20", {0x70, 0x02, 0x00, 0x02, 0x10, 0x00, 0x20, 0x00}},
      {"perform 0x10, 0x20, 4", {0x60, 0x01, 0x10, 0x00, 0x20, 0x00, 0x00, 0x04}},
      {"end_range", {0x80, 0x00}},
      {"line 4095", {0xFF, 0xFF}},
      {"branch 5, 0x30", {0x98, 0x05, 0x30, 0x00}},
      {"set_add #1, 0x1000", {0xCC, 0x01, 0x10, 0x00, 0x00, 0x01}},
      {"set_store 2, 0x1000", {0xCB, 0x01, 0x10, 0x00, 0x00, 0x02}},
      {"subscript 3, 0x1100, 1, 2", {0x90, 0x03, 0x11, 0x00, 0x40, 0x02}},
      {"paragraph 0x40, \"ABC\"", {0x78, 0x02, 0x40, 0x00, 'A', 'B', 'C', ' '}},
      {"nested_return", {0xE8, 0x00}},
  };
  for (const Case& c : cases) EXPECT_EQ(code_of(c.line), c.bytes) << c.line;
}

TEST(Assembler, DataAddressesAreRelocatedAndProgramsRecorded) {
  AssemblyResult r = assemble(".data\nitem: .word 0\n.code\n.program item, 0\n.word item + 2\n call_program OTHER\n");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.object.programs, (std::vector<uint16_t>{0}));
  EXPECT_EQ(r.object.code[0], 0x00);  // item = 0x0800, little-endian
  EXPECT_EQ(r.object.code[1], 0x08);
  // The first relocation is the address word from .program, the second the operand word from "item
  // + 2"; their byte orders differ, so the flag must tell them apart.
  ASSERT_EQ(r.object.relocations.size(), 2u);
  EXPECT_FALSE(r.object.relocations[0].big_endian);
  EXPECT_TRUE(r.object.relocations[1].big_endian);
  ASSERT_EQ(r.object.externals.size(), 1u);
  EXPECT_EQ(r.object.externals[0].name, "OTHER");
  auto back = ObjectFile::parse(r.object.serialize());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->code, r.object.code);
  EXPECT_EQ(back->externals[0].offset, r.object.externals[0].offset);
}

TEST(Assembler, ErrorsNameTheLine) {
  struct Case { const char* source; const char* message; };
  const Case cases[] = {
      {"stop\nfrobnicate 1\n", "t.asm:2: unknown instruction frobnicate"},
      {"\n\n.word nowhere\n", "t.asm:3: undefined name nowhere"},
      {"a:\na:\n", "t.asm:2: name defined twice: a"},
      {".overlay 64\n", "t.asm:1: segment number must be 1 to 63"},
      {".byte 300\n", "t.asm:1: value 300 out of range"},
      {".data\nx: .word 0\n.code\n.word x * 2\n", "t.asm:4: a data address cannot be an operand of *"},
      {".data\nstop\n", "t.asm:2: stop belongs in a code segment"},
      {"line 5000\n", "t.asm:1: line number must be 0 to 4095"},
      {".byte \"open\n", "t.asm:1: unterminated quote"},
      {"goto\n", "t.asm:1: goto takes 1 operands"},
  };
  for (const Case& c : cases) {
    AssemblyResult r = assemble(c.source, "t.asm");
    ASSERT_FALSE(r.errors.empty()) << c.source;
    // Just the first message is compared, so a source may give further errors. Lines count from 1.
    EXPECT_EQ(r.errors[0], c.message) << c.source;
  }
}

TEST(ObjectFile, DamagedFilesAreRefused) {
  AssemblyResult r = assemble(".data\nx: .word 0\n.code\n.program x, 0\n");
  std::vector<uint8_t> bytes = r.object.serialize();
  // Tries each shorter length from 0 up. The file ends with the count of externals, written even
  // when it is zero, so losing a single byte is noticed. The whole file must still parse, which
  // shows that the refusals come from the cut.
  for (size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_FALSE(ObjectFile::parse(std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(cut))).has_value()) << cut;
  EXPECT_TRUE(ObjectFile::parse(bytes).has_value());
}

}  // namespace
}  // namespace toolchain
