// Files: the file block of each SELECT and FD, laid out behind the items
// area, and the OPEN, CLOSE, READ, WRITE and REWRITE instructions that name
// it. A file's records share its record area in the items area; the block
// holds that area's address and length, the data references of the
// file-name item and the FILE STATUS item, and the organisation and device.
//
// OPEN hands the record-area address to a base slot. Files on disk give
// slot 0, which only paragraph entries and PERFORM set and no data
// reference uses; a printer file gets a slot of its own (taken from the top,
// below the LINKAGE slots), because the run-time finds a printed record
// through the slot its WRITE names.
#include "codegen_internal.h"

namespace cobolc {

namespace {

const unsigned kOpenWord = 0x0800, kCloseWord = 0x0A00, kCloseLockWord = 0x0900;
const unsigned kReadWord = 0x2000, kReadAtEnd = 0x80, kReadInvalidKey = 0x40, kReadNext = 0x20;
const unsigned kKeepAdvancing = 0x0580;  // control: keep the ADVANCING value of an integer cell
const int kBlockLength = 0x154;
const int kBlockFront = 18;  // the LINAGE specifications, a spare byte and LINAGE-COUNTER

bool is_printer_name(const Program& p, const std::string& name) {
  if (name == "PRINTER" || name == "PRN" || name == "LPT1") return true;
  auto m = p.special.mnemonics.find(name);
  return m != p.special.mnemonics.end() && m->second == "PRINTER";
}

}  // namespace

int Generator::reserve_file_slots(int slot) {
  for (const FileControl& f : program_.files) {
    if (f.assign_literal || !is_printer_name(program_, f.assign)) continue;
    if (slot < 2) {
      d_.error(f.where, "no base slot is left for printer file " + f.name);
      break;
    }
    printer_slot_[f.name] = slot--;
  }
  return slot;
}

void Generator::prepare_files() {
  for (const FileControl& c : program_.files) {
    FileInfo info;
    info.control = &c;
    info.label = "FB" + std::to_string(files_.size());
    for (const FileDescription& fd : program_.fds)
      if (fd.name == c.name) info.fd = &fd;
    if (!info.fd) {
      d_.error(c.where, "file " + c.name + " has no FD entry");
      continue;
    }
    if (info.fd->records.empty()) {
      d_.error(info.fd->where, "file " + c.name + " has no record description");
      continue;
    }
    info.record_offset = info.fd->records.front()->offset;
    for (const DataItem* r : info.fd->records) info.record_length = std::max(info.record_length, r->size);
    if (info.record_length < 1 || info.record_length > 4096) {
      d_.error(info.fd->where, "the records of file " + c.name + " must be 1 to 4096 bytes long");
      continue;
    }
    if (c.organization == "LINE SEQUENTIAL") info.organisation = 0x30;
    else if (c.organization == "RELATIVE") info.organisation = 0x20;
    else if (c.organization == "INDEXED") info.organisation = 0x10;
    else if (c.organization != "SEQUENTIAL") {
      d_.error(c.where, "ORGANIZATION " + c.organization + " is not SEQUENTIAL, LINE SEQUENTIAL, RELATIVE or INDEXED");
      continue;
    }
    // An absent OPTIONAL file opens as an empty one (the handler's flag).
    info.optional = c.optional;
    if (c.access == "RANDOM") info.access = 1;
    else if (c.access == "DYNAMIC") info.access = 2;
    else if (c.access != "SEQUENTIAL") {
      d_.error(c.where, "ACCESS MODE " + c.access + " is not SEQUENTIAL, RANDOM or DYNAMIC");
      continue;
    }
    if (info.access && !keyed(info)) {
      d_.error(c.where, "ACCESS MODE " + c.access + " needs a relative or indexed file");
      continue;
    }
    if (!file_keys(c, info)) continue;
    auto printer = printer_slot_.find(c.name);
    if (printer != printer_slot_.end() && info.organisation != 0x00) {
      d_.error(c.where, "a printer file must be sequential");
      continue;
    }
    if (printer != printer_slot_.end()) {
      info.slot = printer->second;
      info.printer = true;
      if (info.record_length > 255) {
        d_.error(info.fd->where, "a printer file's record may be at most 255 bytes long");
        continue;
      }
    } else if (c.assign_literal) {
      if (c.assign.empty() || c.assign.size() > 64) {
        d_.error(c.where, "the file name of " + c.name + " must be 1 to 64 characters");
        continue;
      }
      info.name_ref = constant(c.assign + " ");
    } else if (DataItem* item = layout_.find(c.assign)) {
      Reference r;
      r.where = c.where;
      r.name = item->name;
      Field f;
      if (!field(r, f)) continue;
      if (f.numeric) {
        d_.error(c.where, "the file name item " + c.assign + " must be alphanumeric");
        continue;
      }
      info.name_ref = f.ref;
    } else {
      // A name that is no data item is the file's name.
      info.name_ref = constant(c.assign + " ");
    }
    if (info.fd->has_linage) {
      if (!info.printer) {
        d_.not_supported(info.fd->where, "LINAGE on a file that is not assigned to the printer");
        continue;
      }
      // The run-time's order: lines at bottom, lines at top, footing, page body.
      std::string entries;
      const FileDescription& fd = *info.fd;
      if (!linage_value(fd.bottom, entries) || !linage_value(fd.top, entries) || !linage_value(fd.footing, entries) ||
          !linage_value(fd.body, entries))
        continue;
      if (fd.body.item.empty() && fd.body.number < 1) {
        d_.error(fd.body.where, "LINAGE needs at least one line");
        continue;
      }
      if (fd.body.item.empty() && fd.footing.item.empty() && fd.footing.number > fd.body.number) {
        d_.error(fd.footing.where, "FOOTING must not pass the LINAGE lines");
        continue;
      }
      info.linage = entries;
    }
    if (!c.status.empty()) {
      Reference r;
      r.where = c.where;
      r.name = c.status;
      Field f;
      if (!field(r, f)) continue;
      if (f.length != 2 || f.storage == Storage::Binary || f.storage == Storage::Packed) {
        d_.error(c.where, "FILE STATUS item " + c.status + " must be two characters");
        continue;
      }
      info.status_ref = f.ref;
    }
    files_[c.name] = info;
  }
  for (const FileDescription& fd : program_.fds) {
    bool selected = false;
    for (const FileControl& c : program_.files) selected = selected || c.name == fd.name;
    if (!selected) d_.error(fd.where, "FD " + fd.name + " has no SELECT");
  }
}

// The blocks, placed behind the items area: the LINAGE specifications and
// LINAGE-COUNTER before the block's address, then the fields the run-time
// and the handlers use, then the handler's own FCB and transfer block.
std::string Generator::file_blocks() const {
  std::ostringstream a;
  for (const auto& [name, f] : files_) {
    (void)name;
    a << (f.linage.empty() ? " .space 16\n" : f.linage) << " .byte 0, 0\n";
    // 0: flags, organisation and device, 0, state (the access mode).
    a << f.label << ": .byte " << (f.linage.empty() ? 0 : 2) << ", " << (f.organisation | (f.printer ? 3 : 0))
      << ", 0, " << f.access << "\n";
    // 4: the name's mode word, its reference and address; 0x0A-0x13 zero.
    a << " .addr 0\n .word " << (f.name_ref.empty() ? "0" : f.name_ref) << "\n .addr 0\n .space 10\n";
    // 0x14: the RELATIVE KEY's digit count; 0x16: the file's own USE procedure.
    a << " .byte " << f.key_digits << ", 0\n .addr " << (f.use_procedure.empty() ? "0" : f.use_procedure)
      << "\n .space 2\n";
    // 0x1A: the FILE STATUS reference; 0x20: the record area; 0x22: the relative number.
    a << " .word " << (f.status_ref.empty() ? "0" : f.status_ref) << "\n .space 4\n";
    a << " .addr items + " << f.record_offset << "\n .space 2\n";
    // 0x24: the RELATIVE KEY item's address (indexed: key number 0).
    if (f.organisation == 0x20 && f.key_item) a << " .addr items + " << f.key_item->offset << "\n";
    else a << " .addr 0\n";
    // 0x26: the record length; 0x28, 0x2A: the prime key's offset and length;
    // 0x2B: the handler's flags (bit 0: OPTIONAL).
    a << " .addr " << f.record_length << ", " << f.key_offset << "\n .byte " << f.key_length << ", "
      << (f.optional ? 1 : 0) << "\n .space " << (kBlockLength - 0x2C) << "\n";
  }
  return a.str();
}

int Generator::file_blocks_size() const { return int(files_.size()) * (kBlockFront + kBlockLength); }

// The blocks lie behind the cells, whose size is known only at the end: a
// marker stands for the reference until then.
std::string Generator::block_ref(const FileInfo& file, int offset) const {
  int at = 0;
  for (const auto& [name, f] : files_) {
    if (&f == &file) break;
    at += kBlockFront + kBlockLength;
  }
  // "\x01B" would read as one hex escape.
  return "\x01" "B" + std::to_string(at + kBlockFront + offset) + "\x01";
}

// LINAGE-COUNTER [OF file]: the block's counter byte, read with the spare
// zero byte before it as a 16-bit binary item.
bool Generator::linage_counter(const Reference& ref, Field& out) {
  const FileInfo* file = nullptr;
  for (const auto& [name, f] : files_) {
    const bool named = ref.qualifiers.empty() ? !f.linage.empty() : ref.qualifiers.front() == name;
    if (!named) continue;
    if (file) {
      d_.error(ref.where, "LINAGE-COUNTER needs OF and the file's name: more than one file has LINAGE");
      return false;
    }
    file = &f;
  }
  if (!file || file->linage.empty()) {
    d_.error(ref.where, ref.qualifiers.empty() ? "LINAGE-COUNTER needs a file with LINAGE"
                                               : "file " + ref.qualifiers.front() + " has no LINAGE");
    return false;
  }
  if (!ref.subscripts.empty() || ref.qualifiers.size() > 1) {
    d_.error(ref.where, "LINAGE-COUNTER takes OF a file name only");
    return false;
  }
  out = Field();
  out.ref = block_ref(*file, -2);
  out.length = 2;
  out.storage = Storage::Binary;
  out.numeric = true;
  out.digits = 3;
  return true;
}

// One LINAGE entry: a literal (its value in the last byte), or a
// display or binary integer item named by its data reference.
bool Generator::linage_value(const FileDescription::LinageValue& v, std::string& out) {
  if (v.item.empty()) {
    out += " .byte 0, 0, 0, " + std::to_string(v.number) + "\n";
    return true;
  }
  Reference r;
  r.where = v.where;
  r.name = v.item;
  Field f;
  if (!field(r, f)) return false;
  if (!f.numeric || f.scale != 0 || f.is_signed || (f.storage != Storage::Display && f.storage != Storage::Binary)) {
    d_.error(v.where, "a LINAGE value item must be an unsigned integer, DISPLAY or COMP");
    return false;
  }
  if (f.storage == Storage::Display) out += " .byte 4, " + std::to_string(f.digits) + "\n .word " + f.ref + "\n";
  else out += " .byte 1, 0\n .word " + f.ref + "\n";
  return true;
}

const Generator::FileInfo* Generator::file_info(const std::string& name, const Location& where) {
  auto it = files_.find(name);
  if (it != files_.end()) return &it->second;
  bool declared = false;
  for (const FileControl& c : program_.files) declared = declared || c.name == name;
  if (!declared) d_.error(where, name + " is not a file");
  return nullptr;
}

// The file of a WRITE or REWRITE record name, and the record itself.
const Generator::FileInfo* Generator::record_file(const Reference& ref, Field& record) {
  if (!unmodified(ref)) return nullptr;
  DataItem* item = layout_.resolve(ref, d_);
  if (!item) return nullptr;
  if (item->section != Section::File || item->parent || item->file.empty()) {
    d_.error(ref.where, ref.name + " is not a record of a file");
    return nullptr;
  }
  if (!field(ref, record)) return nullptr;
  return file_info(item->file, ref.where);
}

// The whole record area, as READ ... INTO moves it.
Field Generator::record_area(const FileInfo& f) const {
  const DataItem* longest = f.fd->records.front();
  for (const DataItem* r : f.fd->records)
    if (r->size > longest->size) longest = r;
  return item_field(*longest, data_ref(longest->offset));
}

// The run-time prints without a file handler and so stores no status for a
// printer file: its FILE STATUS item is set to 00 before each statement
// (one that fails stops the run).
void Generator::printer_status(const FileInfo& f) {
  if (!f.printer || f.status_ref.empty()) return;
  Field ok;
  ok.ref = constant("00");
  ok.length = 2;
  Field status;
  status.ref = f.status_ref;
  status.length = 2;
  alphanumeric_move(ok, status);
}

void Generator::file_statement(const Statement& s) {
  using K = Statement::Kind;
  if (s.kind == K::Open || s.kind == K::Close) {
    for (const Statement::FileName& n : s.files) {
      const FileInfo* f = file_info(n.name, n.where);
      if (!f) continue;
      unsigned word = s.kind == K::Close ? (n.mode ? kCloseLockWord : kCloseWord)
                                         : kOpenWord | unsigned(n.mode) << 4 | unsigned(f->slot);
      printer_status(*f);
      emit(".word " + word_text(word));
      emit(".addr " + f->label);
    }
    return;
  }
  if (s.kind == K::Delete) return delete_statement(s);
  if (s.kind == K::Start) return start_statement(s);
  if (s.kind == K::Read) {
    const FileInfo* f = file_info(s.files.front().name, s.files.front().where);
    if (!f) return;
    // NEXT, or a file in sequential access: the next record, with AT END;
    // otherwise the record of the key, with INVALID KEY.
    const bool sequential = s.read_next || f->access == 0;
    if (s.read_next && f->access == 1) {
      d_.error(s.where, "READ NEXT needs ACCESS MODE SEQUENTIAL or DYNAMIC");
      return;
    }
    if (sequential && (s.exception == "INVALID KEY" || s.exception == "END-OF-PAGE")) {
      d_.error(s.where, std::string(keyed(*f) ? "a sequential READ" : "READ of a sequential file") +
                            " takes AT END, not " + s.exception);
      return;
    }
    if (!sequential && s.exception != "INVALID KEY" && !s.exception.empty()) {
      d_.error(s.where, "a random READ takes INVALID KEY, not " + s.exception);
      return;
    }
    if (s.key) {
      if (sequential || f->organisation != 0x10) {
        d_.error(s.key->where, "READ ... KEY needs an indexed file in random or dynamic access");
        return;
      }
      if (!key_matches(*f, *s.key, "READ")) return;
    }
    Field into;
    if (s.into_from && !field(*s.into_from, into)) return;
    const bool clause = s.has_exception || s.has_not_exception;
    const std::string target = label();
    emit(".word " + word_text(kReadWord | (clause ? (sequential ? kReadAtEnd : kReadInvalidKey) : 0) |
                              (s.read_next ? kReadNext : 0)));
    emit(".addr " + f->label);
    if (clause) emit(".addr " + target);
    if (clause) {
      exception_branches(s, target, false, f, s.into_from ? &into : nullptr);
    } else if (s.into_from) {
      const std::string failed = label();
      branch_if_failed(*f, failed, s.where);
      move(record_area(*f), into, s.where);
      place(failed);
    }
    return;
  }
  // WRITE and REWRITE.
  Field record;
  const FileInfo* f = record_file(*s.record, record);
  if (!f) return;
  const bool rewrite = s.kind == K::Rewrite;
  if ((s.exception == "INVALID KEY" && !keyed(*f)) || (s.exception == "END-OF-PAGE" && (rewrite || !f->printer)) ||
      s.exception == "AT END") {
    d_.error(s.where, s.verb + " of this file takes no " + s.exception + " phrase");
    return;
  }
  if (s.advance_lines >= 0 && !f->printer) {
    d_.not_supported(s.where, "ADVANCING on a file that is not assigned to the printer");
    return;
  }
  // A sequential WRITE of a keyed file goes on past the instruction either
  // way; its FILE STATUS chooses the INVALID KEY branch.
  const bool by_status = keyed(*f) && !rewrite && f->access == 0 && (s.has_exception || s.has_not_exception);
  if (by_status && f->status_ref.empty()) {
    d_.not_supported(s.where, "WRITE ... INVALID KEY in sequential access without a FILE STATUS item");
    return;
  }
  if (!s.sources.empty()) {
    Field from;
    if (!operand_field(s.sources.front(), &record, from)) return;
    move(from, record, s.where);
  }
  if (f->organisation == 0x30 && record.length < f->record_length) {
    // The handler writes the whole record area and drops trailing spaces:
    // a shorter record's line ends where the record does.
    Field tail;
    tail.ref = data_ref(f->record_offset + record.length);
    tail.length = f->record_length - record.length;
    Field space;
    space.figurative = true;
    space.length = 1;
    space.ref = constant(" ");
    alphanumeric_move(space, tail);
  }
  int advancing = 0;
  if (f->printer) {
    // AFTER ADVANCING feeds the lines before the record is printed (bit
    // 7), BEFORE ADVANCING after it; without the phrase, AFTER 1 LINE.
    advancing = s.advance_lines < 0 ? 1 : s.advance_lines;
    if (!s.advance_before) advancing |= 0x80;
    if (s.advance_item) {
      Field count;
      if (!field(*s.advance_item, count)) return;
      if (!count.numeric || count.scale) {
        d_.error(s.advance_item->where, "ADVANCING needs an integer item");
        return;
      }
      std::string cell = permanent_cell();
      binary_to_cell(count, cell);
      emit(".word " + word_text(kKeepAdvancing) + ", " + cell);
    }
  }
  const bool clause = (s.has_exception || s.has_not_exception) && !by_status;
  const unsigned op = 0x18 | (rewrite ? 2 : 0) | ((advancing & 0x40) ? 1 : 0);
  const unsigned modifier = unsigned((advancing & 0x3F) << 2) | ((advancing & 0x80) ? 2 : 0) | (clause ? 1 : 0);
  const unsigned record_word = f->printer ? unsigned(f->slot << 12 | record.length) : 0;
  const std::string not_eop = label();
  printer_status(*f);
  emit(".word " + word_text(op << 8 | modifier));
  emit(".addr " + f->label);
  emit(".word " + word_text(record_word));
  if (by_status) return status_branches(s, *f);
  if (!clause) return;
  // The END-OF-PAGE or INVALID KEY statements follow; the target is past them.
  emit(".addr " + not_eop);
  exception_branches(s, not_eop, true);
}

}  // namespace cobolc
