// The file statements: OPEN, CLOSE, READ, WRITE, REWRITE, DELETE, START
// and the key set-up. Each checks the statement against the file's open
// and access mode, hands the operation to the file handler of the file's
// organisation through the file-handler table, stores the status (and the
// FILE STATUS item), keeps the relative record number, steers the AT END,
// INVALID KEY and END-OF-PAGE branches and takes the failure path with its
// USE procedures. Printer files are printed here, with LINAGE page control.
#include "cobolrt_module.h"

namespace cobolrt {

using namespace layout;
namespace fb = layout::file_block;

namespace {

// File-handler functions.
enum Function : unsigned {
  kOpen = 0, kClose = 1, kReadNext = 2, kReadRandom = 3, kWriteNext = 4, kWriteRandom = 5,
  kStart = 6, kDelete = 7, kRewrite = 8,
};
// Hook of function f, counted from the handler's first hook (17 or 27).
constexpr uint8_t kHookOrder[kFileFunctions] = {0, 1, 3, 4, 6, 5, 2, 8, 7};

// The high half of the state byte is the open mode: 0x10 input, 0x20 output, 0x30 I-O, 0xA0
// extend; the low half is the access mode. kFailedBit means a failed operation in an open file,
// but a locked file in a closed one.
constexpr uint8_t kInputBit = 0x10, kOutputBit = 0x20, kFailedBit = 0x40, kExtendBit = 0x80;
constexpr uint8_t kReadSucceeded = 0x80, kHasLinage = 0x02;
// A status byte holds the two FILE STATUS digits in its halves, so 0x23 reaches the program as the
// characters 2 and 3.
constexpr uint8_t kAtEnd = 0x10, kNotFound = 0x23, kBoundary = 0x24, kPermanent = 0x30,
                  kBoundarySequential = 0x34, kOpenedWithWarning = 0x91;
constexpr uint16_t kNoAdvancing = 0xFFFF;
constexpr uint16_t kPerformWord = 0x6000, kNestedReturnWord = 0xE800;

// Error numbers.
constexpr uint8_t kRedundantOpen = 1, kInputOutput = 4, kPerformOverlap = 6, kIllegalRead = 8,
                  kIllegalWrite = 9, kIllegalRewrite = 10, kRewriteNoRead = 11, kFileLocked = 16,
                  kDeleteNoRead = 18, kIllegalDelete = 19, kIllegalStart = 20;

// One file block in the data space.
struct File {
  Runtime& rt;
  uint16_t block;

