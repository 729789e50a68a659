// File services by handle: the handle table, the devices behind names and
// standard handles, and the name services (delete, rename, attributes).
#include <cctype>
#include <cerrno>
#include <ctime>
#include <string>

#include "dos_disk_impl.h"
#include "machine.h"
#include "text.h"

namespace pc {

using disk_detail::Device;
using disk_detail::Handle;
using disk_detail::OpenFile;

namespace disk_detail {

// Works on the last path component alone, cut at its first dot or colon, so a folder or an
// extension does not hide a device: "C:\DOS\con.txt" gives the base "CON" and the console.
Device device_of(std::string_view path) {
  size_t cut = path.find_last_of("\\/");
  // With a separator present, a drive prefix goes along with the folder. Without one, "A:CON"
  // still needs its two-character prefix removed, or the colon would end the name at "A".
  if (cut != std::string_view::npos) path.remove_prefix(cut + 1);
  else if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
  size_t end = path.find_first_of(".:");
  std::string base = text::upper(path.substr(0, end));
  // A colon may close a device name but not stand inside it: "LPT1:" is the printer, while
  // "LPT1:X" is no device.
  if (end != std::string_view::npos && path[end] == ':' && end + 1 != path.size()) return Device::kNone;
  if (base == "CON") return Device::kConsole;
  if (base == "NUL") return Device::kNull;
  if (base == "AUX" || base == "COM1") return Device::kAux;
  if (base == "PRN" || base == "LPT1") return Device::kPrinter;
  return Device::kNone;
}

// Packs local time into the two DOS words. 13:45:30 becomes 13<<11 | 45<<5 | 15 = 0x6DAF, and 15
// March 2024 becomes 44<<9 | 3<<5 | 15 = 0x586F.
void to_dos_time(int64_t seconds, uint16_t& dos_time, uint16_t& dos_date) {
  std::time_t t = std::time_t(seconds);
  const std::tm* tm = std::localtime(&t);
  if (!tm || tm->tm_year < 80) {  // DOS dates begin in 1980
    // Earlier or unconvertible times become midnight on 1 January 1980. Month and day count from
    // 1, so a date word of zero would not be a valid date.
    dos_time = 0;
    dos_date = (1 << 5) | 1;
    return;
  }
  // Seconds have just five bits and are stored halved, so an odd second is lost: 31 reads back as
  // 30.
  dos_time = uint16_t((tm->tm_hour << 11) | (tm->tm_min << 5) | (tm->tm_sec / 2));
  dos_date = uint16_t(((tm->tm_year - 80) << 9) | ((tm->tm_mon + 1) << 5) | tm->tm_mday);
}

// The reverse of to_dos_time. Fields out of range are not rejected, since mktime normalizes them:
// month 0 becomes tm_mon -1, which is December of the year before.
int64_t from_dos_time(uint16_t dos_time, uint16_t dos_date) {
  std::tm tm{};
  tm.tm_year = (dos_date >> 9) + 80;
  tm.tm_mon = ((dos_date >> 5) & 15) - 1;
  tm.tm_mday = dos_date & 31;
  tm.tm_hour = dos_time >> 11;
  tm.tm_min = (dos_time >> 5) & 63;
  tm.tm_sec = (dos_time & 31) * 2;
  // A negative value makes mktime work out itself whether daylight saving time applies on that
  // date. Zero would shift summer times by an hour.
  tm.tm_isdst = -1;
  return int64_t(std::mktime(&tm));
}

} // namespace disk_detail

Disk::Impl::Impl() {
  // Indexed by handle number: 0 to 2 are console input, output and error, 3 is AUX and 4 is PRN.
  const Device standard[5] = {Device::kConsole, Device::kConsole, Device::kConsole, Device::kAux,
                              Device::kPrinter};
  for (int i = 0; i < 5; ++i) {
    handles[i].open = true;
    handles[i].device = standard[i];
    handles[i].mode = i == 0 ? open_mode::kRead : open_mode::kReadWrite;
  }
}

// ENOENT does not say whether the file or its folder is missing, but DOS has separate codes for
// the two. The parent folder is looked up to tell them apart; other errors are translated
// directly.
int Disk::Impl::error_for(int e, int drive, const std::vector<std::string>& parts) const {
  if (e != ENOENT) return dos_error_from_host(e);
  // Drops the last component to get the parent. The test for an empty list matters because end() -
  // 1 would be undefined there.
  std::vector<std::string> folder(parts.begin(), parts.empty() ? parts.end() : parts.end() - 1);
  disk_host::Stat st;
  bool there = disk_host::stat(host_of(drive, folder), st) == 0 && st.is_directory;
  return dos_error_from_host(e, there);
}

// how: the disk_host::OpenHow; mode: the DOS access mode of the handle.
int Disk::open_path(std::string_view dos_path, int how_number, uint8_t mode, uint16_t& handle) {
  auto how = disk_host::OpenHow(how_number);
  Impl& d = *impl_;
  if (dos_path.empty()) return 2;
  int slot = -1;
  // The search starts at 5, so a closed standard handle is not given out again here;
  // force_duplicate can refill it. A slot is found before the host is touched, so that a full
  // table (error 4) does not leave a file created or emptied.
  for (int i = 5; i < kHandles; ++i)
    if (!d.handles[i].open) {
      slot = i;
      break;
    }
  if (slot < 0) return 4;

  const bool creating = how == disk_host::OpenHow::kCreate || how == disk_host::OpenHow::kCreateNew;
  Handle h;
  h.open = true;
  // When creating, mode carries no access code, just the read-only flag in bit 0x80, and the new
  // handle can both read and write.
  h.mode = creating ? open_mode::kReadWrite : mode;
  h.device = disk_detail::device_of(dos_path);
  if (h.device != Device::kNone) {
    // A device's drive and folder are not looked at, but a bad drive still is.
    if (dos_path.size() >= 2 && dos_path[1] == ':') {
      int drive = std::toupper(uint8_t(dos_path[0])) - 'A';
      if (!drive_exists(drive)) return 15;
    }
    // A handle opened for reading starts no print job. print_job records that this one did, which
    // is how close() knows that there is a job to end.
    if (h.device == Device::kPrinter && h.mode != open_mode::kRead) {
      if (int e = machine_.printer.open()) return e;
      h.print_job = true;
    }
  } else {
    int drive;
    std::vector<std::string> parts;
    if (int e = d.resolve(dos_path, drive, parts)) return e;
    if (parts.empty()) return 5;  // the root folder is no file
    std::string path = d.host_of(drive, parts);
    // The flag concerns the file on disk, not this handle: a file created read-only can still be
    // written through the handle that created it.
    bool read_only = creating && (mode & 0x80) != 0;  // the attribute given to a new file
    int fd = -1;
    if (int e = disk_host::open(path, how, read_only, fd)) return d.error_for(e, drive, parts);
    // Held by shared pointer because duplicates copy the Handle: they then use the same fd and so
    // share one file position, as DOS requires.
    h.file = std::make_shared<OpenFile>(fd);
  }
  // The slot is filled last, so the error returns above leave the table as it was.
  d.handles[slot] = std::move(h);
  handle = uint16_t(slot);
  return 0;
}

// Of the attributes, just read-only is passed on, as bit 0x80 of the mode. The others are dropped
// without an error.
int Disk::create(std::string_view dos_path, uint8_t attributes, uint16_t& handle) {
  uint8_t ro = (attributes & attr::kReadOnly) ? 0x80 : 0;
  return open_path(dos_path, int(disk_host::OpenHow::kCreate), ro, handle);
}

int Disk::create_new(std::string_view dos_path, uint8_t attributes, uint16_t& handle) {
  uint8_t ro = (attributes & attr::kReadOnly) ? 0x80 : 0;
  // A device name counts as a file that exists already (error 80). This must come before
  // open_path, which would open the device and report success.
  if (disk_detail::device_of(dos_path) != Device::kNone) return 80;
  return open_path(dos_path, int(disk_host::OpenHow::kCreateNew), ro, handle);
}

int Disk::open(std::string_view dos_path, uint8_t mode, uint16_t& handle) {
  // The low three bits hold the access code; the sharing and inheritance bits above are ignored.
  // Mode 0x42 gives 2, read and write.
  uint8_t access = mode & 7;
  if (access > open_mode::kReadWrite) return 12;  // invalid access code
  auto how = access == open_mode::kRead    ? disk_host::OpenHow::kRead
             : access == open_mode::kWrite ? disk_host::OpenHow::kWrite
                                           : disk_host::OpenHow::kReadWrite;
  return open_path(dos_path, int(how), access, handle);
}

int Disk::close(uint16_t handle) {
  if (handle >= kHandles || !impl_->handles[handle].open) return 6;
  // The entry is moved out and its slot reset before the scan below, so this handle does not count
  // itself as still printing. The local h then drops its share of the open file on return.
  Handle h = std::move(impl_->handles[handle]);
  impl_->handles[handle] = Handle();
  if (h.print_job) {
    bool still_open = false;  // a duplicate keeps the print job going
    for (const Handle& o : impl_->handles)
      if (o.open && o.print_job) still_open = true;
    // The printer's result becomes the result of close(), but the handle is already free even if
    // that is an error.
    if (!still_open) return machine_.printer.close();
  }
  return 0;
}

bool Disk::is_device(uint16_t handle) const {
  return handle < kHandles && impl_->handles[handle].open &&
         impl_->handles[handle].device != Device::kNone;
}

// done is cleared first, so a failed call reports zero bytes. A file's fd may be used only after
// the switch, because device handles carry no OpenFile.
int Disk::read(uint16_t handle, void* buffer, size_t count, size_t& done) {
  done = 0;
  if (handle >= kHandles || !impl_->handles[handle].open) return 6;
  Handle& h = impl_->handles[handle];
  if (h.mode == open_mode::kWrite) return 5;
  switch (h.device) {
    case Device::kConsole:
      done = machine_.console.read_cooked(static_cast<uint8_t*>(buffer), count);
      return 0;
    case Device::kNull: case Device::kAux: case Device::kPrinter:
      return 0;  // nothing to read: end of file at once
    case Device::kNone: break;
  }
  int e = disk_host::read(h.file->fd, buffer, count, done);
  return dos_error_from_host(e);
}

int Disk::write(uint16_t handle, const void* buffer, size_t count, size_t& done) {
  done = 0;
  if (handle >= kHandles || !impl_->handles[handle].open) return 6;
  Handle& h = impl_->handles[handle];
  // The access mode binds files but not devices: handle 0 is opened for reading, yet writing to it
  // still reaches the screen.
  if (h.mode == open_mode::kRead && h.device == Device::kNone) return 5;
  switch (h.device) {
    case Device::kConsole:
      machine_.console.output(std::string_view(static_cast<const char*>(buffer), count));
      done = count;
      return 0;
    case Device::kNull: case Device::kAux:
      done = count;  // no serial line is attached: AUX swallows like NUL
      return 0;
    case Device::kPrinter:
      if (int e = machine_.printer.write(buffer, count)) return e;
      done = count;
      return 0;
    case Device::kNone: break;
  }
  // For example, with a 100-byte file and the position at 40, a write of zero bytes cuts the file
  // to 40 bytes. Devices have returned before this point.
  if (count == 0) {  // DOS: writing nothing sets the file's size to the position
    int64_t pos;
    if (disk_host::seek(h.file->fd, 0, 1, pos) == 0) {
      if (int e = disk_host::truncate(h.file->fd, pos)) return dos_error_from_host(e);
    }
    return 0;
  }
  int e = disk_host::write(h.file->fd, buffer, count, done);
  if (e == ENOSPC) return 0;  // a full disk: DOS reports the short count, not an error
  return dos_error_from_host(e);
}

// whence is 0 for the start, 1 for the current position and 2 for the end. Devices have no
// position and report 0; position is set only on success.
int Disk::seek(uint16_t handle, int64_t offset, int whence, uint32_t& position) {
  if (handle >= kHandles || !impl_->handles[handle].open) return 6;
  if (whence < 0 || whence > 2) return 1;
  Handle& h = impl_->handles[handle];
  if (h.device != Device::kNone) {
    position = 0;
    return 0;
  }
  int64_t p = 0;
  int e = disk_host::seek(h.file->fd, offset, whence, p);
  if (e == EINVAL) return 25;  // before the start of the file
  if (e) return dos_error_from_host(e);
  position = uint32_t(p);
  return 0;
}

int Disk::duplicate(uint16_t handle, uint16_t& copy) {
  if (handle >= kHandles || !impl_->handles[handle].open) return 6;
  for (int i = 5; i < kHandles; ++i)
    if (!impl_->handles[i].open) {
      // The copy includes print_job, so the print job lasts until the last of the duplicates is
      // closed.
      impl_->handles[i] = impl_->handles[handle];
      copy = uint16_t(i);
      return 0;
    }
  return 4;
}

int Disk::force_duplicate(uint16_t handle, uint16_t target) {
  if (handle >= kHandles || target >= kHandles || !impl_->handles[handle].open) return 6;
  // Must come before the close below, which would otherwise destroy the very handle that is to be
  // copied.
  if (handle == target) return 0;
  if (impl_->handles[target].open) close(target);
  impl_->handles[target] = impl_->handles[handle];
  return 0;
}

int Disk::file_time(uint16_t handle, uint16_t& dos_time, uint16_t& dos_date) {
  if (handle >= kHandles || !impl_->handles[handle].open) return 6;
  const Handle& h = impl_->handles[handle];
  // Devices have no stored time and report the present moment; for a file, the host's modification
  // time replaces it.
  int64_t mtime = std::time(nullptr);
  if (h.device == Device::kNone)
    if (int e = disk_host::file_mtime(h.file->fd, mtime)) return dos_error_from_host(e);
  disk_detail::to_dos_time(mtime, dos_time, dos_date);
  return 0;
}

int Disk::set_file_time(uint16_t handle, uint16_t dos_time, uint16_t dos_date) {
  if (handle >= kHandles || !impl_->handles[handle].open) return 6;
  const Handle& h = impl_->handles[handle];
  if (h.device != Device::kNone) return 0;
  int e = disk_host::set_file_mtime(h.file->fd, disk_detail::from_dos_time(dos_time, dos_date));
  return e ? dos_error_from_host(e) : 0;
}

int Disk::remove(std::string_view dos_path) {
  if (dos_path.empty()) return 2;
  if (disk_detail::device_of(dos_path) != Device::kNone) return 5;
  int drive;
  std::vector<std::string> parts;
  if (int e = impl_->resolve(dos_path, drive, parts)) return e;
  std::string path = impl_->host_of(drive, parts);
  disk_host::Stat st;
  if (int e = disk_host::stat(path, st)) return impl_->error_for(e, drive, parts);
  // Tested here because a POSIX host decides on deletion by the folder's permissions and would
  // remove a read-only file.
  if (st.is_directory || !st.writable) return 5;  // DOS keeps read-only files
  int e = disk_host::remove_file(path);
  return e ? impl_->error_for(e, drive, parts) : 0;
}

namespace {

// The two names of a rename or a replace, both files on one drive.
struct NamePair {
  // The component lists are kept beside the host paths because error_for needs drive and parts to
  // choose between a missing file and a missing folder.
  int from_drive = 0, to_drive = 0;
  std::vector<std::string> from_parts, to_parts;
  std::string from_host, to_host;
};

int resolve_pair(const Disk::Impl& impl, std::string_view from, std::string_view to, NamePair& p) {
  if (from.empty() || to.empty()) return 2;
  if (disk_detail::device_of(from) != Device::kNone || disk_detail::device_of(to) != Device::kNone)
    return 5;
  if (int e = impl.resolve(from, p.from_drive, p.from_parts)) return e;
  // A second name on an invalid drive (15) or one not ready (21) is reported as 17, not the same
  // device. The first name's errors pass unchanged.
  if (int e = impl.resolve(to, p.to_drive, p.to_parts)) return e == 15 || e == 21 ? 17 : e;
  if (p.from_drive != p.to_drive) return 17;
  p.from_host = impl.host_of(p.from_drive, p.from_parts);
  p.to_host = impl.host_of(p.to_drive, p.to_parts);
  return 0;
}

// The DOS error of a failed move to the second name.
int move_error(const Disk::Impl& impl, int host_errno, const NamePair& p) {
  // The callers have already found the source, so ENOENT is judged by the target's folder: 3 if
  // that is missing, otherwise 2.
  if (host_errno == ENOENT) return impl.error_for(host_errno, p.to_drive, p.to_parts) == 3 ? 3 : 2;
  return dos_error_from_host(host_errno);
}

} // namespace

int Disk::rename(std::string_view from, std::string_view to) {
  NamePair p;
  if (int e = resolve_pair(*impl_, from, to, p)) return e;
  disk_host::Stat st;
  // Looking at the source first gives a missing source an error based on its own folder, since
  // move_error looks at the target's.
  if (int e = disk_host::stat(p.from_host, st)) return impl_->error_for(e, p.from_drive, p.from_parts);
  int e = disk_host::rename(p.from_host, p.to_host);
  return e ? move_error(*impl_, e, p) : 0;
}

int Disk::replace(std::string_view from, std::string_view to) {
  NamePair p;
  if (int e = resolve_pair(*impl_, from, to, p)) return e;
  disk_host::Stat st;
  if (int e = disk_host::stat(p.from_host, st)) return impl_->error_for(e, p.from_drive, p.from_parts);
  if (st.is_directory) return 5;
  // A missing target is fine. An existing one must be a writable file, because a host replace
  // could overwrite a read-only one.
  if (disk_host::stat(p.to_host, st) == 0 && (st.is_directory || !st.writable)) return 5;
  int e = disk_host::replace(p.from_host, p.to_host);
  return e ? move_error(*impl_, e, p) : 0;
}

int Disk::get_attributes(std::string_view dos_path, uint8_t& attributes) {
  if (disk_detail::device_of(dos_path) != Device::kNone) {
    attributes = 0;
    return 0;
  }
  if (dos_path.empty()) return 2;
  int drive;
  std::vector<std::string> parts;
  if (int e = impl_->resolve(dos_path, drive, parts)) return e;
  disk_host::Stat st;
  if (int e = disk_host::stat(impl_->host_of(drive, parts), st))
    return impl_->error_for(e, drive, parts);
  attributes = st.is_directory ? attr::kDirectory : attr::kArchive;
  if (!st.writable) attributes |= attr::kReadOnly;
  // Hidden follows the host convention of a leading dot, so ".profile" reads as archive plus
  // hidden. The root folder has no parts, hence the first test.
  if (!parts.empty() && parts.back()[0] == '.') attributes |= attr::kHidden;
  return 0;
}

int Disk::set_attributes(std::string_view dos_path, uint8_t attributes) {
  if (attributes & (attr::kVolume | attr::kDirectory)) return 5;
  int drive;
  std::vector<std::string> parts;
  if (dos_path.empty()) return 2;
  if (int e = impl_->resolve(dos_path, drive, parts)) return e;
  std::string path = impl_->host_of(drive, parts);
  disk_host::Stat st;
  if (int e = disk_host::stat(path, st)) return impl_->error_for(e, drive, parts);
  if (st.is_directory) return 0;  // a folder's write permission is no DOS attribute
  // Read-only is the one attribute stored. Hidden, system and archive are accepted without effect,
  // and get_attributes works them out afresh.
  int e = disk_host::set_read_only(path, attributes & attr::kReadOnly);
  return e ? impl_->error_for(e, drive, parts) : 0;
}

} // namespace pc
