/*
 * Checks title substitution both through the caption and directly, with filled and empty titles, a
 * format without a placeholder and an overlong result.
 */
#include "caption.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(Caption, ProgramNameAndTitle) {
  EXPECT_EQ(CaptionText("prog.cob"), "WinQuillet - prog.cob");
  EXPECT_EQ(CaptionText(""), "WinQuillet - (untitled)");
}

TEST(FormatWithTitle, SubstitutesTheShownTitle) {
  EXPECT_EQ(FormatWithTitle("Save current changes in %s?", "a.cob"),
            "Save current changes in a.cob?");
  EXPECT_EQ(FormatWithTitle("Could not write file %s", ""),
            "Could not write file (untitled)");
  EXPECT_EQ(FormatWithTitle("Text not found!", "a.cob"), "Text not found!");
  // The title alone exceeds the limit, so the size shows that the finished text is cut.
  EXPECT_EQ(FormatWithTitle("%s", std::string(2000, 't')).size(), 1023u);
}

}  // namespace
}  // namespace wq
