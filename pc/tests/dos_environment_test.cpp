/*
 * Checks the environment block that a new machine lays out in guest memory, both as raw bytes and
 * through the accessors of dos. The block holds the strings in their given order, each ended by a
 * zero byte, then one more zero, a 16-bit count of 1 and the program's path.
 */
#include <gtest/gtest.h>

#include "kernel_fixture.h"

namespace pc {
namespace {

using testing::KernelMachine;

// Copies a fixed number of bytes, zeros included, so callers compare strings of explicit length.
std::string block_bytes(Machine& m, size_t count) {
  std::string s(count, '\0');
  m.memory.read_block(m.dos.environment_segment(), 0, s.data(), count);
  return s;
}

TEST(DosEnvironment, BlockHoldsTheStringsInOrderThenTheProgramPath) {
  auto m = KernelMachine::builtin({"COMSPEC=C:\\COMMAND.COM", "PATH=C:\\DOS;C:\\BIN", "A="});
  static const char bytes[] =
      "COMSPEC=C:\\COMMAND.COM\0PATH=C:\\DOS;C:\\BIN\0A=\0\0\x01\0C:\\KIT\\PROGRAM.EXE\0";
  // The length is given because the literal contains zeros; the 1 taken off is the terminator the
  // language adds, while the zero after the path stays.
  std::string expected(bytes, sizeof bytes - 1);
  ASSERT_EQ(expected.size(), 67u);
  EXPECT_EQ(block_bytes(**m, expected.size()), expected);
  EXPECT_EQ((*m)->dos.environment(),
            (std::vector<std::string>{"COMSPEC=C:\\COMMAND.COM", "PATH=C:\\DOS;C:\\BIN", "A="}));
  EXPECT_EQ((*m)->dos.program_path(), "C:\\KIT\\PROGRAM.EXE");
}

TEST(DosEnvironment, GetenvTakesTheExactName) {
  // PATHX stands before PATH to catch a lookup that matches only the start of a name. An empty
  // value and a missing name both give an empty string.
  auto m = KernelMachine::builtin({"PATHX=1", "PATH=C:\\DOS", "path=lower", "EMPTY="});
  EXPECT_EQ((*m)->dos.getenv("PATH"), "C:\\DOS");
  EXPECT_EQ((*m)->dos.getenv("path"), "lower");
  EXPECT_EQ((*m)->dos.getenv("PAT"), "");
  EXPECT_EQ((*m)->dos.getenv("EMPTY"), "");
  EXPECT_EQ((*m)->dos.getenv("MISSING"), "");
}

TEST(DosEnvironment, AnEmptyEnvironmentStillCarriesThePath) {
  auto m = KernelMachine::builtin({});
  EXPECT_EQ(block_bytes(**m, 4), std::string("\0\x01\0C", 4));
  EXPECT_TRUE((*m)->dos.environment().empty());
  EXPECT_EQ((*m)->dos.program_path(), "C:\\KIT\\PROGRAM.EXE");
}

TEST(DosEnvironment, AHostPathBecomesADosPathOnDriveC) {
  std::ostringstream w;
  MachineOptions o;
  o.program_path = "/usr/local/bin/fcbs";
  o.warnings = &w;
  auto m = std::make_unique<Machine>(o);
  EXPECT_EQ(m->dos.program_path(), "C:\\usr\\local\\bin\\fcbs");
  dos::Mcb program;
  // A memory control block occupies the 16-byte paragraph just before the memory it describes,
  // hence the segment minus 1.
  m->memory.read_block(uint16_t(m->dos.psp_segment() - 1), 0, &program, sizeof program);
  EXPECT_EQ(std::string(program.name, 5), std::string("FCBS\0", 5));
}

TEST(DosEnvironment, StringsPast32KiBAreLeftOutWithAWarning) {
  std::vector<std::string> env;
  // With its zero each string takes 1001 bytes: 32 take 32032, and a 33rd would make 33033, past
  // 32768. The first one left out is therefore V132.
  for (int i = 0; i < 40; ++i) env.push_back("V" + std::to_string(100 + i) + "=" + std::string(995, 'x'));
  auto m = KernelMachine::builtin(env);  // 40 strings of 1000 bytes: 32 fit
  std::vector<std::string> kept = (*m)->dos.environment();
  ASSERT_EQ(kept.size(), 32u);
  EXPECT_EQ(kept.front(), env.front());
  EXPECT_EQ(kept.back(), env[31]);
  EXPECT_EQ((*m)->dos.program_path(), "C:\\KIT\\PROGRAM.EXE");
  dos::Mcb block;
  (*m)->memory.read_block(uint16_t((*m)->dos.environment_segment() - 1), 0, &block, sizeof block);
  EXPECT_LE(block.size * 16u, 32768u);
  EXPECT_NE(m->warnings.str().find("8 of its 40 strings are left out, from \"V132\" on"),
            std::string::npos)
      << m->warnings.str();
}

} // namespace
} // namespace pc
