// The FCB services of INT 21h: 0Fh open, 10h close, 13h delete, 16h
// create, 21h random read, 22h random write, 23h file size, 24h set the
// random record field. A normal FCB or an extended one (FFh, 7-byte
// prefix) at DS:DX names a file of the drive's current directory by its
// 8 + 3 name bytes ("?" matches any character in 13h).
//
// Each FCB opened takes an entry of the FCB table that DOS laid out at boot
// (FCBS=): at most that many are open at once, and an open or create that
// finds the table full fails with AL = FFh. The entry's number is kept in
// the FCB's reserved bytes (18h: number + 1, 1Ah: a generation that tells
// a stale copy of a closed FCB from the one now in that entry). Open sets
// the current block to 0, the record size to 128 and the file size, date
// and time from the file.
//
// Records go straight to the host file: a random write is on disk when the
// call returns, so nothing waits for a close.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "dos_disk_impl.h"
#include "machine.h"

namespace pc {

namespace {

constexpr uint8_t kFcbFailed = 0xFF;
constexpr uint16_t kEntryTag = 0x18;         // FCB reserved bytes: entry number + 1
constexpr uint16_t kEntryGeneration = 0x1A;  // and its generation

struct FcbAt {
  uint16_t segment, offset;  // the FCB proper (past an extended prefix)
};

FcbAt fcb_at(const Memory& m, uint16_t segment, uint16_t offset) {
  if (m.read8(segment, offset) == dos::kExtendedFcbFlag) return {segment, uint16_t(offset + 7)};
  return {segment, offset};
}

// "C:NAME.EXT" from the FCB's drive byte and name bytes; "" when the drive
// byte names no drive letter.
std::string fcb_path(const Memory& m, FcbAt f, int current_drive) {
  const uint8_t drive_byte = m.read8(f.segment, f.offset);
  const int drive = drive_byte == 0 ? current_drive : drive_byte - 1;
  if (drive < 0 || drive >= Disk::kDrives) return "";
  std::string name, extension;
  for (int i = 0; i < 8; ++i) name += char(m.read8(f.segment, uint16_t(f.offset + 1 + i)));
  for (int i = 0; i < 3; ++i) extension += char(m.read8(f.segment, uint16_t(f.offset + 9 + i)));
  auto trim = [](std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == 0)) s.pop_back();
  };
  trim(name);
  trim(extension);
  if (name.empty()) return "";
  std::string path = std::string(1, char('A' + drive)) + ":" + name;
  if (!extension.empty()) path += "." + extension;
  return path;
}

uint32_t random_record(const Memory& m, FcbAt f) {
  const uint16_t size = m.read16(f.segment, uint16_t(f.offset + 0x0E));
  uint32_t n = m.read8(f.segment, uint16_t(f.offset + 0x21)) | uint32_t(m.read8(f.segment, uint16_t(f.offset + 0x22))) << 8 |
               uint32_t(m.read8(f.segment, uint16_t(f.offset + 0x23))) << 16;
  if (size < 64) n |= uint32_t(m.read8(f.segment, uint16_t(f.offset + 0x24))) << 24;
  return n;
}

void set_random_record(Memory& m, FcbAt f, uint32_t n) {
  const uint16_t size = m.read16(f.segment, uint16_t(f.offset + 0x0E));
  m.write8(f.segment, uint16_t(f.offset + 0x21), uint8_t(n));
  m.write8(f.segment, uint16_t(f.offset + 0x22), uint8_t(n >> 8));
  m.write8(f.segment, uint16_t(f.offset + 0x23), uint8_t(n >> 16));
  if (size < 64) m.write8(f.segment, uint16_t(f.offset + 0x24), uint8_t(n >> 24));
}

// The current block and record fields follow the random record number.
void set_current(Memory& m, FcbAt f, uint32_t n) {
  m.write16(f.segment, uint16_t(f.offset + 0x0C), uint16_t(n / 128));
  m.write8(f.segment, uint16_t(f.offset + 0x20), uint8_t(n % 128));
}

}  // namespace

using disk_detail::FcbFile;

std::vector<FcbFile>& Disk::fcbs() {
  if (!impl_->fcbs_sized) {
    impl_->fcbs.resize(size_t(std::max(machine_.dos.fcb_capacity(), 0)));
    impl_->fcbs_sized = true;
  }
  return impl_->fcbs;
}

