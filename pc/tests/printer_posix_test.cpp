// LPT1 on a POSIX host: to a file, to a full device, to a missing folder,
// and to commands started without a shell.
#include <gtest/gtest.h>

#include "disk_fixture.h"

namespace pc {
namespace {

using testing::TempFolder;

class PrinterTest : public ::testing::Test {
protected:
  std::unique_ptr<Machine> machine_for(const std::string& lpt1) {
    MachineOptions o;
    o.lpt1 = lpt1;
    o.warnings = &warnings;
    return std::make_unique<Machine>(o);
  }
  TempFolder folder;
  std::ostringstream warnings;
};

TEST_F(PrinterTest, AFileGetsEachJobAtItsEnd) {
  auto m = machine_for(folder.str() + "/lpt1.txt");
  folder.write("lpt1.txt", "before\n");
  ASSERT_EQ(m->printer.open(), 0);
  ASSERT_EQ(m->printer.write("          LINE 1\r\n", 18), 0);
  ASSERT_EQ(m->printer.put('\f'), 0);
  ASSERT_EQ(m->printer.close(), 0);
  EXPECT_EQ(folder.read("lpt1.txt"), "before\n          LINE 1\r\n\f");
}

TEST_F(PrinterTest, DeviceErrors) {
  struct Case { std::string lpt1; int open_error; int write_error; int close_error; };
  const Case cases[] = {
      {"/dev/full", 0, 28, 0},                              // out of paper
      {folder.str() + "/missing/lpt1.txt", 21, 21, 0},      // not ready
      {"|no-such-printer-command-here", 21, 21, 0},         // not ready
      {"|false", 0, -1, 31},                                // general failure at the end
  };
  for (const Case& c : cases) {
    auto m = machine_for(c.lpt1);
    EXPECT_EQ(m->printer.open(), c.open_error) << c.lpt1;
    int w = m->printer.write("x\r\n", 3);
    if (c.write_error >= 0) {
      EXPECT_EQ(w, c.write_error) << c.lpt1;
    } else {  // the command may have ended before the write
      EXPECT_TRUE(w == 0 || w == 31) << c.lpt1 << ": " << w;
    }
    if (w == 0) {
      EXPECT_EQ(m->printer.close(), c.close_error) << c.lpt1;
    }
  }
}

TEST_F(PrinterTest, ACommandIsFedTheJobWithoutAShell) {
  std::string out = folder.str() + "/from-dd.txt";
  auto m = machine_for("|dd of=" + out + " status=none");
  ASSERT_EQ(m->printer.write("PRINTED;$(echo no)|x\r\n", 22), 0);
  ASSERT_EQ(m->printer.close(), 0);
  EXPECT_EQ(folder.read("from-dd.txt"), "PRINTED;$(echo no)|x\r\n");

  // "|cat" prints onto this program's own output, and ends well.
  auto cat = machine_for("|cat");
  ASSERT_EQ(cat->printer.write("\n", 1), 0);
  EXPECT_EQ(cat->printer.close(), 0);
}

TEST_F(PrinterTest, ACommandThatDoesNotReadGivesAGeneralFailure) {
  auto m = machine_for("|true");
  ASSERT_EQ(m->printer.open(), 0);
  std::string big(1 << 20, 'x');  // more than a pipe holds: the write breaks
  int w = m->printer.write(big.data(), big.size());
  EXPECT_EQ(w, 31);
}

TEST_F(PrinterTest, Int21Function05AndInt17) {
  auto m = machine_for(folder.str() + "/lpt1.txt");
  for (char c : std::string("AB")) {
    Regs r;
    r.set_ah(0x05);
    r.set_dl(uint8_t(c));
    m->int21(r);
    EXPECT_FALSE(r.carry());
  }
  Regs b;
  b.set_ah(0x00);
  b.set_al('C');
  m->printer.int17(b);
  EXPECT_EQ(b.ah(), 0x90);
  ASSERT_EQ(m->printer.close(), 0);
  EXPECT_EQ(folder.read("lpt1.txt"), "ABC");

  auto full = machine_for("/dev/full");
  Regs r;
  r.set_ah(0x05);
  r.set_dl('x');
  full->int21(r);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 28);
  Regs s;
  s.set_ah(0x00);
  s.set_al('x');
  full->printer.int17(s);
  EXPECT_EQ(s.ah() & 0x20, 0x20);  // out of paper

