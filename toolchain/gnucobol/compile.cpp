/*
 * Carries one compile from argument parsing to the final status line. The source is found, cut at
 * its SUB and copied into a scratch folder, where cobc also leaves its object. Its captured output
 * becomes a report, the report becomes the listing, and the object is copied to the working folder
 * only after the listing has been written. Every early exit goes through one helper that prints
 * the reason and yields 2.
 */
#include "compile.h"

#include <cstdio>

#include "files.h"
#include "listing_writer.h"
#include "child_process.h"
#include "tool_names.h"

namespace gnucobol {

namespace {

int fail_outright(const std::string& message) {
  std::fprintf(stderr, "cobol.com: %s\n", message.c_str());
  return 2;
}

// cobc writes the source's name into its command lines for the C compiler
// and into the program's run-time messages: the user's name when it is
// made of plain characters, a fixed one otherwise.
std::string name_for_cobc(const std::string& source) {
  // A slash passes the plain-character test but would place the copy outside the scratch folder
  // itself, so it is ruled out separately.
  return plain_characters(source) && source.find('/') == std::string::npos
             ? source
             : std::string("source.cob");
}

} // namespace

std::string_view without_sub_ending(std::string_view source) {
  // Without a SUB, find returns npos and the whole text is kept. The result is a view, valid only
  // while the source's characters live.
  return source.substr(0, source.find('\x1a'));
}

int cobol_main(const std::vector<std::string>& args) {
  CompileNames names;
  if (std::string problem = parse_compile_args(args, names); !problem.empty())
    return fail_outright(problem);

  const fs::path here = ".";
  // A listing or object left from an earlier compile must not pass for
  // this one's.
  remove_file(here / names.listing);
  remove_file(here / names.object);

  std::optional<fs::path> source_path = find_file(here, names.source);
  if (!source_path) return fail_outright(names.source + " not found");
  std::string source;
  if (!read_file(*source_path, source))
    return fail_outright(names.source + " cannot be read");
  const std::string_view text = without_sub_ending(source);

  // The folder goes when this function returns, on every path, so the object has to be copied out
  // before then.
  ScratchFolder scratch;
  if (!scratch.ok()) return fail_outright("cannot make a scratch folder");
  const fs::path copy = scratch.path() / name_for_cobc(names.source);
  const fs::path object = scratch.path() / "program.o";
  if (!write_file(copy, text)) return fail_outright("cannot copy " + names.source);

  std::printf("Compiling %s\n", names.source.c_str());
  std::fflush(stdout);
  // TMPDIR points into the scratch folder so that temporary files vanish with it, and LC_ALL=C
  // keeps messages untranslated for read_cobc_output.
  SpawnResult cobc = spawn_and_wait(
      {cobc_program(), "-c", "-x", "-fixed", "-o", object.string(), copy.string()}, here,
      {{"LC_ALL", "C"}, {"TMPDIR", scratch.path().string()}});
  if (!cobc.started) return fail_outright("cannot start cobc: " + cobc.error);

  CobcReport report = read_cobc_output(cobc.output, copy.string(), names.source,
                                       split_lines(text));
  std::vector<std::string> listing =
      build_listing(names.source, names.object, report, cobc.exit_code);
  std::string listing_text;
  size_t errors = 0;
  for (const std::string& line : listing) {
    listing_text += line + "\r\n";
    // Listing lines with a colon as the fifth character count as errors, as in "0012: text"; the
    // size test keeps the index in range.
    if (line.size() >= 5 && line[4] == ':') ++errors;
  }
  if (!write_file(here / names.listing, listing_text))
    return fail_outright("cannot write " + names.listing);

  // Success needs both a zero exit code and an object that is really there.
  bool have_object = cobc.exit_code == 0 && fs::exists(object);
  if (have_object && !copy_into(object, here / names.object)) {
    // A half-written object must not be left to pass for a complete one.
    remove_file(here / names.object);
    std::printf("%s: cannot write %s\n", names.source.c_str(), names.object.c_str());
    return 1;
  }
  std::printf("%s: %zu error(s), listing in %s%s%s\n", names.source.c_str(), errors,
              names.listing.c_str(), have_object ? ", object in " : "",
              have_object ? names.object.c_str() : "");
  // An error counted in the listing gives 1 even when an object was produced.
  return errors == 0 && have_object ? 0 : 1;
}

} // namespace gnucobol
