/*
 * Checks directory searches on the emulated DOS disk, from matching one name against a wildcard
 * mask to the results and error codes of whole searches. The fixture fills a WORK folder on the
 * host, which the disk shows as E:\WORK, and a helper runs find_first and then find_next through
 * one FindState until an error ends the search. Expected lists are compared in order, so the order
 * of the results is checked too. The last test creates, closes and removes a file through the same
 * disk.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "disk_fixture.h"

namespace pc {
namespace {

using testing::DiskTest;

TEST(DosMask, MatchesAsFindFirstDoes) {
  struct Case { const char* mask; const char* name; bool matches; };
  // Name and extension are matched apart, and a ? also matches the blank past the end of a part,
  // so A?.COB takes A.COB but not ABC.COB. A mask without a dot asks for an empty extension, hence
  // * refuses A.COB. Text after a * in the same part is ignored: P*X.COB takes PQ.COB. Extensions
  // are not cut to three letters, so *.COB refuses A.COBX.
  const Case cases[] = {
      {"*.*", "A.COB", true},       {"*.*", "SUB1", true},        {"*.*", "PROG.OVLX", true},
      {"*.COB", "A.COB", true},     {"*.COB", "a.cob", true},     {"*.COB", "X.OVL", false},
      {"*.COB", "A.COBX", false},   {"*.COB", "COB", false},      {"A?.COB", "AB.COB", true},
      {"A?.COB", "A.COB", true},    {"A?.COB", "ABC.COB", false}, {"?", "", true},
      {"*", "README", true},        {"*", "A.COB", false},        {"*.", "README", true},
      {"PROG.*", "prog.exe", true}, {"P*X.COB", "PQ.COB", true},  {"A.COB", "A.COB", true},
      {"A.COB", "B.COB", false},    {"*.C?B", "A.CXB", true},     {"*.C?B", "A.CB", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos_mask_matches(c.mask, c.name), c.matches) << c.mask << " vs " << c.name;
}

class FindTest : public DiskTest {
protected:
  void SetUp() override {
    DiskTest::SetUp();
    folder.mkdir("WORK/SUB1");
    folder.write("WORK/B.COB", "b");
    folder.write("WORK/A.COB", "aaa");
    folder.write("WORK/X.OVL", "x");
    folder.write("WORK/PROG.OVLX", "p");
    folder.write("WORK/.file", "hidden");
    folder.write("WORK/A-LONG-HOST-NAME.COB", "long");
  }
  // Keeps the names in the order the disk gives them, without sorting. The state filled by
  // find_first carries the search on through find_next.
  std::vector<std::string> names(std::string_view pattern, uint8_t attributes) {
    std::vector<std::string> out;
    FindState state;
    FindEntry entry;
    int e = disk().find_first(pattern, attributes, state, entry);
    while (e == 0) {
      out.push_back(entry.name);
      e = disk().find_next(state, entry);
    }
    // 18 is the DOS code for "no more files", the normal end; another code means the search broke
    // off.
    EXPECT_EQ(e, 18);
    return out;
  }
  using List = std::vector<std::string>;
};

TEST_F(FindTest, TheChoosersFolder) {
  ASSERT_EQ(disk().change_directory("E:\\WORK"), 0);
  // The long name comes before A.COB because '-' (2Dh) sorts below '.' (2Eh).
  EXPECT_EQ(names("*.*", attr::kDirectory),
            (List{"A-LONG-HOST-NAME.COB", "A.COB", "B.COB", "PROG.OVLX", "SUB1", "X.OVL"}));
  // Without the directory attribute SUB1 drops out, while plain files are found either way.
  EXPECT_EQ(names("*.*", 0), (List{"A-LONG-HOST-NAME.COB", "A.COB", "B.COB", "PROG.OVLX", "X.OVL"}));
  EXPECT_EQ(names("*.COB", attr::kDirectory), (List{"A-LONG-HOST-NAME.COB", "A.COB", "B.COB"}));
  EXPECT_EQ(names("E:\\work\\*.cob", 0), (List{"A-LONG-HOST-NAME.COB", "A.COB", "B.COB"}));
  List with_hidden = names("*.*", attr::kHidden | attr::kDirectory);
  EXPECT_NE(std::find(with_hidden.begin(), with_hidden.end(), ".file"), with_hidden.end());
  EXPECT_EQ(std::count(with_hidden.begin(), with_hidden.end(), "."), 0);
  EXPECT_EQ(std::count(with_hidden.begin(), with_hidden.end(), ".."), 0);
}

TEST_F(FindTest, EntriesCarryAttributesAndSizes) {
  folder.write("WORK/RO.TXT", "12345");
  // With the three write bits gone, the host file has to show up as read-only in DOS.
  std::filesystem::permissions(folder.path() / "WORK" / "RO.TXT",
                               std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  FindState state;
  FindEntry entry;
  // A path without wildcards finds the folder itself, not its contents.
  ASSERT_EQ(disk().find_first("E:\\WORK\\SUB1", attr::kDirectory, state, entry), 0);
  EXPECT_EQ(entry.attributes & attr::kDirectory, attr::kDirectory);
  ASSERT_EQ(disk().find_first("E:\\WORK\\RO.TXT", 0, state, entry), 0);
  EXPECT_EQ(entry.size, 5u);
  EXPECT_EQ(entry.attributes & (attr::kReadOnly | attr::kDirectory), attr::kReadOnly);
  EXPECT_NE(entry.dos_date, 0);
  ASSERT_EQ(disk().find_first("E:\\WORK\\A.COB", 0, state, entry), 0);
  EXPECT_EQ(entry.attributes & attr::kReadOnly, 0);
  EXPECT_EQ(entry.size, 3u);
}

TEST_F(FindTest, Errors) {
  FindState state;
  FindEntry entry;
  EXPECT_EQ(disk().find_first("E:\\WORK\\*.XYZ", 0, state, entry), 18);
  EXPECT_EQ(disk().find_first("E:\\NOWHERE\\*.*", 0, state, entry), 3);
  // A.COB is a file, so using it as a folder is a path error (3), not an empty search (18).
  EXPECT_EQ(disk().find_first("E:\\WORK\\A.COB\\*.*", 0, state, entry), 3);
  EXPECT_EQ(disk().find_first("A:*.*", 0, state, entry), 21);
  EXPECT_EQ(disk().find_first("Q:\\*.*", 0, state, entry), 15);
}

// ":$TEST$" as the chooser's drive test makes it: created in the drive's
// current directory, closed and deleted.
TEST_F(FindTest, DriveTestFileOnAWritableDrive) {
  ASSERT_EQ(disk().change_directory("E:\\WORK"), 0);
  uint16_t h = 0;
  ASSERT_EQ(disk().create("E:$TEST$", 0, h), 0);
  ASSERT_EQ(disk().close(h), 0);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "WORK" / "$TEST$"));
  ASSERT_EQ(disk().remove("E:$TEST$"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "WORK" / "$TEST$"));
  EXPECT_EQ(disk().create("A:$TEST$", 0, h), 21);
  EXPECT_EQ(disk().create("Q:$TEST$", 0, h), 15);
}

} // namespace
} // namespace pc
