// winquillet's start: register the class, create and show the main window
// with the document named on the command line, run the message loop.
#include <windows.h>

#include "app_state.h"
#include "command_line.h"
#include "frame.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ResetAppState();
  const std::string path = wq::DocumentPathArgument(GetCommandLineA());
  RegisterMainWindowClass(instance);
  HWND window = CreateMainWindow(instance, path.c_str());
  HACCEL accelerators = LoadAcceleratorsA(instance, "WinQuillet");
  return RunMessageLoop(window, accelerators);
}
