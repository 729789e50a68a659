// The kernel's data at machine start, and the small INT 21h services of the
// kernel: vectors, version, Ctrl-Break flag, PSP, list of lists and
// termination. Memory blocks are in dos_memory.cpp, the environment in
// dos_environment.cpp, date and time in dos_datetime.cpp.
#include "dos_kernel.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "machine.h"
#include "text.h"

namespace pc {

using namespace dos;

namespace {

// Rounds up to whole 16-byte paragraphs: 16 bytes give 31/16 = 1, 17 give 32/16 = 2, and 0 gives
// 0.
constexpr uint16_t paragraphs_for(uint32_t bytes) { return uint16_t((bytes + 15) / 16); }

// Offsets in the kernel segment.
constexpr uint16_t kFirstSftOffset = 0x0000;    // 6 + 5 x 59 bytes
// The first file table ends at 6 + 5 x 59 = 301 (0x12D), so the device headers start clear of it.
// They stand 0x20 apart, enough for 18 bytes each.
constexpr uint16_t kConDeviceOffset = 0x0140;
constexpr uint16_t kClockDeviceOffset = 0x0160;
// Entries of the first file table. The rest of the FILES= count goes into a second table in the
// DOS data segment, which is why this number is subtracted there.
constexpr int kKernelFiles = 5;
// The DOS data segment ends below this paragraph, whatever CONFIG.SYS asks;
// DEVICE= lines past that room are not loaded.
constexpr uint16_t kDataSegmentLimit = 0x8000;
constexpr uint16_t kDeviceParagraphs = 2;  // a driver stands here as its header alone

struct DeviceHeader {
  FarPointer next;
  uint16_t attributes;
  uint16_t strategy;
  uint16_t interrupt;
  char name[8];
};
// The struct is copied to the machine's memory byte for byte, so padding added by the compiler
// would move the fields that programs read.
static_assert(sizeof(DeviceHeader) == 18);

// Fills the whole field before copying, so short names are padded and long ones cut. A name that
// fills the field has no terminator.
void set_name(char* field, size_t size, std::string_view name, char pad) {
  std::memset(field, pad, size);
  std::memcpy(field, name.data(), std::min(size, name.size()));
}

// "C:\DOS\HIMEM.SYS /TESTMEM:OFF" -> "HIMEM"; DEVICEHIGH's own options
// ("/L:1,1000", "SIZE=1A0") in front of the file name are skipped.
std::string driver_base_name(std::string_view line) {
  std::string_view rest = line;
  std::string_view word;
  for (;;) {
    size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) return "";
    rest.remove_prefix(start);
    size_t end = rest.find_first_of(" \t");
    word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    // word is not empty here, since rest begins at a non-blank, so front() is allowed. For
    // "/L:1,1000 C:\DOS\HIMEM.SYS" the first word is skipped and the loop ends on the second.
    bool option = word.front() == '/' || (word.size() > 5 && (word.substr(0, 5) == "SIZE=" ||
                                                              word.substr(0, 5) == "size="));
    if (!option) break;
  }
  size_t slash = word.find_last_of("\\/:");
  if (slash != std::string_view::npos) word.remove_prefix(slash + 1);
  word = word.substr(0, word.find('.'));
  // Device names have eight characters, so "LONGDRIVER.SYS" becomes "LONGDRIV".
  return text::upper(word.substr(0, 8));
}

} // namespace

// The order matters. build_psp copies vectors 22h to 24h, so they must exist by then;
// build_data_segment reads back and extends what build_kernel_data wrote; and each block begins
// where the one before it ends.
DosKernel::DosKernel(Machine& machine) : machine_(machine) {
  break_check_ = machine_.config.break_check;
  build_vectors();
  build_kernel_data();
  uint16_t environment_mcb = build_data_segment(kFirstMcbSegment);
  environment_mcb_ = environment_mcb;
  // The environment block is owned by the PSP that follows it; its size is
  // known once the strings are written.
  uint16_t psp_mcb = build_environment(environment_mcb, 0);
  psp_ = uint16_t(psp_mcb + 1);
  // The environment block was written with owner 0 because the PSP's segment was not yet known.
  // Reading the MCB back changes the owner and keeps the size.
  Mcb env = mcb_at(environment_mcb);
  env.owner = psp_;
  put_mcb(environment_mcb, env);
  build_psp(psp_mcb, uint16_t(environment_mcb + 1), uint16_t(psp_ + kPspParagraphs));

  uint16_t free_mcb = uint16_t(psp_ + kPspParagraphs);
  Mcb last{};
  last.signature = kMcbLast;
  last.owner = kOwnerFree;
  // An MCB takes one paragraph itself, which its size leaves out. With the MCB at 0x1000 and
  // memory ending at 0xA000, the size would be 0x8FFF.
  last.size = uint16_t(kMemoryEnd - free_mcb - 1);
  put_mcb(free_mcb, last);
}

