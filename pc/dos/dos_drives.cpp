// The drive table, the current directories and the translation of DOS
// names into host paths.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ostream>

#include "dos_disk_impl.h"
#include "machine.h"

namespace pc {

using disk_detail::Drive;

namespace {

// Keeps a table of drives, each with a host root folder and a current directory held as a list of
// names, and translates between DOS paths and host paths through it. The constructor fills the
// table from the host's drives, lets the drive option override entries, and then places the host's
// working directory on the drive that fits it best. Calls that take a DOS path go through
// Impl::resolve, which yields a drive and the names below its root, and Impl::host_of, which joins
// them into a host path. Failures are returned as DOS error numbers, with host errno values
// converted by dos_error_from_host.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(uint8_t(a[i])) != std::toupper(uint8_t(b[i]))) return false;
  return true;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Splits a host path below root into its names ("" when it is not below).
bool names_below(const std::string& root, const std::string& path, std::vector<std::string>& out) {
  // The comparison is exact, letter case included, and out is left untouched when it fails.
  if (root.empty() || path.compare(0, root.size(), root) != 0) return false;
  std::string rest = path.substr(root.size());
  // Stops a match in the middle of a name: root "/mnt/data" must not hold "/mnt/database", where
  // rest is "base". A root such as "/" already ends in a separator, so its rest may begin with a
  // name.
  if (!rest.empty() && !is_separator(rest[0]) && !is_separator(root.back())) return false;
  out.clear();
  std::string name;
  for (char c : rest) {
    if (is_separator(c)) {
      if (!name.empty()) out.push_back(name);
      name.clear();
    } else {
      name += c;
    }
  }
  // The last name has no separator after it, so the loop has not stored it.
  if (!name.empty()) out.push_back(name);
  return true;
}

} // namespace

int dos_error_from_host(int e, bool folder_exists) {
  switch (e) {
    case 0: return 0;
    // The host has one code for both cases; DOS tells a missing file (2) from a missing folder on
    // the way to it (3).
    case ENOENT: return folder_exists ? 2 : 3;
    case ENOTDIR: case ENAMETOOLONG:
#ifdef ELOOP
    case ELOOP:
#endif
      return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EISDIR: case ENOTEMPTY: case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      return 5;
    case EBADF: return 6;
    case ENOMEM: return 8;
    case EINVAL: return 13;
    case EXDEV: return 17;
    case EROFS: return 19;
    case ENXIO: case ENODEV: return 21;
    case ENOSPC: return 29;
    case EEXIST: return 80;
    case EIO: return 31;
    default: return 31;
  }
}

Disk::Disk(Machine& machine) : machine_(machine), impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  for (int i = 0; i < kDrives; ++i) {
    bool exists = false;
    d.drives[i].root = disk_host::default_root(i, exists);
    d.drives[i].exists = exists;
  }
  // A: and B: are diskette drives: there, but without a disk.
  d.drives[0].exists = d.drives[1].exists = true;

  // PCDOS_DRIVES: "D=/mnt/data;E=/tmp". A bad entry is reported and left
  // out; a folder that is not there makes its drive "not ready".
  std::string_view list = machine_.options.drives;
  while (!list.empty()) {
    size_t end = list.find(';');
    std::string_view entry = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    // A doubled or leading ";" gives an empty entry, which is skipped without a warning.
    if (entry.empty()) continue;
    size_t eq = entry.find('=');
    std::string_view letter = entry.substr(0, eq);
    // Accepts "D:=/tmp" as well as "D=/tmp".
    if (letter.size() == 2 && letter[1] == ':') letter.remove_suffix(1);
    if (eq == std::string_view::npos || letter.size() != 1 ||
        !std::isalpha(uint8_t(letter[0])) || eq + 1 >= entry.size()) {
      machine_.warnings() << "PCDOS_DRIVES: ignoring \"" << entry
                          << "\" (expected LETTER=FOLDER)\n";
      continue;
    }
    int drive = std::toupper(uint8_t(letter[0])) - 'A';
    std::string folder(entry.substr(eq + 1));
    // "/mnt/data//" becomes "/mnt/data", but "/" and "C:\" keep their separator, since without it
    // they would no longer name the root.
    while (folder.size() > 1 && is_separator(folder.back()) &&
           !(folder.size() == 3 && folder[1] == ':'))
      folder.pop_back();
    Drive& dr = d.drives[drive];
    dr.exists = true;
    dr.cwd.clear();
    disk_host::Stat st;
    if (disk_host::stat(folder, st) != 0 || !st.is_directory) {
      machine_.warnings() << "PCDOS_DRIVES: " << char('A' + drive) << ": names \"" << folder
                          << "\", which is not a folder; the drive is not ready\n";
      // The drive still exists but has an empty root, which drive_ready and resolve answer with 21
      // (not ready) and not 15 (no such drive).
      dr.root.clear();
    } else {
      dr.root = folder;
    }
  }

