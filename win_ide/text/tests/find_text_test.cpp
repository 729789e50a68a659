#include "find_text.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(FindFrom, FirstOccurrenceAtOrAfterThePosition) {
  const struct {
    const char* text;
    long position;
    const char* find;
    long start;  // -1: not found
  } cases[] = {
      {"ABC", 0, "abc", -1},        // case matters
      {"xabcabc", 0, "abc", 1},
      {"xabcabc", 1, "abc", 1},     // an occurrence at the position counts
      {"xabcabc", 2, "abc", 4},
      {"xabcabc", 5, "abc", -1},
      {"aaaa", 1, "aa", 1},
      {"abc", 3, "", -1},           // nothing to look for
      {"abc", 0, "", -1},
      {"abc", 4, "c", -1},          // position past the end
      {"abc", -1, "a", -1},
      {"a.b", 0, ".", 1},           // literal, no wildcard
  };
  for (const auto& c : cases) {
    const auto found = FindFrom(c.text, c.position, c.find);
    if (c.start < 0) {
      EXPECT_FALSE(found) << c.text << " @" << c.position << " " << c.find;
    } else {
      ASSERT_TRUE(found) << c.text << " @" << c.position << " " << c.find;
      EXPECT_EQ(found->start, c.start) << c.text;
      EXPECT_EQ(found->end, c.start + static_cast<long>(std::string(c.find).size()));
    }
  }
}

}  // namespace
}  // namespace wq
