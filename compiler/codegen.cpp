// The program frame: the control block, the paragraphs with their entry
// and range-end instructions, the parameter header and identification
// block, and the assembly of the whole into an object file.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "assembler.h"
#include "codegen_internal.h"

namespace cobolc {

// Only the low 16 bits are kept, always as four hex digits: 0x3124 gives "0x3124", 5 gives
// "0x0005".
std::string word_text(unsigned value) {
  char b[12];
  std::snprintf(b, sizeof b, "0x%04X", value & 0xFFFF);
  return b;
}

std::string Generator::label() { return "L" + std::to_string(++labels_); }

// Appends one instruction to code_. The leading blank sets it apart from the labels that place()
// writes at the start of a line.
void Generator::emit(const std::string& line) {
  // Arithmetic and numeric moves, and line numbers, keep the shadows'
  // pending stores (codegen_shadows.cpp); any other instruction may read
  // items or leave the straight line.
  if (line.rfind(".word 0x5", 0) != 0 && line.rfind("line ", 0) != 0) commit_stores();
  code_ += ' ';
  code_ += line;
  code_ += '\n';
}

void Generator::place(const std::string& l) {
  forget_shadows();  // control may arrive here from anywhere
  code_ += l;
  code_ += ":\n";
}

// Line numbers past the 12 bits of the instruction are kept modulo 4096.
void Generator::line_number(const Location& where) {
  if (where.main_line == last_line_) return;
  last_line_ = where.main_line;
  emit("line " + std::to_string(where.main_line % 4096));
}

std::string Generator::paragraph_start(const std::string& name, const Location&) { return "P_" + name; }
std::string Generator::range_end(const std::string& name, const Location&) { return "E_" + name; }

// The start and end labels of a paragraph or section.
bool Generator::find_procedure(const std::string& name, const Location& where, std::string& start, std::string& end) {
  // Sections are searched first, so a name that is also a paragraph's yields the section. The
  // labels are built from indexes and must match those that paragraphs() places: S and SE for
  // sections, P and PE for paragraphs.
  auto sec = section_index_.find(name);
  if (sec != section_index_.end()) {
    start = "S" + std::to_string(sec->second);
    end = "SE" + std::to_string(sec->second);
    return declarative_reference(name, program_.sections[sec->second].first_paragraph, where);
  }
  // A duplicate name is an error only where something refers to it; paragraphs() merely records
  // it.
  if (duplicate_paragraphs_.count(name)) {
    d_.error(where, "paragraph " + name + " is defined more than once");
    return false;
  }
  auto par = paragraph_index_.find(name);
  if (par == paragraph_index_.end()) {
    d_.error(where, "procedure " + name + " is not defined");
    return false;
  }
  start = "P" + std::to_string(par->second);
  end = "PE" + std::to_string(par->second);
  return declarative_reference(name, par->second, where);
}

// Indexes every name before generating any code, because a statement may refer to a procedure
// further down. ALTERed paragraphs are numbered in a pass of their own for the same reason: the
// ALTER may stand after the paragraph it changes.
void Generator::paragraphs() {
  for (size_t i = 0; i < program_.paragraphs.size(); ++i) {
    const Paragraph& p = program_.paragraphs[i];
    if (p.name.empty()) continue;
    if (paragraph_index_.count(p.name)) duplicate_paragraphs_.insert(p.name);
    paragraph_index_[p.name] = i;
  }
  for (size_t k = 0; k < program_.sections.size(); ++k) {
    const SectionHeader& h = program_.sections[k];
    if (section_index_.count(h.name)) d_.error(h.where, "section " + h.name + " is defined more than once");
    section_index_[h.name] = k;
    if (paragraph_index_.count(h.name)) d_.error(h.where, h.name + " names both a section and a paragraph");
  }
  plan_segments();
  // ALTERed paragraphs: their GO TO goes through the label table.
  for (const Paragraph& p : program_.paragraphs)
    for_each_statement(p.statements, [&](const Statement& s) {
      if (s.kind == Statement::Kind::Alter)
        for (size_t k = 0; k < s.procedures.size(); k += 2)
          if (!altered_.count(s.procedures[k])) {
            // The size is read before the new entry goes in, so the numbers run 0, 1, 2 in order
            // of first mention. They index label_entries_ and are the operands of goto_altered.
            int m = int(altered_.size());
            altered_[s.procedures[k]] = m;
          }
    });
  label_entries_.assign(altered_.size(), "0");

  // SIZE_MAX marks a paragraph where no section starts or ends. The extra element takes a section
  // header that follows the last paragraph, whose first_paragraph equals the paragraph count.
  std::vector<size_t> section_ends(program_.paragraphs.size() + 1, SIZE_MAX);
  std::vector<size_t> section_starts(program_.paragraphs.size() + 1, SIZE_MAX);
  for (size_t k = 0; k < program_.sections.size(); ++k) {
    section_starts[program_.sections[k].first_paragraph] = k;
    // With first 2 and end 5 the section ends after paragraph 4. An empty section is passed over:
    // end - 1 would name a paragraph before it, or wrap round at 0.
    if (program_.sections[k].end_paragraph > program_.sections[k].first_paragraph)
      section_ends[program_.sections[k].end_paragraph - 1] = k;
  }
  declaratives_table();
  for (size_t i = 0; i < program_.paragraphs.size(); ++i) {
    const Paragraph& p = program_.paragraphs[i];
    declaratives_before(i);
    enter_paragraph(i);
    // The section's label stands directly before its first paragraph's, so both lead to the same
    // instruction.
    if (section_starts[i] != SIZE_MAX) place("S" + std::to_string(section_starts[i]));
    const std::string name = p.name.empty() ? p.section : p.name;
    std::string shown = name.substr(0, 30);
    place("P" + std::to_string(i));
    emit("paragraph PE" + std::to_string(i) + (shown.empty() ? "" : ", \"" + shown + "\""));
    sentence_end_ = label();
    // No real line equals -1, so the first statement always emits its line number; control may
    // come here from a paragraph on quite another line.
    last_line_ = -1;
    if (altered_.count(p.name)) {
      // An ALTERed paragraph holds one GO TO.
      const Statement* go = nullptr;
      int count = 0;
      // The period is a statement of its own, so "GO TO X." holds two and only the GO TO is
      // counted.
      for (const Statement& s : p.statements)
        if (s.kind != Statement::Kind::SentenceEnd) {
          ++count;
          go = &s;
        }
      // The count is tested first: with no statement at all, go is still null and must not be
      // read.
      if (count != 1 || go->kind != Statement::Kind::GoTo || go->depending) {
        d_.error(p.where, "ALTER needs paragraph " + p.name + " to hold one GO TO");
      } else {
        std::string start, end;
        int m = altered_[p.name];
        // The GO TO as written supplies the starting target in the table. The instruction names
        // only the table entry, so the target can change while the code stays the same.
        if (find_procedure(go->procedures[0], go->procedure_places[0], start, end)) label_entries_[size_t(m)] = start;
        line_number(go->where);
        emit("goto_altered " + std::to_string(m));
      }
      place(sentence_end_);
    } else {
      statements(p.statements);
      place(sentence_end_);
    }
    // Paragraph and section each get their own end_range, the paragraph's first. If the last
    // paragraph's range is not the active one, control falls through to the section's end.
    place("PE" + std::to_string(i));
    emit("end_range");
    if (section_ends[i] != SIZE_MAX) {
      place("SE" + std::to_string(section_ends[i]));
      emit("end_range");
    }
    leave_paragraph(i);
  }
  declaratives_before(program_.paragraphs.size());
  // Falling off the end of the last paragraph ends the run.
  emit("stop");
  switch_space(0);
}

// The order counts: linkage records take their slots before the file slots are reserved, and all
// code is generated before finish_assembly(), which needs the final totals of temporaries and
// cells.
GeneratedProgram Generator::run() {
  GeneratedProgram out;
  // LINKAGE records take base slots from 14 down.
  int slot = 14;
  for (DataItem* r : layout_.linkage_records()) {
    // Slots 14 down to 2 serve 13 records. Slot 1 stays free as the first window onto the
    // program's own items.
    if (slot < 2) {
      d_.error(r->where, "more LINKAGE SECTION records than the 13 base slots left for them");
      break;
    }
    if (r->size > 4096) d_.not_supported(r->where, "LINKAGE SECTION record " + r->name + " longer than 4096 bytes");
    linkage_slot_[r] = slot--;
  }
  windows_ = reserve_file_slots(slot);
  if (program_.id.empty()) program_.id = "PROGRAM";
  initial_values();
  prepare_files();
  prepare_declaratives();
  // Emitted ahead of the paragraphs, and left out when both settings are the defaults. A decimal
  // comma with "$" gives 0x3124. The cast stops a character above 0x7F from spreading its sign
  // into the high byte.
  if (program_.special.decimal_comma)
    emit(".word " + word_text(0x3100 | static_cast<unsigned char>(program_.special.currency)));
  else if (program_.special.currency != '$')
    emit(".word " + word_text(0x3000 | static_cast<unsigned char>(program_.special.currency)));
  paragraphs();
  out.assembly = finish_assembly();
  // Tested after finish_assembly(), which can report errors of its own.
  if (d_.error_count() == 0) {
    toolchain::AssemblyResult r = toolchain::assemble(out.assembly, program_.id);
    if (!r.errors.empty()) {
      // The usual reason: more code than one 64 KB code segment holds.
      auto past = std::find_if(r.errors.begin(), r.errors.end(),
                               [](const std::string& e) { return e.find("64 KB") != std::string::npos; });
      // Code of 0xF000 (61440) bytes or more counts as too large whatever the first message says.
      // Overlays are tried only if the program is not already segmented; failing that,
      // code_limit() takes over.
      if (past != r.errors.end() || r.object.code.size() >= 0xF000) {
        if (!segmented_ && automatic_overlays(out)) return out;
        code_limit(past != r.errors.end() ? *past : r.errors.front(), r.object.code.size());
      }
      else
        d_.error(program_.where, "cannot assemble the object code: " + r.errors.front());
    }
    if (r.ok()) out.object = std::move(r.object);
  }
  return out;
}

// Replaces the markers of temporaries and cells, whose places are known
// only now, and puts the data space in front of the code.
std::string Generator::finish_assembly() {
  // Each area starts where the one before ends. With an image of 100 bytes, 20 of temporaries, 8
  // of shadows and 3 cells, the bases are 100, 120 and 128, and the file blocks start at 128 + 2 *
  // 4 = 136. The .space written after the image must add up to the same distance.
  const int temps_base = int(image_.size());
  const int shadows_base = temps_base + temp_max_;
  const int cells_base = shadows_base + shadow_bytes_;
  const int cell_count = cell_max_ + permanent_cells_;
  const int blocks_base = cells_base + 2 * (cell_count + 1);  // the file blocks follow the cells
  const int items_size = blocks_base + file_blocks_size();
  if (items_size > windows_ * 4096) {
    // Named at the first record that passes the limit, if one does (else
    // the constants and temporaries do).
    Location where = program_.where;
    std::string item;
    // Linkage records are skipped because they take no room in this data space; they are reached
    // through their own base slots.
    for (const auto& record : program_.items)
      if (record->section != Section::Linkage && record->offset + record->size > windows_ * 4096) {
        where = record->where;
        item = record->name.empty() ? " at a FILLER" : " at " + record->name;
        break;
      }
    d_.error(where, "the program's data (" + std::to_string(items_size) + " bytes) passes the " +
                        std::to_string(windows_ * 4) + " KB that its base slots reach" + item);
  }
  // A marker is the byte 1, a kind letter, a number and the byte 1 again. With temporaries at 100,
  // T12 becomes the reference to offset 112.
  auto resolve = [&](const std::string& text) {
    std::string code;
    code.reserve(text.size());
    for (size_t k = 0; k < text.size(); ++k) {
      if (text[k] != '\x01') {
        code += text[k];
        continue;
      }
      char what = text[k + 1];
      size_t end = text.find('\x01', k + 1);
      int n = std::atoi(text.substr(k + 2, end - k - 2).c_str());
      // P gives a cell's number, the others a data reference. Permanent cells are numbered after
      // the cell_max_ others: with cell_max_ 5, P2 is cell 7 and R2 refers to cells_base + 14.
      if (what == 'T') code += data_ref(temps_base + n);
      else if (what == 'S') code += data_ref(shadows_base + n);
      else if (what == 'P') code += std::to_string(cell_max_ + n);
      else if (what == 'R') code += data_ref(cells_base + 2 * (cell_max_ + n));
      else if (what == 'B') code += data_ref(blocks_base + n);
      // Leaves k on the closing byte, which the loop's own step then passes.
      k = end;
    }
    return code;
  };
  const std::string code = resolve(code_);
  std::ostringstream a;
  a << "; " << program_.id << ": generated by cobolc\n.data\n";
  a << "pcb: .addr 0";
  // With 5000 bytes of data and 3 windows, slots 1 and 2 get items + 0 and items + 4096; slot 3
  // would start at 8192 and stays 0.
  for (int s = 1; s <= 14; ++s) {
    // Windows past the end of the data stay 0, as do the LINKAGE slots
    // until a CALL binds them.
    bool window = s <= windows_ && (s - 1) * 4096 < items_size;
    a << ", " << (window ? "items + " + std::to_string((s - 1) * 4096) : "0");
  }
  a << ", scratch\n .addr save, items + " << cells_base << ", labels, occurs\n";
  a << "save: .space 64\nscratch: .space 32\nlabels: .word 0\n";
  // Written in the order of the ALTER numbers, so entry m belongs to goto_altered m.
  for (const std::string& target : label_entries_) a << " .addr " << target << "\n .word " << segment_word(target) << "\n";
  a << "items:\n";
  // The unsigned conversion makes the stream print each byte as a number and not as a character.
  for (size_t k = 0; k < image_.size(); k += 32) {
    a << " .byte ";
    for (size_t m = k; m < std::min(image_.size(), k + 32); ++m) a << (m > k ? "," : "") << unsigned(image_[m]);
    a << '\n';
  }
  a << " .space " << (temp_max_ + shadow_bytes_ + 2 * (cell_count + 1)) << "\n";
  a << file_blocks();
  // The count is stored one higher so that 0 can mean no USING phrase: two items give 3.
  a << ".code\n .program pcb, params\n" << code;
  // Parameter header: flags, count + 1, one descriptor per USING item.
  a << "params: .byte 0, " << (program_.using_items.empty() ? 0 : program_.using_items.size() + 1) << "\n";
  for (const Reference& r : program_.using_items) {
    DataItem* item = unmodified(r) ? layout_.resolve(r, d_) : nullptr;
    if (!item) continue;
    auto it = linkage_slot_.find(item);
    // A record that was given no base slot fails here too, before its map entry is read.
    if (item->section != Section::Linkage || (item->level != 1 && item->level != 77) || it == linkage_slot_.end()) {
      d_.error(r.where, "USING names " + r.name + ", which is not a LINKAGE SECTION record");
      continue;
    }
    a << " .word " << 2 * it->second << "\n";
  }
  // Exactly six characters, cut or padded with blanks: "pay" becomes "PAY" and three blanks.
  std::string name = program_.id.substr(0, 6);
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  name.resize(6, ' ');
  a << "id: .byte \"" << name << "\", 0, 0\n .addr " << (program_.special.switches.empty() ? 0 : 1) << "\n";
  // The table can hold markers like the code, so it needs the same resolving.
  a << "occurs:\n" << (occurs_.empty() ? " .word 0\n" : resolve(occurs_));
  std::string text = a.str();
  // Passes on the number of lines already written, so the text before the segment tables must be
  // complete by now.
  return text + segment_tables(resolve, size_t(std::count(text.begin(), text.end(), '\n')));
}

// The program is not const because run() gives it an id when it has none.
GeneratedProgram generate(Program& program, DataLayout& layout, Diagnostics& diagnostics) {
  return Generator(program, layout, diagnostics).run();
}

}  // namespace cobolc
