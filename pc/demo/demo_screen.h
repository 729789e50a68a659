// The pc/ demonstration: the code page 437 table in a double-line box and
// the 16 colours on the emulated screen, and for every key pressed the DOS
// key it became (the character, or 0 and the scan code, in hex, with a
// name such as "F1" or "Shift-F3") and the shift state byte. Esc leaves.
// It is how a user checks that their terminal is understood.
#pragma once

#include <string>

#include "machine.h"

namespace pcdemo {

// The name of a DOS key as the PC keyboard labels it ("F1", "Shift-F3",
// "Ctrl-PgUp", "Alt-Y", "Enter", "'a'").
std::string key_name(pc::DosKey key);

// The flags of a shift state byte, by name ("Ins Caps Num").
std::string shift_names(uint8_t flags);

// Draws the whole screen.
void draw(pc::Machine& machine);

// Shows one key (and adds it to the history line).
void show_key(pc::Machine& machine, pc::DosKey key);

// Shows the shift state byte.
void show_shift_state(pc::Machine& machine, uint8_t flags);

// Draws, then shows keys until Esc, keeping the shift state on the screen
// up to date while it waits.
void run(pc::Machine& machine);

} // namespace pcdemo
