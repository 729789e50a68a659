// Documents: the reader's and the writer's bytes on real files, and the
// commands New, Open, Save and Save As.
#include "documents.h"

#include "app_state.h"
#include "resource.h"
#include "wine_fixture.h"

namespace {

using namespace std::string_literals;
using Documents = WinQuilletTest;

// The s suffix keeps the final zero as a fifth byte; a string built from the plain literal would
// stop in front of it.
const std::string kEnding = "\r\n\x1a \0"s;

std::string Caption() {
  char text[600];
  GetWindowTextA(app.main_window, text, sizeof text);
  return text;
}

TEST_F(Documents, WriterBytesOnDisk) {
  // A period close to the end of the text brings the ending, which takes the place of the last CR
  // LF. With 52 letters behind the period, or with no period at all, the bytes are stored as they
  // are.
  const struct {
    std::string text, bytes;
  } cases[] = {
      {"       STOP RUN.\r\n", "       STOP RUN." + kEnding},
      {"X." + std::string(52, 'a'), "X." + std::string(52, 'a')},  // 52 before the end
      {std::string(30, 'q'), std::string(30, 'q')},
      {"STOP RUN.\r\n      * last comment\r\n", "STOP RUN.\r\n      * last comment" + kEnding},
      // Typed after the ending the last save left: one ending, at the end.
      {"       STOP RUN.\r\n\x1a \r\n       EXIT PROGRAM.\r\n",
       "       STOP RUN.\r\n       EXIT PROGRAM." + kEnding},
  };
  // The file does not exist yet, but starting with its path creates it and names the document, so
  // each Save below writes without a file dialog.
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
  // The reader stops at the zero of the ending, so the reloaded text keeps 0x1a and the space. The
  // second Save has to recognise these as the old ending, or the file would grow with each save.
  EXPECT_EQ(EditorText(), "       STOP RUN.\r\n\x1a ");  // reloaded
  EXPECT_EQ(app.modified, 0);
  ASSERT_EQ(Command(IDM_SAVE), 1);
  EXPECT_EQ(Bytes("prog.cob"), first);
}

TEST_F(Documents, ReaderBytes) {
  // A 0x1a as the very last byte is dropped, while one followed by other text stays, and a zero
  // ends the text. The literal with B is split because B is a hex digit and would otherwise become
  // part of the escape.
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
  // The path is given without quotes, and its space must not split it into two names.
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
  // Share mode 0 blocks other opens, even for reading, so the handle has to go before Bytes can
  // look at the file.
  CloseHandle(holder);
  EXPECT_EQ(Bytes("prog.cob"), "OLD.\r\n");
  EXPECT_EQ(EditorText(), "NEW TEXT.");
  WIN32_FIND_DATAA found;
  // INVALID_HANDLE_VALUE means that nothing matched, so the failed save left no temporary file
  // behind.
  HANDLE search = FindFirstFileA("*.tmp", &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << found.cFileName;
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

TEST_F(Documents, SaveUntitledAsksForANameAndCancelWritesNothing) {
  Start();
  Type("A.");
  // No dialog choice is set, which stands for Cancel. Save then returns 0, shows no error box and
  // leaves the document marked as modified.
  EXPECT_EQ(Command(IDM_SAVE), 0);
  ASSERT_EQ(dialog_flags.size(), 1u);
  EXPECT_EQ(dialog_flags[0], static_cast<DWORD>(OFN_OVERWRITEPROMPT));
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_EQ(app.modified, 1);
}

TEST_F(Documents, SaveAsSetsTheCaptionBeforeTheWriteEvenWhenItFails) {
  Start();
  Type("A.");
  // The folder "missing" does not exist, so the write must fail after a name was chosen. The
  // caption already shows the new name then, but the text still counts as unsaved.
  dialog_choices = {folder_ + "missing\\new.cob"};
  EXPECT_EQ(Command(IDM_SAVEAS), 0);
  EXPECT_EQ(Caption(), "WinQuillet - new.cob");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Could not write file new.cob"});
  EXPECT_EQ(app.modified, 1);

  dialog_choices = {folder_ + "new.cob"};
  EXPECT_EQ(Command(IDM_SAVEAS), 1);
  // The typed text has no line end of its own; the CR LF in the file comes from the ending.
  EXPECT_EQ(Bytes("new.cob"), "A." + kEnding);
  EXPECT_EQ(app.modified, 0);
}

TEST_F(Documents, NewWithChangesAndCancelKeepsTheText) {
  Start(folder_ + "prog.cob");
  Type("abc");
  // Cancel stops New before anything is touched, while No, further down, drops the text together
  // with its path and caption.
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

const char kReplaceHere[] =
    "Another file prog.cob is in the current directory. Replace it by the opened file?";

TEST_F(Documents, OpenFromAnotherFolderReplacesTheFileOfTheSameNameHereWhenAllowed) {
  CreateDirectoryA("elsewhere", nullptr);
  WriteBytes("elsewhere\\prog.cob", "       STOP RUN.\r\n");
  WriteBytes("prog.cob", "an older file here");
  Start();
  dialog_choices = {folder_ + "elsewhere\\prog.cob"};
  box_answers = {IDYES};
  Command(IDM_OPEN);
  ASSERT_EQ(dialog_flags.size(), 1u);
  EXPECT_EQ(dialog_flags[0], static_cast<DWORD>(OFN_HIDEREADONLY | OFN_CREATEPROMPT));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kReplaceHere});
  EXPECT_EQ(shown_boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
  // Open stores the document in the current directory in the writer's form, with the ending added.
  // The chosen file keeps its bytes, and the document's path now names the copy, so later saves go
  // there.
  EXPECT_EQ(Bytes("prog.cob"), "       STOP RUN." + kEnding);
  EXPECT_EQ(Bytes("elsewhere\\prog.cob"), "       STOP RUN.\r\n");
  EXPECT_EQ(std::string(app.document_path), folder_ + "prog.cob");
  EXPECT_EQ(EditorText(), "       STOP RUN.\r\n\x1a ");
  EXPECT_EQ(Caption(), "WinQuillet - prog.cob");
  EXPECT_EQ(app.modified, 0);
}

TEST_F(Documents, OpenThatWouldReplaceAnotherFileHereEndsWhenRefused) {
  CreateDirectoryA("elsewhere", nullptr);
  WriteBytes("elsewhere\\prog.cob", "       STOP RUN.\r\n");
  WriteBytes("prog.cob", "an older file here");
  WriteBytes("mine.cob", "MINE.");
  Start(folder_ + "mine.cob");
  {
    dialog_choices = {folder_ + "elsewhere\\prog.cob"};
    box_answers = {IDNO};
    Command(IDM_OPEN);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kReplaceHere});
    EXPECT_EQ(Bytes("prog.cob"), "an older file here");
    // A refused Open must leave the earlier document complete: path, title, text and caption still
    // belong to mine.cob.
    EXPECT_EQ(std::string(app.document_path), folder_ + "mine.cob");
    EXPECT_STREQ(app.document_title, "mine.cob");
    EXPECT_EQ(EditorText(), "MINE.");
    EXPECT_EQ(Caption(), "WinQuillet - mine.cob");
  }
  // A file of that name that the dialog would create there (it does not
  // exist yet) does not replace the one here either without asking.
  shown_boxes.clear();
  dialog_choices = {folder_ + "elsewhere\\fresh\\prog.cob"};
  CreateDirectoryA("elsewhere\\fresh", nullptr);
  box_answers = {IDNO};
  Command(IDM_OPEN);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kReplaceHere});
  EXPECT_EQ(Bytes("prog.cob"), "an older file here");
  // The question has to come before the chosen file is created, or a refusal would leave an empty
  // file in the other folder.
  EXPECT_FALSE(Exists("elsewhere\\fresh\\prog.cob"));
}

