// The dialog pieces every command of quillet shares: the double-line frame,
// the centred one-line message, the Yes/No chooser, the one-line field
// editor, the status bar on row 24 with the lock indicators, and the three
// information screens (key help, about, compiler error list).
//
// They draw on the 80 x 25 screen at 1-based rows and columns in the colour
// that is current unless they say otherwise, and they do not restore what
// they drew over: the editor redraws what it needs afterwards. Positions
// and lengths are 16-bit integers, so a text too long for its box fails
// with run-time error 5 when the box would start off the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state.h"

namespace quillet {

// Box-drawing characters of code page 437 (all double lines).
namespace box {
inline constexpr char kTopLeft = char(0xC9), kTopRight = char(0xBB), kBottomLeft = char(0xC8),
                      kBottomRight = char(0xBC), kHorizontal = char(0xCD),
                      kVertical = char(0xBA);
}

// A double-line frame covering rows row1..row2 and columns col1..col2, its
// inside cleared to blanks in the current colour. Needs col1 < col2.
void DrawBox(int16_t row1, int16_t col1, int16_t row2, int16_t col2);

// The text in a box on rows 9 to 11, centred: one blank between the left
// border and the text, two between the text and the right border. The box
// stays; the cursor is left after the text. 75 characters or more: error 5.
void ShowMessage(std::string_view text);

// A Yes/No chooser whose box starts on the cursor's row. Y, N and the
// Left and Right arrows move the selection; only Enter confirms. Returns 1
// for yes, 0 for no.
int16_t AskYesNo(std::string_view question);

// Edits a field (the caller pads it to the field width) in a blue on light
// grey box on rows 15 to 17. Returns the text without trailing blanks, or
// "" for Esc. Typing overwrites; a key typed at the first position clears
// the field first.
std::string EditField(std::string_view text);

// INT 16h function 12h: the lock and shift states, each 1 or 0.
void ReadShiftState(int16_t& insert, int16_t& caps, int16_t& num, int16_t& scroll,
                    int16_t& alt, int16_t& ctrl);

// Row 24: current directory, file name and the lock indicators, in blue on
// light grey (left as the current colour). Refreshes the insert, Caps Lock
// and Num Lock flags, and names an unnamed document "NONAME.".
void ShowStatusBar();

// The information screens. The callers of the help and about screens show
// their own "Press Enter to continue"; the error list reads its own.
void ShowHelpScreen();
void ShowAboutScreen();
void ShowCompilerErrorList();

// Shows the prompt at (row, column) and reads a line with echo up to Enter;
// what was typed is discarded.
void WaitForEnter(std::string_view prompt, int16_t row, int16_t column);

// The central panel, rows 8 to 17 and columns 20 to 59: opening it clears
// it in blue on light grey (and leaves that colour); closing it sets the
// editor's colours 7 / 1 and asks for a repaint of the text window.
void OpenCentralPanel();
void CloseCentralPanel();

inline constexpr std::string_view kPressEnter = "Press Enter to continue";

// A file name shown in a box or a field is cut to its last characters so
// that it fits; other texts keep the limits of their boxes.
std::string LastCharacters(std::string_view name, size_t room);
// before + name + after, the name cut so that the whole is at most `room`
// characters long.
std::string WithNameFitted(std::string_view before, std::string_view name,
                           std::string_view after, size_t room);
inline constexpr size_t kMessageRoom = 74;   // the longest text ShowMessage can place
inline constexpr size_t kQuestionRoom = 75;  // the longest question AskYesNo can place

} // namespace quillet