void DosKernel::build_vectors() {
  Memory& m = machine_.memory;
  m.write8(kIretSegment, kIretOffset, 0xCF);  // IRET
  // The 256 vectors share one IRET, so an interrupt that nothing has hooked simply returns to the
  // program.
  for (int n = 0; n < 256; ++n) set_vector(uint8_t(n), FarPointer{kIretOffset, kIretSegment});
}

void DosKernel::build_kernel_data() {
  Memory& m = machine_.memory;
  // FFFF:FFFF ends the chain for now; build_data_segment links the second table here. Just the
  // header is written, not the five entries.
  FileTableHeader sft{{0xFFFF, 0xFFFF}, kKernelFiles};
  m.write_block(kKernelSegment, kFirstSftOffset, &sft, sizeof sft);

  DeviceHeader clock{{0xFFFF, 0xFFFF}, 0x8008, 0, 0, {}};
  set_name(clock.name, 8, "CLOCK$", ' ');
  m.write_block(kKernelSegment, kClockDeviceOffset, &clock, sizeof clock);
  // The devices are chained from NUL, which lies inside the list of lists, to CON, then CLOCK$,
  // where FFFF:FFFF ends the chain.
  DeviceHeader con{{kClockDeviceOffset, kKernelSegment}, 0x8013, 0, 0, {}};
  set_name(con.name, 8, "CON", ' ');
  m.write_block(kKernelSegment, kConDeviceOffset, &con, sizeof con);

  ListOfLists lol{};
  lol.first_dpb = {0xFFFF, 0xFFFF};
  lol.first_sft = {kFirstSftOffset, kKernelSegment};
  lol.clock_device = {kClockDeviceOffset, kKernelSegment};
  lol.con_device = {kConDeviceOffset, kKernelSegment};
  lol.max_sector_bytes = 512;
  // The FFFF:FFFF pointers for buffers, CDS and FCB table are placeholders that build_data_segment
  // replaces once it has placed those tables.
  lol.disk_buffers = {0xFFFF, 0xFFFF};
  lol.cds = {0xFFFF, 0xFFFF};
  lol.fcb_table = {0xFFFF, 0xFFFF};
  lol.protected_fcbs = uint16_t(machine_.config.fcbs_protected);
  lol.block_devices = 3;  // A:, B:, C:
  // Turns the letter into a count of drives: 'E' gives 5.
  lol.lastdrive = uint8_t(machine_.config.lastdrive - 'A' + 1);
  DeviceHeader nul{{kConDeviceOffset, kKernelSegment}, 0x8004, 0, 0, {}};
  set_name(nul.name, 8, "NUL", ' ');
  std::memcpy(lol.nul_device, &nul, sizeof nul);
  lol.buffers = uint16_t(machine_.config.buffers);
  lol.lookahead_buffers = uint16_t(machine_.config.buffers_secondary);
  lol.boot_drive = 3;
  lol.cpu_386 = 1;
  m.write_block(kKernelSegment, kListOfListsOffset, &lol, sizeof lol);
  // Programs start walking the MCB chain from this word, which DOS keeps beside the list of lists
  // and not in it, so it is written separately.
  m.write16(kKernelSegment, uint16_t(kListOfListsOffset + kFirstMcbWordOffset), kFirstMcbSegment);
}

