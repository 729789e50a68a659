// The editor of quillet: the edit screen and its loop. Its two entry points
// are the screen rebuild (after every command that drew over the screen,
// and after a run-time error) and the main loop (after editing keys): each
// pass normalises the cursor, repaints the text window when asked,
// shows the status line and bar, waits for a key and dispatches it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// Starts the editor with the program's command line; returns when the user
// has confirmed leaving.
void StartEditor(std::string_view command_line);

// Re-enters the editor at its screen rebuild (the document is kept);
// returns when the user has confirmed leaving.
void EditorAtScreenRebuild();

// The line the cursor is on: top line + cursor row - 2.
int16_t CursorLine();
// Places the screen cursor at the editor's cursor when that lies on the
// screen (a macro may carry it past row 25 or column 80 until it ends).
void PlaceCursor();
// Writes the cursor line at its row from column 1, cut to 77 characters,
// when the row is 20 or above; the rest of the row is left as it is.
void RepaintCursorLine();

// The first row of the screen, and its version while Alt is held.
inline constexpr std::string_view kFunctionKeyBar =
    "F1 Help\xDB" "F2 NEW \xDB" "F3 LOAD\xDB" "F4 SAVE\xDB" "F5 COPY\xDB" "F6 INS \xDB"
    "F7 COMP\xDB" "F8 LINK\xDB" "F9 RUN \xDB" "F10 ERR ";
inline constexpr std::string_view kAltBar =
    "F1 INFO \xDB" "F2 RENUM\xDB" "F3 REMOV\xDB" "F4 PRINT\xDB" "F5 SEARC\xDB" "F6 REPLA\xDB"
    "F7 DOS-S\xDB" "F8 LINKA\xDB" "ESC-QUIT";

// Row 21: column marks 1, 7, 8 and 12 on a double line.
std::string Ruler();

inline constexpr int16_t kTopLineLimit = 4480;  // the window never starts after this line

} // namespace quillet
