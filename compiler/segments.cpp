// Independent segments: sections with segment numbers 50-99 go into
// overlays of their own, and every transfer of control that crosses from
// one code segment into another goes through the run-time's segment
// instructions. Sections numbered 0-49 (and those without a number) are
// the fixed part, in the root code segment.
//
// The code of segment N is assembled as overlay N - 49 (so 50-99 take
// overlays 1-50 of the run-time's 63). An overlay starts with the root
// address of its fix-up list and then takes the offsets after the root
// code's: the run-time tells range ends apart by their offsets, so a range
// end in an overlay never has the offset of one in the root.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "codegen_internal.h"

namespace cobolc {

void for_each_statement(const Statements& list, const std::function<void(const Statement&)>& f) {
  for (const Statement& s : list) {
    f(s);
    for (const Statements* nested : {&s.then_branch, &s.else_branch, &s.body, &s.on_size_error,
                                     &s.not_on_size_error, &s.when_other})
      for_each_statement(*nested, f);
    for (const WhenClause& w : s.whens) for_each_statement(w.body, f);
  }
}

namespace {
constexpr int kFirstIndependent = 50;
// The states the flow analysis visits in one compilation at most.
constexpr size_t kReachBudget = 500000;

int overlay_of_segment(int segment) { return segment >= kFirstIndependent ? segment - (kFirstIndependent - 1) : 0; }
int segment_of_overlay(int overlay) { return overlay + kFirstIndependent - 1; }

// "the fixed part" or "independent segment 60".
std::string segment_name(int overlay) {
  return overlay == 0 ? "the fixed part" : "independent segment " + std::to_string(segment_of_overlay(overlay));
}

// The number after a label's letters: "SE12" -> 12.
size_t label_number(const std::string& label, size_t letters) {
  return size_t(std::strtoul(label.c_str() + letters, nullptr, 10));
}
}  // namespace

void Generator::plan_segments() {
  paragraph_space_.assign(program_.paragraphs.size(), 0);
  section_text_.assign(program_.sections.size(), 0);
  for (size_t k = 0; k < program_.sections.size(); ++k) {
    const SectionHeader& h = program_.sections[k];
    auto placed = placed_.find(k);
    const int overlay = placed != placed_.end() ? placed->second : overlay_of_segment(h.segment);
    if (overlay == 0) continue;
    segmented_ = true;
    for (size_t i = h.first_paragraph; i < h.end_paragraph && i < paragraph_space_.size(); ++i)
      paragraph_space_[i] = overlay;
    overlay_code_[overlay];
    if (!overlay_where_.count(overlay)) overlay_where_[overlay] = h.where;
  }
}

// The paragraph a procedure's start label ("S3", "P7") or end label
// ("SE3", "PE7") names; SIZE_MAX for the code's own labels.
size_t Generator::label_paragraph(const std::string& label) const {
  auto digit = [&](size_t k) { return label.size() > k && std::isdigit(static_cast<unsigned char>(label[k])); };
  if (label[0] == 'S' && digit(1)) return program_.sections[label_number(label, 1)].first_paragraph;
  if (label[0] == 'P' && digit(1)) return label_number(label, 1);
  if (label.compare(0, 2, "SE") == 0 && digit(2)) return program_.sections[label_number(label, 2)].end_paragraph - 1;
  if (label.compare(0, 2, "PE") == 0 && digit(2)) return label_number(label, 2);
  return SIZE_MAX;
}

int Generator::space_of(const std::string& label) const {
  size_t i = label_paragraph(label);
  if (i == SIZE_MAX) return label == "0" ? 0 : space_;
  return i < paragraph_space_.size() ? paragraph_space_[i] : 0;
}

void Generator::switch_space(int space) {
  if (space == space_) return;
  forget_shadows();  // their pending stores lie in the other text
  (space_ == 0 ? root_code_ : overlay_code_[space_]) = std::move(code_);
  std::string& next = space == 0 ? root_code_ : overlay_code_[space];
  code_ = std::move(next);
  next.clear();
  space_ = space;
  // The arithmetic instruction emitted last lies in the other text now.
  last_operation_ = {};
}

void Generator::enter_paragraph(size_t i) {
  paragraph_start_ = code_.size();
  const int space = paragraph_space_[i];
  // The program starts in the root: a first section in an overlay is reached from there.
  if (i == 0 && space != 0) {
    emit("segment " + std::to_string(space));
    emit("goto P0");
  }
  switch_space(space);
}

// Falling through into a next paragraph of another code segment.
void Generator::leave_paragraph(size_t i) {
  if (paragraph_space_[i] == space_ && code_.size() >= paragraph_start_) {
    const std::string& section = program_.paragraphs[i].section;
    auto k = section_index_.find(section);
    if (!section.empty() && k != section_index_.end()) section_text_[k->second] += code_.size() - paragraph_start_;
  }
  if (i + 1 >= paragraph_space_.size() || paragraph_space_[i + 1] == paragraph_space_[i]) return;
  emit("segment " + std::to_string(paragraph_space_[i + 1]));
  emit("goto P" + std::to_string(i + 1));
}

void Generator::transfer(const std::string& start) {
  const int space = space_of(start);
  if (space != space_) emit("segment " + std::to_string(space));
  emit("goto " + start);
}

void Generator::range_segment(const std::string& start) {
  const int space = space_of(start);
  if (space != space_) emit("segment " + std::to_string(space));
}

// A PERFORM ... TIMES whose count is below 1 does nothing, so the range
// segment its segment entry set would stay for the next PERFORM: a segment
// entry of the executing segment sets it back (loading nothing).
void Generator::range_segment_back(const std::string& start) {
  if (space_of(start) != space_) emit("segment " + std::to_string(space_));
}

std::string Generator::depending_instruction(const std::string& cell, const std::vector<std::string>& targets) {
  bool crossing = space_ != 0;
  for (const std::string& t : targets) crossing = crossing || space_of(t) != 0;
  std::string line = crossing ? "goto_depending_in " + cell : "goto_depending " + cell;
  for (const std::string& t : targets) line += ", " + t + (crossing ? ", " + std::to_string(space_of(t)) : "");
  return line;
}

bool Generator::alter_instruction(const Location& where, const std::string& name, const std::string& paragraph,
                                  const std::string& target) {
  if (!segmented_) {
    emit("alter " + paragraph + ", " + target);
    return true;
  }
  const int space = space_of(paragraph);
  if (space != 0 && space != space_) {
    d_.not_supported(where, "ALTER of paragraph " + name + " in " + segment_name(space) + " from " +
                                segment_name(space_));
    return false;
  }
  // The ALTER looks its paragraph up in the segment the entry names; the
  // third operand is the segment of the new target.
  emit("segment " + std::to_string(space));
  emit("alter " + paragraph + ", " + target + ", " + std::to_string(space_of(target)));
  return true;
}

std::string Generator::segment_word(const std::string& label) const { return std::to_string(space_of(label)); }

// ---- PERFORM ranges ---------------------------------------------------------------------

bool Generator::perform_range_ok(const Statement& s, const std::string& start, const std::string& end) {
  if (!segmented_) return true;
  size_t a = label_paragraph(start), b = label_paragraph(end);
  if (a == SIZE_MAX || b == SIZE_MAX) return true;  // an inline range
  const int space = paragraph_space_[a];
  for (size_t i = std::min(a, b); i <= std::max(a, b); ++i)
    if (paragraph_space_[i] != space) {
      d_.not_supported(s.procedure_where, "a PERFORM range over " + segment_name(space) + " and " +
                                              segment_name(paragraph_space_[i]));
      return false;
    }
  if (space_ == 0 || space == space_) return true;
  if (space != 0) {
    d_.not_supported(s.procedure_where, "a PERFORM in " + segment_name(space_) + " of procedures in " +
                                            segment_name(space));
    return false;
  }
  // The range end returns into the overlay without loading it again: the
  // range must not be able to bring another segment into the overlay.
  for (int reached : reachable_spaces(a, b))
    if (reached != 0 && reached != space_) {
      d_.not_supported(s.procedure_where, "a PERFORM in " + segment_name(space_) + " of " + s.procedure +
                                              ", whose range can reach " + segment_name(reached) +
                                              " before it returns,");
      return false;
    }
  return true;
}

void Generator::build_flow() {
  flow_.assign(program_.paragraphs.size(), {});
  auto paragraph_of = [&](const std::string& name) -> size_t {
    auto sec = section_index_.find(name);
    if (sec != section_index_.end()) return program_.sections[sec->second].first_paragraph;
    auto par = paragraph_index_.find(name);
    return par == paragraph_index_.end() ? SIZE_MAX : par->second;
  };
  auto last_of = [&](const std::string& name) -> size_t {
    auto sec = section_index_.find(name);
    if (sec != section_index_.end()) return program_.sections[sec->second].end_paragraph - 1;
    return paragraph_of(name);
  };
  std::vector<std::pair<size_t, size_t>> alters;  // altered paragraph, new target
  for (size_t i = 0; i < program_.paragraphs.size(); ++i)
    for_each_statement(program_.paragraphs[i].statements, [&](const Statement& s) {
      if (s.kind == Statement::Kind::GoTo) {
        for (const std::string& p : s.procedures)
          if (size_t j = paragraph_of(p); j != SIZE_MAX) flow_[i].jumps.push_back(j);
      } else if (s.kind == Statement::Kind::Perform && !s.procedure.empty()) {
        size_t first = paragraph_of(s.procedure), last = last_of(s.thru.empty() ? s.procedure : s.thru);
        if (first != SIZE_MAX && last != SIZE_MAX) flow_[i].performs.emplace_back(first, last);
      } else if (s.kind == Statement::Kind::Alter) {
        for (size_t k = 0; k + 1 < s.procedures.size(); k += 2)
          alters.emplace_back(paragraph_of(s.procedures[k]), paragraph_of(s.procedures[k + 1]));
      }
    });
  for (const auto& [p, t] : alters)
    if (p != SIZE_MAX && t != SIZE_MAX) flow_[p].jumps.push_back(t);
}

// The code segments that running the range of paragraphs a..b can reach:
// its paragraphs fall through up to b, the ranges they PERFORM return, and
// a GO TO out of the range goes on from its target to the program's end.
std::set<int> Generator::reachable_spaces(size_t a, size_t b) {
  std::set<int> spaces;
  const std::vector<bool>& reached = reach(a, b).paragraphs;
  for (size_t i = 0; i < reached.size(); ++i)
    if (reached[i]) spaces.insert(paragraph_space_[i]);
  return spaces;
}

const Generator::Reach& Generator::reach(size_t a, size_t b) {
  if (flow_.empty()) build_flow();
  auto cached = reach_cache_.find({a, b});
  if (cached != reach_cache_.end()) return cached->second;
  const size_t last = program_.paragraphs.size() - 1;
  std::set<std::tuple<size_t, size_t, size_t>> seen;  // paragraph, its range's first and last
  std::vector<std::tuple<size_t, size_t, size_t>> work;
  Reach r;
  r.paragraphs.assign(last + 1, false);
  // Falling through from the range's first paragraph visits the others.
  if (a <= b && b <= last) work.emplace_back(a, a, b);
  while (!work.empty()) {
    auto state = work.back();
    work.pop_back();
    if (!seen.insert(state).second) continue;
    if ((reach_steps_ += 1 + flow_[std::get<0>(state)].jumps.size() + flow_[std::get<0>(state)].performs.size()) >
        kReachBudget) {
      // Past what a compile may spend here: assume the range reaches
      // everything, which refuses rather than guesses.
      r.paragraphs.assign(last + 1, true);
      r.escapes = true;
      break;
    }
    const auto [i, first, end] = state;
    r.paragraphs[i] = true;
    if (i < end) work.emplace_back(i + 1, first, end);
    for (size_t j : flow_[i].jumps) {
      if (j >= first && j <= end) {
        work.emplace_back(j, first, end);
      } else {
        r.escapes = true;
        work.emplace_back(j, 0, last);
      }
    }
    for (const auto& [c, d] : flow_[i].performs)
      if (c <= d && d <= last) work.emplace_back(c, c, d);
  }
  return reach_cache_[{a, b}] = std::move(r);
}

// ---- sections moved out of the root ---------------------------------------------------

// The sections that can go into overlays of their own without changing
// what the program does, largest first: no paragraph of theirs is
// ALTERed (an overlay would reset it), every PERFORM range that touches
// them lies within them and no GO TO leaves such a range (a PERFORM left
// active with its range end in an overlay could be taken for one at the
// same offset in another), and none of them PERFORMs a range that can
// reach another of them (the range end would return into an overlay that
// holds another section's code).
std::vector<size_t> Generator::movable_sections() {
  if (flow_.empty()) build_flow();
  const size_t n = program_.paragraphs.size();
  std::vector<size_t> section_of(n, SIZE_MAX);
  for (size_t k = 0; k < program_.sections.size(); ++k)
    for (size_t i = program_.sections[k].first_paragraph; i < program_.sections[k].end_paragraph && i < n; ++i)
      section_of[i] = k;
  std::vector<bool> fits(program_.sections.size(), true);
  // USE procedures run in the root code segment.
  for (size_t k = 0; k < program_.declarative_sections; ++k) fits[k] = false;
  for (const auto& [name, m] : altered_) {
    auto p = paragraph_index_.find(name);
    if (p != paragraph_index_.end() && section_of[p->second] != SIZE_MAX) fits[section_of[p->second]] = false;
  }
  for (const Flow& f : flow_)
    for (const auto& [a, b] : f.performs)
      for (size_t i = std::min(a, b); i <= std::max(a, b) && i < n; ++i)
        if (section_of[i] == SIZE_MAX || section_of[i] != section_of[a] || section_of[b] != section_of[a])
          if (section_of[i] != SIZE_MAX) fits[section_of[i]] = false;
  for (const Flow& f : flow_)
    for (const auto& [a, b] : f.performs)
      if (a < n && section_of[a] != SIZE_MAX && fits[section_of[a]] && reach(a, b).escapes) fits[section_of[a]] = false;
  // The paragraphs each section's PERFORMs of other code can reach.
  auto reach_of = [&](size_t k) {
    std::vector<bool> reached(n, false);
    const SectionHeader& h = program_.sections[k];
    for (size_t i = h.first_paragraph; i < h.end_paragraph && i < n; ++i)
      for (const auto& [a, b] : flow_[i].performs)
        if (section_of[a] != k) {
          const std::vector<bool>& more = reach(a, b).paragraphs;
          for (size_t r = 0; r < n; ++r)
            if (more[r]) reached[r] = true;
        }
    return reached;
  };
  std::vector<size_t> order;
  for (size_t k = 0; k < program_.sections.size(); ++k)
    if (fits[k]) order.push_back(k);
  std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return section_text_[x] > section_text_[y]; });
  std::vector<size_t> chosen;
  std::vector<std::vector<bool>> reaches;
  for (size_t k : order) {
    if (chosen.size() == 50) break;
    std::vector<bool> reached = reach_of(k);
    bool clash = false;
    for (size_t c = 0; c < chosen.size() && !clash; ++c) {
      const SectionHeader& other = program_.sections[chosen[c]];
      const SectionHeader& self = program_.sections[k];
      for (size_t i = other.first_paragraph; i < other.end_paragraph && !clash; ++i) clash = reached[i];
      for (size_t i = self.first_paragraph; i < self.end_paragraph && !clash; ++i) clash = reaches[c][i];
    }
    if (clash) continue;
    chosen.push_back(k);
    reaches.push_back(std::move(reached));
  }
  return chosen;
}

