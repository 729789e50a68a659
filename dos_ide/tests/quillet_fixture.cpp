#include "quillet_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cp437.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet::testing {

namespace fs = std::filesystem;

std::string ScreenDump(pc::Machine& machine) {
  std::string out;
  for (int r = 0; r < pc::Video::kRows; ++r) {
    for (int c = 0; c < pc::Video::kColumns; ++c)
      out += pc::cp437::to_utf8(machine.video.char_at(r, c));
    out += '\n';
  }
  out += "--\n";
  for (int r = 0; r < pc::Video::kRows; ++r) {
    for (int c = 0; c < pc::Video::kColumns; ++c) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", machine.video.attribute_at(r, c));
      out += hex;
    }
    out += '\n';
  }
  return out;
}

std::string RowText(pc::Machine& machine, int row) {
  std::string out;
  for (int c = 0; c < pc::Video::kColumns; ++c) out += char(machine.video.char_at(row - 1, c));
  return out;
}

uint8_t AttributeAt(pc::Machine& machine, int row, int column) {
  return machine.video.attribute_at(row - 1, column - 1);
}

void QuilletTest::SetUp() { Rebuild(pc::MachineOptions{}); }

void QuilletTest::Rebuild(pc::MachineOptions options) {
  machine.reset();
  machine = std::make_unique<pc::Machine>(std::move(options));
  attach(*machine);
  CreateTables();
  if (!scratch_.empty()) ASSERT_EQ(machine->disk.change_directory(scratch_.string()), 0);
}

void QuilletTest::TearDown() {
  if (machine) close_all_files();
}

void QuilletTest::ExpectScreen(const std::string& name) {
  fs::path file = fs::path(KIT_SOURCE_DIR) / "dos_ide" / "tests" / "expected" / (name + ".txt");
  std::string dump = ScreenDump(*machine);
  const char* update = std::getenv("KIT_UPDATE_EXPECTED");
  if (update && std::string(update) == "1") {
    std::ofstream(file, std::ios::binary) << dump;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << "no expected screen " << file;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(dump, expected.str()) << "screen differs from " << file;
}

fs::path QuilletTest::Scratch() {
  if (scratch_.empty()) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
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
