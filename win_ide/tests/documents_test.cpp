// Documents: the reader's and the writer's bytes on real files, and the
// commands New, Open, Save and Save As.
#include "documents.h"

#include "app_state.h"
#include "resource.h"
#include "wine_fixture.h"

namespace {

using namespace std::string_literals;
using Documents = WinQuilletTest;

const std::string kEnding = "\r\n\x1a \0"s;

std::string Caption() {
  char text[600];
  GetWindowTextA(app.main_window, text, sizeof text);
  return text;
}

TEST_F(Documents, WriterBytesOnDisk) {
  const struct {
    std::string text, bytes;
  } cases[] = {
      {"       STOP RUN.\r\n", "       STOP RUN." + kEnding},
      {"X." + std::string(52, 'a'), "X." + std::string(52, 'a')},  // 52 before the end
      {std::string(30, 'q'), std::string(30, 'q')},
      {"STOP RUN.\r\n      * last comment\r\n", "STOP RUN.\r\n      * last comment" + kEnding},
  };
  Start(folder_ + "prog.cob");
  for (const auto& c : cases) {
    SetEditorText(c.text);
    EXPECT_EQ(Command(IDM_SAVE), 1);
    EXPECT_EQ(Bytes("prog.cob"), c.bytes) << c.text;
  }
  EXPECT_TRUE(shown_boxes.empty());
}

TEST_F(Documents, SavingTwiceGivesIdenticalFilesAndShowsTheSub) {
  Start(folder_ + "prog.cob");
  SetEditorText("       STOP RUN.\r\n");
  ASSERT_EQ(Command(IDM_SAVE), 1);
  const std::string first = Bytes("prog.cob");
  EXPECT_EQ(EditorText(), "       STOP RUN.\r\n\x1a ");  // reloaded
  EXPECT_EQ(app.modified, 0);
  ASSERT_EQ(Command(IDM_SAVE), 1);
  EXPECT_EQ(Bytes("prog.cob"), first);
}

TEST_F(Documents, ReaderBytes) {
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"ABC\x1a", "ABC"},
      {"A.\r\n\x1a \0"s, "A.\r\n\x1a "},
      {"AB\0CD"s, "AB"},
      {"A\x1a" "B", "A\x1a" "B"},
  };
  Start();
  for (const auto& c : cases) {
    WriteBytes("in.cob", c.bytes);
    ASSERT_TRUE(ReadDocument("in.cob"));
    EXPECT_EQ(EditorText(), c.text);
  }
}

TEST_F(Documents, MissingFileIsCreatedEmpty) {
  Start(folder_ + "a.cob b.cob");
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_EQ(Bytes("a.cob b.cob"), "");
  EXPECT_EQ(Caption(), "WinQuillet - a.cob b.cob");
}

TEST_F(Documents, FailedWriteLeavesTheOldFileAndNoLitter) {
  WriteBytes("prog.cob", "OLD.\r\n");
  Start(folder_ + "prog.cob");
  // Another program holds the file open without sharing it.
  HANDLE holder = CreateFileA("prog.cob", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  SetEditorText("NEW TEXT.");
  EXPECT_EQ(Command(IDM_SAVE), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Could not write file prog.cob"});
  CloseHandle(holder);
  EXPECT_EQ(Bytes("prog.cob"), "OLD.\r\n");
  EXPECT_EQ(EditorText(), "NEW TEXT.");
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA("*.tmp", &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << found.cFileName;
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

TEST_F(Documents, SaveUntitledAsksForANameAndCancelWritesNothing) {
  Start();
  Type("A.");
  EXPECT_EQ(Command(IDM_SAVE), 0);
  ASSERT_EQ(dialog_flags.size(), 1u);
  EXPECT_EQ(dialog_flags[0], static_cast<DWORD>(OFN_OVERWRITEPROMPT));
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_EQ(app.modified, 1);
}

TEST_F(Documents, SaveAsSetsTheCaptionBeforeTheWriteEvenWhenItFails) {
  Start();
  Type("A.");
  dialog_choices = {folder_ + "missing\\new.cob"};
  EXPECT_EQ(Command(IDM_SAVEAS), 0);
  EXPECT_EQ(Caption(), "WinQuillet - new.cob");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Could not write file new.cob"});
  EXPECT_EQ(app.modified, 1);

  dialog_choices = {folder_ + "new.cob"};
  EXPECT_EQ(Command(IDM_SAVEAS), 1);
  EXPECT_EQ(Bytes("new.cob"), "A." + kEnding);
  EXPECT_EQ(app.modified, 0);
}

TEST_F(Documents, NewWithChangesAndCancelKeepsTheText) {
  Start(folder_ + "prog.cob");
  Type("abc");
  box_answers = {IDCANCEL};
  Command(IDM_NEW);
  EXPECT_EQ(EditorText(), "abc");
  EXPECT_EQ(Caption(), "WinQuillet - prog.cob");
  box_answers = {IDNO};
  Command(IDM_NEW);
  EXPECT_EQ(EditorText(), "");
  EXPECT_EQ(Caption(), "WinQuillet - (untitled)");
  EXPECT_EQ(app.modified, 0);
  EXPECT_STREQ(app.document_path, "");
}

TEST_F(Documents, OpenFromAnotherFolderReplacesTheFileOfTheSameNameHere) {
  CreateDirectoryA("elsewhere", nullptr);
  WriteBytes("elsewhere\\prog.cob", "       STOP RUN.\r\n");
  WriteBytes("prog.cob", "an older file here");
  Start();
  dialog_choices = {folder_ + "elsewhere\\prog.cob"};
  Command(IDM_OPEN);
  ASSERT_EQ(dialog_flags.size(), 1u);
  EXPECT_EQ(dialog_flags[0], static_cast<DWORD>(OFN_HIDEREADONLY | OFN_CREATEPROMPT));
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_EQ(Bytes("prog.cob"), "       STOP RUN." + kEnding);
  EXPECT_EQ(Bytes("elsewhere\\prog.cob"), "       STOP RUN.\r\n");
  EXPECT_EQ(std::string(app.document_path), folder_ + "prog.cob");
  EXPECT_EQ(EditorText(), "       STOP RUN.\r\n\x1a ");
  EXPECT_EQ(Caption(), "WinQuillet - prog.cob");
  EXPECT_EQ(app.modified, 0);
}

TEST_F(Documents, OpenOfAnUnreadableFileLeavesAnUntitledDocument) {
  Start();
  SetEditorText("kept");
  dialog_choices = {folder_ + "no folder\\x.cob"};
  Command(IDM_OPEN);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Could not read file x.cob!",
                                                  "Could not write file (untitled)"}));
  EXPECT_EQ(shown_boxes[0].type, 0x30u);
  EXPECT_EQ(EditorText(), "kept");
  EXPECT_EQ(Caption(), "WinQuillet - (untitled)");
  EXPECT_EQ(app.modified, 0);
}

TEST_F(Documents, OpenCancelledChangesNothing) {
  Start(folder_ + "prog.cob");
  Type("x");
  box_answers = {IDNO};
  Command(IDM_OPEN);
  EXPECT_EQ(EditorText(), "x");
  EXPECT_EQ(app.modified, 1);
  EXPECT_EQ(std::string(app.document_path), folder_ + "prog.cob");
}

}  // namespace
