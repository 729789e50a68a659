// Code generation: the tree and its data layout become cobolrt object code.
// The generator writes the program as assembler text for the toolchain's
// assembler (its back end fixes labels, relocations and the object file),
// so that a test can read the code it generated, instruction by
// instruction, and the object file is written by the same code as cobasm's.
#pragma once

#include <string>

#include "ast.h"
#include "data_layout.h"
#include "diagnostics.h"
#include "object_file.h"

namespace cobolc {

struct GeneratedProgram {
  std::string assembly;            // the assembler text
  toolchain::ObjectFile object;    // valid when there were no errors
};

// Generates the program; every construct it cannot translate is an error
// at its line ("... not supported"), never wrong code.
GeneratedProgram generate(Program& program, DataLayout& layout, Diagnostics& diagnostics);

}  // namespace cobolc