  // The current drive and directory come from the host's working directory:
  // the drive whose folder holds it most closely.
  std::string cwd = disk_host::working_directory();
  int best = -1;
  size_t best_length = 0;
  std::vector<std::string> names;
  for (int i = 0; i < kDrives; ++i) {
    const Drive& dr = d.drives[i];
    if (!dr.exists || dr.root.empty()) continue;
    // The longest root wins: with C: at "/" and D: at "/home/me", the directory "/home/me/src"
    // lands on D: as "src". Equal lengths keep the lower letter.
    if (names_below(dr.root, cwd, names) && (best < 0 || dr.root.size() > best_length)) {
      best = i;
      best_length = dr.root.size();
    }
  }
  if (best >= 0) {
    // Split again, because names may by now hold the result of a later drive that matched but
    // lost.
    names_below(d.drives[best].root, cwd, d.drives[best].cwd);
    d.current = best;
  }
}

// Closes the file handles still open; entries that stand for devices are passed over.
Disk::~Disk() {
  for (uint16_t h = 0; h < kHandles; ++h)
    if (impl_->handles[h].open && impl_->handles[h].device == disk_detail::Device::kNone) close(h);
}

int Disk::current_drive() const { return impl_->current; }

bool Disk::drive_exists(int drive) const {
  return drive >= 0 && drive < kDrives && impl_->drives[drive].exists;
}

// The folder is looked up on each call, so one that vanishes after start-up is noticed.
int Disk::drive_ready(int drive) const {
  if (!drive_exists(drive)) return 15;
  const Drive& dr = impl_->drives[drive];
  disk_host::Stat st;
  if (dr.root.empty() || disk_host::stat(dr.root, st) != 0 || !st.is_directory) return 21;
  return 0;
}

std::string Disk::drive_root(int drive) const {
  return drive_exists(drive) ? impl_->drives[drive].root : std::string();
}

int Disk::select_drive(int drive) {
  // Existence is enough: a drive that is not ready, such as an empty A:, can still be selected.
  if (!drive_exists(drive)) return 15;
  impl_->current = drive;
  return 0;
}

// Names {"DOS", "BIN"} on drive 2 give "C:\DOS\BIN"; an empty list gives "C:\".
int Disk::current_directory(int drive, std::string& out) const {
  if (int e = drive_ready(drive)) return e;
  out = std::string(1, char('A' + drive)) + ":\\";
  const auto& cwd = impl_->drives[drive].cwd;
  for (size_t i = 0; i < cwd.size(); ++i) out += (i ? "\\" : "") + cwd[i];
  return 0;
}

std::string Disk::host_current_directory() const {
  const Impl& d = *impl_;
  if (drive_ready(d.current) != 0) return disk_host::working_directory();
  return d.host_of(d.current, d.drives[d.current].cwd);
}

std::string Disk::Impl::host_of(int drive, const std::vector<std::string>& parts) const {
  std::string path = drives[drive].root;
  for (const auto& p : parts) path = disk_host::join(path, p);
  return path;
}

