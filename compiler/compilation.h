// One compilation: source bytes through every stage to an object file,
// with the diagnostics, the data layout table and the generated assembler
// text kept for the listing and for tests.
#pragma once

#include <string>
#include <vector>

#include "diagnostics.h"
#include "object_file.h"
#include "source_reader.h"

namespace cobolc {

struct Compilation {
  Diagnostics diagnostics;
  SourceFile source;
  std::string layout_table;     // the data layout (DataLayout::print)
  std::string assembly;         // the generated assembler text
  toolchain::ObjectFile object; // valid when ok()
  bool ok() const { return diagnostics.error_count() == 0; }
};

// Compiles the text of `path`; COPY looks in `folders` (normally the
// source's folder and the -I folders).
Compilation compile_source(const std::string& path, const std::string& bytes, const std::vector<std::string>& folders);

}  // namespace cobolc
