// pcdemo's screen, pinned as text and attribute dumps in tests/expected/.
#include "demo/demo_screen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "backend_headless.h"
#include "screen_dump.h"

namespace pc {
namespace {

// Ends in a slash because the tests append bare file names. The std::string around the macro lets
// the + join it to the rest.
const std::string kExpected = std::string(KIT_SOURCE_DIR) + "/pc/tests/expected/";

// The whole script is queued before run(), which takes control until it returns. Both dumps are
// then made from the same final screen.
TEST(DemoScreen, ScreenAfterSomeKeysMatchesThePinnedDumps) {
  Machine m{MachineOptions{}};
  HeadlessBackend& script = HeadlessBackend::of(m);
  script.press_extended(0x3B);  // F1
  script.press_extended(0x56);  // Shift-F3
  script.set_shift_state(shift::kNumLock | shift::kCapsLock);
  script.type("a");
  script.press_extended(0x84);  // Ctrl-PgUp
  script.press(DosKey{0x1B, 0});
  pcdemo::run(m);
  // Fails if the demo returned with scripted input left over.
  EXPECT_TRUE(script.script_done());
  EXPECT_TRUE(screen_dump::matches_expected_file(screen_dump::text_dump(m), kExpected + "pcdemo.txt"));
  EXPECT_TRUE(screen_dump::matches_expected_file(screen_dump::attribute_dump(m), kExpected + "pcdemo.attr"));
}

// Keys are given as character, then scan code. With character 0 the scan code decides the name,
// and a code without a name falls back to its hex value, as EE does.
TEST(DemoScreen, KeyNames) {
  struct Case { DosKey key; const char* name; };
  const Case cases[] = {
      {{0, 0x3B}, "F1"},        {{0, 0x56}, "Shift-F3"}, {{0, 0x67}, "Ctrl-F10"},
      {{0, 0x6F}, "Alt-F8"},    {{0, 0x84}, "Ctrl-PgUp"}, {{0, 0x53}, "Del"},
      {{0, 0x15}, "Alt-Y"},     {{0, 0x78}, "Alt-1"},    {{0, 0x0F}, "Shift-Tab"},
      {{'a', 0x1E}, "'a'"},     {{0x0D, 0x1C}, "Enter"}, {{0x0E, 0x31}, "Ctrl-N"},
      {{0x08, 0x0E}, "Backspace"}, {{' ', 0x39}, "Space"}, {{0, 0xEE}, "extended EE"},
  };
  for (const Case& c : cases) EXPECT_EQ(pcdemo::key_name(c.key), c.name);
}

TEST(ScreenDump, MismatchNamesTheLine) {
  std::string path = std::string(KIT_BINARY_DIR) + "/pc/tests/screen_dump_probe.txt";
  {
    // Binary mode keeps Windows from writing CR LF, and the enclosing block closes the file before
    // it is read back.
    std::ofstream out(path, std::ios::binary);
    out << "one\ntwo\n";
  }
  EXPECT_TRUE(screen_dump::matches_expected_file("one\ntwo\n", path));
  auto r = screen_dump::matches_expected_file("one\nthree\n", path);
  EXPECT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("line 2"), std::string::npos) << r.message();
  // A missing file must count as a mismatch, or a lost dump would pass unnoticed.
  EXPECT_FALSE(screen_dump::matches_expected_file("x", path + ".missing"));
}

} // namespace
} // namespace pc