// Names need not exist: resolve fails only for the drive, and a missing file or folder shows up in
// the caller's own host call. That lets the same routine serve names about to be created.
int Disk::Impl::resolve(std::string_view path, int& drive, std::vector<std::string>& parts) const {
  drive = current;
  if (path.size() >= 2 && path[1] == ':') {
    if (!std::isalpha(uint8_t(path[0]))) return 15;
    drive = std::toupper(uint8_t(path[0])) - 'A';
    path.remove_prefix(2);
  }
  if (drive < 0 || drive >= kDrives || !drives[drive].exists) return 15;
  const Drive& dr = drives[drive];
  disk_host::Stat st;
  if (dr.root.empty() || disk_host::stat(dr.root, st) != 0) return 21;
  if (path.empty()) {  // "D:" alone names the drive's current directory
    parts = dr.cwd;
    return 0;
  }
  // "C:\X" starts at the root, while "C:X" continues from the current directory of C:, even when
  // another drive is current.
  if (is_separator(path[0])) parts.clear();
  else parts = dr.cwd;

  size_t i = 0;
  while (i < path.size()) {
    while (i < path.size() && is_separator(path[i])) ++i;
    size_t j = i;
    while (j < path.size() && !is_separator(path[j])) ++j;
    // Only trailing separators were left, so there is no further name.
    if (j == i) break;
    std::string name(path.substr(i, j - i));
    i = j;
    if (name == ".") continue;
    if (name == "..") {  // at the root, ".." stays at the root
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    // Built from the names found so far, so each lookup happens in the folder as the host spells
    // it.
    std::string folder = host_of(drive, parts);
    int found = disk_host::stat(disk_host::join(folder, name), st);
    if (found == 0) {
      // Taking the stored spelling gives one folder the same parts however it was typed, which the
      // comparison in remove_directory relies on.
      name = disk_host::stored_name(folder, name);
    } else if (found == ENOENT) {
      // On a host that tells letter case apart, the exact name may be missing while another
      // spelling exists, so the folder is searched.
      std::vector<std::string> names;
      if (disk_host::list(folder, names) == 0) {
        std::sort(names.begin(), names.end());  // the same answer on every host
        // The first match wins: for "README", with both "Readme" and "readme" present, "Readme" is
        // taken, as capitals sort first.
        for (const auto& n : names)
          if (equal_ignoring_case(n, name)) {
            name = n;
            break;
          }
      }
    }
    // A name found in no spelling is kept as typed.
    parts.push_back(name);
  }
  return 0;
}

int Disk::host_path(std::string_view dos_path, std::string& out) const {
  // Refused here because resolve would take an empty path for the current directory.
  if (dos_path.empty()) return 3;
  int drive;
  std::vector<std::string> parts;
  if (int e = impl_->resolve(dos_path, drive, parts)) return e;
  out = impl_->host_of(drive, parts);
  return 0;
}

std::string Disk::dos_path_of(std::string_view host) const {
  int best = -1;
  std::vector<std::string> names, best_names;
  for (int i = 0; i < kDrives; ++i) {
    const Drive& dr = impl_->drives[i];
    if (dr.root.empty()) continue;
    // As in the constructor, the longest matching root wins, so a path gets the drive that gives
    // it the shortest DOS name.
    if (names_below(dr.root, std::string(host), names) &&
        (best < 0 || dr.root.size() > impl_->drives[best].root.size())) {
      best = i;
      best_names = names;
    }
  }
  if (best < 0) return "";
  std::string out = std::string(1, char('A' + best)) + ":\\";
  for (size_t i = 0; i < best_names.size(); ++i) out += (i ? "\\" : "") + best_names[i];
  return out;
}

int Disk::change_directory(std::string_view dos_path) {
  if (dos_path.empty()) return 3;
  int drive;
  std::vector<std::string> parts;
  if (int e = impl_->resolve(dos_path, drive, parts)) return e;
  disk_host::Stat st;
  int e = disk_host::stat(impl_->host_of(drive, parts), st);
  if (e != 0) return e == ENOENT ? 3 : dos_error_from_host(e, false);
  if (!st.is_directory) return 3;
  // Only that drive's directory changes; the current drive stays as it was.
  impl_->drives[drive].cwd = parts;
  return 0;
}

int Disk::make_directory(std::string_view dos_path) {
  if (dos_path.empty()) return 3;
  int drive;
  std::vector<std::string> parts;
  if (int e = impl_->resolve(dos_path, drive, parts)) return e;
  // No names are left, so the path is the root, which cannot be created.
  if (parts.empty()) return 5;
  int e = disk_host::make_directory(impl_->host_of(drive, parts));
  if (e == EEXIST) return 5;  // DOS answers "access denied" for a name in use
  // The new folder itself is expected to be missing, so ENOENT means that its parent is, hence 3.
  return e == ENOENT ? 3 : dos_error_from_host(e);
}

int Disk::remove_directory(std::string_view dos_path) {
  if (dos_path.empty()) return 3;
  int drive;
  std::vector<std::string> parts;
  if (int e = impl_->resolve(dos_path, drive, parts)) return e;
  // Tested before the root check: removing the root gives 16 when it is the drive's current
  // directory and 5 otherwise.
  if (parts == impl_->drives[drive].cwd) return 16;
  if (parts.empty()) return 5;
  int e = disk_host::remove_directory(impl_->host_of(drive, parts));
  // Some hosts report a folder that is not empty as EEXIST; the general table would turn that into
  // 80.
  if (e == EEXIST) return 5;
  if (e == ENOTDIR) return 3;
  return e == ENOENT ? 3 : dos_error_from_host(e);
}

int Disk::free_space(int drive, uint32_t& free_bytes, uint32_t& total_bytes) const {
  if (int e = drive_ready(drive)) return e;
  uint64_t f = 0, t = 0;
  if (int e = disk_host::free_space(impl_->drives[drive].root, f, t)) return dos_error_from_host(e);
  // What DOS can count: 65535 clusters of 32 KiB.
  constexpr uint64_t kMost = 65535ull * 32768ull;
  // kMost is 2,147,450,880, so the result fits 32 bits; a disk with 100 GB free reports just that
  // figure.
  free_bytes = uint32_t(std::min(f, kMost));
  total_bytes = uint32_t(std::min(t, kMost));
  return 0;
}

} // namespace pc
