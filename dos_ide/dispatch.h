// The key dispatcher: every key the editor loop reads, and every character
// a macro plays, goes through Dispatch, which tests it in a fixed order
// (a test may rewrite the key for the tests after it). Editing keys change
// the text line table and the cursor; command keys go to RunCommand.
#pragma once

#include <string>

#include "editor_flow.h"

namespace quillet {

// Where the dispatcher goes on. Besides the editor loop's own entry points
// (editor_flow.h) there are two more: back to the macro player that handed
// over the character, and straight back to the key wait (an empty key).
enum class Outcome {
  kMainLoop,
  kScreenRebuild,
  kLeaveEditor,
  kBackToPlayer,
  kKeyWait,
};

// Handles one key: one character, or character 0 and a scan code.
Outcome Dispatch(std::string key);

// Plays macro text k (1-20, 31): its characters are dispatched one by one
// while each returns to the player; any other ends the playback there.
Outcome PlayMacro(int k);

// The current-line repaint that ends typing and Del: back to the player
// while a macro plays, else the main loop.
Outcome CurrentLineRepaint();

// The document holds lines 1 to 5000. An edit that needs line `line`
// beyond that is refused: false, after a message; the text stays intact.
bool RoomForLine(int line);

inline constexpr int kBlankLineWidth = 77;  // lines the editor makes are 77 blanks

} // namespace quillet
