// The disk's host calls on Windows: the drive letters are the real drives,
// and files are reached through the C run-time's handle functions.
#include <windows.h>
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/utime.h>

#include <cerrno>

#include "dos_disk_impl.h"

namespace pc::disk_host {

namespace {
// Carries out file and folder requests through C run-time handles and Win32 calls. Operations that
// can fail return 0 or an errno value and hand their results back through reference parameters.
// Run-time failures are read from errno, with EIO standing in when errno is 0 so that a failure
// cannot look like success; Win32 failures are translated from GetLastError. Nothing is remembered
// between calls: an open file is just its descriptor, which the caller passes to read, write and
// seek and finally to close.
int fail() { return errno ? errno : EIO; }

// Codes outside the table become EIO, so the result is never 0, even for e = 0.
int errno_from_win32(DWORD e) {
  switch (e) {
    case ERROR_FILE_NOT_FOUND: case ERROR_PATH_NOT_FOUND: case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED: case ERROR_SHARING_VIOLATION: return EACCES;
    case ERROR_NOT_READY: return ENXIO;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_DISK_FULL: return ENOSPC;
    default: return EIO;
  }
}
} // namespace

int stat(const std::string& path, Stat& out) {
  // The trimming stops at three characters: "C:\dir\\" shrinks to "C:\dir", while "C:\" keeps its
  // separator.
  std::string p = path;
  // _stat refuses "C:\dir\" but wants "C:\" for a root.
  while (p.size() > 3 && (p.back() == '\\' || p.back() == '/')) p.pop_back();
  struct _stat64 st;
  if (::_stat64(p.c_str(), &st) != 0) return fail();
  out.is_directory = (st.st_mode & _S_IFDIR) != 0;
  out.writable = (st.st_mode & _S_IWRITE) != 0;
  out.size = uint64_t(st.st_size);
  out.mtime = st.st_mtime;
  return 0;
}

int list(const std::string& folder, std::vector<std::string>& names) {
  WIN32_FIND_DATAA data;
  HANDLE h = ::FindFirstFileA(join(folder, "*").c_str(), &data);
  names.clear();
  if (h == INVALID_HANDLE_VALUE) {
    DWORD e = ::GetLastError();
    // No match for "*" means an empty folder, such as a bare drive root, and counts as success. A
    // missing folder gives ERROR_PATH_NOT_FOUND and so ENOENT.
    return e == ERROR_FILE_NOT_FOUND ? 0 : errno_from_win32(e);
  }
  // FindFirstFileA has already delivered one entry, so it is used before asking for the next.
  do {
    std::string n = data.cFileName;
    if (n != "." && n != "..") names.push_back(std::move(n));
  } while (::FindNextFileA(h, &data));
  ::FindClose(h);
  return 0;
}

int open(const std::string& path, OpenHow how, bool read_only_file, int& fd) {
  // Binary mode keeps CR LF pairs and Ctrl-Z bytes as they are; _O_NOINHERIT keeps the descriptor
  // out of child processes.
  int flags = _O_BINARY | _O_NOINHERIT;
  switch (how) {
    case OpenHow::kRead: flags |= _O_RDONLY; break;
    case OpenHow::kWrite: flags |= _O_WRONLY; break;
    case OpenHow::kReadWrite: flags |= _O_RDWR; break;
    case OpenHow::kCreate: flags |= _O_RDWR | _O_CREAT | _O_TRUNC; break;
    case OpenHow::kCreateNew: flags |= _O_RDWR | _O_CREAT | _O_EXCL; break;
  }
  // A failed stat is no error here, because the create modes may name a file that is not there
  // yet.
  Stat st;
  if (stat(path, st) == 0 && st.is_directory) return EACCES;
  // The permission argument counts only when this call creates the file.
  fd = ::_open(path.c_str(), flags, read_only_file ? _S_IREAD : (_S_IREAD | _S_IWRITE));
  return fd < 0 ? fail() : 0;
}

// Repeats short reads until count is reached, so a return of 0 with done < count means end of
// file.
int read(int fd, void* buffer, size_t count, size_t& done) {
  done = 0;
  while (done < count) {
    int n = ::_read(fd, static_cast<char*>(buffer) + done, unsigned(count - done));
    if (n < 0) return fail();
    if (n == 0) break;
    done += size_t(n);
  }
  return 0;
}

int write(int fd, const void* buffer, size_t count, size_t& done) {
  done = 0;
  while (done < count) {
    int n = ::_write(fd, static_cast<const char*>(buffer) + done, unsigned(count - done));
    if (n < 0) return fail();
    // Without this exit a write that accepts no bytes would loop forever.
    if (n == 0) return ENOSPC;
    done += size_t(n);
  }
  return 0;
}

// whence 0 counts from the start, 1 from the current position and any other value from the end;
// position is left alone on failure.
int seek(int fd, int64_t offset, int whence, int64_t& position) {
  __int64 p = ::_lseeki64(fd, offset, whence == 0 ? SEEK_SET : whence == 1 ? SEEK_CUR : SEEK_END);
  if (p < 0) return fail();
  position = p;
  return 0;
}

int close(int fd) { return ::_close(fd) == 0 ? 0 : fail(); }
int truncate(int fd, int64_t size) { return ::_chsize_s(fd, size) == 0 ? 0 : fail(); }

// The copy shares its file position with fd, so a seek on one moves both.
int dup(int fd, int& copy) {
  copy = ::_dup(fd);
  return copy < 0 ? fail() : 0;
}

int file_mtime(int fd, int64_t& mtime) {
  struct _stat64 st;
  if (::_fstat64(fd, &st) != 0) return fail();
  mtime = st.st_mtime;
  return 0;
}

int set_file_mtime(int fd, int64_t mtime) {
  struct __utimbuf64 t;
  t.actime = mtime;
  t.modtime = mtime;
  return ::_futime64(fd, &t) == 0 ? 0 : fail();
}

int make_directory(const std::string& path) { return ::_mkdir(path.c_str()) == 0 ? 0 : fail(); }
int remove_directory(const std::string& path) { return ::_rmdir(path.c_str()) == 0 ? 0 : fail(); }

int remove_file(const std::string& path) {
  Stat st;
  if (stat(path, st) == 0 && st.is_directory) return EACCES;
  return ::_unlink(path.c_str()) == 0 ? 0 : fail();
}

int rename(const std::string& from, const std::string& to) {
  Stat st;
  if (stat(to, st) == 0) return EACCES;  // DOS never replaces a name
  if (::MoveFileA(from.c_str(), to.c_str())) return 0;
  DWORD e = ::GetLastError();
  // Tested apart because errno_from_win32 would turn it into EIO, and dos_error_from_host has its
  // own answer (17) for EXDEV.
  return e == ERROR_NOT_SAME_DEVICE ? EXDEV : errno_from_win32(e);
}

int replace(const std::string& from, const std::string& to) {
  if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return 0;
  DWORD e = ::GetLastError();
  return e == ERROR_NOT_SAME_DEVICE ? EXDEV : errno_from_win32(e);
}

int set_read_only(const std::string& path, bool read_only) {
  return ::_chmod(path.c_str(), read_only ? _S_IREAD : (_S_IREAD | _S_IWRITE)) == 0 ? 0 : fail();
}

int free_space(const std::string& path, uint64_t& free_bytes, uint64_t& total_bytes) {
  ULARGE_INTEGER avail, total, all_free;
  if (!::GetDiskFreeSpaceExA(path.c_str(), &avail, &total, &all_free))
    return errno_from_win32(::GetLastError());
  // avail is what the calling user may still use, which quotas can make smaller than all_free.
  free_bytes = avail.QuadPart;
  total_bytes = total.QuadPart;
  return 0;
}

std::string default_root(int drive, bool& exists) {
  // Bit 0 of the mask is A:, so drive 2 tests bit 2 and yields "C:\".
  exists = (::GetLogicalDrives() >> drive) & 1;
  if (!exists) return "";
  return std::string(1, char('A' + drive)) + ":\\";
}

std::string join(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + "\\" + name;
}

std::string working_directory() {
  char buffer[MAX_PATH + 1];
  DWORD n = ::GetCurrentDirectoryA(sizeof buffer, buffer);
  // When the buffer is too small the call returns the size it needs and no path, hence the upper
  // test.
  if (n == 0 || n > MAX_PATH) return "C:\\";
  std::string cwd(buffer, n);
  // default_root gives capital letters and names_below compares exactly, so "c:\work" would
  // otherwise match no drive.
  if (cwd.size() >= 2 && cwd[1] == ':') cwd[0] = char(::toupper(uint8_t(cwd[0])));
  return cwd;
}

std::string stored_name(const std::string& folder, const std::string& name) {
  // FindFirstFileA would take these as a pattern and return some other file's name.
  if (name.find_first_of("*?") != std::string::npos) return name;
  WIN32_FIND_DATAA data;
  HANDLE h = ::FindFirstFileA(join(folder, name).c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return name;
  ::FindClose(h);
  return data.cFileName;
}


} // namespace pc::disk_host