// Builds one MCB owned by DOS and fills it with sub-segments, each a one-paragraph header followed
// by its data. Returns the first paragraph after them, where the environment's MCB goes.
uint16_t DosKernel::build_data_segment(uint16_t mcb_segment) {
  const Config& c = machine_.config;
  Memory& m = machine_.memory;
  nt_layout_ = environment_names_os();
  fcb_capacity_ = c.fcbs;

  struct Part {
    char type;
    // Counts the data alone; the header paragraph is added wherever space is summed.
    uint16_t paragraphs;
    std::string name;
  };
  std::vector<Part> parts;
  uint32_t fcb_bytes = sizeof(FileTableHeader) +
                       uint32_t(c.fcbs) * (nt_layout_ ? sizeof(NtFcbEntry) : sizeof(SftEntry));
  // The fixed tables are sized first although they lie after the drivers, because the drivers may
  // use only the room these leave.
  std::vector<Part> rest = {
      {subsegment::kFiles,
       paragraphs_for(sizeof(FileTableHeader) + (c.files - kKernelFiles) * sizeof(SftEntry)), ""},
      {subsegment::kFcbs, paragraphs_for(fcb_bytes), ""},
      {subsegment::kBuffers,
       paragraphs_for(c.buffers * sizeof(DiskBuffer) + c.buffers_secondary * 512u), ""},
      {subsegment::kLastdrive, paragraphs_for((c.lastdrive - 'A' + 1) * sizeof(Cds)), ""},
  };
  if (c.stacks > 0)
    rest.push_back({subsegment::kStacks, paragraphs_for(c.stacks * (c.stack_size + 8u)), ""});

  uint32_t fixed = 0;
  for (const Part& p : rest) fixed += 1u + p.paragraphs;
  // Paragraphs between the first one after the MCB and the limit, less the fixed tables and their
  // headers.
  uint32_t room = kDataSegmentLimit - (mcb_segment + 1u) - fixed;
  size_t loaded = 0;
  for (const std::string& line : c.devices) {
    // A driver costs three paragraphs with its header, so room for 10 loads three and leaves 1.
    // Loading stops at the first that does not fit, so the drivers kept are the first ones in
    // CONFIG.SYS order.
    if (room < 1u + kDeviceParagraphs) break;
    room -= 1u + kDeviceParagraphs;
    parts.push_back({subsegment::kDevice, kDeviceParagraphs, driver_base_name(line)});
    ++loaded;
  }
  if (loaded < c.devices.size())
    machine_.warnings() << c.source << ": " << c.devices.size() - loaded
                        << " DEVICE lines past the first " << loaded
                        << " do not fit in memory and are not loaded\n";
  parts.insert(parts.end(), rest.begin(), rest.end());

  // A working copy: the loop fills in the table pointers, and the write after the loop puts it
  // back.
  ListOfLists lol;
  m.read_block(kKernelSegment, kListOfListsOffset, &lol, sizeof lol);
  uint16_t header = uint16_t(mcb_segment + 1);
  for (const Part& p : parts) {
    uint16_t data = uint16_t(header + 1);
    SubSegmentHeader h{};
    h.type = p.type;
    h.owner = data;
    h.size = p.paragraphs;
    set_name(h.name, 8, p.name, p.type == subsegment::kDevice ? ' ' : '\0');
    m.write_block(header, 0, &h, sizeof h);
    // Clearing the data first leaves table entries blank, and stacks, which have no case below,
    // need nothing more.
    m.fill(data, 0, 0, size_t(p.paragraphs) * 16);
    switch (p.type) {
      case subsegment::kDevice: {
        DeviceHeader d{{0xFFFF, 0xFFFF}, 0x8000, 0, 0, {}};
        set_name(d.name, 8, p.name, ' ');
        m.write_block(data, 0, &d, sizeof d);
        break;
      }
      case subsegment::kFiles: {
        FileTableHeader f{{0xFFFF, 0xFFFF}, uint16_t(c.files - kKernelFiles)};
        m.write_block(data, 0, &f, sizeof f);
        // The first table's header is read back so that only its link changes, joining the second
        // table to the chain.
        FileTableHeader first;
        m.read_block(kKernelSegment, kFirstSftOffset, &first, sizeof first);
        first.next = {0, data};
        m.write_block(kKernelSegment, kFirstSftOffset, &first, sizeof first);
        break;
      }
      case subsegment::kFcbs: {
        FileTableHeader f{{0xFFFF, 0xFFFF}, uint16_t(c.fcbs)};
        m.write_block(data, 0, &f, sizeof f);
        fcb_table_ = {0, data};
        lol.fcb_table = fcb_table_;
        break;
      }
      case subsegment::kBuffers:
        lol.disk_buffers = {0, data};
        // After the zero fill a buffer's drive would read as 0, which is drive A:, so an empty
        // buffer is given 0xFF instead.
        for (int i = 0; i < c.buffers; ++i)
          m.write8(data, uint16_t(i * sizeof(DiskBuffer) + offsetof(DiskBuffer, drive)), 0xFF);
        break;
      case subsegment::kLastdrive:
        lol.cds = {0, data};
        // Runs up to and including the last drive, matching the number of entries the part was
        // sized for.
        for (int d = 0; d <= c.lastdrive - 'A'; ++d) {
          Cds cds{};
          std::string root = std::string(1, char('A' + d)) + ":\\";
          std::memcpy(cds.path, root.c_str(), root.size() + 1);
          // The flag goes to A:, B: and C:, the same three drives counted in block_devices.
          cds.flags = d < 3 ? 0x4000 : 0;
          cds.dpb = {0xFFFF, 0xFFFF};
          cds.start_cluster = 0xFFFF;
          cds.redirector = {0xFFFF, 0xFFFF};
          // Index of the backslash in "C:\", where the root of the path begins.
          cds.backslash_offset = 2;
          m.write_block(data, uint16_t(d * sizeof(Cds)), &cds, sizeof cds);
        }
        break;
    }
    header = uint16_t(data + p.paragraphs);
  }
  m.write_block(kKernelSegment, kListOfListsOffset, &lol, sizeof lol);

  Mcb first{};
  first.signature = kMcbMember;
  first.owner = kOwnerDos;
  // header now points just past the last part, so this size makes mcb_segment + 1 + size land on
  // the next MCB.
  first.size = uint16_t(header - mcb_segment - 1);
  set_name(first.name, 8, "SD", '\0');
  put_mcb(mcb_segment, first);
  return header;
}