// A program without segment numbers whose root code passes 64 KB: its
// largest movable sections go into overlays 1, 2, ... (each its own), as
// few as make the root fit. The code is generated again, first with every
// movable section moved, which gives each one's size, then with as few as
// those sizes say are needed; each try is checked as if the programmer
// had numbered those sections.
bool Generator::automatic_overlays(GeneratedProgram& out) {
  if (segmented_ || !placed_.empty()) return false;
  const std::vector<size_t> movable = movable_sections();
  auto attempt = [&](size_t count, GeneratedProgram& o) {
    Diagnostics scratch;
    Generator again(program_, layout_, scratch);
    for (size_t k = 0; k < count; ++k) again.placed_[movable[k]] = int(k + 1);
    o = again.run();
    return scratch.error_count() == 0;
  };
  GeneratedProgram all;
  if (movable.empty() || !attempt(movable.size(), all)) return false;
  // The root with only the first `count` moved holds the others' code too.
  const size_t root = all.object.code.size();
  std::vector<size_t> size(movable.size());
  for (size_t k = 0; k < movable.size(); ++k) size[k] = all.object.overlays[unsigned(k + 1)].size() - root;
  size_t count = 1;
  for (; count < movable.size(); ++count) {
    size_t rest = root;
    for (size_t k = count; k < movable.size(); ++k) rest += size[k];
    bool fits = rest < 0x10000;
    for (size_t k = 0; k < count && fits; ++k) fits = rest + size[k] <= 0x10000;
    if (fits) break;
  }
  GeneratedProgram fewer;
  if (count < movable.size() && attempt(count, fewer)) all = std::move(fewer);
  else count = movable.size();
  std::string names;
  for (size_t k = 0; k < count; ++k) names += (k ? ", " : "") + program_.sections[movable[k]].name;
  d_.warning(program_.where, "the program's code passes the 64 KB of its root code segment: section" +
                                 std::string(count > 1 ? "s " : " ") + names + " go into independent segments");
  out = std::move(all);
  return true;
}

