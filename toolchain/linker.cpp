/*
 * Joins object files to a copy of the host executable and describes the result in a map. link
 * parses and checks the objects in order while it collects the map text, then lists the calls
 * between them, and only then reads the host, appends the packed programs and writes both files.
 * The first problem ends the work with its message, so trouble with an object or the host leaves
 * no output behind.
 */
#include "linker.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "object_file.h"
#include "program_image.h"

namespace toolchain {

namespace {
// The mask keeps the value to four digits, so it fits the buffer.
std::string hex4(unsigned v) {
  char b[8];
  std::snprintf(b, sizeof b, "%04X", v & 0xFFFF);
  return b;
}
std::string replace_extension(const std::string& path, const std::string& ext) {
  size_t slash = path.find_last_of("/\\"), dot = path.rfind('.');
  // A dot counts only after the last separator: "out.d/PROG" has no extension and becomes
  // "out.d/PROG.exe", not "out.exe".
  bool has = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (has ? path.substr(0, dot) : path) + ext;
}
}  // namespace

std::string link(const LinkRequest& request) {
  // Has to come before the default output name, which reads the first object.
  if (request.objects.empty()) return "no object files";
  std::vector<NamedObject> programs;
  std::ostringstream map;
  const std::string output = request.output.empty() ? replace_extension(request.objects[0], ".exe") : request.output;
  map << "Program file " << program_name(output) << ".EXE\n\n";
  map << "Program   Role     Root code  Data bytes  Segments\n";
  // Running data address for the map. It is used only for the text here; pack_image gets the
  // programs without it.
  uint32_t data_at = kDataOrigin;
  for (size_t i = 0; i < request.objects.size(); ++i) {
    std::vector<uint8_t> bytes;
    if (!read_file(request.objects[i], bytes)) return "cannot read " + request.objects[i];
    std::string error;
    auto o = ObjectFile::parse(bytes, &error);
    if (!o) return request.objects[i] + ": " + error;
    if (o->programs.empty()) return request.objects[i] + ": no .program descriptor";
    std::string name = program_name(request.objects[i]);
    // Calls are matched by program name alone, so two objects with the same name would leave a
    // call ambiguous.
    for (const NamedObject& p : programs)
      if (p.name == name) return "program " + name + " given twice";
    // Rounds up to the next multiple of 16, where a segment can start: 1234h becomes 1240h, and
    // 1240h stays.
    data_at = (data_at + 15) & ~15u;
    char line[128];
    std::snprintf(line, sizeof line, "%-9s %-8s %6zu     %6zu at %s  %zu\n", name.c_str(), i == 0 ? "main" : "called",
                  o->code.size(), o->data.size(), hex4(data_at).c_str(), o->overlays.size());
    map << line;
    for (const auto& [n, seg] : o->overlays) map << "          segment " << n << ": " << seg.size() << " bytes\n";
    data_at += uint32_t(o->data.size());
    // Moves the parsed object away, so the map lines and the data size above have to be taken from
    // it first.
    programs.push_back({name, std::move(*o)});
  }
  // Calls between the programs that the file does not hold are loaded
  // from the current folder when the program runs.
  map << "\nCalls\n";
  // Counted in advance, so that the map says "none" instead of showing an empty heading.
  size_t calls = 0;
  for (const NamedObject& p : programs) calls += p.object.externals.size();
  if (calls == 0) map << "  none\n";
  for (const NamedObject& p : programs)
    for (const ExternalEntry& e : p.object.externals) {
      // Searches all the linked programs, wherever they stand in the list, so a call to a later
      // object also counts as inside.
      bool inside = false;
      for (const NamedObject& q : programs) inside |= q.name == e.name;
      map << "  " << p.name << " -> " << e.name << (inside ? "" : " (loaded at run time)") << "\n";
    }
  std::vector<uint8_t> exe;
  if (!read_file(request.host, exe) || exe.empty()) return "cannot read the host " + request.host;
  // An executable that already carries an image is no plain host; appending to it would leave two
  // images in one file.
  if (has_image(exe)) return "the host " + request.host + " is itself a linked program";
  std::vector<uint8_t> image = pack_image(programs);
  // The image goes behind the host's bytes, which stay unchanged at the front.
  exe.insert(exe.end(), image.begin(), image.end());
  if (!write_file(output, exe)) return "cannot write " + output;
  // Runnable by everyone who may read it, as a compiler's output is.
  std::error_code ignored;
  // A failure here is ignored, and the link still counts as done with the file's existing
  // permissions.
  std::filesystem::permissions(output,
                               std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                   std::filesystem::perms::others_exec,
                               ignored);
  std::string m = map.str();
  // Written last: if this fails, the executable is already in place although a message is
  // returned.
  if (!write_file(replace_extension(output, ".map"), std::vector<uint8_t>(m.begin(), m.end())))
    return "cannot write the map file";
  return "";
}

}  // namespace toolchain
