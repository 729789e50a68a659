// winquillet's document files: the reader, the writer and the File
// commands New, Open, Save and Save As.
#pragma once

#include <windows.h>

// Loads the file into the editor control (a missing file is created empty)
// and clears the modified flag. Notes in the state whether the text is the
// whole file (a zero byte cuts it). False when it cannot be opened or read.
bool ReadDocument(const char* path);

// Stores the editor control's text with the writer's ending. A read-only
// file is refused. The bytes go into a new file beside the target, which
// replaces the target only after a complete write, so a failed save leaves
// the old file as it was. Through a symbolic link the link's target is the
// file replaced; its attributes and access rules pass to the new file.
// Where the replacement would lose one of them, or split a file of several
// hard links, the file is written in place once the complete copy beside it
// has been written.
bool WriteDocument(const char* path);

// The OPENFILENAME record shared by both dialogs; its initial directory is
// the current directory at this moment.
void PrepareFileDialog();

// The save dialog over the shared record; true when the user chose a file
// (document path and title then hold it).
bool AskSaveFileName();

LRESULT CmdNew();
LRESULT CmdOpen();
LRESULT CmdSave();    // 1 when written, else 0
LRESULT CmdSaveAs();  // 1 when written, else 0
