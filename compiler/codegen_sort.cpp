// SORT, MERGE, RELEASE and RETURN: the host's sort instructions (opcode
// 27, corun/README.md "Sort instructions") around code of the compiler's
// own. A sort is named by its SD's record area. SORT begins the sort with
// the record length and a key table among the constants; the input phase
// is the INPUT PROCEDURE, PERFORMed, or for each USING file an OPEN INPUT,
// a loop of READ, a move of the record area into the sort record and a
// release, and CLOSE; then the records are sorted; the output phase is the
// OUTPUT PROCEDURE, or an OPEN OUTPUT of the GIVING files, a loop of
// return, a move of the sort record into each file's record area and a
// WRITE of it, and CLOSE; the sort then ends. MERGE is a SORT of its USING
// files' records: the sort is stable, so records of equal keys come in the
// order of the files and, within a file, in their order, which is what a
// merge of files in key order gives.
#include <algorithm>

#include "ast_sort.h"
#include "codegen_internal.h"

namespace cobolc {

namespace {

constexpr unsigned kBegin = 0xD800, kRelease = 0xD801, kSort = 0xD802, kReturn = 0xD803, kEnd = 0xD804;
// Key flags of the key table.
constexpr unsigned kDescending = 1, kNumericKey = 2;
constexpr unsigned kBinaryKind = 14;
// The file instructions the USING and GIVING loops use.
constexpr unsigned kOpenInput = 0x0810, kOpenOutput = 0x0820, kClose = 0x0A00;
constexpr unsigned kReadNextAtEnd = 0x20A0, kWrite = 0x1800;
// The conditional branch taken when the condition register is 3 (at end).
constexpr int kAtEnd = 7;

std::string big_endian(unsigned w) { return {char(w >> 8 & 0xFF), char(w & 0xFF)}; }

}  // namespace

bool Generator::sort_file(const std::string& name, const Location& where, SortFile& out) {
  for (const FileDescription& fd : program_.fds) {
    if (fd.name != name) continue;
    if (!fd.sort) break;
    if (fd.records.empty()) {
      d_.error(fd.where, "sort file " + name + " has no record description");
      return false;
    }
    out.sd = &fd;
    out.offset = fd.records.front()->offset;
    out.length = 0;
    for (const DataItem* r : fd.records) out.length = std::max(out.length, r->size);
    if (out.length < 1 || out.length > 4096) {
      d_.error(fd.where, "the records of sort file " + name + " must be 1 to 4096 bytes long");
      return false;
    }
    out.ref = data_ref(out.offset);
    return true;
  }
  d_.error(where, name + " is not a sort file (SD)");
  return false;
}

// Whether the paragraph of `s` lies in an INPUT (or OUTPUT) PROCEDURE of
// a SORT or MERGE of `file`, or in what such a procedure PERFORMs or goes
// to, as far as the program's text shows it.
bool Generator::in_sort_procedure(const Statement& s, const std::string& file, bool input) {
  if (!sort_procedures_known_) {
    sort_procedures_known_ = true;
    if (flow_.empty()) build_flow();
    for (size_t i = 0; i < program_.paragraphs.size(); ++i)
      for_each_statement(program_.paragraphs[i].statements, [&](const Statement& t) {
        statement_paragraph_[&t] = i;
        if (!t.sort) return;
        size_t k = 0;
        for (const char* phase : {"INPUT ", "OUTPUT "}) {
          const bool given = *phase == 'I' ? t.sort->input_procedure : t.sort->output_procedure;
          if (!given || k >= t.body.size()) continue;
          const Statement& p = t.body[k++];
          const size_t a = first_paragraph_of(p.procedure);
          const size_t b = last_paragraph_of(p.thru.empty() ? p.procedure : p.thru);
          if (a == SIZE_MAX || b == SIZE_MAX) continue;
          std::set<size_t>& into = sort_procedures_[phase + t.sort->file];
          std::vector<size_t> work;
          for (size_t j = a; j <= b; ++j) work.push_back(j);
          while (!work.empty()) {
            const size_t j = work.back();
            work.pop_back();
            if (!into.insert(j).second) continue;
            for (const auto& [x, y] : flow_[j].performs)
              for (size_t m = x; m <= y; ++m) work.push_back(m);
            for (size_t m : flow_[j].jumps) work.push_back(m);
          }
        }
      });
  }
  auto where = statement_paragraph_.find(&s);
  if (where == statement_paragraph_.end()) return true;  // not in the program's paragraphs: nothing to tell
  auto range = sort_procedures_.find((input ? "INPUT " : "OUTPUT ") + file);
  return range != sort_procedures_.end() && range->second.count(where->second);
}

void Generator::sort_statement(const Statement& s) {
  const SortStatement& t = *s.sort;
  SortFile sf;
  if (!sort_file(t.file, t.file_where, sf)) return;
  // The key table: the count, then flags, numeric descriptor, offset and
  // length of each key.
  std::string table = big_endian(unsigned(t.keys.size()));
  for (const SortKey& k : t.keys) {
    if (!unmodified(k.item)) return;
    DataItem* item = layout_.resolve(k.item, d_);
    if (!item) return;
    const std::string name = item->name.empty() ? "FILLER" : item->name;
    if (item->section != Section::File || item->file != t.file || item->level == 88) {
      d_.error(k.where, "key " + name + " is not an item of a record of sort file " + t.file);
      return;
    }
    if (!k.item.subscripts.empty() || !tables_of(*item).empty()) {
      d_.error(k.where, "key " + name + " must not be in a table");
      return;
    }
    const Field f = item_field(*item, data_ref(item->offset));
    unsigned flags = k.descending ? kDescending : 0, numeric = 0;
    if (f.numeric && !f.edited) {
      flags |= kNumericKey;
      if (f.storage == Storage::Binary) {
        numeric = kBinaryKind << 12;
      } else {
        const int size = f.storage == Storage::Packed ? f.digits / 2 + 1
                       : f.digits + ((f.kind == kKindTrailingSeparate || f.kind == kKindLeadingSeparate) ? 1 : 0);
        if (size != f.length) {
          d_.not_supported(k.where, "a sort key with P in its PICTURE");
          return;
        }
        numeric = unsigned(f.kind) << 12 | unsigned(f.digits) << 7;
      }
    }
    table += big_endian(flags) + big_endian(numeric) + big_endian(unsigned(item->offset - sf.offset)) +
             big_endian(unsigned(f.length));
  }
  // The USING files: files on disk read in key or record order (READ
  // NEXT), so relative and indexed ones too unless in random access; the
  // GIVING files: sequential files on disk.
  std::vector<const FileInfo*> using_files, giving_files;
  for (auto* list : {&t.using_files, &t.giving_files})
    for (const Statement::FileName& n : *list) {
      const FileInfo* f = file_info(n.name, n.where);
      if (!f) return;
      const bool giving = list == &t.giving_files;
      const bool sequential = f->organisation == 0x00 || f->organisation == 0x30;
      if (giving && (f->printer || !sequential)) {
        d_.not_supported(n.where, s.verb + " GIVING " + n.name + ", a file that is not a sequential file on disk,");
        return;
      }
      if (!giving && (f->printer || (!sequential && f->access == 1))) {
        d_.not_supported(n.where, s.verb + " USING " + n.name + ", a printer file or a file in random access,");
        return;
      }
      (giving ? giving_files : using_files).push_back(f);
    }
  Field record;
  record.ref = sf.ref;
  record.length = sf.length;
  emit(".word " + word_text(kBegin) + ", " + sf.ref + ", " + std::to_string(sf.length) + ", " + constant(table));
  size_t procedure = 0;
  if (t.input_procedure) {
    perform(s.body[procedure++]);
  } else {
    for (const FileInfo* f : using_files) {
      const std::string loop = label(), done = label(), skipped = label();
      emit(".word " + word_text(kOpenInput | unsigned(f->slot)) + "\n .addr " + f->label);
      if (!f->status_ref.empty()) {
        // An OPEN that failed leaves the file out (its FILE STATUS tells why).
        Field status, ok;
        status.ref = f->status_ref;
        status.length = ok.length = 2;
        ok.ref = constant("00");
        compare_branch(status, ok, Relation::NotEqual, true, skipped, s.where);
      }
      place(loop);
      emit(".word " + word_text(kReadNextAtEnd) + "\n .addr " + f->label + "\n .addr " + done);
      Field area;
      area.ref = data_ref(f->record_offset);
      area.length = f->record_length;
      alphanumeric_move(area, record);
      emit(".word " + word_text(kRelease) + ", " + sf.ref);
      emit("goto " + loop);
      place(done);
      emit(".word " + word_text(kClose) + "\n .addr " + f->label);
      place(skipped);
    }
  }
  emit(".word " + word_text(kSort) + ", " + sf.ref);
  if (t.output_procedure) {
    perform(s.body[procedure]);
  } else {
    for (const FileInfo* f : giving_files) emit(".word " + word_text(kOpenOutput | unsigned(f->slot)) + "\n .addr " + f->label);
    const std::string loop = label(), done = label();
    place(loop);
    emit(".word " + word_text(kReturn) + ", " + sf.ref);
    emit("branch " + std::to_string(kAtEnd) + ", " + done);
    for (const FileInfo* f : giving_files) {
      Field area;
      area.ref = data_ref(f->record_offset);
      area.length = f->record_length;
      alphanumeric_move(record, area);
      emit(".word " + word_text(kWrite) + "\n .addr " + f->label + "\n .word 0");
    }
    emit("goto " + loop);
    place(done);
    for (const FileInfo* f : giving_files) emit(".word " + word_text(kClose) + "\n .addr " + f->label);
  }
  emit(".word " + word_text(kEnd) + ", " + sf.ref);
  if (DataItem* sort_return = layout_.find("SORT-RETURN")) {
    Literal zero;
    zero.numeric = true;
    zero.text = "0";
    move(literal_field(zero, nullptr), item_field(*sort_return, data_ref(sort_return->offset)), s.where);
  }
}

// RELEASE record [FROM identifier]: the record (after the move) joins the sort.
void Generator::release(const Statement& s) {
  if (!unmodified(*s.record)) return;
  DataItem* item = layout_.resolve(*s.record, d_);
  if (!item) return;
  SortFile sf;
  if (item->section != Section::File || item->parent || item->level == 88) {
    d_.error(s.record->where, s.record->name + " is not a record of a sort file");
    return;
  }
  if (!sort_file(item->file, s.record->where, sf)) return;
  if (!in_sort_procedure(s, item->file, true)) {
    d_.error(s.where, "RELEASE outside an INPUT PROCEDURE of a SORT of " + item->file);
    return;
  }
  if (s.into_from) {
    Field from;
    if (!field(*s.into_from, from)) return;
    move(from, item_field(*item, data_ref(item->offset)), s.where);
  }
  emit(".word " + word_text(kRelease) + ", " + sf.ref);
}

// RETURN file [INTO identifier] [AT END ...] [NOT AT END ...]: the next
// record into the sort file's record area (and moved INTO), or the AT END
// statements.
void Generator::return_statement(const Statement& s) {
  const Statement::FileName& n = s.files.front();
  SortFile sf;
  if (!sort_file(n.name, n.where, sf)) return;
  if (s.exception == "INVALID KEY" || s.exception == "END-OF-PAGE") {
    d_.error(s.where, "RETURN takes AT END, not " + s.exception);
    return;
  }
  if (!in_sort_procedure(s, n.name, false)) {
    d_.error(s.where, "RETURN outside an OUTPUT PROCEDURE of a SORT or MERGE of " + n.name);
    return;
  }
  Field into;
  if (s.into_from && !field(*s.into_from, into)) return;
  const std::string at_end = label(), done = label();
  emit(".word " + word_text(kReturn) + ", " + sf.ref);
  emit("branch " + std::to_string(kAtEnd) + ", " + at_end);
  if (s.into_from) {
    Field record;
    record.ref = sf.ref;
    record.length = sf.length;
    move(record, into, s.where);
  }
  statements(s.else_branch);
  emit("goto " + done);
  place(at_end);
  statements(s.then_branch);
  place(done);
}

}  // namespace cobolc
