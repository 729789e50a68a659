// ChooseFile over a drive D: mapped to a scratch folder: the listing of a
// directory (order, the ".OVL" filter, the frame and its shadow), the key
// movements, directories, the drive list, and leaving with Esc.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bios_keyboard.h"
#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "source_files.h"

namespace quillet {
namespace {

using testing::QuilletTest;
namespace fs = std::filesystem;

class Chooser : public QuilletTest {
protected:
  void SetUp() override {
    QuilletTest::SetUp();
    disk_ = Scratch() / "disk";
    fs::create_directories(disk_ / "WORK");
    pc::MachineOptions options;
    options.drives = "D=" + disk_.string();
    Rebuild(options);
    ASSERT_EQ(machine->disk.select_drive(3), 0);
    ASSERT_EQ(machine->disk.change_directory("D:\\WORK"), 0);
    color(7, 1);
    cls();
  }
  void Touch(const std::string& name) { std::ofstream(disk_ / "WORK" / name) << "x"; }
  // Plays the keys and reads the screen where the chooser waits for more.
  void Keys(const std::vector<uint8_t>& scans) {
    for (uint8_t s : scans) keys().press_extended(s);
    EXPECT_THROW(ChooseFile(), pc::InputExhausted);
  }
  // The highlighted entry (white on red) and its row.
  std::pair<int, std::string> Selection() {
    for (int row = 8; row <= 21; ++row)
      for (int c = 12; c <= 70; ++c)
        if (Attribute(row, c) == 0x4F) {
          std::string text = Row(row).substr(size_t(c), 13);
          return {row, text.substr(0, text.find_last_not_of(' ') + 1)};
        }
    return {0, ""};
  }
  std::string Current() {
    std::string dir;
    machine->disk.current_directory(machine->disk.current_drive(), dir);
    return dir;
  }
  fs::path disk_;
};

TEST_F(Chooser, ListsDirectoriesThenFilesWithoutOvlNames) {
  fs::create_directory(disk_ / "WORK" / "SUB1");
  for (const char* name : {"B.COB", "A.COB", "X.OVL", "PROG.OVLX"}) Touch(name);
  Keys({});
  EXPECT_EQ(Row(8).substr(11, 60),
            " [..]           \\SUB1          A.COB          B.COB         ");
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{8, "[..]"}));
  EXPECT_EQ(Row(6).substr(34, 11), "\xC4 D:\\WORK \xC4");  // title at round(39 - 7 / 2) = 36
  ExpectScreen("chooser_work");
}

TEST_F(Chooser, EnterOnAFileReturnsItsPathAndShowsItOnRow25) {
  Touch("A.COB");
  keys().press_extended(pc::scan::kRight);
  keys().type("\r");
  EXPECT_EQ(ChooseFile(), "D:\\WORK\\A.COB");
  EXPECT_EQ(Row(25), "D:\\WORK\\A.COB" + std::string(67, ' '));
  EXPECT_EQ(Attribute(25, 1), 0x1F);
}

