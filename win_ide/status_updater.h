// The status updater: a thread of its own that asks the editor control ten
// times a second where the caret is and how many lines the text has, and
// writes that into parts 0 and 1 of the status bar.
#pragma once

#include <windows.h>

// How long the window thread waits for the updater at close.
inline constexpr DWORD kStatusUpdaterCloseWait = 500;

// Starts the thread (end of window creation).
void StartStatusUpdater();

// Sets the stop flag and waits for the thread to end, at most `wait_ms`.
// Messages the updater sends to this thread's windows meanwhile are
// handled, so that it is not left waiting in its call.
void StopStatusUpdater(DWORD wait_ms);
