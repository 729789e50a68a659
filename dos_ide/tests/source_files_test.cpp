// LoadSource and SaveSource on real files in a scratch folder: round
// trips, the load limit, SUB endings, the bytes of a save, bad input, and
// that no failure loses the document or the file on disk.
#include "source_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;
namespace fs = std::filesystem;

class SourceFiles : public QuilletTest {
protected:
  void SetUp() override {
    QuilletTest::SetUp();
    Scratch();
  }
  std::string Bytes(const std::string& name) {
    std::ifstream in(Scratch() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Document(const std::vector<std::string>& lines) {
    CreateTables();
    for (size_t i = 0; i < lines.size(); ++i) TextLine(int(i + 1)) = lines[i];
    E.last_line_number = int16_t(lines.size());
  }
  std::vector<std::string> Lines(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(TextLine(i));
    return out;
  }
  // Names in the scratch folder, to see that no work file stays behind.
  std::vector<std::string> Folder() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Scratch())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  template <class Operation>
  int16_t ErrorOf(Operation operation, const std::string& name) {
    try {
      operation(name);
    } catch (const RuntimeError& e) {
      close_all_files();
      return e.code();
    }
    return 0;
  }
};

std::string ManyLines(int n) {
  std::string bytes;
  for (int i = 1; i <= n; ++i) bytes += "L" + std::to_string(i) + "\r\n";
  return bytes;
}

TEST_F(SourceFiles, LoadFillsTheTableAndLeavesOneEmptyLineAfter) {
  struct Case {
    const char* what;
    std::string bytes;
    int16_t last;
    std::vector<std::string> first;  // lines 1 to last
  };
  const std::vector<Case> cases = {
      {"3 lines", "one\r\ntwo\r\nthree\r\n", 4, {"one", "two", "three", ""}},
      {"an empty file", "", 1, {""}},
      {"SUB ends the reading", "A\r\nB\r\n\x1A\x1A" "after\r\n", 3, {"A", "B", ""}},
      // A SUB inside a line is a character of it; one where the next line
      // would begin ends the file.
      {"SUB inside a line", "A\x1A" "B\r\nC\r\n\x1A" "D\r\n", 3, {"A\x1A" "B", "C", ""}},
      {"SUB at the end of a line", "A\x1A\r\nB\r\n", 3, {"A\x1A", "B", ""}},
      {"tabs, leading and trailing blanks kept", "\tX  \r\n   Y\r\n", 3, {"\tX  ", "   Y", ""}},
      {"no final line end", "one\r\ntwo", 3, {"one", "two", ""}},
      {"NUL bytes load as they are", std::string("a\0b\r\n", 5), 2, {std::string("a\0b", 3), ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("IN.COB", c.bytes);
    CreateTables();
    LoadSource("IN.COB");
    EXPECT_EQ(E.last_line_number, c.last);
    EXPECT_EQ(Lines(1, c.last), c.first);
  }
}

TEST_F(SourceFiles, LoadReadsAtMost4999Lines) {
  WriteFile("BIG.COB", ManyLines(5100));
  keys().type("\r");  // the message that only a part was loaded
  EXPECT_FALSE(LoadSource("BIG.COB"));
  EXPECT_TRUE(keys().script_done());
  EXPECT_EQ(E.last_line_number, 5000);
  EXPECT_EQ(TextLine(4999), "L4999");
  EXPECT_EQ(TextLine(5000), "");
}

TEST_F(SourceFiles, ALoadThatFailsKeepsTheDocument) {
  fs::create_directory(Scratch() / "FOLDER");
  WriteFile("LONG.COB", std::string(40000, 'x') + "\r\n");  // longer than a string may be
  struct Case { const char* what; std::string name; int16_t code; };
  const std::vector<Case> cases = {
      {"a name that does not exist", "MISSING.COB", code::kFileNotFound},
      {"a folder", "FOLDER", code::kPathFileAccess},
      {"a line past 32767 characters", "LONG.COB", code::kOutOfStringSpace},
      {"an empty name", "", code::kBadFileName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Document({"unsaved", "text"});
    EXPECT_EQ(ErrorOf(LoadSource, c.name), c.code);
    EXPECT_EQ(Lines(1, 2), (std::vector<std::string>{"unsaved", "text"}));
    EXPECT_EQ(E.last_line_number, 2);
  }
}

TEST_F(SourceFiles, BinaryAndLongLinesLoadWithoutHarm) {
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += char(i);
  WriteFile("BIN.EXE", binary + binary);
  LoadSource("BIN.EXE");
  // Lines end at LF (10) and CR (13); the SUB byte (26) inside the third
  // line is one of its characters.
  EXPECT_EQ(E.last_line_number, 6);
  EXPECT_EQ(TextLine(1), binary.substr(0, 10));
  EXPECT_EQ(TextLine(3), binary.substr(14) + binary.substr(0, 10));
  EXPECT_EQ(TextLine(5), binary.substr(14));
  WriteFile("WIDE.COB", std::string(20000, 'w') + "\r\nnext\r\n");
  LoadSource("WIDE.COB");
  EXPECT_EQ(E.last_line_number, 3);
  EXPECT_EQ(TextLine(1).size(), 20000u);
  EXPECT_EQ(TextLine(2), "next");
}

TEST_F(SourceFiles, SaveWritesTheLinesWithoutTrailingBlanksAndTwoSubBytes) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string bytes;
    int16_t last;
  };
  const std::vector<Case> cases = {
      {"trailing blank lines dropped", {"A  ", " \tB", "", "   ", std::string(77, ' ')},
       "A\r\n \tB\r\n\x1A\x1A", 2},
      {"all blank", {"  ", ""}, "\x1A\x1A", 0},
      {"blank lines inside kept", {"A", "", "B"}, "A\r\n\r\nB\r\n\x1A\x1A", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Document(c.lines);
    SaveSource("OUT.COB");
    EXPECT_EQ(Bytes("OUT.COB"), c.bytes);
    EXPECT_EQ(E.last_line_number, c.last);
    EXPECT_EQ(E.current_file_name, "OUT.COB");
  }
  EXPECT_EQ(Folder(), std::vector<std::string>{"OUT.COB"});  // no work file left
}

TEST_F(SourceFiles, SavedAndLoadedAgainGivesTheSameLines) {
  Document({"000100 IDENTIFICATION DIVISION.   ", "\t  MOVE A TO B.", "", "X"});
  SaveSource("ROUND.COB");
  CreateTables();
  LoadSource("ROUND.COB");
  EXPECT_EQ(E.last_line_number, 5);
  EXPECT_EQ(Lines(1, 5), (std::vector<std::string>{"000100 IDENTIFICATION DIVISION.",
                                                  "\t  MOVE A TO B.", "", "X", ""}));
}

TEST_F(SourceFiles, SaveReplacesAnOldFileOnlyWhenTheNewOneIsWritten) {
  WriteFile("OLD.COB", "old text\r\n\x1A\x1A");
  Document({"new text"});
  SaveSource("OLD.COB");
  EXPECT_EQ(Bytes("OLD.COB"), "new text\r\n\x1A\x1A");
  EXPECT_EQ(Folder(), std::vector<std::string>{"OLD.COB"});

  // A read-only file is not written over, and stays as it was.
  WriteFile("RO.COB", "keep me");
  ASSERT_EQ(machine->disk.set_attributes("RO.COB", 0x01), 0);
  EXPECT_EQ(ErrorOf(SaveSource, "RO.COB"), code::kPathFileAccess);
  EXPECT_EQ(Bytes("RO.COB"), "keep me");

  // A folder of that name, and a folder that does not exist.
  fs::create_directory(Scratch() / "DIR.COB");
  EXPECT_EQ(ErrorOf(SaveSource, "DIR.COB"), code::kPathFileAccess);
  EXPECT_TRUE(fs::is_directory(Scratch() / "DIR.COB"));
  EXPECT_EQ(ErrorOf(SaveSource, "NOWHERE\\X.COB"), code::kPathNotFound);
  EXPECT_EQ(Folder(), (std::vector<std::string>{"DIR.COB", "OLD.COB", "RO.COB"}));
  EXPECT_EQ(TextLine(1), "new text");  // the document is kept through it all
}

TEST_F(SourceFiles, SaveKeepsTheOldFilesPermissions) {
  WriteFile("MODE.COB", "old\r\n");
  fs::permissions(Scratch() / "MODE.COB", fs::perms(0750));
  Document({"new"});
  SaveSource("MODE.COB");
  EXPECT_EQ(Bytes("MODE.COB"), "new\r\n\x1A\x1A");
  EXPECT_EQ(fs::status(Scratch() / "MODE.COB").permissions() & fs::perms::all, fs::perms(0750));
}

TEST_F(SourceFiles, SaveIntoAnotherFolderByItsPath) {
  fs::create_directory(Scratch() / "SUB");
  WriteFile("SUB/P.COB", "old\r\n");
  Document({"in sub"});
  SaveSource("SUB\\P.COB");
  EXPECT_EQ(Bytes("SUB/P.COB"), "in sub\r\n\x1A\x1A");
  EXPECT_EQ(std::distance(fs::directory_iterator(Scratch() / "SUB"), fs::directory_iterator()), 1);
}

} // namespace
} // namespace quillet

#include <unistd.h>

#include "startup.h"

namespace quillet {
namespace {

// Through the editor: the file on the command line, then F4 and Enter
// (the proposal) saves it under its own name.
class SaveThroughTheEditor : public SourceFiles {
protected:
  void LoadAndSave(const std::string& name) {
    keys().press_extended(uint8_t(pc::scan::kF1 + 3));  // F4
    keys().type("\r");
    keys().pause_ms(1);
    EXPECT_THROW(RunQuillet(name), pc::InputExhausted);
    EXPECT_TRUE(keys().script_done());
  }
};

TEST_F(SaveThroughTheEditor, ASubByteInsideALineIsKeptThroughLoadAndSave) {
  WriteFile("SUB.COB", "A\x1A" "B\r\nC\r\n\x1A" "after the end\r\n");
  LoadAndSave("SUB.COB");
  EXPECT_EQ(TextLine(1), "A\x1A" "B");
  EXPECT_EQ(Bytes("SUB.COB"), "A\x1A" "B\r\nC\r\n\x1A\x1A");
}

// A save writes through a link to its target; a file with other names
// keeps its inode; the owner and mode of the old file stay.
TEST_F(SaveThroughTheEditor, SavingKeepsLinksHardLinksModeAndOwner) {
  fs::create_directory(Scratch() / "REAL");
  WriteFile("REAL/TARGET.COB", "old\r\n");
  fs::create_symlink(fs::path("REAL") / "TARGET.COB", Scratch() / "LINK.COB");
  LoadAndSave("LINK.COB");
  EXPECT_TRUE(fs::is_symlink(Scratch() / "LINK.COB"));
  EXPECT_EQ(Bytes("REAL/TARGET.COB"), "old\r\n\x1A\x1A");

  WriteFile("HARD.COB", "hard\r\n");
  fs::create_hard_link(Scratch() / "HARD.COB", Scratch() / "OTHER.COB");
  fs::permissions(Scratch() / "HARD.COB", fs::perms(0640));
  struct stat before {};
  ASSERT_EQ(::stat((Scratch() / "HARD.COB").c_str(), &before), 0);
  CreateTables();
  LoadAndSave("HARD.COB");
  struct stat after {};
  ASSERT_EQ(::stat((Scratch() / "HARD.COB").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(Bytes("OTHER.COB"), "hard\r\n\x1A\x1A");
  EXPECT_EQ(Folder(), (std::vector<std::string>{"HARD.COB", "LINK.COB", "OTHER.COB", "REAL"}))
      << "the copy of the old file is gone";

  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  WriteFile("THEIRS.COB", "theirs\r\n");
  ASSERT_EQ(::chown((Scratch() / "THEIRS.COB").c_str(), 65534, 65534), 0);
  CreateTables();
  LoadAndSave("THEIRS.COB");
  ASSERT_EQ(::stat((Scratch() / "THEIRS.COB").c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, 65534u);
  EXPECT_EQ(after.st_gid, 65534u);
  EXPECT_EQ(Bytes("THEIRS.COB"), "theirs\r\n\x1A\x1A");
}

} // namespace
} // namespace quillet