  uint16_t at(int offset) const { return uint16_t(block + offset); }
  uint8_t byte(int offset) const { return rt.d8(at(offset)); }
  void set_byte(int offset, uint8_t v) { rt.set_d8(at(offset), v); }
  uint8_t state() const { return byte(fb::kState); }
  void set_state(uint8_t v) { set_byte(fb::kState, v); }
  uint8_t flags() const { return byte(fb::kFlags); }
  void set_flags(uint8_t v) { set_byte(fb::kFlags, v); }
  uint8_t organisation() const { return byte(fb::kOrganisation) & 0xF0; }
  bool printer() const { return (byte(fb::kOrganisation) & 0x0F) == fb::kPrinterDevice; }
  unsigned access() const { return state() & 0x0F; }
  bool sequential_access() const { return access() == 0; }
  uint16_t status_item() const { return rt.dbe(at(fb::kStatusReference)); }
  // For organisation 0x10 this field does not hold an item address (see key_setup()), so the
  // result is 0 and the number routines below do nothing.
  uint16_t key_item() const { return organisation() == 0x10 ? 0 : rt.d16(at(fb::kKey)); }
};

bool closing(Runtime& rt) { return rt.d8(kClosingFiles) != 0; }

// The file errors are not reported while STOP RUN closes the files.
void file_error(Runtime& rt, uint8_t n) {
  if (!closing(rt)) rt.error(n);
}

// Unsigned display digits to binary: each digit's low four bits.
uint16_t display_value(Runtime& rt, uint16_t item, unsigned digits) {
  // The value is cut to 16 bits at each step, so 65537 comes out as 1.
  uint16_t v = 0;
  for (unsigned i = 0; i < digits; ++i) v = uint16_t(v * 10 + (rt.d8(uint16_t(item + i)) & 0x0F) % 10);
  return v;
}

// Stores the handler's status; READ, WRITE, REWRITE, DELETE and START set
// the failure bit from it. Returns the status that decides what follows.
uint8_t store_status(File& f, uint8_t status, bool sets_failure) {
  Runtime& rt = f.rt;
  // A success clears the bit and lets sequential READs go on again. OPEN and CLOSE pass false,
  // since a bit left in a file that is not open would make it locked.
  if (sets_failure) f.set_state(uint8_t((f.state() & ~kFailedBit) | (status ? kFailedBit : 0)));
  if (const uint16_t reference = f.status_item()) {
    // Status 24 becomes 34 only in a file with a FILE STATUS item, and the caller then gets the
    // changed value back too.
    if ((f.organisation() == 0x00 || f.organisation() == 0x30) && status == kBoundary) status = kBoundarySequential;
    const uint16_t item = rt.resolve(reference);
    rt.set_d8(item, uint8_t('0' + (status >> 4)));
    rt.set_d8(uint16_t(item + 1), uint8_t('0' + (status & 0x0F)));
  }
  rt.set_d8(kFileStatus, status);
  return status;
}

// ---- relative record number ---------------------------------------------------

void number_from_key(File& f) {
  const uint16_t item = f.key_item();
  if (!item) return;
  Runtime& rt = f.rt;
  const unsigned digits = f.byte(fb::kKeyDigits);
  // A digit count of 0 marks a two-byte binary key, copied byte for byte; otherwise the display
  // digits are converted.
  if (digits == 0) {
    rt.set_d8(f.at(fb::kRelativeNumber), rt.d8(item));
    rt.set_d8(f.at(fb::kRelativeNumber + 1), rt.d8(uint16_t(item + 1)));
  } else {
    rt.set_dbe(f.at(fb::kRelativeNumber), display_value(rt, item, digits));
  }
}

void number_to_key(File& f) {
  const uint16_t item = f.key_item();
  if (!item) return;
  Runtime& rt = f.rt;
  const unsigned digits = f.byte(fb::kKeyDigits);
  if (digits == 0) {
    rt.set_d8(item, rt.d8(f.at(fb::kRelativeNumber)));
    rt.set_d8(uint16_t(item + 1), rt.d8(f.at(fb::kRelativeNumber + 1)));
    return;
  }
  // Digits are written from the last one back, and high digits that do not fit are lost: 123 in a
  // two-digit key becomes 23.
  unsigned v = rt.dbe(f.at(fb::kRelativeNumber));
  for (unsigned i = digits; i > 0; --i) {
    rt.set_d8(uint16_t(item + i - 1), uint8_t('0' + v % 10));
    v /= 10;
  }
}

// A sequential READ or WRITE of a relative file moves to the next number.
void step_number(File& f) {
  // OPEN sets the number to 0, so the first step after it gives record 1.
  if (f.organisation() == 0x20)
    f.rt.set_dbe(f.at(fb::kRelativeNumber), uint16_t(f.rt.dbe(f.at(fb::kRelativeNumber)) + 1));
}

// ---- open-file table ------------------------------------------------------------

void enter_open_file(Runtime& rt, uint16_t record_area, uint16_t block) {
  // An entry pairs a record area with a file block, and a record area of 0 marks it free.
  // close_open_files() works from this table.
  for (unsigned i = 0; i < kOpenFileEntries; ++i) {
    const uint16_t e = uint16_t(kOpenFileTable + 4 * i);
    if (rt.d16(e) == 0) {
      rt.set_d16(e, record_area);
      rt.set_d16(uint16_t(e + 2), block);
      return;
    }
  }
  // A file opened while all entries are taken is not entered.
}

void remove_open_file(Runtime& rt, uint16_t block) {
  for (unsigned i = 0; i < kOpenFileEntries; ++i) {
    const uint16_t e = uint16_t(kOpenFileTable + 4 * i);
    if (rt.d16(e) != 0 && rt.d16(uint16_t(e + 2)) == block) {
      rt.set_d16(e, 0);
      rt.set_d16(uint16_t(e + 2), 0);
      return;
    }
  }
}

// ---- failure path -------------------------------------------------------------------

// Performs a USE procedure in the root code segment: a PERFORM of the
// procedure's paragraph whose next instruction is the nested return, run
// by a nested interpretation. The line register is kept across it.
void run_use_procedure(Runtime& rt, uint16_t procedure) {
  const uint16_t root = rt.d16(kRootSegment);
  pc::Memory& m = rt.memory();
  uint16_t start = procedure;
  if (m.read8(root, start) >= 0xF0) start = uint16_t(start + 2);  // a line number first
  const uint16_t end = m.read16(root, uint16_t(start + 2));       // the paragraph entry's range end
  // Each nesting level has its own 8-byte stub, so a USE procedure whose own file statement fails
  // does not overwrite the stub still in use below it. Levels run from 0 to kUseDepthMost - 1.
  const uint8_t depth = rt.d8(kUseDepth);
  if (depth >= kUseDepthMost) rt.error(kPerformOverlap);
  const uint16_t stub = uint16_t(kUseStubs + 8 * depth);
  // The stub holds the PERFORM word, the start, the end and the nested return. Interpretation
  // begins at the procedure itself, and the entry pushed below refers to the stub.
  rt.set_dbe(stub, kPerformWord);
  rt.set_d16(uint16_t(stub + 2), start);
  rt.set_d16(uint16_t(stub + 4), end);
  rt.set_dbe(uint16_t(stub + 6), kNestedReturnWord);
  // The nested loop moves cs and ip. They are saved as the statement left them, so a branch target
  // set before failure_path() still holds afterwards.
  const uint16_t line = rt.d16(kLineRegister);
  const uint16_t cs = rt.cs, ip = rt.ip, range = rt.d16(kRangeSegment), label = rt.d16(kLabelSegment);
  rt.set_d8(kUseDepth, uint8_t(depth + 1));
  rt.push_perform_entry(stub, rt.data_segment(), rt.base_slot(0), root);
  rt.set_d16(kRangeSegment, root);
  rt.set_d16(kLabelSegment, root);
  rt.nested_interpretation(root, start);
  rt.set_d8(kUseDepth, depth);
  rt.cs = cs;
  rt.ip = ip;
  rt.set_d16(kRangeSegment, range);
  rt.set_d16(kLabelSegment, label);
  rt.set_d16(kLineRegister, line);
}

// mode: the open-mode bits that choose the declaratives-table entry.
void failure_path(File& f, uint8_t mode) {
  Runtime& rt = f.rt;
  // The file's own USE procedure comes first, then the declaratives entry for the mode. With
  // neither, a FILE STATUS item is enough to go on; without one the error is reported. Callers
  // pass mode because the state's open bits may already be cleared.
  uint16_t procedure = rt.d16(f.at(fb::kUseProcedure));
  const uint16_t table = rt.d16(kDeclaratives);
  if (procedure == 0 && table != 0) {
    // Entry 0 is for input, 1 for output and 2 for I-O. Extend is 0xA0, and masked with 0x30 it is
    // 0x20, so it shares the output entry.
    const int entry = (mode & 0x30) == kInputBit ? 0 : (mode & 0x30) == kOutputBit ? 1 : (mode & 0x30) == 0x30 ? 2 : -1;
    if (entry >= 0) procedure = rt.memory().read16(rt.d16(kRootSegment), uint16_t(table + 2 * entry));
  }
  if (procedure != 0) {
    run_use_procedure(rt, procedure);
    return;
  }
  if (f.status_item()) return;
  // A READ that meets the end of file without an AT END clause raised this count, and passes once.
  // The next sequential READ finds the failure bit, does not raise the count and so ends in the
  // error below.
  if (rt.d8(kAtEndCount)) {
    rt.set_d8(kAtEndCount, 0);
    return;
  }
  file_error(rt, kInputOutput);
}

// ---- printer files ----------------------------------------------------------------

uint8_t linage_value(Runtime& rt, uint16_t entry) {
  // An entry has four bytes. Kind 0, or a kind with the high bit set, has its value in byte 3.
  // Otherwise bytes 2-3 refer to an item: for kind 4 display digits, counted by byte 1, else a
  // two-byte item whose second byte is taken.
  const uint8_t kind = rt.d8(entry);
  if (kind == 0 || (kind & 0x80)) return rt.d8(uint16_t(entry + 3));
  const uint16_t item = rt.resolve(rt.dbe(uint16_t(entry + 2)));
  if (kind == 4) return uint8_t(display_value(rt, item, rt.d8(uint16_t(entry + 1))));
  return rt.d8(uint16_t(item + 1));
}

// The LINAGE values in force, at bytes 4-7: bottom, top, footing, page body + 1.
void evaluate_linage(File& f) {
  uint8_t v[4];
  for (int i = 0; i < 4; ++i) v[i] = linage_value(f.rt, f.at(fb::kLinageSpecs + 4 * i));
  const uint8_t body = v[3];
  f.set_byte(fb::kNameMode, v[0]);
  f.set_byte(fb::kNameMode + 1, v[1]);
  // Without a footing the body size takes its place, so end of page is noticed on the last body
  // line. Body + 1 is the first line that no longer fits.
  f.set_byte(fb::kNameMode + 2, v[2] == 0 ? body : v[2]);
  f.set_byte(fb::kNameMode + 3, uint8_t(body + 1));
  f.set_byte(fb::kLinageCounter, 1);
}

void printer_put(Runtime& rt, uint8_t ch) {
  pc::Regs q;
  q.ax = 0x0500;
  q.set_dl(ch);
  rt.dos().int21(q);
}

void printer_write(File& f, uint8_t advancing, bool clause, uint16_t target) {
  Runtime& rt = f.rt;
  const uint8_t slot_offset = f.byte(fb::kRecordWord) >> 3, length = f.byte(fb::kRecordWord + 1);
  const uint16_t record = rt.d16(uint16_t(rt.control_block() + slot_offset));
  if (rt.d16(kAdvancingValue) != kNoAdvancing) {
    advancing = uint8_t(advancing | rt.d16(kAdvancingValue));
    rt.set_d16(kAdvancingValue, kNoAdvancing);
  }
  bool end_of_page = false;
  if (f.flags() & kHasLinage) {
    unsigned count = advancing & 0x7F;
    const unsigned counter = f.byte(fb::kLinageCounter);
    const unsigned n = count + counter;
    // These belong to the current page and are copied before evaluate_linage() replaces them.
    const unsigned bottom = f.byte(fb::kNameMode), footing = f.byte(fb::kNameMode + 2),
                   past_body = f.byte(fb::kNameMode + 3);
    if (n < footing) {
      f.set_byte(fb::kLinageCounter, uint8_t(n));
    } else {
      end_of_page = true;
      if (n < past_body) {
        f.set_byte(fb::kLinageCounter, uint8_t(n));
      } else {
        // The advance covers the rest of the body, the old bottom margin and the new top margin.
        // With body 60, both margins 3, counter 58 and 5 lines asked for, 63 is past the body, so
        // the count is 61 - 58 + 3 + 3 = 9.
        count = past_body - counter + bottom;
        evaluate_linage(f);
        count += f.byte(fb::kNameMode + 1);
        advancing = uint8_t((advancing & 0x80) | (count & 0x7F));
        f.set_byte(fb::kLinageCounter, 1);
      }
    }
  }
  rt.print_line(record, length, advancing);
  if (end_of_page && clause) return;  // the END-OF-PAGE statements follow
  if (clause) rt.ip = target;
}

// ---- the statements --------------------------------------------------------------------

void close_file(Runtime& rt, uint16_t block, bool lock, uint8_t modifier_byte) {
  File f{rt, block};
  const uint8_t was = f.state();
  // The open bits stay set until the handler has run. With lock, the failure bit remains as the
  // mark by which a later OPEN refuses the file.
  f.set_state(uint8_t((was & ~(kExtendBit | kFailedBit)) | (lock ? kFailedBit : modifier_byte)));
  // Closing a file that is not open is no error: it gets status 0, and a lock still takes effect.
  if (!(f.state() & (kInputBit | kOutputBit))) {
    store_status(f, 0, false);
    remove_open_file(rt, block);
    return;
  }
  if (!f.printer()) {
    const uint8_t status = rt.call_file_handler(kClose, block);
    // While STOP RUN closes the files, a failing handler changes nothing: no status is stored, no
    // USE procedure runs and the file counts as closed.
    if (!closing(rt) && store_status(f, status, false) != 0) {
      f.set_state(uint8_t(f.state() & ~(kInputBit | kOutputBit)));
      remove_open_file(rt, block);
      failure_path(f, was);  // the procedure of the mode the file was open in
      return;
    }
  }
  f.set_state(uint8_t(f.state() & ~(kInputBit | kOutputBit)));
  remove_open_file(rt, block);
}

void open_or_close(Runtime& rt, uint16_t word) {
  const uint16_t block = rt.fetch_address();
  // Modes 1, 2 and 3 become 0x10, 0x20 and 0x30. With mode 0 the op flags decide: nonzero is
  // CLOSE, where 1 asks for the lock, and zero is OPEN EXTEND.
  const unsigned requested = (modifier(word) >> 4) & 3;
  uint8_t mode;
  if (requested != 0) {
    mode = uint8_t(requested << 4);
  } else if (op_flags(word) != 0) {
    close_file(rt, block, op_flags(word) == 1, uint8_t(modifier(word)));
    return;
  } else {
    mode = kExtendBit | kOutputBit;
  }
  File f{rt, block};
  // 1. Not closed: locked or already open.
  if ((f.state() >> 4) == 4) return file_error(rt, kFileLocked);
  if (f.state() >> 4) return file_error(rt, kRedundantOpen);
  // 2. The mode.
  f.set_state(uint8_t((f.state() & 0x0F) | mode));
  // A REWRITE or DELETE must not rely on a READ from an earlier opening.
  f.set_flags(f.flags() & ~kReadSucceeded);
  uint8_t status = 0;
  if (f.printer()) {
    // 3. The top margin of the first page.
    if (f.flags() & kHasLinage) {
      evaluate_linage(f);
      const uint8_t top = f.byte(fb::kNameMode + 1);
      if (top != 0) {
        printer_put(rt, '\r');
        for (unsigned i = 0; i < top; ++i) printer_put(rt, '\n');
      }
    }
  } else {
    // 4. The handler.
    if (rt.d16(f.at(fb::kNameMode)) == 0) rt.set_d16(f.at(fb::kNameAddress), rt.resolve(rt.dbe(f.at(fb::kNameReference))));
    status = store_status(f, rt.call_file_handler(kOpen, block), false);
  }
  // 5, 6. Open, or not.
  const bool counts_open = status == 0 || (status == kOpenedWithWarning && f.status_item());
  // Status 91 leaves the file open only if a FILE STATUS item can tell the program about it; the
  // failure path is taken in either case.
  if (!counts_open) {
    f.set_state(uint8_t(f.state() & ~(kExtendBit | kOutputBit | kInputBit)));
  } else {
    if (f.organisation() == 0x10) f.set_byte(fb::kRelativeNumber, 0);
    else rt.set_d16(f.at(fb::kRelativeNumber), 0);
    rt.set_base_slot(modifier(word) & 0x0F, rt.d16(f.at(fb::kRecordArea)));
  }
  // 7. The open-file table, or the failure path.
  if (status == 0) enter_open_file(rt, rt.d16(f.at(fb::kRecordArea)), block);
  else failure_path(f, mode);
}

void key_setup(Runtime& rt) {
  const uint16_t key = rt.fetch_word();
  const uint8_t length = uint8_t(rt.fetch_word());
  // This looks ahead without consuming. The set-up applies only when the next instruction is an
  // OPEN with a nonzero mode, whose block address follows its first word; otherwise the two words
  // fetched above have no effect.
  const uint16_t next = rt.code_be(rt.cs, rt.ip);
  if ((next >> 8) != 0x08 || (next & 0x30) == 0) return;
  File f{rt, rt.memory().read16(rt.cs, uint16_t(rt.ip + 2))};
  if (f.organisation() == 0x10) {
    // Organisation 0x10 keeps the low 12 bits as they are. For the others the reference is
    // resolved now, and the length becomes the digit count that number_from_key() tests.
    rt.set_d16(f.at(fb::kKey), key & 0x0FFF);
    f.set_byte(fb::kKeyLength, length);
  } else {
    rt.set_d16(f.at(fb::kKey), rt.resolve(key));
    f.set_byte(fb::kKeyDigits, length);
  }
}

void read(Runtime& rt, uint16_t word) {
  File f{rt, rt.fetch_address()};
  const unsigned clause = modifier(word) >> 6;  // 1 INVALID KEY, 2 AT END
  const bool next = modifier(word) & 0x20;
  // Here, as in DELETE and START, a failure jumps to target and success goes on with the next
  // instruction; a random WRITE or a REWRITE does the reverse.
  const uint16_t target = clause ? rt.fetch_address() : 0;
  if (!(f.state() & kInputBit)) return file_error(rt, kIllegalRead);
  const uint8_t mode = f.state();
  if (next || f.sequential_access()) {
    // After a failure, a sequential READ is refused without calling the handler, and the status
    // stored here keeps the bit set. A successful START or random READ clears it.
    if (f.state() & kFailedBit) {
      store_status(f, kBoundarySequential, true);
      return failure_path(f, mode);
    }
    step_number(f);
    const uint8_t status = store_status(f, rt.call_file_handler(kReadNext, f.block), true);
    // The key item is updated after a failed READ too, unlike after a failed sequential WRITE.
    number_to_key(f);
    if (status == 0) {
      f.set_flags(f.flags() | kReadSucceeded);
      return;
    }
    if (status == kAtEnd) {
      if (clause == 2) {
        rt.ip = target;
        return;
      }
      rt.set_d8(kAtEndCount, uint8_t(rt.d8(kAtEndCount) + 1));
    }
    return failure_path(f, mode);
  }
  number_from_key(f);
  const uint8_t status = store_status(f, rt.call_file_handler(kReadRandom, f.block), true);
  if (status == 0) return;
  // Status 30 takes the failure path even when the statement has a clause.
  if (status == kPermanent || clause == 0) return failure_path(f, mode);
  rt.ip = target;
}

// After a random WRITE, a REWRITE: success goes past the clause's
// statements, a failure with a clause runs them, one without takes the
// failure path.
void random_write_outcome(File& f, uint8_t status, bool clause, uint16_t target) {
  if (status == 0) {
    if (clause) f.rt.ip = target;
    return;
  }
  if (!clause) failure_path(f, f.state());
}

void write_or_rewrite(Runtime& rt, uint16_t word) {
  const bool rewrite = op_flags(word) & 2;
  const bool clause = (op_flags(word) & 4) || (modifier(word) & 1);
  // Modifier bit 1 becomes bit 7, and the count is made of op flag bit 0 and the upper modifier
  // bits: flag 1 with modifier 0x0C gives 64 + 3 = 67.
  const uint8_t advancing =
      uint8_t(((modifier(word) & 2) ? 0x80 : 0) | ((op_flags(word) & 1) << 6) | (modifier(word) >> 2));
  File f{rt, rt.fetch_address()};
  const uint8_t record_word[2] = {rt.memory().read8(rt.cs, rt.ip), rt.memory().read8(rt.cs, uint16_t(rt.ip + 1))};
  rt.ip = uint16_t(rt.ip + 2);
  const uint16_t target = clause ? rt.fetch_address() : 0;
  auto keep_record_word = [&] {
    f.set_byte(fb::kRecordWord, record_word[0]);
    f.set_byte(fb::kRecordWord + 1, record_word[1]);
  };
  if (rewrite) {
    if ((f.state() & (kInputBit | kOutputBit)) != (kInputBit | kOutputBit)) return file_error(rt, kIllegalRewrite);
    if (f.sequential_access()) {
      if (!(f.flags() & kReadSucceeded)) return file_error(rt, kRewriteNoRead);
      // The flag is cleared before the handler runs, so even a failed REWRITE needs a new READ
      // before the next one.
      f.set_flags(f.flags() & ~kReadSucceeded);
    } else {
      number_from_key(f);
    }
    keep_record_word();
    const uint8_t status = store_status(f, rt.call_file_handler(kRewrite, f.block), true);
    return random_write_outcome(f, status, clause, target);
  }
  if (!(f.state() & kOutputBit)) return file_error(rt, kIllegalWrite);
  keep_record_word();
  if (f.printer()) return printer_write(f, advancing, clause, target);
  f.set_flags(f.flags() & ~kReadSucceeded);
  if (f.sequential_access()) {
    step_number(f);
    const uint8_t status = store_status(f, rt.call_file_handler(kWriteNext, f.block), true);
    if (status == 0) number_to_key(f);
    // The branch is taken on failure too, and is set first so that run_use_procedure() saves and
    // restores it.
    if (clause) rt.ip = target;
    if (status != 0) failure_path(f, f.state());
    return;
  }
  number_from_key(f);
  const uint8_t status = store_status(f, rt.call_file_handler(kWriteRandom, f.block), true);
  random_write_outcome(f, status, clause, target);
}

void delete_record(Runtime& rt, uint16_t word) {
  const bool clause = (op_flags(word) & 4) || (modifier(word) & 1);
  File f{rt, rt.fetch_address()};
  const uint16_t target = clause ? rt.fetch_address() : 0;
  if ((f.state() & (kInputBit | kOutputBit)) != (kInputBit | kOutputBit)) return file_error(rt, kIllegalDelete);
  if (f.sequential_access()) {
    if (!(f.flags() & kReadSucceeded)) return file_error(rt, kDeleteNoRead);
    f.set_flags(f.flags() & ~kReadSucceeded);
  } else {
    number_from_key(f);
  }
  const uint8_t status = store_status(f, rt.call_file_handler(kDelete, f.block), true);
  if (status == 0) return;
  if (!clause) return failure_path(f, f.state());
  // Statuses 23 and 24 go straight to the clause; other failures take the failure path first.
  if (status != kNotFound && status != kBoundary) failure_path(f, f.state());
  rt.ip = target;
}

void start(Runtime& rt, uint16_t word) {
  const bool clause = modifier(word) & 8;
  uint8_t relation = modifier(word) & 7;
  // Relations 3 and 4 are the same to the handler.
  if (relation == 4) relation = 3;
  File f{rt, rt.fetch_address()};
  const uint16_t target = clause ? rt.fetch_address() : 0;
  if (!(f.state() & kInputBit) || f.access() == 1) return file_error(rt, kIllegalStart);
  number_from_key(f);
  const uint8_t status = store_status(f, rt.call_file_handler(kStart, f.block, relation), true);
  if (status == 0) return;
  if (clause) rt.ip = target;
  else failure_path(f, f.state());
}

}  // namespace

// ---- the module's side ------------------------------------------------------------------

void Runtime::bind_file_handler_table() {
  for (unsigned i = 0; i < 2 * kFileFunctions; ++i) {
    const uint16_t routine = uint16_t(kHandlerCode + 4 * i);
    const unsigned f = i / 2;
    // Odd table words serve organisation 0x10 with hooks from 17, even words the others with hooks
    // from 27. Word 5 is function 2 for organisation 0x10, so its hook is 17 + 3 = 20.
    const unsigned hook = (i % 2 ? 17u : 27u) + kHookOrder[f];
    set_d16(uint16_t(kFileHandlerTable + 2 * i), routine);
    bind_native(code_, routine, [this, hook](pc::Regs& r) { call_hook(hook, r); });
  }
  set_d16(kAdvancingValue, kNoAdvancing);
}

uint8_t Runtime::call_file_handler(unsigned f, uint16_t block, uint8_t relation) {
  const bool keyed = (d8(uint16_t(block + fb::kOrganisation)) & 0xF0) == 0x10;
  // The routine is looked up at each call, so a changed table word redirects it. Function 2 for
  // organisation 0x10 is at offset 4 * 2 + 2 = 10.
  const uint16_t routine = d16(uint16_t(kFileHandlerTable + 4 * f + (keyed ? 2 : 0)));
  pc::Regs r;
  // The handler gets the block in BX, the relation in DH and the data segment in DS, and returns
  // the status in DL. cs and ip are put back so that the program goes on after the statement.
  r.bx = block;
  r.set_dh(relation);
  r.ds = ds_;
  const uint16_t save_cs = cs, save_ip = ip;
  far_call(code_, routine, r);
  cs = save_cs;
  ip = save_ip;
  return r.dl();
}

void Runtime::close_open_files() {
  // This must be set before the first close, because close_file() and file_error() test it to
  // leave out statuses, USE procedures and error reports.
  set_d8(kClosingFiles, 1);
  const bool slots = control_block() != 0;
  const uint16_t slot0 = slots ? base_slot(0) : 0, slot1 = slots ? base_slot(1) : 0;
  for (unsigned i = 0; i < kOpenFileEntries; ++i) {
    const uint16_t e = uint16_t(kOpenFileTable + 4 * i);
    if (d16(e) == 0) continue;
    // Each file is closed with base slot 0 on its own record area. Without a control block there
    // are no slots to set or restore.
    if (slots) set_base_slot(0, d16(e));
    close_file(*this, d16(uint16_t(e + 2)), false, 0);
  }
  if (slots) {
    set_base_slot(0, slot0);
    set_base_slot(1, slot1);
  }
  set_d8(kClosingFiles, 0);
}

// cs and ip stay where the nested loop stopped; run_use_procedure() restores them. The loop count
// is lowered on an exception too, so it stays right when one unwinds through here.
void Runtime::nested_interpretation(uint16_t segment, uint16_t offset) {
  cs = segment;
  ip = offset;
  ++nested_loops_;
  try {
    interpret();
  } catch (...) {
    --nested_loops_;
    throw;
  }
  --nested_loops_;
}

namespace instructions {

void file_statement(Runtime& rt, uint16_t word) {
  switch (opcode(word)) {
    case 1: open_or_close(rt, word); return;
    case 2: key_setup(rt); return;
    case 3: write_or_rewrite(rt, word); return;
    case 4: read(rt, word); return;
    case 5: delete_record(rt, word); return;
    default: start(rt, word); return;  // 26
  }
}

}  // namespace instructions
}  // namespace cobolrt
