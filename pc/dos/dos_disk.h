// Drives, directories and files, as DOS offers them.
//
// Drive letters map to host folders: C: is the host root (C:\home\me\src is
// /home/me/src); further drives come from PCDOS_DRIVES ("D=/mnt/data;E=/tmp");
// A: and B: exist but answer "drive not ready" unless mapped. On Windows the
// drive letters are the real drives (PCDOS_DRIVES may still remap them).
// Paths take "\" and "/" as separators; "." and ".." never leave a drive's
// root; a name that does not exist exactly is looked up case-insensitively.
// Device names (CON, NUL, PRN, LPT1, AUX, with or without a colon or an
// extension, in any folder) open devices.
//
// Every operation returns a DOS error number: 0 for success, else 2 file
// not found, 3 path not found, 4 too many open files, 5 access denied,
// 6 invalid handle, 15 invalid drive, 16 current directory, 17 not same
// device, 18 no more files, 19 write protected, 21 drive not ready,
// 28 printer out of paper, 29 write fault, 30 read fault, 31 general
// failure, 80 file exists. The INT 21h functions put them in AX with carry.
//
// The parts live in one file per concern: dos_drives.cpp (drive table,
// current directories, name translation), dos_files.cpp (handles and
// devices), dos_find.cpp (masks, find-first/next, the DTA),
// dos_disk_int21.cpp (the INT 21h entry) and dos_disk_posix.cpp /
// dos_disk_win32.cpp (the host calls) and dos_fcb.cpp (the FCB services
// 0Fh, 10h, 13h, 16h, 21h-24h, over the same names and the FCB table).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "regs.h"

namespace pc {

class Machine;
namespace disk_detail {
struct FcbFile;
}

// DOS file attribute bits.
namespace attr {
inline constexpr uint8_t kReadOnly = 0x01, kHidden = 0x02, kSystem = 0x04, kVolume = 0x08,
                         kDirectory = 0x10, kArchive = 0x20;
}

// Open modes of function 3Dh (access in the low bits).
namespace open_mode {
inline constexpr uint8_t kRead = 0, kWrite = 1, kReadWrite = 2;
}

// The DOS error number for a host errno value. ENOENT is 2 (file not found)
// when the folder that should hold the name exists, else 3 (path not found).
int dos_error_from_host(int host_errno, bool folder_exists = true);

// True when a DOS mask ("*.*", "A?.COB") matches a name, as find-first
// compares them: name and extension (the part after the last ".") are
// matched apart, "*" takes the rest of its part, "?" one character or none
// at the end of its part, letters in either case.
bool dos_mask_matches(std::string_view mask, std::string_view name);

// One directory entry as find-first/next report it. The name is the host
// name as it is (it may be longer than 8.3).
struct FindEntry {
  std::string name;
  uint8_t attributes = 0;
  uint32_t size = 0;
  uint16_t dos_time = 0, dos_date = 0;
};

// State of a directory search, kept by the caller between find_first and
// find_next (as the DTA keeps it for DOS). find_first lists the folder
// once; find_next walks that list.
struct FindState {
  std::string host_directory;
  std::string pattern;
  uint8_t search_attributes = 0;
  size_t next_index = 0;
  std::vector<FindEntry> matches;  // every entry that matched, in name order
};

class Disk {
public:
  explicit Disk(Machine& machine);
  ~Disk();

  // INT 21h: 0Eh, 19h, 1Ah, 2Fh, 36h, 39h-47h, 4Eh, 4Fh, 56h, 57h, 5Bh
  // (drives, directories, file services by handle, the DTA and its search)
  // and the FCB services 0Fh, 10h, 13h, 16h, 21h-24h.
  bool int21(Regs& r);

  // Drives: 0 = A:.
  static constexpr int kDrives = 26;
  int current_drive() const;
  int select_drive(int drive);            // error 15 for an unknown letter
  bool drive_exists(int drive) const;
  int drive_ready(int drive) const;       // 0, 15 or 21
  std::string drive_root(int drive) const;  // host folder of the drive; "" when unmapped
  // Current directory of a drive as DOS shows it ("C:\WORK"); error 21 for
  // a drive that is not ready.
  int current_directory(int drive, std::string& out) const;
  int change_directory(std::string_view dos_path);
  int make_directory(std::string_view dos_path);
  int remove_directory(std::string_view dos_path);
  // The current directory of the current drive as a host folder (where
  // child programs start).
  std::string host_current_directory() const;

