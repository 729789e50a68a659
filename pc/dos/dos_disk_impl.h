// Inside the disk: the drive table, the handle table and the host calls the
// platform files (dos_disk_posix.cpp, dos_disk_win32.cpp) provide. Only the
// dos_*.cpp files of the disk include this.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos_disk.h"

namespace pc {

namespace disk_host {

// What the disk needs to know of a host name.
struct Stat {
  bool is_directory = false;
  bool writable = true;     // the effective user may write it (by its mode bits)
  uint64_t size = 0;
  int64_t mtime = 0;        // seconds since 1970, local time as the host shows it
};

enum class OpenHow { kRead, kWrite, kReadWrite, kCreate, kCreateNew };

// Each returns 0 or the host errno.
int stat(const std::string& path, Stat& out);
int list(const std::string& folder, std::vector<std::string>& names);  // without "." and ".."
int open(const std::string& path, OpenHow how, bool read_only_file, int& fd);
int read(int fd, void* buffer, size_t count, size_t& done);
int write(int fd, const void* buffer, size_t count, size_t& done);  // stops at the first error
int seek(int fd, int64_t offset, int whence, int64_t& position);
int close(int fd);
int truncate(int fd, int64_t size);
int dup(int fd, int& copy);
int file_mtime(int fd, int64_t& mtime);
int set_file_mtime(int fd, int64_t mtime);
int make_directory(const std::string& path);
int remove_directory(const std::string& path);
int remove_file(const std::string& path);
int rename(const std::string& from, const std::string& to);
// Moves from over to in one step; to takes from's place with to's old
// permissions and, where the process may give it, its owner. A link is
// followed and its target written. Where the owner cannot be kept or the
// old file has other names (hard links), the old file is written in place
// after a complete copy of it was made beside it, removed once the write
// has succeeded.
int replace(const std::string& from, const std::string& to);
int set_read_only(const std::string& path, bool read_only);
int free_space(const std::string& path, uint64_t& free_bytes, uint64_t& total_bytes);

// The host folder that a drive letter names without PCDOS_DRIVES ("" when
// none), and whether the letter exists at all: C: is "/" on POSIX; on
// Windows each real drive is its own root.
std::string default_root(int drive, bool& exists);
// Joins a root and a name below it with the host's separator.
std::string join(const std::string& folder, const std::string& name);
// The name as the folder holds it, for a name that exists: the same on a
// host that tells case apart; on Windows the case it was made with.
std::string stored_name(const std::string& folder, const std::string& name);
// The host's working directory.
std::string working_directory();

} // namespace disk_host

namespace disk_detail {

enum class Device : uint8_t { kNone, kConsole, kNull, kAux, kPrinter };

// "CON", "nul:", "LPT1.TXT": the device a name stands for, whatever folder
// it is in.
Device device_of(std::string_view dos_path);

struct Drive {
  bool exists = false;
  std::string root;                  // host folder; "" when not mapped (not ready)
  std::vector<std::string> cwd;      // host names of the current directory, below root
};

// A host file open on one or more handles (duplicates share it, and so
// its position, as DOS handles do); closed when the last handle goes.
struct OpenFile {
  int fd = -1;
  explicit OpenFile(int f) : fd(f) {}
  ~OpenFile() { if (fd >= 0) disk_host::close(fd); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
};

struct Handle {
  bool open = false;
  Device device = Device::kNone;     // kNone: a host file
  std::shared_ptr<OpenFile> file;    // for kNone
  uint8_t mode = 0;                  // open_mode
  bool print_job = false;            // opened LPT1 for output: closing hands the job on
};

// A file opened through an FCB: the host file and the FCB table entry it
// takes; generation tells the FCB now in that entry from a stale copy.
struct FcbFile {
  std::shared_ptr<OpenFile> file;
  uint16_t generation = 0;
  bool read_only = false;
};

// DOS date and time words from host seconds, and back.
void to_dos_time(int64_t seconds, uint16_t& dos_time, uint16_t& dos_date);
int64_t from_dos_time(uint16_t dos_time, uint16_t dos_date);

} // namespace disk_detail

struct Disk::Impl {
  Impl();  // the standard handles 0-4 open on their devices
  std::array<disk_detail::Drive, Disk::kDrives> drives;
  int current = 2;
  std::array<disk_detail::Handle, Disk::kHandles> handles;
  bool dta_set = false;               // until function 1Ah: PSP:0080
  uint16_t dta_segment = 0, dta_offset = 0x80;
  // Searches started through the DTA, by the number kept in its reserved
  // bytes. DOS never closes a search, so the oldest are dropped.
  std::map<uint32_t, FindState> dta_searches;
  uint32_t next_search = 1;
  // The FCB table's entries (dos_fcb.cpp), as many as FCBS= grants.
  std::vector<disk_detail::FcbFile> fcbs;
  bool fcbs_sized = false;
  uint16_t next_fcb_generation = 1;

  // The drive and host components a DOS path names (after "." and ".."),
  // with existing components matched case-insensitively.
  int resolve(std::string_view dos_path, int& drive, std::vector<std::string>& parts) const;
  std::string host_of(int drive, const std::vector<std::string>& parts) const;
  // The DOS error for a host error on a name: ENOENT is 2 or 3 by whether
  // the folder of the name is there.
  int error_for(int host_errno, int drive, const std::vector<std::string>& parts) const;
};

} // namespace pc
