// Shared fixture of winquillet's Wine tests: a fresh current directory per
// test, the real main window of the program, and the system's dialogs and
// message boxes answered from queues.
#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

struct ShownBox {
  std::string text;
  std::string caption;
  UINT type;
  HWND owner;
};

// Every message box shown, in order.
extern std::vector<ShownBox> shown_boxes;
// Answers for the next message boxes; when empty, OK boxes answer IDOK and
// questions IDNO.
extern std::deque<int> box_answers;
// Paths the next open or save dialogs choose; when empty, they are cancelled.
extern std::deque<std::string> dialog_choices;
// Flags the open and save dialogs were shown with.
extern std::vector<DWORD> dialog_flags;

class WinQuilletTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the main window as start-up does, with this document path.
  HWND Start(const std::string& document_path = "");

  // The directory this test runs in (the current directory), ending in "\".
  std::string folder_;

  LRESULT Command(WORD id, HWND source = nullptr);
  std::string EditorText();
  void SetEditorText(const std::string& text);  // WM_SETTEXT, no notification
  void Type(const std::string& characters);      // WM_CHAR, one by one
  void Pump();                                    // handle waiting messages

  // Files of the test's folder.
  static std::string Bytes(const std::string& name);
  static void WriteBytes(const std::string& name, const std::string& bytes);
  static bool Exists(const std::string& name);
  // Copies one of the fakes built beside the test program (fake_cobol.exe,
  // fake_fcbs.exe, fake_recorder.exe) into the folder under a new name.
  static void InstallFake(const std::string& fake, const std::string& as);
  // The folder holding the test program, ending in "\".
  static std::string ProgramFolder();

 private:
  std::string previous_folder_;
  std::string comspec_;  // tests may point COMSPEC elsewhere
};

// Boxes' texts, for compact checks.
std::vector<std::string> BoxTexts();
