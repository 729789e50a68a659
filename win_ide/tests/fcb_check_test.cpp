// The FCB check at window creation, with a fake fcbs.exe that writes a
// chosen fcbs.dat.
#include "fcb_check.h"

#include "app_state.h"
#include "wine_fixture.h"

namespace {

using FcbCheck = WinQuilletTest;

const char kWarning[] =
    "Insufficient number of file control blocks! - Telmarin requires 8 fcbs\r\n"
    "Set fcbs=8 in config.sys or config.nt and reboot your computer!";

TEST_F(FcbCheck, NoProbeNoRunNoMessageAndFcbsDatUntouched) {
  // This 0 would bring up the warning if it were read. Without fcbs.exe a leftover file must be
  // neither evaluated nor deleted.
  WriteBytes("fcbs.dat", "0\r\n");
  Start();
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_EQ(Bytes("fcbs.dat"), "0\r\n");
}

TEST_F(FcbCheck, OneMeansNoMessageAndTheFileIsDeleted) {
  InstallFake("fake_fcbs.exe", "fcbs.exe");
  // The fake copies fcbs.want to fcbs.dat, so this line sets the probe's answer.
  WriteBytes("fcbs.want", "1\r\n");
  Start();
  EXPECT_EQ(Bytes("fcbs.ran"), "0") << "the probe runs hidden (SW_HIDE)";
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_FALSE(Exists("fcbs.dat"));
}

TEST_F(FcbCheck, ZeroShowsTheTwoLineErrorBoxThenDeletes) {
  InstallFake("fake_fcbs.exe", "fcbs.exe");
  WriteBytes("fcbs.want", "0\r\n");
  Start();
  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(shown_boxes[0].text, kWarning);
  EXPECT_EQ(shown_boxes[0].caption, "WinQuillet");
  EXPECT_EQ(shown_boxes[0].type, 0x10u);
  EXPECT_EQ(shown_boxes[0].owner, app.main_window);
  EXPECT_FALSE(Exists("fcbs.dat"));
}

TEST_F(FcbCheck, OtherTextIsNoWarningButStillDeleted) {
  InstallFake("fake_fcbs.exe", "fcbs.exe");
  // As a number 00 would be zero too, so this shows that the text is compared and not its value.
  WriteBytes("fcbs.want", "00\r\n");
  Start();
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_FALSE(Exists("fcbs.dat"));
}

TEST_F(FcbCheck, ProbeThatWritesNothingIsNotReported) {
  InstallFake("fake_fcbs.exe", "fcbs.exe");
  // Without fcbs.want the fake's copy fails and no fcbs.dat appears. The file fcbs.ran proves that
  // the probe did run and that the silence is not due to a skipped check.
  Start();
  EXPECT_TRUE(Exists("fcbs.ran"));
  EXPECT_TRUE(shown_boxes.empty());
}

}  // namespace