TEST_F(Documents, OpenOfTheFileHereRewritesItWithoutAsking) {
  WriteBytes("prog.cob", "       STOP RUN.\r\n");
  Start();
  dialog_choices = {folder_ + "prog.cob"};
  Command(IDM_OPEN);
  EXPECT_TRUE(shown_boxes.empty());
  // Opening alone changes the bytes on disk: the final CR LF becomes the full ending. No question
  // is due, as the file replaces only itself.
  EXPECT_EQ(Bytes("prog.cob"), "       STOP RUN." + kEnding);
}

// A file holding a zero byte shows only the text before it: it is not
// written back by Open, and a later Save asks before cutting it.
TEST_F(Documents, FileCutAtAZeroByteIsNotWrittenBackWithoutAsking) {
  const std::string whole = "       DISPLAY X.\r\n\0       STOP RUN.\r\n"s;
  const std::string question =
      "File prog.cob was not loaded whole (it holds a zero byte): saving stores only "
      "the text shown. Save anyway?";
  WriteBytes("prog.cob", whole);
  CreateDirectoryA("elsewhere", nullptr);
  WriteBytes("elsewhere\\prog.cob", whole);
  Start();
  // The first case opens the file in the current directory, the second one of the same name
  // elsewhere, where Open would normally store a copy here.
  const struct {
    std::string chosen;
  } cases[] = {{"prog.cob"}, {"elsewhere\\prog.cob"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    shown_boxes.clear();
    dialog_choices = {folder_ + c.chosen};
    box_answers = {IDYES};  // would allow replacing the file here
    Command(IDM_OPEN);
    EXPECT_EQ(Bytes(c.chosen), whole);
    // Even with Yes waiting as the answer, the shortened text must not reach the file here; a
    // write would have lost the STOP RUN behind the zero.
    EXPECT_EQ(Bytes("prog.cob"), whole);
    EXPECT_EQ(EditorText(), "       DISPLAY X.\r\n");
    EXPECT_EQ(app.modified, 0);

    shown_boxes.clear();
    box_answers = {IDNO};
    EXPECT_EQ(Command(IDM_SAVE), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{question});
    EXPECT_EQ(Bytes("prog.cob"), whole);
  }
  // The document of the second case is still open. Yes now accepts the loss, and prog.cob here
  // receives just the shown text and the ending.
  box_answers = {IDYES};
  EXPECT_EQ(Command(IDM_SAVE), 1);
  EXPECT_EQ(Bytes("prog.cob"), "       DISPLAY X." + kEnding);
  shown_boxes.clear();
  // The file just saved also holds a zero byte, the last one of its ending. That one must not
  // count as a cut, or every later Save would ask again.
  EXPECT_EQ(Command(IDM_SAVE), 1);  // now whole: no question
  EXPECT_TRUE(shown_boxes.empty());
}

TEST_F(Documents, CommandLineFileCutAtAZeroByteAsksBeforeSave) {
  WriteBytes("prog.cob", "A.\r\n\0B.\r\n"s);
  Start(folder_ + "prog.cob");
  // Typing must not make the program forget that the file was loaded only in part.
  Type("X");
  box_answers = {IDNO};
  EXPECT_EQ(Command(IDM_SAVE), 0);
  EXPECT_EQ(Bytes("prog.cob"), "A.\r\n\0B.\r\n"s);
  EXPECT_EQ(shown_boxes.size(), 1u);
}

TEST_F(Documents, OpenOfAnUnreadableFileLeavesAnUntitledDocument) {
  Start();
  SetEditorText("kept");
  dialog_choices = {folder_ + "no folder\\x.cob"};
  Command(IDM_OPEN);
  // The document has already lost its name when the write is tried, so the second notice says
  // (untitled). The text in the editor survives both failures.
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
  // No answers the question about unsaved changes, and with no dialog choice set the file dialog
  // then ends without a file. The No alone must not clear the text or the modified flag.
  box_answers = {IDNO};
  Command(IDM_OPEN);
  EXPECT_EQ(EditorText(), "x");
  EXPECT_EQ(app.modified, 1);
  EXPECT_EQ(std::string(app.document_path), folder_ + "prog.cob");
}

}  // namespace

