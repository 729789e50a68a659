#include "terminal.h"

namespace pc {

// The Windows console gets its own backend later; until then programs of
// the Windows build run headless.
std::unique_ptr<Backend> MakeTerminalBackend(bool) { return nullptr; }

void DeferTerminationSignals() {}

} // namespace pc
