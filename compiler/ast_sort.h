// The tree of SORT and MERGE, which a Statement holds in its `sort`
// member. RELEASE and RETURN need no tree of their own: RELEASE names its
// record in `record` and FROM in `into_from`, RETURN its file in `files`,
// INTO in `into_from` and AT END / NOT AT END in then_branch / else_branch.
#pragma once

#include "ast.h"

namespace cobolc {

struct SortKey {
  Location where;
  bool descending = false;
  Reference item;
};

struct SortStatement {
  Location file_where;
  std::string file;                          // the sort file (SD)
  std::vector<SortKey> keys;                 // in order of significance
  bool duplicates = false;                   // WITH DUPLICATES IN ORDER (every sort keeps that order)
  std::vector<Statement::FileName> using_files, giving_files;
  // INPUT PROCEDURE and OUTPUT PROCEDURE: each is a PERFORM in the
  // statement's `body`, the input procedure's first, so that the flow
  // analysis of segments and sections sees them as the ranges they are.
  bool input_procedure = false, output_procedure = false;
};

}  // namespace cobolc