TEST_F(Chooser, KeyMovements) {
  // Entry 1 is "[..]", entries 2 to 71 the files F001 to F070.
  for (int i = 1; i <= 70; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%03d", i);
    Touch(name);
  }
  using namespace pc::scan;
  struct Case {
    const char* what;
    std::vector<uint8_t> keys;
    int row;
    std::string selected, first_shown;
  };
  const std::vector<Case> cases = {
      {"Right from the 4th entry goes down a row", {kRight, kRight, kRight, kRight}, 9, "F004", "[..]"},
      {"Down moves four entries", {kDown, kDown}, 10, "F008", "[..]"},
      {"Left from the first stays", {kLeft}, 8, "[..]", "[..]"},
      {"Up from the first row stays", {kUp}, 8, "[..]", "[..]"},
      {"PgDn moves 14 rows", {kPgDn}, 8, "F056", "F056"},
      {"PgDn stops before passing the end", {kPgDn, kPgDn}, 8, "F068", "F068"},
      {"PgUp goes back", {kPgDn, kPgUp}, 8, "[..]", "[..]"},
      {"End selects the last entry", {kEnd}, 20, "F070", "F020"},
      {"Home after End", {kEnd, kHome}, 8, "[..]", "[..]"},
      {"Down past row 21 scrolls a row", std::vector<uint8_t>(14, kDown), 21, "F056", "F004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys(c.keys);
    auto [row, selected] = Selection();
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(selected, c.selected);
    std::string first = Row(8).substr(12, 15);
    EXPECT_EQ(first.substr(0, first.find(' ')), c.first_shown);
  }
}

TEST_F(Chooser, DirectoriesAndTheDriveList) {
  fs::create_directory(disk_ / "WORK" / "SUB1");
  std::ofstream(disk_ / "WORK" / "SUB1" / "IN.COB") << "x";
  // Into SUB1 and choose its file.
  keys().press_extended(pc::scan::kRight);
  keys().type("\r");
  keys().press_extended(pc::scan::kRight);
  keys().type("\r");
  EXPECT_EQ(ChooseFile(), "D:\\WORK\\SUB1\\IN.COB");
  EXPECT_EQ(Current(), "D:\\WORK\\SUB1");  // the chosen file's folder stays current

  // "[..]" twice reaches the root, a third time lists the drives: A: always,
  // no B: with one diskette drive, C: (its current folder takes a test
  // file) and D:; nothing else is mapped.
  keys().type("\r\r\r");
  EXPECT_THROW(ChooseFile(), pc::InputExhausted);
  EXPECT_EQ(Row(8).substr(11, 60),
            " A:\\            C:\\            D:\\                          ");
  EXPECT_FALSE(fs::exists(disk_ / "$TEST$"));  // the test files are gone again
  machine->bios.set_diskette_drives(2);
  ASSERT_EQ(machine->disk.change_directory("D:\\"), 0);
  keys().type("\r");
  EXPECT_THROW(ChooseFile(), pc::InputExhausted);
  EXPECT_EQ(Row(8).substr(11, 31), " A:\\            B:\\            ");

  // A: holds no medium: the error box for 2 seconds (the frame is drawn
  // again over it), then back to the start folder.
  ASSERT_EQ(machine->disk.change_directory("D:\\"), 0);
  keys().type("\r\r");
  int64_t before = machine->clock().now_us();
  EXPECT_THROW(ChooseFile(), pc::InputExhausted);
  EXPECT_GE(machine->clock().now_us() - before, 2'000'000);
  EXPECT_EQ(Current(), "D:\\");
  EXPECT_EQ(Row(8).substr(12, 4), "[..]");
}

TEST_F(Chooser, EscAndCtrlUReturnNothingAndTheStartFolder) {
  fs::create_directory(disk_ / "WORK" / "SUB1");
  Touch("A.COB");
  keys().press_extended(pc::scan::kRight);
  keys().type("\r");
  keys().press(pc::DosKey{27, 0});
  EXPECT_EQ(ChooseFile(), "");
  EXPECT_EQ(Current(), "D:\\WORK");
  keys().press_extended(pc::scan::kRight);
  keys().press_extended(pc::scan::kRight);
  keys().type("\r");
  EXPECT_EQ(ChooseFile(), "D:\\WORK\\A.COB");
  keys().type("\x15");  // Ctrl-U after an earlier choice
  EXPECT_EQ(ChooseFile(), "");
}

TEST_F(Chooser, FrameAndShadow) {
  Keys({});
  EXPECT_EQ(Row(6)[9], '\x16');
  EXPECT_EQ(Row(6)[71], '\xB7');
  EXPECT_EQ(Row(22).substr(9, 3), "\xD4\xCD\xCD");
  EXPECT_EQ(Attribute(6, 10), 0x1F);
  EXPECT_EQ(Attribute(23, 12), 0x08);
  EXPECT_EQ(Attribute(23, 11), 0x17);  // the shadow starts two columns in
  EXPECT_EQ(Attribute(7, 74), 0x08);
  EXPECT_EQ(Attribute(6, 74), 0x17);
  EXPECT_EQ(Row(8)[71], '\x18');
  EXPECT_EQ(Row(20)[71], '\x19');
}

} // namespace
} // namespace quillet

namespace quillet {
namespace {

// Names longer than their column are shown cut to it and highlighted by
// their place in the row; Enter chooses the full name.
TEST_F(Chooser, LongNamesAreHighlightedByTheirPlaceAndChosenWhole) {
  const std::string long_name = "A-VERY-LONG-PROGRAM-NAME.COB";
  Touch(long_name);
  Touch("B.COB");
  Touch("AB.COB");
  struct Case { std::vector<uint8_t> scans; int row; std::string shown; };
  const std::vector<Case> cases = {
      {{pc::scan::kRight}, 8, long_name.substr(0, 13)},   // entry 2
      {{pc::scan::kRight, pc::scan::kRight}, 8, "AB.COB"},
      {{pc::scan::kRight, pc::scan::kRight, pc::scan::kRight}, 8, "B.COB"},  // not the "B.COB" of AB.COB
  };
  for (const Case& c : cases) {
    Keys(c.scans);
    EXPECT_EQ(Selection(), std::make_pair(c.row, c.shown));
  }
  keys().press_extended(pc::scan::kRight);
  keys().type("\r");
  EXPECT_EQ(ChooseFile(), "D:\\WORK\\" + long_name);
}

// A directory too long for the frame's title shows its last characters.
TEST_F(Chooser, ALongDirectoryShowsItsLastCharactersInTheTitle) {
  std::string deep = "D:\\WORK";
  fs::path folder = disk_ / "WORK";
  for (int i = 0; i < 8; ++i) {
    std::string part = "FOLDER-NUMBER-" + std::to_string(i);
    folder /= part;
    deep += "\\" + part;
  }
  fs::create_directories(folder);
  ASSERT_EQ(machine->disk.change_directory(deep), 0);
  Keys({});
  std::string title = Row(6);
  EXPECT_NE(title.find(deep.substr(deep.size() - 56)), std::string::npos) << title;
  EXPECT_EQ(title[9], char(0x16)) << "the frame's corner stays";
  EXPECT_EQ(title[71], char(0xB7));
}

} // namespace
} // namespace quillet
