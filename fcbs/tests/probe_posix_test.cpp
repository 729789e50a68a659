// The probe program itself, started as a child process in a folder of its
// own with PCDOS_CONFIG naming a CONFIG file there.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "kernel_fixture.h"

namespace fcbs {
namespace {

using pc::testing::TempDir;

// Runs the built fcbs program as a child process and judges it from outside, by its exit code, its
// standard error and the fcbs.dat it leaves. A test makes a temporary folder, may put an old
// fcbs.dat there, and calls run_fcbs, which stores the CONFIG text and passes on to run_program
// for the fork, exec and wait. Afterwards file_text reads the result back, keeping an absent file
// apart from an empty one.
struct ChildRun {
  // Stays -1 when fork or waitpid fails or a signal ends the child; a normal exit gives 0 to 255.
  int exit_code = -1;
  std::string error_output;
};

// Runs fcbs in dir with PCDOS_CONFIG=config_name (none: unset, the
// built-in configuration) and OS=Windows_NT or no OS at all.
ChildRun run_program(const TempDir& dir, const std::optional<std::string>& config_name,
                     bool windows_nt) {
  std::string program = std::string(KIT_BINARY_DIR) + "/fcbs/fcbs";
  std::string errors = (dir.path() / "stderr.txt").string();
  pid_t pid = fork();
  if (pid == 0) {
    // The child leaves through _exit, so stdio buffers copied from the test process are not
    // flushed twice. 126 means the setup failed and 127 that execl did, both distinct from the
    // probe's own 0, 1 and 2.
    if (chdir(dir.path().c_str()) != 0) _exit(126);
    int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, 2) < 0) _exit(126);
    // Both variables are removed first, so values inherited from the shell that runs the tests
    // cannot change the outcome.
    unsetenv("OS");
    unsetenv("PCDOS_CONFIG");
    if (config_name) setenv("PCDOS_CONFIG", config_name->c_str(), 1);
    if (windows_nt) setenv("OS", "Windows_NT", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ChildRun r;
  int status = 0;
  // The wait must come before the error file is read, or its text could be incomplete.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  std::ifstream in(errors);
  std::ostringstream text;
  text << in.rdbuf();
  r.error_output = text.str();
  return r;
}

// The same with CONFIG text written to dir/config.sys (none: no file, no
// PCDOS_CONFIG).
ChildRun run_fcbs(const TempDir& dir, const std::optional<std::string>& config, bool windows_nt) {
  if (!config) return run_program(dir, std::nullopt, windows_nt);
  dir.write("config.sys", *config);
  // The bare name is enough because the child changes into dir before the program starts.
  return run_program(dir, std::string("config.sys"), windows_nt);
}

std::optional<std::string> file_text(const TempDir& dir, const char* name) {
  std::ifstream in(dir.path() / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each line puts one more header ahead of X. With the F header, 17 lines make X the 19th, the last
// one looked at, and 18 make it the 20th.
std::string devices(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "DEVICE=C:\\DRV" + std::to_string(i) + ".SYS\n";
  return s;
}

struct Case {
  const char* name;
  std::optional<std::string> config;
  bool windows_nt;
  std::optional<std::string> existing;  // fcbs.dat before the run
  std::optional<std::string> expected;  // fcbs.dat after it; none: absent
  int exit_code;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Probe : public ::testing::TestWithParam<Case> {};

TEST_P(Probe, WritesTheVerdict) {
  const Case& c = GetParam();
  TempDir dir;
  if (c.existing) dir.write("fcbs.dat", *c.existing);
  ChildRun r = run_fcbs(dir, c.config, c.windows_nt);
  EXPECT_EQ(r.exit_code, c.exit_code) << r.error_output;
  EXPECT_EQ(file_text(dir, "fcbs.dat"), c.expected);
}

// FCBS=7 gives 432 bytes, short of 480, or 240 with OS set, short of 272; FCBS=8 meets either
// threshold exactly.
INSTANTIATE_TEST_SUITE_P(
    Configs, Probe,
    ::testing::Values(
        Case{"fcbs8", "FCBS=8\r\n", false, {}, "1\r\n", 0},
        Case{"fcbs7", "FCBS=7\r\n", false, {}, "0\r\n", 0},
        Case{"builtin", {}, false, {}, "1\r\n", 0},
        Case{"no_fcbs_line", "FILES=40\r\nBUFFERS=30\r\n", false, {}, "0\r\n", 0},
        Case{"nt_fcbs8", "FCBS=8\r\n", true, {}, "1\r\n", 0},
        Case{"nt_fcbs7", "FCBS=7\r\n", true, {}, "0\r\n", 0},
        Case{"replaces_other_text", "FCBS=8\n", false,
             "an older and much longer text\r\nwith two lines\r\n\x1A", "1\r\n", 0},
        Case{"replaces_a_one", "FCBS=5\n", false, "1\r\n", "0\r\n", 0},
        Case{"x_as_19th", "FCBS=8\n" + devices(17), false, {}, "1\r\n", 0},
        // The X header as the 20th: the measurement fails, nothing written.
        Case{"x_as_20th_keeps_old_file", "FCBS=8\n" + devices(18), false, "old text", "old text", 1},
        Case{"x_as_20th_writes_none", "FCBS=8\n" + devices(18), false, {}, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Probe, GarbageConfigLinesAreWarnedOnStandardErrorAndIgnored) {
  TempDir dir;
  ChildRun r = run_fcbs(dir, std::string("FCBS=8\nTHIS IS NOT CONFIG\n\x01\x02\x03\n", 33), false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(file_text(dir, "fcbs.dat"), "1\r\n");
  EXPECT_NE(r.error_output.find("config.sys, line 2: unrecognized command"), std::string::npos)
      << r.error_output;
  EXPECT_NE(r.error_output.find("config.sys, line 3:"), std::string::npos) << r.error_output;
}

TEST(Probe, AnUnreadableConfigFileFallsBackToTheBuiltInOne) {
  for (bool folder : {true, false}) {
    TempDir dir;
    if (folder) std::filesystem::create_directory(dir.path() / "config.sys");
    // Calls run_program directly, since run_fcbs would either write config.sys or leave
    // PCDOS_CONFIG unset.
    ChildRun r = run_program(dir, std::string("config.sys"), false);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(file_text(dir, "fcbs.dat"), "1\r\n") << "the built-in 8 FCBs";
    const char* why = folder ? "config.sys: not a file;" : "config.sys: no such file;";
    EXPECT_NE(r.error_output.find(why), std::string::npos) << r.error_output;
    EXPECT_NE(r.error_output.find("the built-in configuration is used"), std::string::npos);
  }
}

TEST(Probe, AnUnwritableFcbsDatGivesAMessageAndAFailingExit) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "fcbs.dat");  // cannot be created as a file
  ChildRun r = run_fcbs(dir, std::string("FCBS=8\n"), false);
  EXPECT_NE(r.exit_code, 0);
  EXPECT_NE(r.error_output.find("fcbs: cannot create fcbs.dat"), std::string::npos)
      << r.error_output;
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "fcbs.dat"));
}

TEST(Probe, AFailedMeasurementIsSilent) {
  TempDir dir;
  ChildRun r = run_fcbs(dir, "FCBS=8\n" + devices(18), false);
  EXPECT_EQ(r.exit_code, 1);
  // The exit code alone reports this failure: RunProbe returns before it reaches any warning.
  EXPECT_EQ(r.error_output, "");
}

} // namespace
} // namespace fcbs
