/*
 * Supplies the file operations of a compile: finding a name regardless of case, moving whole files
 * through memory, and keeping a scratch folder for the lifetime of an object. Filesystem calls
 * take an error code instead of throwing, so failures reach the caller as false, an empty optional
 * or an empty path.
 */
#include "files.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace gnucobol {

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    // Lower-case letters lie 32 above their capitals, so 'a' (97) becomes 'A' (65); bytes outside
    // a to z are compared as they are.
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return false;
  }
  return true;
}

} // namespace

std::optional<fs::path> find_file(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  fs::path exact = folder / fs::path(std::string(name));
  if (fs::is_regular_file(exact, ec)) return exact;
  // If several names differ only in case, the directory's own order decides which is returned. A
  // folder that cannot be read ends the loop at once.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (same_ignoring_case(it->path().filename().string(), name) &&
        fs::is_regular_file(it->path(), ec))
      return it->path();
  }
  return std::nullopt;
}

bool read_file(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool write_file(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a full disk may show only here; the check has to follow
  // it.
  out.close();
  return !out.fail();
}

bool copy_into(const fs::path& from, const fs::path& to, bool executable) {
  std::string bytes;
  if (!read_file(from, bytes)) return false;
  // The source is already in memory at this point. Removing the target first means a symbolic link
  // there is replaced, not written through.
  remove_file(to);
  if (!write_file(to, bytes)) return false;
  if (executable) {
    std::error_code ec;
    fs::permissions(to, fs::perms::owner_all | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec, ec);
    if (ec) return false;
  }
  return true;
}

bool remove_file(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  // symlink_status looks at the link itself, so a dangling link still counts as present.
  return !fs::exists(fs::symlink_status(path, ec));
}

bool plain_characters(std::string_view text) {
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-' ||
                 c == '/';
    if (!plain) return false;
  }
  return true;
}

ScratchFolder::ScratchFolder() {
  const char* tmpdir = std::getenv("TMPDIR");
  std::string base = tmpdir && *tmpdir && plain_characters(tmpdir) ? tmpdir : "/tmp";
  std::string pattern = base + "/gnucobol-XXXXXX";
  // mkdtemp fills in the X characters in place, hence the writable string. On failure path_ stays
  // empty, which ok() reports and the destructor skips.
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

} // namespace gnucobol
