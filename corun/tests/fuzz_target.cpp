// libFuzzer entry: random instruction streams through the interpreter.
#include "fuzz_case.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  toolchain_test::run_fuzz_case(data, size);
  return 0;
}
