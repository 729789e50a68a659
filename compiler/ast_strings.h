// The tree of INSPECT, STRING, UNSTRING and SEARCH, which a Statement
// holds in its `text` member.
#pragma once

#include "ast.h"

namespace cobolc {

// One clause of INSPECT TALLYING or REPLACING, and CONVERTING.
struct InspectClause {
  Location where;
  enum class Kind { Characters, All, Leading, First } kind = Kind::All;
  std::optional<Reference> counter;   // TALLYING: the counter
  std::optional<Operand> pattern;     // not for CHARACTERS
  std::optional<Operand> replacement; // REPLACING ... BY
  std::optional<Operand> before, after;  // BEFORE / AFTER INITIAL
  bool after_first = false;           // both, AFTER written first
};

struct StringSource {
  Operand value;
  std::optional<Operand> delimiter;   // none: DELIMITED BY SIZE
};

struct UnstringDelimiter {
  bool all = false;
  Operand value;
};

struct UnstringReceiver {
  Reference item;
  std::optional<Reference> delimiter_in, count_in;
};

struct SearchWhen {
  Location where;
  std::unique_ptr<Condition> condition;
  Statements body;
};

struct TextStatement {
  // INSPECT: its subject; STRING: the receiver; UNSTRING: the source;
  // SEARCH: the table.
  Reference subject;
  // INSPECT
  std::vector<InspectClause> tallying, replacing;
  std::optional<InspectClause> converting;  // pattern TO replacement
  // STRING and UNSTRING
  std::vector<StringSource> sources;
  std::vector<UnstringDelimiter> delimiters;
  std::vector<UnstringReceiver> receivers;
  std::optional<Reference> pointer, tallying_in;
  bool has_overflow = false, has_not_overflow = false;
  // SEARCH [ALL]
  bool all = false;
  std::optional<Reference> varying;
  bool has_at_end = false;
  Statements at_end;
  std::vector<SearchWhen> whens;
};

}  // namespace cobolc
