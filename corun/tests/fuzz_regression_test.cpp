// The fuzz seeds worth keeping, run as plain tests: each must end cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_case.h"

namespace {

// Replays each file of the fuzz_seeds folder through run_fuzz_case and accepts an exit status or
// -1 for a spent budget; -2, a frame the host did not load, fails. An empty folder fails too, as
// count stays 0.
TEST(FuzzSeeds, EverySeedEndsCleanly) {
  const std::filesystem::path seeds = std::filesystem::path(KIT_SOURCE_DIR) / "corun/tests/fuzz_seeds";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    std::ifstream f(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    int status = toolchain_test::run_fuzz_case(bytes.data(), bytes.size());
    EXPECT_GE(status, -1) << entry.path().filename();
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
