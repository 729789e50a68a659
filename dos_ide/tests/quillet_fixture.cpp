/*
 * Gives each test its own emulated machine, attached to the BASIC runtime and with new tables, and
 * a scratch folder made on first use. Screen helpers take rows and columns counted from 1, as
 * BASIC does, and pass them on counted from 0. A test may rebuild the machine with other options
 * midway; the scratch folder outlives that.
 */
#include "quillet_fixture.h"

#include <fstream>

#include "basic_runtime.h"
#include "screen_dump.h"
#include "state.h"

namespace quillet::testing {

namespace fs = std::filesystem;

std::string ScreenDump(pc::Machine& machine) { return pc::screen_dump::full_dump(machine); }

std::string RowText(pc::Machine& machine, int row) {
  return pc::screen_dump::row_bytes(machine, row - 1);
}

uint8_t AttributeAt(pc::Machine& machine, int row, int column) {
  return machine.video.attribute_at(row - 1, column - 1);
}

void QuilletTest::SetUp() { Rebuild(pc::MachineOptions{}); }

void QuilletTest::Rebuild(pc::MachineOptions options) {
  // The old machine goes before the new one is made, so the two never exist together.
  machine.reset();
  machine = std::make_unique<pc::Machine>(std::move(options));
  attach(*machine);
  CreateTables();
  // A new machine knows nothing of the scratch folder, so it is entered again.
  if (!scratch_.empty()) {
    ASSERT_EQ(machine->disk.change_directory(scratch_.string()), 0);
  }
}

void QuilletTest::TearDown() {
  if (machine) close_all_files();
}

void QuilletTest::ExpectScreen(const std::string& name) {
  fs::path file = fs::path(KIT_SOURCE_DIR) / "dos_ide" / "tests" / "expected" / (name + ".txt");
  EXPECT_TRUE(pc::screen_dump::matches_expected_file(ScreenDump(*machine), file.string()));
}

fs::path QuilletTest::Scratch() {
  if (scratch_.empty()) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterized tests contain slashes, which would make nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    scratch_ = fs::path(KIT_BINARY_DIR) / "dos_ide" / "tests" / "scratch" / name;
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
    EXPECT_EQ(machine->disk.change_directory(scratch_.string()), 0);
  }
  return scratch_;
}

void QuilletTest::WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream(Scratch() / name, std::ios::binary) << bytes;
}

} // namespace quillet::testing
