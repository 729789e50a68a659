/*
 * Lays object programs out in the machine's memory, links their calls and runs the first one under
 * the COBOL run-time. load() must succeed before run(): it takes the memory block from DOS, places
 * each program, patches the called addresses and fills the hooks. While the program runs, the
 * run-time comes back through those hooks for overlays, parameters, files and CALL by name, which
 * may load further .OBJ files. programs_ is shared by all these steps, and a program's index in it
 * also fixes its stub segment and its key in resolved_. Loading steps return an error text, empty
 * on success.
 */
#include "host.h"

#include <cctype>

namespace toolchain {

using namespace cobolrt::layout;

namespace {
constexpr uint8_t kCallParameters = 7, kFeatureUnimplemented = 14, kSegmentLoadError = 22;

// Adds within one 16-bit word in its own byte order, so a carry crosses between the bytes:
// big-endian 01 FF plus 1 becomes 02 00. The sum wraps at 65536, and at + 1 must lie inside bytes.
void add_to_word(std::vector<uint8_t>& bytes, size_t at, uint16_t delta, bool big_endian) {
  uint16_t w = big_endian ? uint16_t(bytes[at] << 8 | bytes[at + 1]) : uint16_t(bytes[at] | bytes[at + 1] << 8);
  w = uint16_t(w + delta);
  if (big_endian) { bytes[at] = uint8_t(w >> 8); bytes[at + 1] = uint8_t(w); }
  else { bytes[at] = uint8_t(w); bytes[at + 1] = uint8_t(w >> 8); }
}
}  // namespace

Host::Host(pc::Memory& memory, cobolrt::DosPort& dos) : memory_(memory), dos_(dos), runtime_(memory, dos) {}

// Closing goes through the run-time's services, so it is done here in the body, while runtime_ and
// the other members still exist.
Host::~Host() { files_.close_all(); }

Host::Host(MachinePort& port) : Host(port.machine().memory, port) {
  port_ = &port;
  // The callback starts from fresh registers with only DS set, and what the called code leaves in
  // r is not handed back to the port. It keeps this, so the Host must not move.
  port.set_far_call([this](uint16_t segment, uint16_t offset) {
    pc::Regs r;
    r.ds = runtime_.data_segment();
    runtime_.far_call(segment, offset, r);
  });
}

// Callers look a program up again after new ones were placed instead of holding the pointer across
// the append.
Host::Program* Host::find(const std::string& name) {
  for (Program& p : programs_)
    if (p.name == name) return &p;
  return nullptr;
}

// Every refusal comes before the first change to memory or to a cursor, so a program that does not
// fit takes no room. The object is moved in and is gone for the caller either way.
std::string Host::place(NamedObject n, bool dynamic) {
  ObjectFile& o = n.object;
  if (o.programs.empty()) return n.name + ": no .program descriptor";
  if (programs_.size() >= 255) return n.name + ": too many programs";
  uint32_t& cursor = dynamic ? dynamic_end_ : data_end_;
  // Data starts on a 16-byte boundary: a cursor of 0x1234 gives 0x1240.
  uint32_t base = (cursor + 15) & ~15u;
  uint32_t limit = dynamic ? uint32_t(d_limit()) : 0xF000;
  if (base + o.data.size() > limit) return n.name + ": the data space is full";
  uint32_t paragraphs = uint32_t((o.code.size() + 15) / 16);
  if (next_root_ + paragraphs > at(scratch_)) return n.name + ": no room for the code";
  // Addresses in the object assume data at kDataOrigin. Should base lie below it, the delta wraps,
  // and the 16-bit addition still gives the right address.
  const uint16_t delta = uint16_t(base - kDataOrigin);
  for (const Relocation& r : o.relocations) {
    std::vector<uint8_t>* s = o.space(r.space);
    // Offsets in the data space count from kDataOrigin, those in the other spaces from 0.
    size_t at = r.space == kDataSpace ? r.offset - kDataOrigin : r.offset;
    add_to_word(*s, at, delta, r.big_endian);
  }
  Program p;
  p.name = n.name;
  p.data_base = uint16_t(base);
  p.root = next_root_;
  // Each stub has a paragraph of its own, chosen by the program's index, so the index has to be
  // taken before the push_back below.
  p.stub = uint16_t(at(kStubSegment) + programs_.size());
  memory_.write_block(at(kDataSegment), p.data_base, o.data.data(), o.data.size());
  memory_.write_block(p.root, 0, o.code.data(), o.code.size());
  // The extra paragraph keeps the roots distinct even when a program has no code; segment_loader()
  // tells programs apart by root.
  next_root_ = uint16_t(next_root_ + paragraphs + 1);
  cursor = base + uint32_t(o.data.size());
  // Its native entry code: mov ax,ROOT; mov si,DESCRIPTOR; jmp far entry B.
  const uint16_t code = uint16_t(at(kDataSegment) + kModuleDataEnd / 16), d = o.programs[0];
  // A far jump holds its offset before its segment. run() does not use the stub for the main
  // program but sets the same AX and SI itself.
  const uint8_t stub[11] = {0xB8, uint8_t(p.root), uint8_t(p.root >> 8), 0xBE, uint8_t(d), uint8_t(d >> 8),
                            0xEA, uint8_t(kEntryB), uint8_t(kEntryB >> 8), uint8_t(code), uint8_t(code >> 8)};
  memory_.write_block(p.stub, 0, stub, sizeof stub);
  // The relocated object is kept: CANCEL restores its data, and overlays are copied from it when
  // they are needed.
  p.object = std::move(o);
  programs_.push_back(std::move(p));
  return "";
}

uint16_t Host::d_limit() const { return uint16_t(dynamic_limit_); }

std::string Host::resolve_externals() {
  // The size is read again on each round, because find_or_load() may append programs whose own
  // externals then need resolving too.
  for (size_t i = 0; i < programs_.size(); ++i) {
    // Works on a copy of the list, since loading a program can change programs_ during the loop.
    for (const ExternalEntry& e : std::vector<ExternalEntry>(programs_[i].object.externals)) {
      if (resolved_.count({i, e.space, e.offset})) continue;
      Program* target = find_or_load(e.name);
      if (!target) return programs_[i].name + ": called program " + e.name + " not found";
      // Fetched only after find_or_load(), which may have appended to programs_.
      Program& p = programs_[i];
      // The far address is offset 0 in the stub's segment, low byte first.
      const uint8_t far[4] = {0, 0, uint8_t(target->stub), uint8_t(target->stub >> 8)};
      if (e.space == kDataSpace) {
        memory_.write_block(at(kDataSegment), uint16_t(p.data_base + e.offset - kDataOrigin), far, 4);
        // CANCEL copies the initial data back: it keeps the address too.
        for (int k = 0; k < 4; ++k) p.object.data[e.offset - kDataOrigin + k] = far[k];
      } else if (e.space == kRootSpace) {
        // The root code is written to memory once, at placing, so patching memory is enough here.
        memory_.write_block(p.root, e.offset, far, 4);
      } else {
        // An overlay is not in memory yet; segment_loader() copies it from the object, so the
        // patch goes there.
        std::vector<uint8_t>* s = p.object.space(e.space);
        for (int k = 0; k < 4; ++k) (*s)[e.offset + k] = far[k];
      }
      resolved_.insert({i, e.space, e.offset});
    }
  }
  return "";
}

Host::Program* Host::find_or_load(const std::string& name) {
  if (Program* p = find(name)) return p;
  // NAME.OBJ from the current folder, read through DOS.
  std::string file = name + ".OBJ";
  // The scratch area holds the file name for the open call and is then reused as the read buffer.
  memory_.write_asciiz(at(scratch_), 0, file);
  pc::Regs r;
  // DOS function 3Dh, open for reading; the handle comes back in AX.
  r.ax = 0x3D00;
  r.ds = at(scratch_);
  r.dx = 0;
  dos_.int21(r);
  if (r.carry()) return nullptr;
  const uint16_t handle = r.ax;
  std::vector<uint8_t> bytes;
  for (;;) {
    pc::Regs q;
    q.ax = 0x3F00;
    q.bx = handle;
    q.cx = 0x8000;
    q.ds = at(scratch_);
    q.dx = 0;
    dos_.int21(q);
    if (q.carry() || q.ax == 0) break;
    const size_t end = bytes.size();
    bytes.resize(end + q.ax);
    memory_.read_block(at(scratch_), 0, bytes.data() + end, q.ax);
    // Stops reading once more than 256 KB have come in, which bounds the memory a wrong file can
    // take.
    if (bytes.size() > 0x40000) break;
  }
  // The handle is closed before parsing, so the returns below need not care about it.
  pc::Regs c;
  c.ax = 0x3E00;
  c.bx = handle;
  dos_.int21(c);
  auto object = ObjectFile::parse(bytes);
  if (!object) return nullptr;
  if (!place({name, std::move(*object)}, true).empty()) return nullptr;
  Program* placed = &programs_.back();
  // The name is copied because resolving may append programs and leave placed pointing at the
  // wrong place. As the program is already in programs_, two programs that call each other find
  // one another here instead of loading without end.
  std::string placed_name = placed->name;
  if (!resolve_externals().empty()) return nullptr;
  return find(placed_name);
}

// As a loader does: the block DOS gave the program (its PSP's) grows to
// what the layout needs, and PSP:0002 names its end.
std::string Host::take_memory() {
  pc::Regs q;
  q.ax = 0x6200;
  dos_.int21(q);
  psp_ = q.bx;
  auto grow = [&](uint16_t paragraphs) {
    pc::Regs g;
    g.ax = 0x4A00;
    g.es = psp_;
    g.bx = paragraphs;
    dos_.int21(g);
    return g;
  };
  block_ = kBlockParagraphs;
  pc::Regs g = grow(block_);
  // When memory is short (error 8), DOS gives the largest possible size in BX; that is accepted if
  // the minimum layout fits.
  if (g.carry() && g.ax == 8 && g.bx >= kMinimumParagraphs) {
    block_ = g.bx;
    g = grow(block_);
  }
  if (g.carry()) return "not enough memory";
  memory_.write16(psp_, 2, uint16_t(psp_ + block_));
  // The scratch area takes the end of whatever was granted, so a smaller block leaves less room
  // for code, not for scratch.
  scratch_ = uint16_t(block_ - kScratchParagraphs);
  next_root_ = at(kFirstRootSegment);
  return "";
}

std::string Host::load(std::vector<NamedObject> programs) {
  if (programs.empty()) return "no program to run";
  // Must come before place(), which checks against scratch_ and next_root_, both set there.
  if (std::string e = take_memory(); !e.empty()) return e;
  for (NamedObject& n : programs) {
    std::string e = place(std::move(n), false);
    if (!e.empty()) return e;
  }
  // The main program's command-line item, then the room for dynamic CALL.
  command_item_ = uint16_t((data_end_ + 15) & ~15u);
  // The item is a two-byte length followed by the text, as run() fills it.
  data_end_ = command_item_ + 2u + kCommandLineSize;
  dynamic_end_ = (data_end_ + 15) & ~15u;
  dynamic_limit_ = std::min<uint32_t>(dynamic_end_ + kDynamicRoom, 0xFFF0);
  // Has to wait for the dynamic bounds above, since a called program that was not given to load()
  // is read from its .OBJ file into that room.
  std::string e = resolve_externals();
  if (!e.empty()) return e;
  const uint16_t past = uint16_t(at(kDataSegment) + (dynamic_limit_ + 15) / 16);
  runtime_.place(at(kDataSegment), past);
  runtime_.set_d16(kOverlayParagraph, at(kOverlaySegment));
  runtime_.ss = at(kStackSegment);
  runtime_.sp = 0xFFFE;
  fill_hooks();
  return "";
}

void Host::fill_hooks() {
  cobolrt::Runtime& rt = runtime_;
  // Every hook first raises an error, and the supported ones are then replaced. This loop must
  // stay first, or it would undo them.
  for (unsigned k = 0; k < kHookCount; ++k)
    rt.set_hook(k, rt.add_native([&rt](pc::Regs&) { rt.error(kFeatureUnimplemented); }));
  rt.set_hook(5, rt.add_native([this](pc::Regs& r) { dynamic_call(r); }));
  rt.set_hook(6, rt.add_native([this](pc::Regs& r) { main_parameters(r); }));
  rt.set_hook(8, rt.add_native([this](pc::Regs& r) { segment_loader(r); }));
  files_.install();
  extensions_.install();
  rt.set_hook(36, rt.add_native([this, &rt](pc::Regs&) {
    std::string name;
    for (int i = 0; i < 6; ++i) name += char(memory_.read8(rt.d16(kRootSegment), uint16_t(rt.d16(kIdentification) + i)));
    trace("start " + name);
  }));
  rt.set_hook(37, rt.add_native([this](pc::Regs&) { trace("stop"); }));
  rt.set_hook(38, rt.add_native([this](pc::Regs& r) {
    if (trace_) trace("line " + std::to_string(r.dx));  // no text made when nobody traces
    // Ctrl-Break from the host (SIGINT on a terminal) stops a program that
    // computes without touching the console.
    if (port_) port_->poll_break();
  }));
  rt.set_hook(40, rt.add_native([this](pc::Regs&) { trace("return"); }));
}

void Host::trace(const std::string& line) {
  if (trace_) *trace_ << line << '\n';
}

// Hook 8: AL = segment number. ZF set: nothing to do (the root, or a
// segment without fix-ups); otherwise SF clear: just loaded, SF set:
// already present.
void Host::segment_loader(pc::Regs& r) {
  cobolrt::Runtime& rt = runtime_;
  const unsigned g = r.al();
  // Both flags are cleared up front because each return below only sets bits.
  r.flags = uint16_t(r.flags & ~(pc::Regs::kZero | cobolrt::kSignFlag));
  const uint16_t root = rt.d16(kRootSegment);
  if (g == 0) { r.flags |= pc::Regs::kZero; return; }
  Program* p = nullptr;
  for (Program& q : programs_)
    if (q.root == root) p = &q;
  auto it = p ? p->object.overlays.find(g) : decltype(p->object.overlays.end()){};
  if (!p || it == p->object.overlays.end()) {
    // The message gets two digits: segment 7 shows as 07.
    rt.set_d8(kSubstitution, uint8_t('0' + g / 10 % 10));
    rt.set_d8(kSubstitution + 1, uint8_t('0' + g % 10));
    // The code below uses it->second, so error() must not return.
    rt.error(kSegmentLoadError);
  }
  const uint16_t overlay = rt.d16(kOverlayParagraph);
  // All programs share one overlay area, so the number alone is not enough: segment 3 of another
  // root has to be loaded afresh.
  if (overlay_root_ == root && overlay_number_ == g) {
    r.flags |= cobolrt::kSignFlag;
  } else {
    memory_.write_block(overlay, 0, it->second.data(), it->second.size());
    overlay_root_ = root;
    overlay_number_ = g;
  }
  rt.set_d8(kOverlayNumber, uint8_t(g));
  // The overlay's first word is the offset of its fix-up list in the root segment; a list that
  // begins with 0xFFFF is empty.
  const uint16_t list = memory_.read16(overlay, 0);
  if (memory_.read16(root, list) == 0xFFFF) r.flags |= pc::Regs::kZero;
}

// Hook 5, dynamic CALL: CX = the instruction word, ES:SI at its operands:
// the data reference of the name item, a length word (its length), and
// one data reference per USING argument. Modifier bit 4 (ON EXCEPTION): an
// address word follows, where the code goes on when the program cannot be
// found. Modifier bit 5 (CANCEL): no arguments; the named program, if
// loaded, gets its initial data back for its next CALL.
void Host::dynamic_call(pc::Regs& r) {
  cobolrt::Runtime& rt = runtime_;
  // CL = 0x13 means three arguments and ON EXCEPTION. Four bits give at most 15, which fits the
  // array below.
  const unsigned n = r.cl() & 0xF;
  const bool on_exception = r.cl() & 0x10, cancel = r.cl() & 0x20;
  // The service calls must follow the order of the operands, as each one reads the next from
  // ES:SI.
  rt.call_service(10, r);
  const uint16_t name_at = r.bx;
  rt.call_service(13, r);
  const uint16_t length = std::min<uint16_t>(rt.d16(kLengthWord), 30);
  uint16_t arguments[16];
  for (unsigned i = 0; i < n; ++i) {
    rt.call_service(10, r);
    arguments[i] = r.bx;
  }
  std::string name;
  for (uint16_t i = 0; i < length; ++i) name += char(std::toupper(rt.d8(uint16_t(name_at + i))));
  while (!name.empty() && (name.back() == ' ' || name.back() == 0)) name.pop_back();
  if (cancel) {
    Program* p = find(name);
    // The main program is left alone, and a name that is not loaded is ignored.
    if (p && p != &programs_.front())
      memory_.write_block(at(kDataSegment), p->data_base, p->object.data.data(), p->object.data.size());
    return;
  }
  uint16_t missing = 0;
  if (on_exception) {
    // Read even when the program is found, so that SI moves past the address word before execution
    // goes on.
    missing = rt.code_le(r.es, r.si);
    r.si = uint16_t(r.si + 2);
  }
  Program* target = name.empty() ? nullptr : find_or_load(name);
  if (!target && on_exception) {
    r.si = missing;
    return;
  }
  if (!target) rt.error(kCallParameters);
  rt.call_program({0, target->stub}, arguments, n, r.si);
}

// Hook 6: ES:BX = the first parameter descriptor, AL = count + 1. The
// first parameter is bound to the command-line item; returns BX = the
// identification block.
void Host::main_parameters(pc::Regs& r) {
  cobolrt::Runtime& rt = runtime_;
  const unsigned count = r.al();
  if (count >= 2) {
    // A top nibble of 0xF marks a reference to resolve, and the item's first word is stored there.
    // Otherwise the low byte is a signed distance from the control block (0xFE is -2), and that
    // cell receives the item's address.
    const uint16_t w = rt.code_be(r.es, r.bx);
    if ((w & 0xF000) == 0xF000) rt.set_d16(rt.resolve(w), rt.d16(command_item_));
    else rt.set_d16(uint16_t(rt.control_block() + int8_t(w & 0xFF)), command_item_);
  }
  // Skips one word per parameter: AL = 3 moves BX on by 4, while 0 and 1 leave it.
  r.bx = uint16_t(r.bx + 2 * (count ? count - 1 : 0));
}

int Host::run(const std::string& command_line) {
  cobolrt::Runtime& rt = runtime_;
  std::string text = command_line.substr(0, kCommandLineSize);
  rt.set_dbe(command_item_, uint16_t(text.size()));
  for (uint16_t i = 0; i < kCommandLineSize; ++i)
    rt.set_d8(uint16_t(command_item_ + 2 + i), i < text.size() ? uint8_t(text[i]) : ' ');
  const Program& main = programs_.front();
  // The main program needs a far return address on the stack, so a native routine that does
  // nothing stands there; segment first, then offset, as a far call pushes them.
  cobolrt::FarPointer back = rt.add_native([](pc::Regs&) {});
  rt.push(back.segment);
  rt.push(back.offset);
  pc::Regs r;
  r.ax = main.root;
  r.si = main.object.programs[0];
  r.es = psp_;
  try {
    rt.far_call(rt.code_segment(), kEntryB, r);
  } catch (const cobolrt::ProgramEnd& end) {
    // A program that ends itself arrives here as an exception carrying its status; one that simply
    // returns takes the run-time's exit status below.
    return end.status;
  }
  return rt.exit_status();
}

}  // namespace toolchain
