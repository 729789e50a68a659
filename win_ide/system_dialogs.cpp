/*
 * Binds the dialog table to the Win32 functions, in the order of its fields.
 */
#include "system_dialogs.h"

SystemDialogs RealSystemDialogs() {
  return SystemDialogs{MessageBoxA, GetOpenFileNameA, GetSaveFileNameA,
                       ChooseFontA, PrintDlgA, DialogBoxParamA};
}

SystemDialogs system_dialogs = RealSystemDialogs();
