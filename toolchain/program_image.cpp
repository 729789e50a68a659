/*
 * Packs named object files into an image to be appended to an executable, and finds it again from
 * the end of the file. pack_image writes the size and trailer last; unpack_image reads those 12
 * bytes first, steps back by the size, then walks the programs forward, checking how many bytes
 * are left before it reads them. The other functions derive program names and move whole files to
 * and from memory.
 */
#include "program_image.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

namespace toolchain {

namespace {
constexpr char kImageMagic[8] = {'C', 'O', 'B', 'I', 'M', 'G', '1', 0};
constexpr char kTrailer[8] = {'C', 'O', 'B', 'L', 'I', 'N', 'K', '1'};
void put32(std::vector<uint8_t>& v, uint32_t x) { for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i))); }
uint32_t get32(const uint8_t* p) { return uint32_t(p[0]) | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
}  // namespace

std::vector<uint8_t> pack_image(const std::vector<NamedObject>& programs) {
  std::vector<uint8_t> image(kImageMagic, kImageMagic + 8);
  image.push_back(uint8_t(programs.size()));
  image.push_back(uint8_t(programs.size() >> 8));
  for (const NamedObject& p : programs) {
    image.push_back(uint8_t(p.name.size()));
    image.insert(image.end(), p.name.begin(), p.name.end());
    std::vector<uint8_t> bytes = p.object.serialize();
    put32(image, uint32_t(bytes.size()));
    image.insert(image.end(), bytes.begin(), bytes.end());
  }
  // Taken before the size field and the trailer are appended, so it counts neither. An empty
  // program list gives 10, the least unpack_image accepts.
  uint32_t size = uint32_t(image.size());
  put32(image, size);
  image.insert(image.end(), kTrailer, kTrailer + 8);
  return image;
}

bool has_image(const std::vector<uint8_t>& file) {
  return file.size() >= 12 && std::memcmp(file.data() + file.size() - 8, kTrailer, 8) == 0;
}

std::optional<std::vector<NamedObject>> unpack_image(const std::vector<uint8_t>& file, std::string* error) {
  auto fail = [&](std::string why) { if (error) *error = std::move(why); return std::nullopt; };
  if (!has_image(file)) return fail("no program image");
  uint32_t size = get32(file.data() + file.size() - 12);
  if (size < 10 || size > file.size() - 12) return fail("damaged program image");
  const uint8_t* p = file.data() + file.size() - 12 - size;
  const uint8_t* end = p + size;
  if (std::memcmp(p, kImageMagic, 8) != 0) return fail("damaged program image");
  unsigned count = p[8] | p[9] << 8;
  p += 10;
  std::vector<NamedObject> programs;
  for (unsigned i = 0; i < count; ++i) {
    // The first test guards the read of p[0] in the second. A name of 5 letters needs 10 bytes:
    // its length byte, the name and the 4-byte object size.
    if (end - p < 1 || end - p < 1 + p[0] + 4) return fail("damaged program image");
    NamedObject n;
    n.name.assign(reinterpret_cast<const char*>(p + 1), p[0]);
    p += 1 + n.name.size();
    uint32_t bytes = get32(p);
    p += 4;
    if (uint32_t(end - p) < bytes) return fail("damaged program image");
    std::string why;
    auto o = ObjectFile::parse(std::vector<uint8_t>(p, p + bytes), &why);
    if (!o) return fail(n.name + ": " + why);
    n.object = std::move(*o);
    p += bytes;
    programs.push_back(std::move(n));
  }
  return programs;
}

std::string program_name(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // The first dot ends the name, so dir/pay.old.obj becomes PAY.
  size_t dot = base.find('.');
  if (dot != std::string::npos) base.resize(dot);
  // toupper takes unsigned char values or EOF, so a char that may be negative is cast first.
  for (char& c : base) c = char(std::toupper(static_cast<unsigned char>(c)));
  return base;
}

bool read_file(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  // In one read: a linked program reads itself, the whole host executable.
  f.seekg(0, std::ios::end);
  const std::streamoff size = f.tellg();
  if (size < 0) {  // not a file that can seek: byte by byte
    // The failed seek leaves the stream in a failed state, in which nothing could be read.
    f.clear();
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
  }
  f.seekg(0, std::ios::beg);
  out.resize(size_t(size));
  f.read(reinterpret_cast<char*>(out.data()), size);
  // A short read counts as failure; an empty file reads 0 of 0 bytes and succeeds.
  return f.gcount() == size;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(f);
}

}  // namespace toolchain
