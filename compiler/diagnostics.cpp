#include "diagnostics.h"

namespace cobolc {

int Diagnostics::add_file(const std::string& name) {
  files_.push_back(name);
  return int(files_.size() - 1);
}

void Diagnostics::error(const Location& where, const std::string& text) { add(Diagnostic::Severity::Error, where, text); }

void Diagnostics::warning(const Location& where, const std::string& text) { add(Diagnostic::Severity::Warning, where, text); }

void Diagnostics::add(Diagnostic::Severity s, const Location& where, const std::string& text) {
  if (s == Diagnostic::Severity::Error) ++errors_;
  if (full_) return;
  if (list_.size() >= kMaximum) {
    full_ = true;
    list_.push_back({Diagnostic::Severity::Error, where, "too many errors; the rest are not shown"});
    return;
  }
  list_.push_back({s, where, text});
}

void Diagnostics::print(std::ostream& out) const {
  for (const Diagnostic& d : list_) {
    const std::string& name = files_.empty() ? std::string() : files_[size_t(d.where.file)];
    out << name << ':' << d.where.line << ": "
        << (d.severity == Diagnostic::Severity::Error ? "error: " : "warning: ") << d.text << '\n';
  }
}

}  // namespace cobolc
