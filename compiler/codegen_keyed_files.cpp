// Relative and indexed files: their keys (the RECORD KEY's place in the
// record, the RELATIVE KEY item the run-time reads and sets), and the
// statements only they have, DELETE and START, with the INVALID KEY
// branches of the keyed statements.
//
// The file block names its keys from the start: a relative file's block
// holds the RELATIVE KEY item's address and digit count, an indexed
// file's block the prime key's offset and length with key number 0, so
// no OPEN needs a key set-up.
#include "codegen_internal.h"

namespace cobolc {

namespace {

const unsigned kDeleteWord = 0x2800, kDeleteClause = 0x01;
const unsigned kStartWord = 0xD000, kStartClause = 0x08;
const int kMostKeyLength = 80;  // three entries still fit a leaf block of the index
const int kStartLength = 0x2C;   // the block's byte: the length of the next START's key

// The item of that name among the records of a file (and their parts).
const DataItem* record_item(const DataItem& item, const std::string& name) {
  if (item.name == name) return &item;
  for (const auto& child : item.children)
    if (const DataItem* found = record_item(*child, name)) return found;
  return nullptr;
}

const DataItem* record_item(const FileDescription& fd, const std::string& name) {
  for (const DataItem* r : fd.records)
    if (const DataItem* found = record_item(*r, name)) return found;
  return nullptr;
}

}  // namespace

bool Generator::file_keys(const FileControl& c, FileInfo& info) {
  if (!c.alternate_keys.empty()) {
    // The indexed handler keeps one index, over the prime key.
    d_.not_supported(c.alternate_keys.front().where, "ALTERNATE RECORD KEY");
    return false;
  }
  if (info.organisation != 0x10 && !c.record_key.empty()) {
    d_.error(c.record_key_where, "RECORD KEY belongs to an indexed file");
    return false;
  }
  if (info.organisation != 0x20 && !c.relative_key.empty()) {
    d_.error(c.relative_key_where, "RELATIVE KEY belongs to a relative file");
    return false;
  }
  if (info.organisation == 0x10) {
    if (c.record_key.empty()) {
      d_.error(c.where, "indexed file " + c.name + " needs a RECORD KEY");
      return false;
    }
    const DataItem* key = record_item(*info.fd, c.record_key);
    if (!key) {
      d_.error(c.record_key_where, "RECORD KEY " + c.record_key + " is not an item of the records of " + c.name);
      return false;
    }
    if (!tables_of(*key).empty()) {
      d_.error(c.record_key_where, "RECORD KEY " + c.record_key + " must not be in a table");
      return false;
    }
    if (key->size > kMostKeyLength) {
      d_.error(c.record_key_where, "RECORD KEY " + c.record_key + " is " + std::to_string(key->size) +
                                       " bytes long; an indexed file's key takes at most 80");
      return false;
    }
    info.key_item = key;
    info.key_offset = key->offset - info.record_offset;
    info.key_length = key->size;
    return true;
  }
  if (info.organisation != 0x20) return true;
  if (c.relative_key.empty()) {
    if (info.access == 0) return true;
    d_.error(c.where, "relative file " + c.name + " needs a RELATIVE KEY for ACCESS MODE " + c.access);
    return false;
  }
  Reference r;
  r.where = c.relative_key_where;
  r.name = c.relative_key;
  DataItem* key = layout_.resolve(r, d_);
  if (!key) return false;
  if (key->section == Section::Linkage) {
    d_.not_supported(r.where, "a RELATIVE KEY in the LINKAGE SECTION");
    return false;
  }
  if (key->section == Section::File && key->file == c.name) {
    d_.error(r.where, "RELATIVE KEY " + key->name + " must not be in a record of its own file");
    return false;
  }
  const Storage storage = key->is_group() ? Storage::Alphanumeric : storage_of(*key);
  const bool integer = !key->is_group() && is_numeric(*key) && scale_of(*key) == 0 &&
                       !(key->picture && key->picture->is_signed) && key->usage != Usage::Index;
  if (!integer || !tables_of(*key).empty() || (storage != Storage::Display && storage != Storage::Binary)) {
    d_.error(r.where, "RELATIVE KEY " + key->name + " must be an unsigned integer item, DISPLAY or COMP of 1-4 digits"
                      ", outside tables");
    return false;
  }
  info.key_item = key;
  info.key_digits = storage == Storage::Display ? digits_of(*key) : 0;
  return true;
}

// Whether KEY IS names the key the statement can use: the prime key of
// an indexed file (or an item in its place), the RELATIVE KEY of a
// relative one. With `part`, a leading part of the prime key is one too:
// its length goes there.
bool Generator::key_matches(const FileInfo& f, const Reference& key, const char* verb, int* part) {
  const std::string& file = f.control->name;
  DataItem* item = layout_.resolve(key, d_);
  if (!item) return false;
  if (f.organisation == 0x20) {
    if (item == f.key_item) return true;
    d_.error(key.where, std::string(verb) + " ... KEY names " + key.name + ", which is not the RELATIVE KEY of " + file);
    return false;
  }
  const bool in_record = item->section == Section::File && item->file == file;
  const int offset = item->offset - f.record_offset;
  if (in_record && offset == f.key_offset && item->size == f.key_length) return true;
  if (in_record && offset == f.key_offset && item->size < f.key_length) {
    if (part) {
      *part = item->size;
      return true;
    }
    d_.not_supported(key.where, std::string(verb) + " with a leading part of the RECORD KEY");
    return false;
  }
  d_.error(key.where, std::string(verb) + " ... KEY names " + key.name + ", which is not the RECORD KEY of " + file);
  return false;
}

// The code after a keyed instruction. clause_follows: its exception
// statements come right after it and the target is past them (WRITE and
// REWRITE); otherwise the target is where they start, taken when the
// exception occurs (READ, DELETE, START). A READ, DELETE or START also goes
// on past its instruction after a failure its clause does not take (a
// permanent error, once the USE procedure or the FILE STATUS has it): with
// `succeeded_only` its NOT AT END / NOT INVALID KEY statements, and READ's
// move INTO, run only when the statement succeeded.
void Generator::exception_branches(const Statement& s, const std::string& target, bool clause_follows,
                                   const FileInfo* succeeded_only, const Field* into) {
  const std::string done = label();
  const Statements& first = clause_follows ? s.then_branch : s.else_branch;
  const Statements& second = clause_follows ? s.else_branch : s.then_branch;
  if (succeeded_only && (into || !first.empty())) branch_if_failed(*succeeded_only, done, s.where);
  if (into) move(record_area(*succeeded_only), *into, s.where);
  statements(first);
  if (!second.empty()) emit("goto " + done);
  place(target);
  statements(second);
  place(done);
}

// Branches when the file's last operation failed: the run-time keeps that
// in bit 6 of the block's state byte, whose other bits, for a file open
// for input or I-O, stay below it.
void Generator::branch_if_failed(const FileInfo& f, const std::string& target, const Location& where) {
  Field state;
  state.ref = block_ref(f, 3);
  state.length = 1;
  Field failed;
  failed.ref = constant("@");  // 0x40
  failed.length = 1;
  compare_branch(state, failed, Relation::GreaterEqual, true, target, where);
}

// A sequential WRITE of a keyed file: the run-time goes on past the
// instruction whether it failed or not, so the INVALID KEY branch is
// chosen by the FILE STATUS, which begins with 2 exactly then.
void Generator::status_branches(const Statement& s, const FileInfo& f) {
  Field status;
  status.ref = f.status_ref;
  status.length = 1;
  Field two;
  two.ref = constant("2");
  two.length = 1;
  const std::string otherwise = label(), done = label();
  compare_branch(status, two, Relation::Equal, false, otherwise, s.where);
  statements(s.then_branch);
  if (!s.else_branch.empty()) emit("goto " + done);
  place(otherwise);
  statements(s.else_branch);
  place(done);
}

void Generator::delete_statement(const Statement& s) {
  const FileInfo* f = file_info(s.files.front().name, s.files.front().where);
  if (!f) return;
  if (!keyed(*f)) {
    d_.error(s.where, "DELETE needs a relative or indexed file");
    return;
  }
  if (!s.exception.empty() && s.exception != "INVALID KEY") {
    d_.error(s.where, "DELETE takes INVALID KEY, not " + s.exception);
    return;
  }
  const bool clause = s.has_exception || s.has_not_exception;
  if (clause && f->access == 0) {
    d_.error(s.where, "DELETE in sequential access takes no INVALID KEY phrase");
    return;
  }
  const std::string target = label();
  emit(".word " + word_text(kDeleteWord | (clause ? kDeleteClause : 0)));
  emit(".addr " + f->label);
  if (!clause) return;
  emit(".addr " + target);
  exception_branches(s, target, false, f);
}

void Generator::start_statement(const Statement& s) {
  const FileInfo* f = file_info(s.files.front().name, s.files.front().where);
  if (!f) return;
  if (!keyed(*f)) {
    d_.error(s.where, "START needs a relative or indexed file");
    return;
  }
  if (f->access == 1) {
    d_.error(s.where, "START needs ACCESS MODE SEQUENTIAL or DYNAMIC");
    return;
  }
  if (f->organisation == 0x20 && !f->key_item) {
    d_.error(s.where, "START of " + f->control->name + " needs its RELATIVE KEY");
    return;
  }
  if (!s.exception.empty() && s.exception != "INVALID KEY") {
    d_.error(s.where, "START takes INVALID KEY, not " + s.exception);
    return;
  }
  // The handlers' relations: 1 equal, 2 greater, 3 not less.
  unsigned relation = 0;
  switch (s.key_relation) {
    case Relation::Equal: relation = 1; break;
    case Relation::Greater: relation = 2; break;
    case Relation::GreaterEqual: relation = 3; break;
    default:
      d_.not_supported(s.where, "START with KEY <, <= or NOT >");
      return;
  }
  int part = 0;
  if (s.key && !key_matches(*f, *s.key, "START", &part)) return;
  if (f->organisation == 0x10) {
    // The handler compares the leading `part` bytes of the key (0: all of it).
    Field length;
    length.ref = constant(std::string(1, char(part)));
    length.length = 1;
    Field start_length;
    start_length.ref = block_ref(*f, kStartLength);
    start_length.length = 1;
    alphanumeric_move(length, start_length);
  }
  const bool clause = s.has_exception || s.has_not_exception;
  const std::string target = label();
  emit(".word " + word_text(kStartWord | (clause ? kStartClause : 0) | relation));
  emit(".addr " + f->label);
  if (!clause) return;
  emit(".addr " + target);
  exception_branches(s, target, false, f);
}

}  // namespace cobolc
