// The parser: a hand-written recursive-descent parser over the tokens that
// builds the tree of the four divisions (ast.h). A mistake gives one
// message at its line; the parser then resumes at the next period or verb.
#pragma once

#include <vector>

#include "ast.h"
#include "diagnostics.h"
#include "lexer.h"

namespace cobolc {

// Parses one program (the tokens after COPY expansion, ending with End).
Program parse_program(const std::vector<Token>& tokens, Diagnostics& diagnostics);

}  // namespace cobolc
