// The editor of quillet: its two entry points, as the start-up and the
// run-time error screen use them.
//
// For now the editor is a minimal loop: the screen rebuild (function-key
// bar, ruler, status bar, the FCB check on the first rebuild), then a key
// wait that knows F1 (help), Alt-F1 (about), F10 (compiler errors) and Esc
// ("Exit to DOS?"). The full edit screen, its text window and the key
// dispatcher take its place in the next step of the work.
#pragma once

#include <string_view>

namespace quillet {

// Starts the editor with the program's command line; returns when the user
// has confirmed leaving.
void StartEditor(std::string_view command_line);

// Re-enters the editor at its screen rebuild (the document is kept);
// returns when the user has confirmed leaving.
void EditorAtScreenRebuild();

// The first row of the screen.
inline constexpr std::string_view kFunctionKeyBar =
    "F1 Help\xDB" "F2 NEW \xDB" "F3 LOAD\xDB" "F4 SAVE\xDB" "F5 COPY\xDB" "F6 INS \xDB"
    "F7 COMP\xDB" "F8 LINK\xDB" "F9 RUN \xDB" "F10 ERR ";

} // namespace quillet
