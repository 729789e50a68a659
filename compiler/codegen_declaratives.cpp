// DECLARATIVES: the USE AFTER STANDARD ERROR procedures. The run-time
// performs one when a file statement fails and no clause of the statement
// takes the failure: the file's own procedure (its block names it), else
// the one of the mode the file is open in, from the declaratives table
// that the program's first instruction sets.
//
// A USE procedure is performed from an entry of its own, placed before
// its section: a paragraph entry whose range end is the section's, so
// that the run-time's PERFORM covers every paragraph of the section. The
// program's first statements jump over the declarative sections, which
// stay in the root code segment, where the run-time performs them.
#include "codegen_internal.h"

namespace cobolc {

namespace {

const unsigned kDeclarativesTable = 0x0180;  // control: the three words that follow are the table

std::string use_entry(size_t section) { return "U" + std::to_string(section); }

}  // namespace

void Generator::prepare_declaratives() {
  for (const Program::UseProcedure& u : program_.uses) {
    const std::string entry = use_entry(u.section);
    if (!u.mode.empty()) {
      // INPUT, OUTPUT (and EXTEND, which opens for output), I-O.
      const int e = u.mode == "INPUT" ? 0 : u.mode == "I-O" ? 2 : 1;
      if (!use_table_[e].empty()) {
        d_.error(u.where, e == 1 ? "USE ON OUTPUT and USE ON EXTEND are one procedure here: give it once"
                                 : "USE ON " + u.mode + " is given twice");
        continue;
      }
      use_table_[e] = entry;
    }
    for (const Statement::FileName& n : u.files) {
      auto it = files_.find(n.name);
      if (it == files_.end()) {
        file_info(n.name, n.where);  // names what is wrong, if the file was not declared
        continue;
      }
      if (!it->second.use_procedure.empty()) {
        d_.error(n.where, "file " + n.name + " has two USE procedures");
        continue;
      }
      it->second.use_procedure = entry;
    }
  }
  for (size_t k = 0; k < program_.declarative_sections; ++k)
    if (program_.sections[k].segment >= 50)
      d_.not_supported(program_.sections[k].where, "a declarative section in an independent segment");
  if (program_.declarative_sections > 0) {
    main_start_ = label();
    const SectionHeader& last = program_.sections[program_.declarative_sections - 1];
    main_paragraph_ = last.end_paragraph;
  }
}

// The program's first instructions: its declaratives table (also in a
// program without DECLARATIVES, so that a CALLed program with files never
// uses its caller's table), and the jump past the declarative sections.
void Generator::declaratives_table() {
  if (program_.files.empty() && program_.uses.empty()) return;
  emit(".word " + word_text(kDeclarativesTable));
  std::string words;
  for (const std::string& entry : use_table_) words += (words.empty() ? "" : ", ") + (entry.empty() ? "0" : entry);
  emit(".addr " + words);
  if (main_start_.empty()) return;
  // The first paragraph past them may lie in an independent segment.
  if (main_paragraph_ < program_.paragraphs.size()) transfer("P" + std::to_string(main_paragraph_));
  else emit("goto " + main_start_);
}

// Before paragraph i: the start of the program's own statements, or the
// USE entry of the declarative section that begins there.
void Generator::declaratives_before(size_t paragraph) {
  in_declaratives_ = program_.declarative_sections > 0 && paragraph < main_paragraph_;
  if (paragraph == main_paragraph_ && paragraph == program_.paragraphs.size()) place(main_start_);
  for (size_t k = 0; k < program_.declarative_sections; ++k) {
    if (program_.sections[k].first_paragraph != paragraph) continue;
    place(use_entry(k));
    emit("paragraph SE" + std::to_string(k));
  }
}

// A USE procedure runs inside the file statement that failed and must
// come back to it: its statements name no procedure outside DECLARATIVES.
bool Generator::declarative_reference(const std::string& name, size_t paragraph, const Location& where) {
  if (!in_declaratives_ || paragraph < main_paragraph_) return true;
  d_.error(where, "a declarative section names " + name + ", which is outside the DECLARATIVES");
  return false;
}

}  // namespace cobolc
