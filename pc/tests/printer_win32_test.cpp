// LPT1 on Windows (under Wine in the tests): a file, a folder that is not
// there, a command that cannot be started.
#include <gtest/gtest.h>

#include "disk_fixture.h"

namespace pc {
namespace {

using testing::TempFolder;

std::unique_ptr<Machine> machine_for(const std::string& lpt1, std::ostream& warnings) {
  MachineOptions o;
  o.lpt1 = lpt1;
  o.warnings = &warnings;
  return std::make_unique<Machine>(o);
}

TEST(PrinterWin32, FilesAndUnreachablePrinters) {
  TempFolder folder;  // (a file named lpt1.txt would be the device itself on Windows)
  std::ostringstream warnings;
  auto m = machine_for((folder.path() / "printed.txt").string(), warnings);
  ASSERT_EQ(m->printer.write("LINE\r\n\f", 7), 0);
  ASSERT_EQ(m->printer.close(), 0);
  ASSERT_EQ(m->printer.put('x'), 0);  // a second job goes at the end
  ASSERT_EQ(m->printer.close(), 0);
  EXPECT_EQ(folder.read("printed.txt"), "LINE\r\n\fx");
  EXPECT_EQ(machine_for((folder.path() / "no" / "printed.txt").string(), warnings)->printer.open(), 21);
  EXPECT_EQ(machine_for("|no-such-printer-program.exe", warnings)->printer.open(), 21);
  EXPECT_EQ(machine_for("", warnings)->printer.open(), 21);  // no lp on Windows
}

} // namespace
} // namespace pc
