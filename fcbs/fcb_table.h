// The FCB table measurement: how big is the table of file control blocks
// that DOS set up at boot (the FCBS= setting), and does it hold the 8 FCBs
// that compiled COBOL programs need? The probe program records the verdict
// in fcbs.dat; quillet runs the same measurement for its own check.
#pragma once

#include <cstdint>
#include <optional>

namespace pc { class Machine; }

namespace fcbs {

// A table holds at least 8 FCBs when it has this many bytes: 8 DOS entries
// with the table header come to 480; Windows NT's DOS box keeps shorter
// entries, and 8 of them come to 272.
inline constexpr uint16_t kDosThreshold = 480;
inline constexpr uint16_t kNtThreshold = 272;

struct FcbTable {
  uint16_t size = 0;        // the table's size in bytes (16 x its paragraphs)
  bool windows_nt = false;  // an "OS=" string among the first 250 environment strings
  bool enough = false;      // size reaches the threshold for windows_nt
};

// Measures the FCB table the way a DOS program finds it: function 52h for
// the list of lists, the first MCB's segment in the word before it, that
// MCB's "M", then the DOS data segment's sub-segment headers in order until
// the one of type "X" among the first 19. Reads the emulated memory only,
// with 16-bit segment arithmetic throughout. Empty when the first block has
// no "M" or no "X" header is among the first 19.
std::optional<FcbTable> MeasureFcbTable(pc::Machine& machine);

// The probe: measures and writes the verdict to fcbs.dat in the current
// directory through DOS handle services, exactly "1" or "0" and CR LF. A
// failed measurement leaves fcbs.dat as it was. A file that cannot be
// written gets a message on the machine's warnings (standard error).
// Returns the exit code: 0 written, 1 measurement failed, 2 not written.
int RunProbe(pc::Machine& machine);

} // namespace fcbs
