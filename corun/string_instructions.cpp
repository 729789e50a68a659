// Opcode 23: text moves and comparisons of run-time lengths, INSPECT,
// STRING and UNSTRING (string_instructions.h, corun/README.md).
#include "string_instructions.h"

#include <algorithm>

#include "data_layout.h"
#include "data_access.h"
#include "data_move.h"

namespace toolchain {

namespace {

constexpr uint8_t kSubscriptFault = 3, kObjectCodeError = 13;
constexpr unsigned kStringHook = 15;
constexpr unsigned kBinaryKind = 14;
// Condition register values the statements' exception branches test.
constexpr uint8_t kEqual = 1, kException = 3;

// Clause words of INSPECT.
constexpr unsigned kCharacters = 0, kAll = 1, kLeading = 2, kFirst = 3;
constexpr unsigned kBefore = 0x10, kAfter = 0x20, kAfterFirst = 0x40;

}  // namespace

void StringInstructions::install() {
  rt_.set_hook(kStringHook, rt_.add_native([this](pc::Regs& r) { opcode23(r); }));
}

void StringInstructions::set_condition(uint8_t v) { rt_.set_d8(cobolrt::layout::kCondition, v); }

uint16_t StringInstructions::word(pc::Regs& r) {
  const uint16_t w = rt_.code_be(r.es, r.si);
  r.si = uint16_t(r.si + 2);
  return w;
}

// A text operand: a data reference and a length word whose bits 15-14 say
// what its low 13 bits are: the length, nothing (the byte at the reference
// repeated), or the integer cell that holds the length. Bit 13 marks a
// JUSTIFIED receiver, which only the move takes.
StringInstructions::Text StringInstructions::text(pc::Regs& r, bool receiver) {
  Text t;
  const uint16_t reference = word(r), length = word(r);
  t.address = rt_.resolve(reference);
  t.justified = (length >> 14) != kRepeated && (length & 0x2000);
  switch (length >> 14) {
    case kFixedLength:
      t.length = length & 0x1FFF;
      if (t.length == 0) rt_.error(kObjectCodeError);
      break;
    case kRepeated:
      if (length & 0x3FFF) rt_.error(kObjectCodeError);
      t.repeated = true;
      t.length = 1;
      break;
    case kLengthInCell: {
      const int16_t n = int16_t(rt_.dbe(rt_.integer_cell_address(length & 0x1FFF)));
      if ((length & 0x1FFF) == 0) rt_.error(kObjectCodeError);
      // A reference modification's length below 1 is a fault of the program.
      if (n < 1 || n >= int(cobolrt::kMaxItem)) rt_.error(kSubscriptFault);
      t.length = unsigned(n);
      break;
    }
    default: rt_.error(kObjectCodeError);
  }
  if (t.justified && !receiver) rt_.error(kObjectCodeError);
  return t;
}

// The operand's characters; a repeated one as `length_if_repeated` of them.
std::string StringInstructions::bytes(const Text& t, unsigned length_if_repeated) {
  if (t.repeated) return std::string(length_if_repeated, char(rt_.d8(t.address)));
  std::string s(t.length, ' ');
  cobolrt::read_data(rt_, t.address, reinterpret_cast<uint8_t*>(s.data()), t.length);
  return s;
}

// A numeric operand: a numeric descriptor word (kind, digits; scale 0) and
// a data reference.
StringInstructions::Number StringInstructions::number(pc::Regs& r) {
  Number n;
  n.kind_word = word(r);
  n.address = rt_.resolve(word(r));
  const unsigned kind = n.kind_word >> 12;
  if ((n.kind_word & 0x7F) != 0 || (kind > 12 && kind != kBinaryKind) || (kind != kBinaryKind && (n.kind_word >> 7 & 31) == 0))
    rt_.error(kObjectCodeError);
  return n;
}

long StringInstructions::read_number(const Number& n) {
  const unsigned kind = n.kind_word >> 12;
  if (kind == kBinaryKind) return int16_t(rt_.dbe(n.address));
  const cobolrt::Digits d = cobolrt::read_numeric(rt_, {n.address, kind, unsigned(n.kind_word >> 7) & 31});
  long v = 0;
  for (unsigned i = 0; i < d.count; ++i) v = std::min(v * 10 + (d.digit[i] - '0'), 100000000L);
  return d.negative ? -v : v;
}

void StringInstructions::write_number(const Number& n, long value) {
  const unsigned kind = n.kind_word >> 12;
  if (kind == kBinaryKind) {
    rt_.set_dbe(n.address, uint16_t(value));
    return;
  }
  cobolrt::Digits d;
  d.count = unsigned(n.kind_word >> 7) & 31;
  d.negative = value < 0;
  unsigned long m = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  for (int i = int(d.count) - 1; i >= 0; --i, m /= 10) d.digit[i] = uint8_t('0' + m % 10);
  cobolrt::write_numeric(rt_, {n.address, kind, d.count}, d);
}

// CX = the instruction word, ES:SI at its operands.
void StringInstructions::opcode23(pc::Regs& r) {
  if ((r.cx >> 8) != 0xB8) rt_.error(kObjectCodeError);
  switch (r.cx & 0xFF) {
    case kMove: move(r); break;
    case kCompare: compare(r); break;
    case kTally: tally(r); break;
    case kReplace: replace(r); break;
    case kConvert: convert(r); break;
    case kString: string(r); break;
    case kUnstring: unstring(r); break;
    default: rt_.error(kObjectCodeError);
  }
}

// Form 0: source, receiver. The receiver gets the source's characters from
// the left, cut or filled up with spaces; a JUSTIFIED one from the right.
void StringInstructions::move(pc::Regs& r) {
  const Text from = text(r), to = text(r, true);
  if (to.repeated) rt_.error(kObjectCodeError);
  std::string s = bytes(from, to.length);
  if (to.justified && s.size() > to.length) s.erase(0, s.size() - to.length);
  else if (to.justified) s.insert(0, to.length - s.size(), ' ');
  s.resize(to.length, ' ');
  cobolrt::write_data(rt_, to.address, reinterpret_cast<const uint8_t*>(s.data()), to.length);
}

// Form 1: a, b. The condition register := 0, 1 or 2 as a is less than,
// equal to or greater than b, the shorter one taken as filled up with
// spaces.
void StringInstructions::compare(pc::Regs& r) {
  const Text a = text(r), b = text(r);
  if (a.repeated && b.repeated) rt_.error(kObjectCodeError);
  const unsigned n = std::max(a.repeated ? 0 : a.length, b.repeated ? 0 : b.length);
  std::string x = bytes(a, n), y = bytes(b, n);
  x.resize(n, ' ');
  y.resize(n, ' ');
  const int c = x.compare(y);
  set_condition(c < 0 ? 0 : c == 0 ? 1 : 2);
}

void StringInstructions::region(pc::Regs& r, unsigned clause, const std::string& subject, size_t& from, size_t& to) {
  from = 0;
  to = subject.size();
  // Each phrase narrows what the one before it left, in the order written.
  auto before = [&] {
    const std::string delimiter = bytes(text(r), 1);
    const size_t at = subject.substr(from, to - from).find(delimiter);
    if (at != std::string::npos) to = from + at;
  };
  auto after = [&] {
    const std::string delimiter = bytes(text(r), 1);
    const size_t at = subject.substr(from, to - from).find(delimiter);
    from = at == std::string::npos ? to : from + at + delimiter.size();
  };
  if ((clause & kAfterFirst) && (clause & kBefore) && (clause & kAfter)) {
    after();
    before();
    return;
  }
  if (clause & kBefore) before();
  if (clause & kAfter) after();
}

namespace {

// One clause of an INSPECT: what it looks for in which part of the subject.
struct Clause {
  unsigned kind = 0;
  std::string pattern;        // "" for CHARACTERS (one character at a time)
  std::string replacement;    // REPLACING
  size_t from = 0, to = 0;    // its region
  size_t leading_next = 0;    // LEADING: where its next match must start
  bool done = false;          // FIRST after its replacement
  size_t counter = 0;         // TALLYING: the counter operand's index
  long count = 0;
};

// The scan of INSPECT: from left to right the first clause that matches at
// a position takes it (and as many characters as its pattern is long);
// a position no clause matches is stepped over.
template <typename Match>
void scan(const std::string& subject, std::vector<Clause>& clauses, Match on_match) {
  for (size_t at = 0; at < subject.size();) {
    size_t step = 1;
    for (Clause& c : clauses) {
      if (c.done || at < c.from || at >= c.to) continue;
      const size_t m = c.kind == kCharacters ? 1 : c.pattern.size();
      if (at + m > c.to) continue;
      if (c.kind != kCharacters && subject.compare(at, m, c.pattern) != 0) continue;
      if (c.kind == kLeading) {
        if (at != c.leading_next) continue;
        c.leading_next = at + m;
      }
      on_match(c, at);
      if (c.kind == kFirst) c.done = true;
      step = m;
      break;
    }
    at += step;
  }
}

}  // namespace

// The item INSPECT works on (never a repeated figurative constant), and
// its bytes in `content`.
StringInstructions::Text StringInstructions::inspected(pc::Regs& r, std::string& content) {
  const Text t = text(r);
  if (t.repeated) rt_.error(kObjectCodeError);
  content = bytes(t, 0);
  return t;
}

// Form 2, TALLYING: subject, clause count n, then n clauses: clause word
// (kind in bits 1-0: CHARACTERS, ALL, LEADING; bit 4 BEFORE, bit 5
// AFTER, bit 6 AFTER written first), counter, pattern (not for CHARACTERS), BEFORE and AFTER
// delimiters (AFTER's first under bit 6). Each counter is increased by the matches its clause makes.
void StringInstructions::tally(pc::Regs& r) {
  std::string subject;
  const Text subject_text = inspected(r, subject);
  const unsigned n = word(r);
  if (n == 0 || n > 255) rt_.error(kObjectCodeError);
  std::vector<Clause> clauses(n);
  std::vector<Number> counters;
  for (Clause& c : clauses) {
    const unsigned clause = word(r);
    c.kind = clause & 3;
    if ((clause & ~0x73u) != 0 || c.kind == kFirst) rt_.error(kObjectCodeError);
    counters.push_back(number(r));
    c.counter = counters.size() - 1;
    if (c.kind != kCharacters) c.pattern = bytes(text(r), 1);
    region(r, clause, subject, c.from, c.to);
    c.leading_next = c.from;
  }
  scan(subject, clauses, [](Clause& c, size_t) { ++c.count; });
  for (const Clause& c : clauses)
    if (c.count) write_number(counters[c.counter], read_number(counters[c.counter]) + c.count);
}

// Form 3, REPLACING: subject, clause count n, then n clauses: clause word
// (kind in bits 1-0: CHARACTERS, ALL, LEADING, FIRST; bits 4 and 5 as for
// TALLYING), pattern (not for CHARACTERS), replacement (as long as the
// pattern, or repeated), BEFORE and AFTER delimiters as for TALLYING.
void StringInstructions::replace(pc::Regs& r) {
  std::string subject;
  const Text subject_text = inspected(r, subject);
  const unsigned n = word(r);
  if (n == 0 || n > 255) rt_.error(kObjectCodeError);
  std::vector<Clause> clauses(n);
  for (Clause& c : clauses) {
    const unsigned clause = word(r);
    c.kind = clause & 3;
    if ((clause & ~0x73u) != 0) rt_.error(kObjectCodeError);
    if (c.kind != kCharacters) c.pattern = bytes(text(r), 1);
    const size_t m = c.kind == kCharacters ? 1 : c.pattern.size();
    const Text by = text(r);
    c.replacement = bytes(by, unsigned(m));
    if (c.replacement.size() != m) rt_.error(kObjectCodeError);
    region(r, clause, subject, c.from, c.to);
    c.leading_next = c.from;
  }
  std::string result = subject;
  scan(subject, clauses, [&result](Clause& c, size_t at) { result.replace(at, c.replacement.size(), c.replacement); });
  cobolrt::write_data(rt_, subject_text.address, reinterpret_cast<const uint8_t*>(result.data()), unsigned(result.size()));
}

// Form 4, CONVERTING: subject, clause word (bits 4-6), the characters
// to convert, what they become (as many, or repeated), BEFORE and AFTER
// delimiters. A character listed twice converts as listed first.
void StringInstructions::convert(pc::Regs& r) {
  std::string subject;
  const Text subject_text = inspected(r, subject);
  const unsigned clause = word(r);
  if ((clause & ~0x70u) != 0) rt_.error(kObjectCodeError);
  const std::string from = bytes(text(r), 1);
  const std::string to = bytes(text(r), unsigned(from.size()));
  if (to.size() != from.size()) rt_.error(kObjectCodeError);
  size_t lo = 0, hi = 0;
  region(r, clause, subject, lo, hi);
  for (size_t k = lo; k < hi; ++k) {
    const size_t at = from.find(subject[k]);
    if (at != std::string::npos) subject[k] = to[at];
  }
  cobolrt::write_data(rt_, subject_text.address, reinterpret_cast<const uint8_t*>(subject.data()), unsigned(subject.size()));
}

// Form 5, STRING: receiver, a word with the source count in bits 15-8 and
// bit 0 set when a pointer follows, [pointer], then per source: the
// source, a word (0 DELIMITED BY SIZE, 1 a delimiter follows), [the
// delimiter]. The condition register := 3 on overflow, else 1.
void StringInstructions::string(pc::Regs& r) {
  const Text receiver = text(r);
  if (receiver.repeated) rt_.error(kObjectCodeError);
  const unsigned head = word(r);
  if ((head & 0xFE) != 0 || (head >> 8) == 0) rt_.error(kObjectCodeError);
  Number pointer;
  const bool has_pointer = head & 1;
  if (has_pointer) pointer = number(r);
  std::vector<std::string> sources;
  for (unsigned k = 0; k < (head >> 8); ++k) {
    const Text s = text(r);
    const unsigned delimited = word(r);
    if (delimited > 1) rt_.error(kObjectCodeError);
    std::string b = bytes(s, 1);
    if (delimited) {
      const size_t at = b.find(bytes(text(r), 1));
      if (at != std::string::npos) b.resize(at);
    }
    sources.push_back(b);
  }
  long at = has_pointer ? read_number(pointer) : 1;
  bool overflow = at < 1 || at > long(receiver.length);
  if (!overflow) {
    std::string into = bytes(receiver, 0);
    for (const std::string& s : sources) {
      for (char c : s) {
        if (at > long(receiver.length)) {
          overflow = true;
          break;
        }
        into[size_t(at - 1)] = c;
        ++at;
      }
      if (overflow) break;
    }
    cobolrt::write_data(rt_, receiver.address, reinterpret_cast<const uint8_t*>(into.data()), receiver.length);
    if (has_pointer) write_number(pointer, at);
  }
  set_condition(overflow ? kException : kEqual);
}

// Form 6, UNSTRING: the source; the delimiter count d, then d times a word
// (bit 0 ALL) and the delimiter; the receiver count (1-255), then per
// receiver a word (bit 0 numeric, bit 2 JUSTIFIED, bit 3 DELIMITER IN
// follows, bit 4 COUNT IN follows), the receiver (text; numeric: its
// numeric operand and length word), [the DELIMITER IN text], [the COUNT
// IN number]; then a word (bit 0 pointer, bit 1 TALLYING) and those
// numbers. The condition register := 3 on overflow, else 1.
void StringInstructions::unstring(pc::Regs& r) {
  const Text source_text = text(r);
  if (source_text.repeated) rt_.error(kObjectCodeError);
  const std::string source = bytes(source_text, 0);
  const unsigned d = word(r);
  if (d > 255) rt_.error(kObjectCodeError);
  struct Delimiter {
    bool all;
    std::string text;
  };
  std::vector<Delimiter> delimiters;
  for (unsigned k = 0; k < d; ++k) {
    const unsigned w = word(r);
    if (w > 1) rt_.error(kObjectCodeError);
    delimiters.push_back({w == 1, bytes(text(r), 1)});
  }
  const unsigned n = word(r);
  if (n == 0 || n > 255) rt_.error(kObjectCodeError);
  struct Receiver {
    unsigned flags = 0;
    Text text;
    Number number;
    unsigned length = 0;
    Text delimiter_in;
    Number count_in;
  };
  std::vector<Receiver> receivers(n);
  for (Receiver& v : receivers) {
    v.flags = word(r);
    if ((v.flags & ~0x1Du) != 0 || ((v.flags & 1) && (v.flags & 4))) rt_.error(kObjectCodeError);
    if (v.flags & 1) {
      v.number = number(r);
      v.length = word(r);
      if (v.length == 0 || v.length >= cobolrt::kMaxItem) rt_.error(kObjectCodeError);
    } else {
      v.text = text(r);
      if (v.text.repeated) rt_.error(kObjectCodeError);
      v.length = v.text.length;
    }
    if (v.flags & 8) {
      v.delimiter_in = text(r);
      if (v.delimiter_in.repeated) rt_.error(kObjectCodeError);
    }
    if (v.flags & 16) v.count_in = number(r);
  }
  const unsigned tail = word(r);
  if (tail > 3) rt_.error(kObjectCodeError);
  Number pointer, tallying;
  if (tail & 1) pointer = number(r);
  if (tail & 2) tallying = number(r);

  long at = (tail & 1) ? read_number(pointer) : 1;
  const long size = long(source.size());
  if (at < 1 || at > size) {
    set_condition(kException);
    return;
  }
  long acted = 0;
  for (Receiver& v : receivers) {
    if (at > size) break;
    const size_t start = size_t(at - 1);
    size_t end = source.size(), next = source.size();
    const Delimiter* found = nullptr;
    if (delimiters.empty()) {
      end = std::min(source.size(), start + v.length);
      next = end;
    } else {
      for (size_t p = start; p < source.size() && !found; ++p)
        for (const Delimiter& del : delimiters)
          if (source.compare(p, del.text.size(), del.text) == 0) {
            found = &del;
            end = p;
            next = p + del.text.size();
            if (del.all)
              while (source.compare(next, del.text.size(), del.text) == 0) next += del.text.size();
            break;
          }
    }
    const std::string part = source.substr(start, end - start);
    if (v.flags & 1) {
      // A number moves as the unsigned integer its characters spell
      // (trailing spaces not counted).
      const unsigned digits = unsigned(v.number.kind_word >> 7) & 31;
      const size_t used = part.find_last_not_of(' ') + 1;
      long value = 0;
      const size_t first = used > 9 ? used - 9 : 0;
      for (size_t k = first; k < used; ++k) value = value * 10 + (part[k] & 0x0F) % 10;
      long limit = 1;
      for (unsigned k = 0; k < std::min(digits, 9u); ++k) limit *= 10;
      if ((v.number.kind_word >> 12) != kBinaryKind) value %= limit;
      write_number(v.number, value);
    } else {
      std::string shown(v.text.length, ' ');
      if (v.flags & 4) {
        const size_t n_shown = std::min(part.size(), shown.size());
        shown.replace(shown.size() - n_shown, n_shown, part.substr(part.size() - n_shown));
      } else {
        shown.replace(0, std::min(part.size(), shown.size()), part.substr(0, shown.size()));
      }
      cobolrt::write_data(rt_, v.text.address, reinterpret_cast<const uint8_t*>(shown.data()), v.text.length);
    }
    if (v.flags & 8) {
      std::string shown(v.delimiter_in.length, ' ');
      if (found) shown.replace(0, std::min(found->text.size(), shown.size()), found->text.substr(0, shown.size()));
      cobolrt::write_data(rt_, v.delimiter_in.address, reinterpret_cast<const uint8_t*>(shown.data()), v.delimiter_in.length);
    }
    if (v.flags & 16) write_number(v.count_in, long(part.size()));
    ++acted;
    at = long(next) + 1;
  }
  if (tail & 1) write_number(pointer, at);
  if (tail & 2) write_number(tallying, read_number(tallying) + acted);
  set_condition(acted == long(receivers.size()) && at <= size ? kException : kEqual);
}

}  // namespace toolchain