  // Name translation: a DOS path to the host path it names (error 3 or 15
  // or 21 when it cannot name one). Existing components are matched
  // case-insensitively when no exact match exists.
  int host_path(std::string_view dos_path, std::string& out) const;
  // A host path back to a DOS path, when a drive holds it ("" otherwise).
  std::string dos_path_of(std::string_view host_path) const;

  // Handles. 0-4 are the standard devices (CON in, CON out, CON err, AUX,
  // PRN). Files opened here get the lowest free number from 5.
  static constexpr int kHandles = 20;
  int create(std::string_view dos_path, uint8_t attributes, uint16_t& handle);
  int create_new(std::string_view dos_path, uint8_t attributes, uint16_t& handle);  // 80 if it exists
  int open(std::string_view dos_path, uint8_t mode, uint16_t& handle);
  int close(uint16_t handle);
  int read(uint16_t handle, void* buffer, size_t count, size_t& done);
  int write(uint16_t handle, const void* buffer, size_t count, size_t& done);  // done < count: disk full
  int seek(uint16_t handle, int64_t offset, int whence, uint32_t& position);  // whence 0, 1, 2
  int duplicate(uint16_t handle, uint16_t& copy);     // function 45h
  int force_duplicate(uint16_t handle, uint16_t target);  // function 46h
  int file_time(uint16_t handle, uint16_t& dos_time, uint16_t& dos_date);
  int set_file_time(uint16_t handle, uint16_t dos_time, uint16_t dos_date);
  int remove(std::string_view dos_path);
  int rename(std::string_view from, std::string_view to);
  // Puts the file `from` in the place of `to` in one step, as a safe save
  // needs it: a file written beside the old one takes its name (and, when
  // the old one existed, its permissions and owner) only once it is
  // complete. A link is written through to its target; a file with other
  // names (hard links), or whose owner cannot be kept, is written in place
  // after a complete copy of it was made beside it. Both on one drive
  // (else 17); `to` may be absent; a read-only `to` is kept (5).
  int replace(std::string_view from, std::string_view to);
  int get_attributes(std::string_view dos_path, uint8_t& attributes);
  int set_attributes(std::string_view dos_path, uint8_t attributes);  // read-only bit only
  bool is_device(uint16_t handle) const;
  // Free space of a drive (function 36h): clusters of 32 KiB, capped at
  // 65535 as DOS can count them.
  int free_space(int drive, uint32_t& free_bytes, uint32_t& total_bytes) const;

  // Directory search with a DOS mask ("*.*", "A?.COB") in the folder of
  // the pattern. Normal files always match; hidden, system and directory
  // entries only when their bit is in search_attributes. Host names
  // beginning with "." count as hidden; "." and ".." are never returned;
  // a name without write permission is read-only.
  // Error 18 when nothing (more) matches, 3 for a bad path.
  int find_first(std::string_view dos_pattern, uint8_t search_attributes, FindState& state,
                 FindEntry& entry);
  int find_next(FindState& state, FindEntry& entry);

  // The disk transfer area (functions 1Ah and 2Fh); DOS starts it at
  // PSP:0080, the program sets its own.
  void set_dta(uint16_t segment, uint16_t offset);
  uint16_t dta_segment() const;
  uint16_t dta_offset() const;

  struct Impl;

private:
  Machine& machine_;
  std::unique_ptr<Impl> impl_;

  int int21_find(Regs& r, bool first);
  // The FCB services (dos_fcb.cpp); each returns what DOS puts in AL.
  bool int21_fcb(Regs& r);
  std::vector<disk_detail::FcbFile>& fcbs();
  disk_detail::FcbFile* fcb_file(uint16_t segment, uint16_t offset, size_t* index);
  void show_fcb_entry(size_t index, const uint8_t* name11, bool open);
  uint8_t fcb_open(uint16_t segment, uint16_t offset, bool create);
  uint8_t fcb_close(uint16_t segment, uint16_t offset);
  uint8_t fcb_delete(uint16_t segment, uint16_t offset);
  uint8_t fcb_transfer(uint16_t segment, uint16_t offset, bool write);
  uint8_t fcb_file_size(uint16_t segment, uint16_t offset);
  int open_path(std::string_view dos_path, int how, uint8_t mode, uint16_t& handle);
};

} // namespace pc
