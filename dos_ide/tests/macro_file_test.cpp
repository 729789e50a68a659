// The macro key loader, fed with real files in the current directory.
#include "macro_file.h"

#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;

class MacroFile : public QuilletTest {
protected:
  // Loads bytes as macro.key; returns the run-time error code, 0 for none.
  int16_t Load(std::string_view bytes) {
    // Fresh tables before each load keep texts of an earlier case out of the comparison, since one
    // test may call Load many times.
    CreateTables();
    // WriteFile goes through Scratch(), which also makes the scratch folder the machine's current
    // directory; that is where LoadMacroFile looks for the name.
    WriteFile("macro.key", bytes);
    try {
      LoadMacroFile();
    } catch (const RuntimeError& e) {
      return e.code();
    }
    return 0;
  }
};

TEST_F(MacroFile, FormatCases) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::pair<int, std::string>> entries;  // every other entry stays empty
  };
  // The loader waits for one header number at a time. In "[1] [3] [2] B" it expects [2] after [1],
  // so [3] becomes text of entry 1 and B goes to entry 2. Likewise "//n" gives a slash and then a
  // carriage return, because only the second slash starts a code.
  const Case cases[] = {
      {"two text lines joined, /t and /n", "[1]\r\nMOVE/t\r\nSPACES TO X./n\r\n",
       {{1, "MOVE\tSPACES TO X.\r"}}},
      {"a comment holding the expected header is the header", "[1]\r\nA\r\n'[2]\r\nB\r\n",
       {{1, "A"}, {2, "B"}}},
      {"text before the first header goes to entry 0", "lead\r\n[1]\r\nA\r\n",
       {{0, "lead"}, {1, "A"}}},
      {"a second [1] is text of section 1", "[1]\r\n[1]\r\nA\r\n", {{1, "[1]A"}}},
      {"headers only in order", "[1]\r\n[3]\r\n[2]\r\nB\r\n", {{1, "[3]"}, {2, "B"}}},
      {"no leading zeros or blanks", "[1]\r\n[02]\r\n[ 2]\r\n", {{1, "[02][ 2]"}}},
      {"a header anywhere in its line", "[1]\r\nx\r\nsee [2] here\r\ny\r\n", {{1, "x"}, {2, "y"}}},
      {"comments are skipped, only in column 1", "[1]\r\n'note\r\n 'kept\r\n", {{1, " 'kept"}}},
      {"empty lines add nothing, blanks stay", "[1]\r\n\r\nA  \r\n\r\n   \r\n", {{1, "A     "}}},
      {"/N and /T stay, /n and /t anywhere", "[1]\r\n/N/T/n/t//n\r\n", {{1, "/N/T\r\t/\r"}}},
      {"SUB ends the file", "[1]\r\nA\r\nB\x1A" "C\r\n[2]\r\nD\r\n", {{1, "AB"}}},
      {"SUB on its own line", "[1]\r\nA\r\n\x1A\r\n[2]\r\nD\r\n", {{1, "A"}}},
      {"no line end after the last line", "[1]\r\nA\r\n[2]\r\nlast", {{1, "A"}, {2, "last"}}},
      {"sections 11 to 20 for Ctrl", "[1]\r\n[2]\r\n[3]\r\n[4]\r\n[5]\r\n[6]\r\n[7]\r\n[8]\r\n"
       "[9]\r\n[10]\r\nten\r\n[11]\r\neleven\r\n", {{10, "ten"}, {11, "eleven"}}},
      {"lines ended by LF only", "[1]\nA\nB\n", {{1, "AB"}}},
      {"an empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Load(c.bytes), 0);
    // The whole table is compared, so text that lands in a wrong entry fails as surely as text
    // that is lost.
    std::vector<std::string> want(kMacroEntries);
    for (const auto& [k, text] : c.entries) want[size_t(k)] = text;
    EXPECT_EQ(E.macro_text_table, want);
    EXPECT_EQ(freefile(), 1);  // closed again
  }
}

TEST_F(MacroFile, AMissingFileLeavesEveryEntryEmptyAndShowsNothing) {
  // Entering the emptied scratch folder first makes sure that no macro.key is in the current
  // directory.
  Scratch();
  color(7, 1);
  cls();
  std::string before = testing::ScreenDump(*machine);
  LoadMacroFile();
  EXPECT_EQ(E.macro_text_table, std::vector<std::string>(kMacroEntries));
  EXPECT_EQ(testing::ScreenDump(*machine), before);
}

// Headers(2) gives "[1]", "text1", "[2]", "text2", each ended by CR LF, so entry s must hold
// "text" and s.
std::string Headers(int count) {
  std::string bytes;
  for (int s = 1; s <= count; ++s) bytes += "[" + std::to_string(s) + "]\r\ntext" + std::to_string(s) + "\r\n";
  return bytes;
}

TEST_F(MacroFile, ThirtyOneSectionsFitAndAThirtySecondHeaderIsAnError) {
  EXPECT_EQ(Load(Headers(31)), 0);
  EXPECT_EQ(E.macro_text_table[31], "text31");
  // Entry 31 is the last one; the header [32] raises the error, so [33] is never reached.
  EXPECT_EQ(Load(Headers(33)), code::kSubscriptOutOfRange);
  EXPECT_EQ(E.macro_text_table[1], "text1");    // what was read stays
  EXPECT_EQ(E.macro_text_table[31], "text31");
  EXPECT_EQ(freefile(), 1);                     // the file was closed
}

TEST_F(MacroFile, ABinaryFileIsNotTextAndIsAnError) {
  std::string binary = "[1]\r\nok\r\n";
  // 37 is odd, so i * 37 % 256 runs through all 256 byte values before it repeats; 512 steps give
  // each value twice. The readable section in front shows that entries stored before the error
  // survive it.
  for (int i = 0; i < 512; ++i) binary += char(i * 37 % 256);
  EXPECT_EQ(Load(binary), code::kBadFileMode);
  EXPECT_EQ(E.macro_text_table[1], "ok");
  EXPECT_EQ(freefile(), 1);
}

TEST_F(MacroFile, AMacroKeyFolderIsNotAMissingFile) {
  Scratch();
  std::filesystem::create_directory(Scratch() / "macro.key");
  try {
    LoadMacroFile();
    // Without this line a load that returns quietly, as it does for a missing file, would pass.
    // The exact error code is left open.
    ADD_FAILURE() << "a folder was read as macros";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.code(), code::kFileNotFound);
  }
}

} // namespace
} // namespace quillet
