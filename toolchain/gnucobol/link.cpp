/*
 * Links object files into a program by running cobc on scratch copies of them, and prints the log
 * that an earlier link left behind. link_main checks the name, removes the old map and program,
 * gathers the inputs, runs cobc, then copies the program back and writes the map. Both success and
 * failure after the name check end with writing NAME.log, and that file is the one thing
 * wlink_main shares with it. Scratch paths in cobc's output and in the linker's map are turned
 * back into the user's names before they are written.
 */
#include "link.h"

#include <cstdint>
#include <cstdio>

#include "files.h"
#include "listing_writer.h"
#include "child_process.h"
#include "tool_names.h"

namespace gnucobol {

namespace {

// One object file of a link: the name the user knows and where it is.
struct LinkInput {
  std::string shown;
  fs::path path;
};

// The search goes on behind the inserted text, so a replacement that holds the searched text is
// not replaced again: "a" to "aa" in "aba" gives "aabaa". An empty `from` leaves the text alone,
// since find would match it everywhere.
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); !from.empty() && at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Reads NAME.lnk. Returns "" or what is wrong with it.
std::string listed_objects(const std::string& name, std::vector<LinkInput>& inputs) {
  const std::string list_name = name + ".lnk";
  std::optional<fs::path> list = find_file(".", list_name);
  if (!list)
    return list_name + " not found: list the other object files there, one per line";
  std::string text;
  if (!read_file(*list, text)) return list_name + " cannot be read";
  for (const std::string& raw : split_lines(text)) {
    std::string entry = trim_blanks(raw);
    // A line that begins with SUB (0x1A), the DOS end-of-file mark, is skipped like a comment; it
    // does not stop the reading.
    if (entry.empty() || entry[0] == '#' || entry[0] == '\x1a') continue;
    std::optional<fs::path> found;
    fs::path given(entry);
    // An entry with a folder part is taken exactly as spelled. A bare name goes through find_file,
    // which falls back to ignoring case, so "addone.o" also finds ADDONE.O.
    if (given.has_parent_path()) {
      std::error_code ec;
      if (fs::is_regular_file(given, ec)) found = given;
    } else {
      found = find_file(".", entry);
    }
    if (!found) return entry + " (listed in " + list_name + ") not found";
    // The spelling from the list is kept beside the path found, because messages and the map show
    // the former.
    inputs.push_back({entry, *found});
  }
  return "";
}

// The map: what went into the program, then the linker's own map.
std::string map_text(const std::string& name, const std::vector<LinkInput>& inputs,
                     uintmax_t program_size, const std::string& linker_map) {
  std::string text = "Map of " + name + ".exe, linked by cobc\n\nObject files\n";
  for (const LinkInput& input : inputs) {
    // The error_code overload keeps an unreadable size from throwing; the map then shows "?" for
    // that file.
    std::error_code ec;
    uintmax_t size = fs::file_size(input.path, ec);
    text += "  " + input.shown + "  " + (ec ? std::string("?") : std::to_string(size)) +
            " bytes\n";
  }
  text += "\nProgram\n  " + name + ".exe  " + std::to_string(program_size) + " bytes\n";
  if (!linker_map.empty()) text += "\nLinker map\n\n" + linker_map;
  return text;
}

} // namespace