// The entry of the FCB table in the emulated memory shows the file as DOS
// keeps it: one reference, its name.
void Disk::show_fcb_entry(size_t index, const uint8_t* name11, bool open) {
  const dos::FarPointer table = machine_.dos.fcb_table();
  if (table.segment == 0) return;
  const bool nt = machine_.dos.windows_nt_layout();
  const size_t size = nt ? sizeof(dos::NtFcbEntry) : sizeof(dos::SftEntry);
  const uint16_t at = uint16_t(table.offset + sizeof(dos::FileTableHeader) + index * size);
  Memory& m = machine_.memory;
  m.write16(table.segment, at, open ? 1 : 0);
  const uint16_t name_at = uint16_t(at + (nt ? offsetof(dos::NtFcbEntry, name) : offsetof(dos::SftEntry, name)));
  if (open) m.write_block(table.segment, name_at, name11, 11);
  const uint16_t owner = uint16_t(at + (nt ? offsetof(dos::NtFcbEntry, owner_psp) : offsetof(dos::SftEntry, owner_psp)));
  m.write16(table.segment, owner, open ? machine_.dos.psp_segment() : 0);
}

// The open entry an FCB names, or null when it names none (never opened,
// closed since, or a copy of an FCB whose entry was reused).
FcbFile* Disk::fcb_file(uint16_t segment, uint16_t offset, size_t* index) {
  Memory& m = machine_.memory;
  FcbAt f = fcb_at(m, segment, offset);
  const uint16_t tag = m.read16(f.segment, uint16_t(f.offset + kEntryTag));
  std::vector<FcbFile>& t = fcbs();
  if (tag == 0 || tag > t.size()) return nullptr;
  FcbFile& e = t[tag - 1];
  if (!e.file || e.generation != m.read16(f.segment, uint16_t(f.offset + kEntryGeneration))) return nullptr;
  if (index) *index = tag - 1;
  return &e;
}

// Opens or creates the file an FCB names; AL = 0 or FFh.
uint8_t Disk::fcb_open(uint16_t segment, uint16_t offset, bool create) {
  Memory& m = machine_.memory;
  FcbAt f = fcb_at(m, segment, offset);
  const std::string path = fcb_path(m, f, current_drive());
  if (path.empty() || disk_detail::device_of(path) != disk_detail::Device::kNone) return kFcbFailed;
  if (path.find('?') != std::string::npos || path.find('*') != std::string::npos) return kFcbFailed;
  std::vector<FcbFile>& t = fcbs();
  size_t slot = t.size();
  for (size_t i = 0; i < t.size(); ++i)
    if (!t[i].file) {
      slot = i;
      break;
    }
  if (slot == t.size()) return kFcbFailed;  // the FCB table is full
  int drive;
  std::vector<std::string> parts;
  if (impl_->resolve(path, drive, parts) || parts.empty()) return kFcbFailed;
  const std::string host = impl_->host_of(drive, parts);
  disk_host::Stat st;
  if (disk_host::stat(host, st) == 0 && st.is_directory) return kFcbFailed;
  int fd = -1;
  bool read_only = false;
  if (create) {
    if (disk_host::open(host, disk_host::OpenHow::kCreate, false, fd)) return kFcbFailed;
  } else if (disk_host::open(host, disk_host::OpenHow::kReadWrite, false, fd)) {
    if (disk_host::open(host, disk_host::OpenHow::kRead, false, fd)) return kFcbFailed;
    read_only = true;
  }
  FcbFile& e = t[slot];
  e.file = std::make_shared<disk_detail::OpenFile>(fd);
  e.generation = impl_->next_fcb_generation++;
  if (impl_->next_fcb_generation == 0) impl_->next_fcb_generation = 1;
  e.read_only = read_only;
  // The fields DOS fills at open.
  int64_t end = 0;
  disk_host::seek(fd, 0, 2, end);
  int64_t mtime = 0;
  disk_host::file_mtime(fd, mtime);
  uint16_t dos_time = 0, dos_date = 0;
  disk_detail::to_dos_time(mtime, dos_time, dos_date);
  if (m.read8(f.segment, f.offset) == 0) m.write8(f.segment, f.offset, uint8_t(current_drive() + 1));
  m.write16(f.segment, uint16_t(f.offset + 0x0C), 0);
  m.write16(f.segment, uint16_t(f.offset + 0x0E), 128);
  m.write32(f.segment, uint16_t(f.offset + 0x10), uint32_t(end));
  m.write16(f.segment, uint16_t(f.offset + 0x14), dos_date);
  m.write16(f.segment, uint16_t(f.offset + 0x16), dos_time);
  m.write16(f.segment, uint16_t(f.offset + kEntryTag), uint16_t(slot + 1));
  m.write16(f.segment, uint16_t(f.offset + kEntryGeneration), e.generation);
  uint8_t name11[11];
  m.read_block(f.segment, uint16_t(f.offset + 1), name11, 11);
  show_fcb_entry(slot, name11, true);
  return 0;
}

uint8_t Disk::fcb_close(uint16_t segment, uint16_t offset) {
  size_t index = 0;
  FcbFile* e = fcb_file(segment, offset, &index);
  if (!e) return kFcbFailed;
  *e = FcbFile();
  show_fcb_entry(index, nullptr, false);
  FcbAt f = fcb_at(machine_.memory, segment, offset);
  machine_.memory.write16(f.segment, uint16_t(f.offset + kEntryTag), 0);
  return 0;
}

