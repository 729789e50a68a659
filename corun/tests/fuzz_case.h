// One fuzz case: the bytes become the object code of a program (after its
// descriptor) inside the usual frame, and run under an instruction budget.
// Whatever the bytes, the run must end through STOP RUN, a run-time error
// or the budget, without touching memory outside the emulated PC; its
// disk (drive C:) is a scratch folder of its own, emptied after each case.
#pragma once

#include <cstddef>
#include <cstdint>

namespace toolchain_test {
// Returns the exit status, or -1 when the budget ran out.
int run_fuzz_case(const uint8_t* data, size_t size);
}