// psp_ must be set before the call: it is the block's owner, the parent and the segment written
// to.
void DosKernel::build_psp(uint16_t mcb_segment, uint16_t environment, uint16_t memory_top) {
  Memory& m = machine_.memory;
  Mcb mcb{};
  mcb.signature = kMcbMember;
  mcb.owner = psp_;
  mcb.size = kPspParagraphs;
  const std::string& path = program_dos_path_;
  size_t slash = path.find_last_of("\\/:");
  std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
  base = text::upper(base.substr(0, base.find('.')));
  set_name(mcb.name, 8, base, '\0');
  put_mcb(mcb_segment, mcb);

  Psp p{};
  p.int20[0] = 0xCD;
  p.int20[1] = 0x20;
  p.memory_top = memory_top;
  p.cpm_call[0] = 0x9A;  // CALL FAR to the IRET: the CP/M entry does nothing here
  // The far call's operand follows its opcode, offset first and then segment. Copying bytes avoids
  // unaligned writes and relies on a little-endian host.
  std::memcpy(&p.cpm_call[1], &kIretOffset, 2);
  std::memcpy(&p.cpm_call[3], &kIretSegment, 2);
  // Saved so that terminate() can put these three vectors back if the program has changed them.
  p.int22 = vector(0x22);
  p.int23 = vector(0x23);
  p.int24 = vector(0x24);
  p.parent_psp = psp_;  // no command interpreter above it
  // 0xFF marks a handle as closed; the five standard ones are then overwritten with indexes into
  // the file table.
  std::memset(p.handles, 0xFF, sizeof p.handles);
  const uint8_t standard[] = {1, 1, 1, 0, 2};  // CON in, out, err; AUX; PRN
  std::memcpy(p.handles, standard, sizeof standard);
  p.environment = environment;
  p.handle_count = sizeof p.handles;
  p.handle_table = {uint16_t(offsetof(Psp, handles)), psp_};
  p.previous_psp = {0xFFFF, 0xFFFF};
  p.dos_version = 0x0005;
  p.int21_retf[0] = 0xCD;
  p.int21_retf[1] = 0x21;
  p.int21_retf[2] = 0xCB;
  // Byte 0 of each FCB stays 0, the default drive, and the 11 characters of name and extension are
  // blank.
  std::memset(&p.fcb1[1], ' ', 11);
  std::memset(&p.fcb2[1], ' ', 11);
  p.tail_length = 0;
  p.tail[0] = '\r';
  m.write_block(psp_, 0, &p, sizeof p);
}

void DosKernel::set_command_tail(std::string_view arguments) {
  // The tail field must also hold the closing carriage return, hence at most 126 characters of
  // text.
  std::string tail(arguments.substr(0, std::min<size_t>(arguments.size(), 126)));
  // DOS programs expect the blank that separates the tail from the command: "/X" is stored as "
  // /X" with length 3. A full 126 characters lose their last one to make room for it.
  if (!tail.empty() && tail.front() != ' ' && tail.front() != '\t') tail = " " + tail.substr(0, 125);
  Memory& m = machine_.memory;
  m.write8(psp_, offsetof(Psp, tail_length), uint8_t(tail.size()));
  m.write_block(psp_, offsetof(Psp, tail), tail.data(), tail.size());
  // The carriage return ends the text but is not counted in the length byte.
  m.write8(psp_, uint16_t(offsetof(Psp, tail) + tail.size()), '\r');
}

