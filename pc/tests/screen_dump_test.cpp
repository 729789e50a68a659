// The tests' screen dumps: the full dump's layout, and a row as bytes and
// as text.
#include "screen_dump.h"

#include "machine.h"

namespace pc {
namespace {

TEST(ScreenDump, FullDumpIsTextThenDashesThenAttributes) {
  Machine m{MachineOptions{}};
  m.video.put(0, 0, 'A', 0x1F);
  m.video.put(24, 79, 0xDB, 0x4E);  // the full block
  std::string dump = screen_dump::full_dump(m);
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = dump.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(dump.substr(at, end - at));
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[0], "A" + std::string(79, ' '));
  EXPECT_EQ(lines[24], std::string(79, ' ') + "█");
  EXPECT_EQ(lines[25], "--");
  EXPECT_EQ(lines[26].substr(0, 4), "1F07");
  EXPECT_EQ(lines[26].size(), 160u);
  EXPECT_EQ(lines[50].substr(156), "074E");
  EXPECT_EQ(dump.back(), '\n');
}

TEST(ScreenDump, RowBytesKeepEveryCellAndRowTextTrims) {
  Machine m{MachineOptions{}};
  m.video.put(3, 0, 'x', 0x07);
  m.video.put(3, 2, 0x81, 0x07);  // ü in code page 437
  std::string bytes = screen_dump::row_bytes(m, 3);
  ASSERT_EQ(bytes.size(), 80u);
  EXPECT_EQ(bytes.substr(0, 4), "x \x81 ");
  EXPECT_EQ(screen_dump::row_text(m, 3), "x ü");
}

} // namespace
} // namespace pc
