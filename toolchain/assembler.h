// The object-code assembler: source text in, object file out. The syntax
// is described in toolchain/README.md.
#pragma once

#include <string>
#include <vector>

#include "object_file.h"

namespace toolchain {

struct AssemblyResult {
  ObjectFile object;
  std::vector<std::string> errors;  // "NAME:LINE: message", in source order
  bool ok() const { return errors.empty(); }
};

// `name` is used in the messages (normally the source file name).
AssemblyResult assemble(const std::string& source, const std::string& name = "source");

}  // namespace toolchain