void DosKernel::set_memory_top(uint16_t paragraph) {
  machine_.memory.write16(psp_, offsetof(Psp, memory_top), paragraph);
}

FarPointer DosKernel::vector(uint8_t number) const {
  // Vectors are four bytes each from address 0, offset before segment: INT 21h lies at 0x84 and
  // 0x86.
  return {machine_.memory.read16(0, uint16_t(number * 4)),
          machine_.memory.read16(0, uint16_t(number * 4 + 2))};
}

void DosKernel::set_vector(uint8_t number, FarPointer target) {
  machine_.memory.write16(0, uint16_t(number * 4), target.offset);
  machine_.memory.write16(0, uint16_t(number * 4 + 2), target.segment);
}

// Does not return: the exception unwinds to whoever runs the program. The vectors come from the
// PSP that psp_ names now, which a program can change through AH=50h.
void DosKernel::terminate(uint8_t return_code) {
  Psp p;
  machine_.memory.read_block(psp_, 0, &p, sizeof p);
  set_vector(0x22, p.int22);
  set_vector(0x23, p.int23);
  set_vector(0x24, p.int24);
  machine_.backend().program_ended();
  throw ProgramExit{return_code};
}

void DosKernel::int20(Regs&) { terminate(0); }

// Returns false for a function that is not handled here, leaving the registers unchanged for the
// caller.
bool DosKernel::int21(Regs& r) {
  switch (r.ah()) {
    case 0x00:  // terminate
      // No break is needed, as terminate() throws and control cannot reach the next case.
      terminate(0);
    case 0x25:  // set interrupt vector AL to DS:DX
      set_vector(r.al(), FarPointer{r.dx, r.ds});
      return true;
    case 0x35: {  // get interrupt vector AL in ES:BX
      FarPointer v = vector(r.al());
      r.es = v.segment;
      r.bx = v.offset;
      return true;
    }
    case 0x2A: case 0x2B: case 0x2C: case 0x2D:
      return datetime_int21(r);
    case 0x30:  // DOS version: 5.0, MS-DOS, not in ROM
      r.ax = 0x0005;
      r.bx = r.al() == 1 ? 0x0000 : 0xFF00;
      r.cx = 0;
      return true;
    case 0x33:  // Ctrl-Break flag and friends
      switch (r.al()) {
        case 0x00: r.set_dl(break_check_ ? 1 : 0); return true;
        case 0x01: break_check_ = r.dl() != 0; return true;
        case 0x02: {
          bool old = break_check_;
          // The old state is saved first, because DL both brings the new flag in and takes the old
          // one out.
          break_check_ = r.dl() != 0;
          r.set_dl(old ? 1 : 0);
          return true;
        }
        case 0x05: r.set_dl(3); return true;  // booted from C:
        case 0x06: r.bx = 0x0005; r.dx = 0; return true;  // true version 5.0, revision 0
        default: r.set_al(0xFF); return true;
      }
    case 0x48: {  // allocate BX paragraphs
      uint16_t segment = 0, largest = 0;
      int error = allocate(r.bx, segment, largest);
      if (error) {
        r.fail(uint16_t(error));
        // Error 8 means too little memory, and BX then tells the program the largest size it could
        // ask for. Other errors leave BX alone.
        if (error == 8) r.bx = largest;
      } else {
        r.ax = segment;
        r.succeed();
      }
      return true;
    }
    case 0x49: {  // free the block at ES
      int error = release(r.es);
      error ? r.fail(uint16_t(error)) : r.succeed();
      return true;
    }
    case 0x4A: {  // resize the block at ES to BX paragraphs
      uint16_t largest = 0;
      int error = resize(r.es, r.bx, largest);
      if (error) {
        r.fail(uint16_t(error));
        if (error == 8) r.bx = largest;
      } else {
        r.succeed();
      }
      return true;
    }
    case 0x4C:  // terminate with return code AL
      terminate(r.al());
    case 0x50:  // set the current PSP
      // Later calls that use psp_, such as terminate() and set_memory_top(), then act on this PSP.
      // The value is not checked.
      psp_ = r.bx;
      return true;
    case 0x51: case 0x62:  // get the current PSP
      r.bx = psp_;
      return true;
    case 0x52:  // list of lists
      r.es = kKernelSegment;
      r.bx = kListOfListsOffset;
      return true;
    default:
      return false;
  }
}

} // namespace pc
