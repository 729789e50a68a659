/*
 * Collects the compiler's errors and warnings and prints them. Both kinds go through add, which
 * counts errors and keeps a bounded list; print sorts pointers to the kept messages, so the list
 * itself stays in the order of reporting.
 */
#include "diagnostics.h"

#include <algorithm>

namespace cobolc {

int Diagnostics::add_file(const std::string& name) {
  files_.push_back(name);
  return int(files_.size() - 1);
}

void Diagnostics::error(const Location& where, const std::string& text) { add(Diagnostic::Severity::Error, where, text); }

void Diagnostics::warning(const Location& where, const std::string& text) { add(Diagnostic::Severity::Warning, where, text); }

void Diagnostics::add(Diagnostic::Severity s, const Location& where, const std::string& text) {
  // Counted before the full_ test, so error_count also covers errors that are dropped.
  if (s == Diagnostic::Severity::Error) ++errors_;
  if (full_) return;
  // Messages 1 to 500 are kept; the 501st gives way to the notice, so the list ends at 501
  // entries.
  if (list_.size() >= kMaximum) {
    full_ = true;
    list_.push_back({s, where, "too many messages; the rest are not shown"});
    return;
  }
  list_.push_back({s, where, text});
}

// In source order: the parser's and the code generator's messages meet
// by line.
void Diagnostics::print(std::ostream& out) const {
  std::vector<const Diagnostic*> sorted;
  for (const Diagnostic& d : list_) sorted.push_back(&d);
  // A stable sort keeps messages of the same main line in the order they were reported.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Diagnostic* a, const Diagnostic* b) { return a->where.main_line < b->where.main_line; });
  for (const Diagnostic* p : sorted) {
    const Diagnostic& d = *p;
    const std::string& name = files_.empty() ? std::string() : files_[size_t(d.where.file)];
    out << name << ':' << d.where.line << ": "
        << (d.severity == Diagnostic::Severity::Error ? "error: " : "warning: ") << d.text << '\n';
  }
}

}  // namespace cobolc
