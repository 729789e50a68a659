// The disk's host calls on POSIX: C: is the root folder "/", and only the
// drives that PCDOS_DRIVES maps exist beside it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

#include "dos_disk_impl.h"

namespace pc::disk_host {

namespace {
int fail() { return errno ? errno : EIO; }

bool writable_by_us(const struct stat& st) {
  uid_t uid = geteuid();
  if (uid == 0) return (st.st_mode & 0222) != 0;  // root ignores permissions; the bits still say
  if (st.st_uid == uid) return st.st_mode & S_IWUSR;
  if (st.st_gid == getegid()) return st.st_mode & S_IWGRP;
  return st.st_mode & S_IWOTH;
}
} // namespace

int stat(const std::string& path, Stat& out) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return fail();
  out.is_directory = S_ISDIR(st.st_mode);
  out.writable = writable_by_us(st);
  out.size = uint64_t(st.st_size);
  out.mtime = st.st_mtime;
  return 0;
}

int list(const std::string& folder, std::vector<std::string>& names) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return fail();
  names.clear();
  errno = 0;
  while (struct dirent* e = ::readdir(dir)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(std::move(n));
  }
  ::closedir(dir);
  return 0;
}

int open(const std::string& path, OpenHow how, bool read_only_file, int& fd) {
  int flags = O_CLOEXEC;
  switch (how) {
    case OpenHow::kRead: flags |= O_RDONLY; break;
    case OpenHow::kWrite: flags |= O_WRONLY; break;
    case OpenHow::kReadWrite: flags |= O_RDWR; break;
    case OpenHow::kCreate: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case OpenHow::kCreateNew: flags |= O_RDWR | O_CREAT | O_EXCL; break;
  }
  fd = ::open(path.c_str(), flags, read_only_file ? 0444 : 0666);
  if (fd < 0) return fail();
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {  // a folder is no file to DOS
    ::close(fd);
    fd = -1;
    return EACCES;
  }
  return 0;
}

int read(int fd, void* buffer, size_t count, size_t& done) {
  done = 0;
  while (done < count) {
    ssize_t n = ::read(fd, static_cast<char*>(buffer) + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail();
    }
    if (n == 0) break;
    done += size_t(n);
  }
  return 0;
}

int write(int fd, const void* buffer, size_t count, size_t& done) {
  done = 0;
  while (done < count) {
    ssize_t n = ::write(fd, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail();
    }
    done += size_t(n);
  }
  return 0;
}

int seek(int fd, int64_t offset, int whence, int64_t& position) {
  off_t p = ::lseek(fd, off_t(offset), whence == 0 ? SEEK_SET : whence == 1 ? SEEK_CUR : SEEK_END);
  if (p < 0) return fail();
  position = p;
  return 0;
}

int close(int fd) { return ::close(fd) == 0 ? 0 : fail(); }
int truncate(int fd, int64_t size) { return ::ftruncate(fd, off_t(size)) == 0 ? 0 : fail(); }

int dup(int fd, int& copy) {
  copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  return copy < 0 ? fail() : 0;
}

int file_mtime(int fd, int64_t& mtime) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return fail();
  mtime = st.st_mtime;
  return 0;
}

int set_file_mtime(int fd, int64_t mtime) {
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = time_t(mtime);
  times[1].tv_nsec = 0;
  return ::futimens(fd, times) == 0 ? 0 : fail();
}

int make_directory(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0 ? 0 : fail(); }
int remove_directory(const std::string& path) { return ::rmdir(path.c_str()) == 0 ? 0 : fail(); }

int remove_file(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return EACCES;
  return ::unlink(path.c_str()) == 0 ? 0 : fail();
}

int rename(const std::string& from, const std::string& to) {
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) return EACCES;  // DOS never replaces a name
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : fail();
}