namespace {

// Runs a host command in the current directory (Wine's own symbolic link
// call only pretends); Wine does not wait for host programs, so the caller
// waits for what the command does.
bool StartHost(const std::string& command) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  // CreateProcessA takes a writable buffer, hence the copy of the constant command.
  std::string line = command;
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return false;
  // Closing the handles does not end the process. A true result says only that the command was
  // started, not that it worked.
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return true;
}

bool WaitUntilExists(const std::string& path, bool exists) {
  // Polls up to 250 times with 20 ms between, so it gives up after about 5 seconds.
  for (int i = 0; i < 250; ++i) {
    if ((GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) == exists) return true;
    Sleep(20);
  }
  return false;
}

// The file the path reaches, links followed.
std::string FinalPath(const std::string& path) {
  // Access 0 is enough to ask for the name. If the file cannot be opened the result is an empty
  // string, so callers first make sure that the path exists.
  HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  char final_path[MAX_PATH * 2] = "";
  GetFinalPathNameByHandleA(file, final_path, sizeof final_path, FILE_NAME_NORMALIZED);
  CloseHandle(file);
  return final_path;
}

TEST_F(Documents, SaveThroughASymbolicLinkWritesItsTarget) {
  CreateDirectoryA("src", nullptr);
  WriteBytes("src\\real.cob", "OLD.\r\n");
  // A relative link target counts from the folder of the link, here the current directory.
  ASSERT_TRUE(StartHost("/bin/ln -s src/real.cob prog.cob"));
  ASSERT_TRUE(WaitUntilExists("prog.cob", true));
  ASSERT_EQ(FinalPath("prog.cob"), FinalPath("src\\real.cob")) << "not a link";
  Start(folder_ + "prog.cob");
  SetEditorText("NEW.\r\n");
  EXPECT_EQ(Command(IDM_SAVE), 1);
  EXPECT_EQ(Bytes("src\\real.cob"), "NEW." + kEnding);
  // Still a link to it, not a file of its own.
  EXPECT_EQ(FinalPath("prog.cob"), FinalPath("src\\real.cob"));
  EXPECT_EQ(EditorText(), "NEW.\r\n\x1a ");
  // The link goes first (through Wine, deleting it would delete its
  // target); once its target is gone the folder's removal no longer sees it.
  ASSERT_TRUE(StartHost("/bin/rm prog.cob"));
  EXPECT_TRUE(WaitUntilExists("prog.cob", false));
}