  auto none = machine_for(folder.str() + "/missing/lpt1.txt");
  Regs st;
  st.set_ah(0x02);
  none->printer.int17(st);
  EXPECT_EQ(st.ah() & 0x01, 0x01);  // time-out: not ready
}

// "LPT1:" opened as a file for output is a print job: closing the handle
// hands it to the command, which then has all of it.
TEST_F(PrinterTest, ClosingLpt1HandsTheJobOn) {
  std::string out = folder.str() + "/job.txt";
  auto m = machine_for("|dd of=" + out + " status=none");
  for (const char* name : {"LPT1:", "prn"}) {
    uint16_t h = 0, copy = 0;
    ASSERT_EQ(m->disk.create(name, 0, h), 0) << name;
    ASSERT_EQ(m->disk.duplicate(h, copy), 0);
    size_t done = 0;
    std::string_view line = "          A\r\n\f\r\n";
    ASSERT_EQ(m->disk.write(h, line.data(), line.size(), done), 0);
    ASSERT_EQ(m->disk.close(h), 0);  // the copy keeps the job open
    ASSERT_EQ(m->disk.write(copy, "more", 4, done), 0);
    ASSERT_EQ(m->disk.close(copy), 0);
    EXPECT_EQ(folder.read("job.txt"), "          A\r\n\f\r\nmore") << name;
  }
  auto failing = machine_for("|false");
  uint16_t h = 0;
  ASSERT_EQ(failing->disk.open("LPT1", open_mode::kWrite, h), 0);
  size_t done = 0;
  int w = failing->disk.write(h, "x", 1, done);
  int c = failing->disk.close(h);
  EXPECT_TRUE(w == 31 || c == 31) << w << " " << c;  // the failure shows, on the write or the close
}

// The host's lp is looked up once a machine, at its first job: a machine
// that found none keeps answering "not ready" without searching PATH again
// (a report printed with no printer would search it for every byte), and
// the next machine finds the lp that is there now.
TEST_F(PrinterTest, TheLpOnThePathIsLookedUpOnceAMachine) {
  folder.write("bin/lp", "#!/bin/sh\nexec cat > \"$FAKE_LP_OUT\"\n");
  std::filesystem::permissions(folder.path() / "bin" / "lp", std::filesystem::perms::owner_all);
  const char* old = std::getenv("PATH");
  std::string saved = old ? old : "";
  setenv("FAKE_LP_OUT", (folder.path() / "spooled.txt").c_str(), 1);
  setenv("PATH", (folder.str() + "/nothing-here").c_str(), 1);
  auto m = machine_for("");
  int before = m->printer.put('a');
  setenv("PATH", (folder.str() + "/bin:" + saved).c_str(), 1);
  int after = m->printer.put('b');
  auto next = machine_for("");
  int next_put = next->printer.put('c');
  int next_close = next->printer.close();
  setenv("PATH", saved.c_str(), 1);
  unsetenv("FAKE_LP_OUT");
  EXPECT_EQ(before, 21);
  EXPECT_EQ(after, 21);
  EXPECT_EQ(next_put, 0);
  EXPECT_EQ(next_close, 0);
  EXPECT_EQ(folder.read("spooled.txt"), "c");
}

// Without PCDOS_LPT1 the job goes to the host's lp, found on PATH.
TEST_F(PrinterTest, TheDefaultIsLpOnThePath) {
  folder.write("bin/lp", "#!/bin/sh\nexec cat > \"$FAKE_LP_OUT\"\n");
  std::filesystem::permissions(folder.path() / "bin" / "lp", std::filesystem::perms::owner_all);
  const char* old = std::getenv("PATH");
  std::string saved = old ? old : "";
  setenv("FAKE_LP_OUT", (folder.path() / "spooled.txt").c_str(), 1);
  setenv("PATH", ("/no/such/folder:" + folder.str() + "/bin:" + saved).c_str(), 1);
  auto m = machine_for("");
  int w = m->printer.write("to lp\f", 6);
  int c = m->printer.close();
  setenv("PATH", (folder.str() + "/nothing-here").c_str(), 1);
  auto none = machine_for("");
  int no_lp = none->printer.open();
  setenv("PATH", saved.c_str(), 1);
  unsetenv("FAKE_LP_OUT");
  EXPECT_EQ(w, 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(folder.read("spooled.txt"), "to lp\f");
  EXPECT_EQ(no_lp, 21);
}

} // namespace
} // namespace pc
