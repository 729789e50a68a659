/*
 * Checks the file helpers against real files in scratch folders: lookup by name, copying, removal,
 * the life of a scratch folder, and the test for plain characters.
 */
#include "files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace gnucobol {
namespace {

// "Both.cob" and "both.cob" must be able to exist side by side, so this needs a file system that
// tells case apart. "HELLO.CO" shows that the beginning of a name is not a match.
TEST(FindFile, PrefersTheExactNameAndElseIgnoresCase) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.ok());
  ASSERT_TRUE(write_file(folder.path() / "HELLO.COB", "upper"));
  ASSERT_TRUE(write_file(folder.path() / "Both.cob", "mixed"));
  ASSERT_TRUE(write_file(folder.path() / "both.cob", "lower"));
  fs::create_directory(folder.path() / "DIR.COB");

  auto found = find_file(folder.path(), "hello.cob");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->filename(), "HELLO.COB");
  found = find_file(folder.path(), "both.cob");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->filename(), "both.cob");
  EXPECT_FALSE(find_file(folder.path(), "dir.cob")) << "a folder is not a source";
  EXPECT_FALSE(find_file(folder.path(), "HELLO.CO"));
}

TEST(CopyInto, ReplacesTheTargetAndMakesProgramsRunnable) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.ok());
  // The length is given because the text holds a NUL, at which the constructor would otherwise
  // stop. NUL, SUB and CR LF must all survive the copy.
  std::string bytes("a\0b\x1a\r\n", 6);
  ASSERT_TRUE(write_file(folder.path() / "from", bytes));
  // The old content has 16 characters against 6 new ones, so a target that was not truncated would
  // show a leftover tail.
  ASSERT_TRUE(write_file(folder.path() / "to", "older and longer"));
  ASSERT_TRUE(copy_into(folder.path() / "from", folder.path() / "to", true));
  std::string copied;
  ASSERT_TRUE(read_file(folder.path() / "to", copied));
  EXPECT_EQ(copied, bytes);
  struct stat st {};
  ASSERT_EQ(stat((folder.path() / "to").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  EXPECT_FALSE(copy_into(folder.path() / "missing", folder.path() / "x"));
}

TEST(ScratchFolder, IsRemovedWithItsFiles) {
  fs::path kept;
  {
    ScratchFolder folder;
    ASSERT_TRUE(folder.ok());
    kept = folder.path();
    EXPECT_TRUE(plain_characters(kept.string()));
    ASSERT_TRUE(write_file(kept / "file", "x"));
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(PlainCharacters, AllowsOnlyWhatNoCommandLineReadsSpecially) {
  EXPECT_TRUE(plain_characters("/tmp/gnucobol-aB3_x/HELLO.cob"));
  // Blanks, quotes, separators, substitutions and wildcards each have one case, so a failure names
  // the character that got through.
  for (const char* odd : {"a b", "a;b", "a|b", "$(x)", "a&b", "a'b", "a\"b", "a`b", "a*b"})
    EXPECT_FALSE(plain_characters(odd)) << odd;
}

TEST(RemoveFile, IsTrueWhenTheFileIsGone) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.ok());
  ASSERT_TRUE(write_file(folder.path() / "x.map", "map"));
  EXPECT_TRUE(remove_file(folder.path() / "x.map"));
  EXPECT_FALSE(fs::exists(folder.path() / "x.map"));
  // Success means that the file is absent afterwards, so a file that never existed counts too.
  EXPECT_TRUE(remove_file(folder.path() / "never.map"));
}

} // namespace
} // namespace gnucobol