// ---- the segments' tables ------------------------------------------------------------

// After the root code: each overlay's fix-up list (the initial state of the
// altered GO TOs in it, which the run-time copies back over their label-table
// entries whenever the overlay is entered from another segment), the end of
// the root code, then the overlays.
std::string Generator::segment_tables(const std::function<std::string(const std::string&)>& resolve,
                                      size_t first_line) {
  if (!segmented_) return "";
  std::string a;
  for (const auto& [overlay, code] : overlay_code_) {
    a += "fixups_" + std::to_string(overlay) + ":\n";
    for (const auto& [name, m] : altered_) {
      auto p = paragraph_index_.find(name);
      if (p == paragraph_index_.end() || paragraph_space_[p->second] != overlay) continue;
      const std::string& target = label_entries_[size_t(m)];
      a += " .word " + std::to_string(m) + "\n .addr " + target + "\n .word " + segment_word(target) + "\n";
    }
    a += " .word 0xFFFF\n";
  }
  a += "root_end:\n";
  overlay_lines_.clear();
  for (const auto& [overlay, code] : overlay_code_) {
    size_t line = first_line;
    for (char c : a) line += c == '\n';
    overlay_lines_.emplace_back(line, overlay);
    a += ".overlay " + std::to_string(overlay) + "\n .addr fixups_" + std::to_string(overlay) +
         "\n .org root_end\n" + resolve(code);
  }
  return a;
}

// An assembler error past the 64 KB of a code segment: which one, at the
// line of its first section.
void Generator::code_limit(const std::string& error, size_t root_size) {
  size_t colon = error.find(':');
  size_t line = colon == std::string::npos ? 0 : size_t(std::strtoul(error.c_str() + colon + 1, nullptr, 10));
  int overlay = 0;
  for (const auto& [from, n] : overlay_lines_)
    if (line > from) overlay = n;
  if (overlay != 0) {
    d_.error(overlay_where_[overlay], "the code of " + segment_name(overlay) +
                                          " passes the 64 KB of its overlay, whose offsets start after the " +
                                          "root code's");
    return;
  }
  d_.error(program_.where, "the program's code (" + std::to_string(root_size) +
                               " bytes or more) passes the 64 KB of its root code segment; sections given " +
                               "segment numbers 50-99 go into independent segments outside it");
}

}  // namespace cobolc
