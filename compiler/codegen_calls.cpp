// CALL and CANCEL. A static CALL (a literal without an exception phrase)
// names its program for coblink; every other CALL goes through the host's
// dynamic CALL (hook 5), whose instruction word the host reads as
//   0x3C00 | flags | n   name item, length word (length × 8), n arguments
// with flag 0x10: ON EXCEPTION: an address word follows the arguments, where
// the code goes on when the program cannot be found; and flag 0x20: CANCEL
// of the named program (no arguments). corun/README.md has the host's side.
#include <algorithm>

#include "codegen_internal.h"

namespace cobolc {

namespace {

constexpr unsigned kDynamicCall = 0x3C00, kOnException = 0x10, kCancel = 0x20;

// The program name a literal holds, upper case; "" when it cannot be one.
std::string program_name(const Literal& lit) {
  std::string name = lit.text;
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (name.empty() || name.size() > 30 || name.find_first_of("\"\\ ,;") != std::string::npos) return "";
  return name;
}

}  // namespace

void Generator::call(const Statement& s) {
  std::string args;
  for (size_t k = 0; k < s.sources.size(); ++k) {
    const Operand& o = s.sources[k];
    const bool content = k < s.by_content.size() && s.by_content[k];
    Field f;
    if (content ? !operand_field(o, nullptr, f) : !field(*o.ref, f)) return;
    if (content) {
      // BY CONTENT: the called program gets a copy, which it may change
      // without touching the caller's item.
      if (f.length > 4095) {
        d_.not_supported(o.where, "CALL ... BY CONTENT of an item longer than 4095 bytes");
        return;
      }
      Field copy = temporary_bytes(std::max(1, f.length));
      if (f.figurative) copy.length = 1;
      alphanumeric_move(f, copy);
      f = copy;
    }
    args += ", " + f.ref;
  }
  const bool exception = s.has_exception || s.has_not_exception;
  const Operand& target = *s.call_target;
  std::string name_ref;
  int name_length = 0;
  if (target.is_literal()) {
    std::string name = program_name(target.literal);
    if (name.empty()) {
      d_.error(target.where, "CALL needs a program name of 1 to 30 letters and digits");
      return;
    }
    if (!exception) {
      emit("call_program \"" + name + "\"" + args);
      return;
    }
    // With an exception phrase the program may be missing: the host looks
    // for it at run time.
    name_ref = constant(name);
    name_length = int(name.size());
  } else {
    Field name;
    if (!field(*target.ref, name)) return;
    if (name.numeric || name.length > 4095) {
      d_.error(target.where, "CALL needs an alphanumeric item holding the program name");
      return;
    }
    name_ref = name.ref;
    name_length = name.length;
  }
  if (!exception) {
    emit("call_dynamic " + name_ref + ", " + std::to_string(name_length) + args);
    return;
  }
  const std::string missing = label(), done = label();
  emit(".word " + word_text(kDynamicCall | kOnException | unsigned(s.sources.size())) + ", " + name_ref + ", " +
       word_text(unsigned(name_length) << 3) + args + "\n .addr " + missing);
  statements(s.else_branch);
  emit("goto " + done);
  place(missing);
  statements(s.then_branch);
  place(done);
}

// CANCEL: the named program starts again from its initial data at its
// next CALL; a program that was never loaded is left alone.
void Generator::cancel(const Statement& s) {
  for (const Operand& o : s.sources) {
    std::string ref;
    int length = 0;
    if (o.is_literal()) {
      std::string name = program_name(o.literal);
      if (name.empty()) {
        d_.error(o.where, "CANCEL needs a program name of 1 to 30 letters and digits");
        continue;
      }
      ref = constant(name);
      length = int(name.size());
    } else {
      Field name;
      if (!field(*o.ref, name)) continue;
      if (name.numeric || name.length > 4095) {
        d_.error(o.where, "CANCEL needs an alphanumeric item holding the program name");
        continue;
      }
      ref = name.ref;
      length = name.length;
    }
    emit(".word " + word_text(kDynamicCall | kCancel) + ", " + ref + ", " + word_text(unsigned(length) << 3));
  }
}

}  // namespace cobolc