namespace {

// The file a name stands for: a symbolic link is followed to the name it
// points at (which need not exist yet), through further links.
std::string link_target(const std::string& name) {
  std::string path = name;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0) return path;
    link.resize(size_t(n));
    if (link[0] == '/') {
      path = link;
    } else {
      size_t slash = path.rfind('/');
      path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
    }
  }
  return path;
}

// Copies every byte of the file `from` into the open file `fd`.
int copy_bytes(const std::string& from, int fd) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail();
  char buffer[65536];
  int error = 0;
  for (;;) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = fail();
      break;
    }
    if (n == 0) break;
    size_t done = 0;
    if (int e = write(fd, buffer, size_t(n), done)) {
      error = e;
      break;
    }
  }
  ::close(in);
  return error;
}

// Writes `from` into `to` itself, so that its inode, its other names and its
// owner stay: first a complete copy of the old file beside it, which is
// removed once the new bytes are all written (and kept when they are not).
int write_in_place(const std::string& from, const std::string& to, mode_t mode) {
  std::string copy = to + "~XXXXXX";
  int backup = ::mkstemp(copy.data());
  if (backup < 0) return fail();
  int error = copy_bytes(to, backup);
  if (!error && ::fsync(backup) != 0) error = fail();
  ::close(backup);
  if (error) {
    ::unlink(copy.c_str());
    return error;
  }
  ::chmod(copy.c_str(), mode & 07777);
  int out = ::open(to.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (out < 0) {
    error = fail();
    ::unlink(copy.c_str());
    return error;
  }
  error = copy_bytes(from, out);
  if (!error && ::fsync(out) != 0) error = fail();
  if (::close(out) != 0 && !error) error = fail();
  if (error) return error;  // the copy of the old file stays beside it
  ::unlink(copy.c_str());
  ::unlink(from.c_str());
  return 0;
}

} // namespace

int replace(const std::string& from, const std::string& to) {
  std::string target = link_target(to);
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) return fail();
    if (::rename(from.c_str(), target.c_str()) == 0) return 0;
    if (errno != EXDEV) return fail();
    // A link to a name on another file system: the new file is made there.
    int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) return fail();
    int error = copy_bytes(from, out);
    if (::close(out) != 0 && !error) error = fail();
    if (error) {
      ::unlink(target.c_str());
      return error;
    }
    ::unlink(from.c_str());
    return 0;
  }
  // The written file takes the old one's place with its owner and mode;
  // where the owner cannot be given to it, or other names share the old
  // file, or the two are on different file systems, the old file is
  // written in place instead.
  bool owner_kept = (st.st_uid == ::geteuid() && st.st_gid == ::getegid()) ||
                    ::chown(from.c_str(), st.st_uid, st.st_gid) == 0;
  if (owner_kept && st.st_nlink == 1) {
    if (::chmod(from.c_str(), st.st_mode & 07777) != 0) return fail();
    if (::rename(from.c_str(), target.c_str()) == 0) return 0;
    if (errno != EXDEV) return fail();
  }
  return write_in_place(from, target, st.st_mode);
}

int set_read_only(const std::string& path, bool read_only) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return fail();
  mode_t mode = st.st_mode & 07777;
  mode = read_only ? mode & ~mode_t(0222) : mode | S_IWUSR;
  return ::chmod(path.c_str(), mode) == 0 ? 0 : fail();
}

int free_space(const std::string& path, uint64_t& free_bytes, uint64_t& total_bytes) {
  struct statvfs s;
  if (::statvfs(path.c_str(), &s) != 0) return fail();
  free_bytes = uint64_t(s.f_bavail) * s.f_frsize;
  total_bytes = uint64_t(s.f_blocks) * s.f_frsize;
  return 0;
}

std::string default_root(int drive, bool& exists) {
  exists = drive == 2;
  return drive == 2 ? "/" : "";
}

std::string join(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string working_directory() {
  std::string buffer(4096, '\0');
  if (!::getcwd(buffer.data(), buffer.size())) return "/";
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

std::string stored_name(const std::string&, const std::string& name) { return name; }


} // namespace pc::disk_host
