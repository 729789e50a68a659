// Where control goes when an editing key or a command has done its work:
// the editor loop has two entry points, the screen rebuild and the main
// loop, and the exit command leaves it.
#pragma once

namespace quillet {

enum class Next {
  kMainLoop,       // the next pass of the main loop (the screen stays)
  kScreenRebuild,  // the whole screen drawn again
  kLeaveEditor,    // the user confirmed "Exit to DOS?"
};

} // namespace quillet
