// Shared fixture of the quillet tests: a headless machine attached to the
// run-time, fresh editor tables, scripted keys, a scratch folder on disk,
// and 80 x 25 screen dumps compared with files in tests/expected/.
//
// A dump is pc/testing's full dump: 25 lines of characters (code page 437
// glyphs in UTF-8), a line "--", and 25 lines of attributes, two hex digits
// per cell. A mismatch names the first line that differs; setting
// KIT_UPDATE_EXPECTED=1 writes the dumps instead of comparing them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "backend_headless.h"
#include "machine.h"

namespace quillet::testing {

std::string ScreenDump(pc::Machine& machine);  // the full dump
// The characters of one row (1-based) as code page 437 bytes, and its attributes.
std::string RowText(pc::Machine& machine, int row);
uint8_t AttributeAt(pc::Machine& machine, int row, int column);

class QuilletTest : public ::testing::Test {
protected:
  // Builds the machine; options may name a CONFIG.SYS and an environment.
  void SetUp() override;
  void TearDown() override;
  void Rebuild(pc::MachineOptions options);

  pc::HeadlessBackend& keys() { return pc::HeadlessBackend::of(*machine); }
  std::string Row(int row) { return RowText(*machine, row); }
  uint8_t Attribute(int row, int column) { return AttributeAt(*machine, row, column); }

  // Compares the screen with tests/expected/<name>.txt.
  void ExpectScreen(const std::string& name);

  // A folder of its own for this test under the build tree, made the
  // machine's current directory.
  std::filesystem::path Scratch();
  void WriteFile(const std::string& name, std::string_view bytes);

  std::unique_ptr<pc::Machine> machine;

private:
  std::filesystem::path scratch_;
};

} // namespace quillet::testing
