// The application frame of winquillet: class registration, the main window
// procedure with its command table, the message loop, and the message boxes
// and caption shared by every command.
#pragma once

#include <windows.h>

#include <string>

// The main window procedure: a flat switch handing each message to the
// handler named after it. Exported by name from winquillet.exe.
extern "C" LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wparam,
                             LPARAM lparam);

// Registers the window class "WinQuillet" (icon, menu and cursor from the
// instance's resources).
ATOM RegisterMainWindowClass(HINSTANCE instance);

// Creates the main window with the document path as creation parameter,
// shows it normally and updates it.
HWND CreateMainWindow(HINSTANCE instance, const char* document_path);

// GetMessageA until WM_QUIT; the open find/replace dialog and the
// accelerators see each message first. Returns the final wParam.
int RunMessageLoop(HWND main_window, HACCEL accelerators);

// Notice: the format with the document title (or "(untitled)") for its
// "%s", OK and exclamation icon.
void ShowNotice(const char* format);

// "Save current changes in %s?" with Yes, No and Cancel. Yes sends Save
// to the main window; a save that writes nothing turns the answer into
// IDCANCEL. Returns IDYES, IDNO or IDCANCEL.
int SavePrompt();

// "WinQuillet - " + the document title or "(untitled)".
void SetCaption();

// Error box (OK, stop icon) and question (Yes/No, exclamation icon), owned
// by the main window and captioned "WinQuillet".
void ErrorBox(const std::string& text);
int Question(const std::string& text);
