// Paragraph names that more than one section uses. Within its section such
// a name means that section's paragraph; elsewhere it is written
// "NAME OF SECTION" (or IN). Once the PROCEDURE DIVISION is read, each such
// paragraph is named "NAME OF SECTION" and each reference to it written
// that way, so that the code generator finds every procedure by one name.
#include <functional>
#include <map>

#include "parser_internal.h"

namespace cobolc {

namespace {

constexpr const char* kOf = " OF ";

void each_statement(Statements& list, const std::function<void(Statement&)>& f) {
  for (Statement& s : list) {
    f(s);
    for (Statements* nested : {&s.then_branch, &s.else_branch, &s.body, &s.on_size_error, &s.not_on_size_error,
                               &s.when_other})
      each_statement(*nested, f);
    for (WhenClause& w : s.whens) each_statement(w.body, f);
  }
}

}  // namespace

void qualify_procedure_names(Program& p, Diagnostics& d) {
  std::map<std::string, int> uses;
  for (const Paragraph& para : p.paragraphs)
    if (!para.name.empty()) ++uses[para.name];
  std::map<std::string, std::string> section_of;   // a paragraph name used once -> its section
  for (Paragraph& para : p.paragraphs) {
    if (para.name.empty()) continue;
    if (uses[para.name] > 1 && !para.section.empty()) para.name += kOf + para.section;
    else section_of[para.name] = para.section;
  }
  for (Paragraph& para : p.paragraphs) {
    auto canonical = [&](std::string& name, const Location& where) {
      size_t of = name.find(kOf);
      if (of == std::string::npos) {
        // Unqualified: the paragraph of the own section when the name is shared.
        auto shared = uses.find(name);
        if (shared == uses.end() || shared->second < 2) return;
        std::string own = name + kOf + para.section;
        for (const Paragraph& q : p.paragraphs)
          if (q.name == own) {
            name = own;
            return;
          }
        for (const Paragraph& q : p.paragraphs)
          if (q.name.rfind(name + kOf, 0) == 0) {
            d.error(where, "paragraph " + name + " is in more than one section: name it " + name + " OF its section");
            return;
          }
        return;
      }
      // Qualified: a paragraph whose name is its own needs no qualifier,
      // if the section named is its section.
      std::string base = name.substr(0, of), section = name.substr(of + 4);
      auto it = section_of.find(base);
      if (it != section_of.end() && it->second == section) name = base;
    };
    each_statement(para.statements, [&](Statement& s) {
      if (s.kind != Statement::Kind::Perform && s.kind != Statement::Kind::GoTo && s.kind != Statement::Kind::Alter)
        return;
      if (!s.procedure.empty()) canonical(s.procedure, s.procedure_where);
      if (!s.thru.empty()) canonical(s.thru, s.thru_where);
      for (size_t k = 0; k < s.procedures.size(); ++k)
        canonical(s.procedures[k], k < s.procedure_places.size() ? s.procedure_places[k] : s.where);
    });
  }
}

}  // namespace cobolc
