// The corpus: each program in programs/ checks itself and prints one line
// per case. It is compiled with cobolc, linked with coblink and run on
// cobolrt, and compiled and run with GnuCOBOL's cobc; both runs must print
// the same lines, and no line may report a failed case. A program names
// the programs it CALLs in comment lines "* LINK NAME" (NAME.cob beside it).
#include <algorithm>
#include <regex>

#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

const fs::path kPrograms = fs::path(KIT_SOURCE_DIR) / "compiler" / "tests" / "programs";

std::vector<std::string> corpus() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kPrograms)) {
    std::string name = e.path().filename().string();
    if (e.path().extension() != ".cob") continue;
    // Called programs are compiled with the program that links them.
    if (read(e.path()).find("PROCEDURE DIVISION USING") != std::string::npos ||
        read(e.path()).find("* CALLED") != std::string::npos)
      continue;
    names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> linked(const std::string& text) {
  std::vector<std::string> out;
  std::regex link("\\* LINK ([A-Z0-9-]+)");
  for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) out.push_back((*it)[1]);
  return out;
}

class Corpus : public Folder, public ::testing::WithParamInterface<std::string> {};

TEST_P(Corpus, CobolrtPrintsWhatGnuCobolPrints) {
  const std::string name = GetParam();
  const std::string text = read(kPrograms / (name + ".cob"));
  std::vector<std::string> programs = {name};
  for (const std::string& sub : linked(text)) programs.push_back(sub);
  std::string objects;
  for (const std::string& p : programs) {
    fs::copy_file(kPrograms / (p + ".cob"), dir / (p + ".cob"));
    Result c = sh(dir, tool("cobolc") + " " + p + ".cob -I '" + (kPrograms / "copy").string() + "'");
    ASSERT_EQ(c.status, 0) << c.output;
    objects += " " + p + ".obj";
  }
  Result l = sh(dir, tool("coblink") + " -o " + name + ".exe" + objects);
  ASSERT_EQ(l.status, 0) << l.output;
  Result ours = sh(dir, "./" + name + ".exe </dev/null");
  EXPECT_EQ(ours.status, 0) << ours.output;

  if (sh(dir, "command -v cobc >/dev/null").status != 0) GTEST_SKIP() << "cobc is not installed";
  // GnuCOBOL runs in a folder of its own: the data files the programs
  // write are each run's own (the indexed files' formats differ).
  const fs::path gnu = dir / "gnucobol";
  fs::create_directory(gnu);
  std::string sources;
  for (const std::string& p : programs) sources += " '" + (kPrograms / (p + ".cob")).string() + "'";
  Result g = sh(gnu, "cobc -x -I '" + (kPrograms / "copy").string() + "' -o gnu_" + name + sources);
  ASSERT_EQ(g.status, 0) << g.output;
  Result theirs = sh(gnu, "./gnu_" + name + " </dev/null");
  // NAME.differs: lines "GNUCOBOL LINE|COBOLRT LINE" where cobolrt differs by design.
  std::string expected = theirs.output;
  std::istringstream differs(read(kPrograms / (name + ".differs")));
  for (std::string line; std::getline(differs, line);) {
    size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    size_t at = expected.find(line.substr(0, bar) + "\n");
    ASSERT_NE(at, std::string::npos) << "GnuCOBOL did not print " << line.substr(0, bar);
    expected.replace(at, bar, line.substr(bar + 1));
  }
  EXPECT_EQ(without_cr(ours.output), expected);
  EXPECT_EQ(theirs.output.find("FAIL"), std::string::npos) << theirs.output;
  EXPECT_FALSE(theirs.output.empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, Corpus, ::testing::ValuesIn(corpus()));

// LONGPROG.cob, past 4,095 lines, is what make_long.sh writes.
class LongProgram : public Folder {};

TEST_F(LongProgram, IsWhatItsScriptWrites) {
  Result r = sh(dir, "sh '" + (kPrograms.parent_path() / "generate" / "make_long.sh").string() + "' LONG.cob");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string written = read(dir / "LONG.cob");
  EXPECT_EQ(written, read(kPrograms / "LONGPROG.cob"));
  EXPECT_GT(std::count(written.begin(), written.end(), '\n'), 4095);
}

}  // namespace
}  // namespace cobolc::testing