TEST_F(Documents, SaveKeepsHardLinksOneFile) {
  WriteBytes("prog.cob", "OLD.\r\n");
  ASSERT_TRUE(CreateHardLinkA("other.cob", "prog.cob", nullptr));
  Start(folder_ + "prog.cob");
  SetEditorText("NEW.\r\n");
  EXPECT_EQ(Command(IDM_SAVE), 1);
  EXPECT_EQ(Bytes("prog.cob"), "NEW." + kEnding);
  // Both names must show the new bytes. Moving a new file over prog.cob would leave the old text
  // under other.cob.
  EXPECT_EQ(Bytes("other.cob"), "NEW." + kEnding);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA("*.tmp", &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << found.cFileName;
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

TEST_F(Documents, SaveKeepsTheFileAttributes) {
  WriteBytes("prog.cob", "OLD.\r\n");
  // Hidden is a telling choice: CreateFileA with CREATE_ALWAYS fails on a hidden file unless the
  // call names that attribute too.
  ASSERT_TRUE(SetFileAttributesA("prog.cob", FILE_ATTRIBUTE_HIDDEN));
  Start(folder_ + "prog.cob");
  SetEditorText("NEW.\r\n");
  EXPECT_EQ(Command(IDM_SAVE), 1);
  EXPECT_EQ(Bytes("prog.cob"), "NEW." + kEnding);
  EXPECT_TRUE(GetFileAttributesA("prog.cob") & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(Documents, ReadOnlyFileIsRefusedWithTheNotice) {
  WriteBytes("prog.cob", "OLD.\r\n");
  ASSERT_TRUE(SetFileAttributesA("prog.cob", FILE_ATTRIBUTE_READONLY));
  Start(folder_ + "prog.cob");
  SetEditorText("NEW.\r\n");
  EXPECT_EQ(Command(IDM_SAVE), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Could not write file prog.cob"});
  EXPECT_EQ(Bytes("prog.cob"), "OLD.\r\n");
  EXPECT_TRUE(GetFileAttributesA("prog.cob") & FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(EditorText(), "NEW.\r\n");
  // Windows does not delete read-only files, so the attribute is taken off again for the cleanup
  // of the test folder.
  SetFileAttributesA("prog.cob", FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