uint8_t Disk::fcb_delete(uint16_t segment, uint16_t offset) {
  Memory& m = machine_.memory;
  FcbAt f = fcb_at(m, segment, offset);
  std::string path = fcb_path(m, f, current_drive());
  if (path.empty()) return kFcbFailed;
  if (path.find('?') == std::string::npos) return remove(path) == 0 ? 0 : kFcbFailed;
  // Every name of the folder that the "?" mask matches.
  FindState state;
  FindEntry entry;
  std::vector<std::string> names;
  std::string mask = path;
  for (int e = find_first(mask, 0, state, entry); e == 0; e = find_next(state, entry)) names.push_back(entry.name);
  bool any = false;
  for (const std::string& n : names)
    if (remove(path.substr(0, 2) + n) == 0) any = true;
  return any ? 0 : kFcbFailed;
}

// Random read (21h) and write (22h): the record named by the random record
// field, record size bytes at the DTA. Read: AL 0, 1 end of file (nothing
// read), 2 the record would pass the end of the DTA's segment, 3 a partial
// last record (zero-filled). Write: AL 0, 1 disk full, 2 segment overflow.
uint8_t Disk::fcb_transfer(uint16_t segment, uint16_t offset, bool write) {
  Memory& m = machine_.memory;
  FcbFile* e = fcb_file(segment, offset, nullptr);
  FcbAt f = fcb_at(m, segment, offset);
  if (!e) return 1;  // not open: nothing can be read or written
  uint16_t size = m.read16(f.segment, uint16_t(f.offset + 0x0E));
  if (size == 0) {
    size = 128;
    m.write16(f.segment, uint16_t(f.offset + 0x0E), size);
  }
  const uint32_t n = random_record(m, f);
  set_current(m, f, n);
  if (uint32_t(dta_offset()) + size > 0x10000) return 2;
  std::vector<uint8_t> buffer(size, 0);
  const int64_t position = int64_t(n) * size;
  int64_t at = 0;
  if (write) {
    if (e->read_only) return 1;
    m.read_block(dta_segment(), dta_offset(), buffer.data(), size);
    if (disk_host::seek(e->file->fd, position, 0, at)) return 1;
    size_t done = 0;
    if (disk_host::write(e->file->fd, buffer.data(), size, done) || done < size) return 1;
    const uint32_t file_size = m.read32(f.segment, uint16_t(f.offset + 0x10));
    if (uint64_t(position) + size > file_size) m.write32(f.segment, uint16_t(f.offset + 0x10), uint32_t(position + size));
    return 0;
  }
  if (disk_host::seek(e->file->fd, position, 0, at)) return 1;
  size_t done = 0;
  if (disk_host::read(e->file->fd, buffer.data(), size, done) || done == 0) return 1;
  m.write_block(dta_segment(), dta_offset(), buffer.data(), size);
  return done < size ? 3 : 0;
}

// File size (23h): the random record field := the number of records of
// the FCB's record size the file holds, the last one counted whole.
uint8_t Disk::fcb_file_size(uint16_t segment, uint16_t offset) {
  Memory& m = machine_.memory;
  FcbAt f = fcb_at(m, segment, offset);
  const std::string path = fcb_path(m, f, current_drive());
  const uint16_t size = m.read16(f.segment, uint16_t(f.offset + 0x0E));
  if (path.empty() || size == 0) return kFcbFailed;
  int drive;
  std::vector<std::string> parts;
  if (impl_->resolve(path, drive, parts) || parts.empty()) return kFcbFailed;
  disk_host::Stat st;
  if (disk_host::stat(impl_->host_of(drive, parts), st) || st.is_directory) return kFcbFailed;
  set_random_record(m, f, uint32_t((st.size + size - 1) / size));
  return 0;
}

bool Disk::int21_fcb(Regs& r) {
  Memory& m = machine_.memory;
  switch (r.ah()) {
    case 0x0F: r.set_al(fcb_open(r.ds, r.dx, false)); return true;
    case 0x10: r.set_al(fcb_close(r.ds, r.dx)); return true;
    case 0x13: r.set_al(fcb_delete(r.ds, r.dx)); return true;
    case 0x16: r.set_al(fcb_open(r.ds, r.dx, true)); return true;
    case 0x21: r.set_al(fcb_transfer(r.ds, r.dx, false)); return true;
    case 0x22: r.set_al(fcb_transfer(r.ds, r.dx, true)); return true;
    case 0x23: r.set_al(fcb_file_size(r.ds, r.dx)); return true;
    case 0x24: {
      FcbAt f = fcb_at(m, r.ds, r.dx);
      const uint32_t n = uint32_t(m.read16(f.segment, uint16_t(f.offset + 0x0C))) * 128 +
                         m.read8(f.segment, uint16_t(f.offset + 0x20));
      set_random_record(m, f, n);
      return true;
    }
    default: return false;
  }
}

}  // namespace pc