int link_main(LinkKind kind, const std::vector<std::string>& args) {
  const char* tool = kind == LinkKind::Plain ? "dolink.bat" : "dolinka.bat";
  std::string name;
  // This comes before any file is touched, so a bad command line removes nothing and writes no
  // log.
  if (std::string problem = parse_program_name(args, name); !problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", tool, problem.c_str());
    return 2;
  }
  const fs::path here = ".";
  const std::string map_name = name + ".map", exe_name = name + ".exe",
                    log_name = name + ".log";
  // Neither an old map nor an old program may pass for this link's result.
  remove_file(here / map_name);
  remove_file(here / exe_name);

  std::string log = std::string(tool) + " " + name + "\n";
  // The output begins on a line of its own, as a batch file's does: the
  // editor that started the link may have left its own text on the line.
  std::printf("\n%s: linking %s\n", tool, exe_name.c_str());
  // When stdout is a pipe it is fully buffered; the flush gets the line out before cobc runs.
  std::fflush(stdout);
  // Captures by reference, so the log it writes holds everything added up to the failure. It
  // returns 1 so that callers can leave with "return fail(...)".
  auto fail = [&](const std::string& message) {
    log += message + "\nLink failed: no " + map_name + " written.\n";
    write_file(here / log_name, log);
    std::printf("Error linking %s.obj: %s (messages in %s)\n", name.c_str(),
                message.c_str(), log_name.c_str());
    return 1;
  };

  std::vector<LinkInput> inputs;
  if (std::optional<fs::path> main_object = find_file(here, name + ".obj"))
    inputs.push_back({name + ".obj", *main_object});
  else
    return fail(name + ".obj not found");
  if (kind == LinkKind::WithListedObjects)
    if (std::string problem = listed_objects(name, inputs); !problem.empty())
      return fail(problem);

  // Its destructor removes the folder on every return below, so whatever must outlive the link has
  // to be copied out before the function ends.
  ScratchFolder scratch;
  if (!scratch.ok()) return fail("cannot make a scratch folder");
  // cobc knows object files by their ".o" ending; archives keep ".a".
  std::vector<std::string> argv = {cobc_program(), "-x", "-o",
                                   (scratch.path() / "program").string()};
  std::vector<std::pair<std::string, std::string>> copies;  // scratch path, shown
  for (size_t i = 0; i < inputs.size(); ++i) {
    std::string ending = inputs[i].path.extension() == ".a" ? ".a" : ".o";
    // Numbered names keep two inputs with the same file name in different folders apart, and keep
    // unusual characters of the user's names off cobc's command line. A second input "sub/A.obj"
    // becomes input1.o.
    fs::path copy = scratch.path() / ("input" + std::to_string(i) + ending);
    if (!copy_into(inputs[i].path, copy)) return fail(inputs[i].shown + " cannot be read");
    argv.push_back(copy.string());
    copies.emplace_back(copy.string(), inputs[i].shown);
  }
  const fs::path linker_map = scratch.path() / "program.map";
  // -Q hands its argument to the link step, where -Wl passes -Map on to the linker itself.
  argv.insert(argv.end(), {"-Q", "-Wl,-Map=" + linker_map.string()});

  for (const LinkInput& input : inputs) log += "  " + input.shown + "\n";
  // LC_ALL=C keeps the messages untranslated. TMPDIR sends temporary files into the scratch
  // folder, so they vanish with it.
  SpawnResult cobc = spawn_and_wait(argv, scratch.path(),
                                    {{"LC_ALL", "C"}, {"TMPDIR", scratch.path().string()}});
  if (!cobc.started) return fail("cannot start cobc: " + cobc.error);
  // The messages and the map name the files as the user knows them.
  auto shown_names = [&](std::string text) {
    // Whole file paths are replaced before the bare folder prefix. The other way round, the paths
    // would no longer match and names such as input0.o would stay in the text.
    for (const auto& [path, shown] : copies) text = replace_all(text, path, shown);
    text = replace_all(text, (scratch.path() / "program").string(), exe_name);
    return replace_all(text, scratch.path().string() + "/", "");
  };
  log += shown_names(cobc.output);

  const fs::path program = scratch.path() / "program";
  std::error_code ec;
  // A zero status alone is not enough: the program must also exist as a regular file.
  if (cobc.exit_code != 0 || !fs::is_regular_file(program, ec))
    return fail("cobc ended with status " + std::to_string(cobc.exit_code));
  // The last argument makes the copy executable.
  if (!copy_into(program, here / exe_name, true)) return fail("cannot write " + exe_name);

  std::string linker_map_text;
  // The result is not checked, because the linker's map is an extra: map_text leaves its section
  // out when the text is empty.
  read_file(linker_map, linker_map_text);
  linker_map_text = shown_names(linker_map_text);
  uintmax_t size = fs::file_size(here / exe_name, ec);
  // On error file_size returns the largest uintmax_t value, so 0 is passed instead.
  if (!write_file(here / map_name, map_text(name, inputs, ec ? 0 : size, linker_map_text))) {
    // A failed write may leave part of a map behind, and a map on disk stands for a good link.
    remove_file(here / map_name);
    return fail("cannot write " + map_name);
  }
  log += "Linked " + exe_name + "; map in " + map_name + ".\n";
  write_file(here / log_name, log);
  std::printf("%s linked, map in %s\n", exe_name.c_str(), map_name.c_str());
  return 0;
}

// Looks for the log in the current folder and copies it to stdout. The status tells only whether a
// log could be shown: the log of a failed link also gives 0.
int wlink_main(const std::vector<std::string>& args) {
  std::string name;
  if (std::string problem = parse_program_name(args, name); !problem.empty()) {
    std::fprintf(stderr, "wlink.bat: %s\n", problem.c_str());
    return 2;
  }
  std::string log;
  std::optional<fs::path> found = find_file(".", name + ".log");
  if (!found || !read_file(*found, log)) {
    std::printf("No linker messages for %s: %s.log not found; run dolink.bat %s first\n",
                name.c_str(), name.c_str(), name.c_str());
    return 1;
  }
  // fwrite with an explicit length passes the bytes on unchanged, including "%" and NUL.
  std::fwrite(log.data(), 1, log.size(), stdout);
  return 0;
}

} // namespace gnucobol
