// COPY statements: each `COPY NAME [OF LIBRARY] [REPLACING ...] .` in the
// token stream is replaced by the tokens of the copybook it names, after
// the REPLACING pairs have been applied. A copybook is looked up in the
// folder of the source and then in the -I folders, as NAME, NAME.CPY,
// NAME.cpy, NAME.COB or NAME.cob (and else ignoring case).
#pragma once

#include <string>
#include <vector>

#include "diagnostics.h"
#include "lexer.h"

namespace cobolc {

struct CopyContext {
  std::vector<std::string> folders;   // searched in order
  bool decimal_comma = false;         // shared with the lexer
  std::vector<std::string> open;      // copybooks being expanded (no cycles)
  std::vector<SourceFile> files;      // every copybook read (for the listing)
};

std::vector<Token> expand_copies(std::vector<Token> tokens, CopyContext& context, Diagnostics& diagnostics);

// The file a COPY name stands for, or "" when none is found.
std::string find_copybook(const std::string& name, const std::vector<std::string>& folders);

}  // namespace cobolc
