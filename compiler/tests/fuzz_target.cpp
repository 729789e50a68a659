// The front end and code generator under libFuzzer: any bytes as a source
// file give messages or an object file, never a crash or a hang. COPY
// finds nothing (no folders are searched), so no input reaches a file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "compilation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  cobolc::Compilation c = cobolc::compile_source("fuzz.cob", bytes, {});
  (void)c;
  return 0;
}
