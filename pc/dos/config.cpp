/*
 * Turns CONFIG.SYS text into a Config, with a warning for each line it cannot use. load picks the
 * source and reads the whole file into memory, parse cuts it into numbered lines, and a Reader
 * checks each line and stores its setting in the Config being built. Lines apply in file order, so
 * for a single-valued setting the last one wins, while device and install lines add up. Bad input
 * does not stop the run: the affected setting gets a fallback or stays as it was, and reading goes
 * on.
 */
#include "config.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "text.h"

namespace pc {
namespace {

using text::trimmed_line;
using text::upper;

// The line as a warning shows it: printable characters as they are, the
// rest as \xNN, cut after 60 characters so that a binary file cannot flood
// the warnings.
std::string shown(std::string_view line) {
  std::string out;
  static const char* hex = "0123456789ABCDEF";
  for (size_t i = 0; i < line.size(); ++i) {
    // The limit counts input bytes, so 60 unprintable ones still give 240 characters before the
    // dots.
    if (i == 60) { out += "..."; break; }
    // Without the unsigned type, a byte above 7F could be negative and index outside the digit
    // table.
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(char(c));
    } else {
      out += "\\x";
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

// Plain decimal digits only. A sign is refused, which leaves -1 free to mean "absent" in
// number_pair, and the five-character limit keeps the sum at 99999 or less, so it cannot overflow.
std::optional<int> number(std::string_view s) {
  s = trimmed_line(s);
  if (s.empty() || s.size() > 5) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// "n" or "n,m"; m is -1 when absent.
bool number_pair(std::string_view s, int& first, int& second) {
  // Without a comma, find gives npos and substr takes the whole text. "4," fails, because the part
  // after the comma is empty; first is already written by then, so callers must check the result
  // before using it.
  size_t comma = s.find(',');
  auto a = number(s.substr(0, comma));
  if (!a) return false;
  first = *a;
  second = -1;
  if (comma == std::string_view::npos) return true;
  auto b = number(s.substr(comma + 1));
  if (!b) return false;
  second = *b;
  return true;
}

std::optional<bool> on_off(std::string_view s) {
  std::string v = upper(trimmed_line(s));
  if (v == "ON") return true;
  if (v == "OFF") return false;
  return std::nullopt;
}

// Holds a reference to the Config and views of the caller's text, so all of them must outlive it.
// line() recognizes and splits a command, setting() checks the value and stores it.
class Reader {
public:
  Reader(Config& config, std::string_view source, std::ostream& warnings)
      : c_(config), source_(source), warnings_(warnings) {}

  void line(int number, std::string_view raw) {
    line_ = number;
    raw_ = raw;
    std::string_view text = trimmed_line(raw);
    if (text.empty() || text.front() == ';') return;
    // Cutting at "=" as well as at blanks finds REM in "REM FILES=20" before the line can be taken
    // for a setting, yet leaves a word like "REMARK" alone.
    std::string first_word = upper(text.substr(0, text.find_first_of(" \t=")));
    if (first_word == "REM") return;

    size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
      // Windows NT's CONFIG.NT has a few commands that stand alone.
      std::string word = upper(text);
      if (word == "ECHOCONFIG" || word == "NTCMDPROMPT" || word == "DOSONLY") return;
      return unknown();
    }
    std::string key = upper(trimmed_line(text.substr(0, eq)));
    std::string_view value = trimmed_line(text.substr(eq + 1));
    // A key of anything but letters is reported as an unrecognized command, so "FILES 2=30" does
    // not reach setting().
    for (char ch : key)
      if (ch < 'A' || ch > 'Z') return unknown();
    setting(key, value);
  }

private:
  void setting(const std::string& key, std::string_view value) {
    int a = 0, b = 0;
    if (key == "FCBS") {
      // An absent second number is -1, which passes b > a and is stored as 0. "16,8" is accepted;
      // "4,5" is refused and both fields go back to 4 and 0, even if an earlier line had set them.
      if (!number_pair(value, a, b) || a < 1 || a > 255 || b > a)
        return bad(key, value, "1-255[,0-n]", "4,0", [&] { c_.fcbs = 4; c_.fcbs_protected = 0; });
      c_.fcbs = a;
      c_.fcbs_protected = b < 0 ? 0 : b;
    } else if (key == "FILES") {
      auto n = number(value);
      if (!n || *n < 8 || *n > 255) return bad(key, value, "8-255", "8", [&] { c_.files = 8; });
      c_.files = *n;
    } else if (key == "BUFFERS") {
      if (!number_pair(value, a, b) || a < 1 || a > 99 || b > 8)
        return bad(key, value, "1-99[,0-8]", "15", [&] { c_.buffers = 15; c_.buffers_secondary = 0; });
      c_.buffers = a;
      c_.buffers_secondary = b < 0 ? 0 : b;
    } else if (key == "LASTDRIVE") {
      std::string v = upper(value);
      if (v.size() != 1 || v[0] < 'A' || v[0] > 'Z')
        return bad(key, value, "A-Z", "E", [&] { c_.lastdrive = 'E'; });
      c_.lastdrive = v[0];
    } else if (key == "STACKS") {
      // Both numbers are required, hence b < 0 fails, and they must be zero together: "0,0" and
      // "9,128" pass, "9" and "0,128" do not.
      if (!number_pair(value, a, b) || b < 0 || (a == 0) != (b == 0) ||
          (a != 0 && (a < 8 || a > 64 || b < 32 || b > 512)))
        return bad(key, value, "0,0 or 8-64,32-512", "9,128", [&] { c_.stacks = 9; c_.stack_size = 128; });
      c_.stacks = a;
      c_.stack_size = b;
    } else if (key == "BREAK" || key == "NUMLOCK") {
      auto v = on_off(value);
      // A reference lets both keys share the check, the fallback and the store.
      bool& field = key == "BREAK" ? c_.break_check : c_.numlock;
      bool fallback = key == "BREAK" ? false : true;
      if (!v) return bad(key, value, "ON or OFF", fallback ? "ON" : "OFF", [&] { field = fallback; });
      field = *v;
    } else if (key == "DOS") {
      // Works on copies that start from the current settings, so a bad word late in the list
      // leaves no half-applied change, and DOS=HIGH followed by a DOS=UMB line gives both.
      bool high = c_.dos_high, umb = c_.dos_umb;
      std::string_view rest = value;
      bool ok = !rest.empty();
      while (ok && !rest.empty()) {
        size_t comma = rest.find(',');
        std::string word = upper(trimmed_line(rest.substr(0, comma)));
        if (word == "HIGH") high = true;
        else if (word == "LOW") high = false;
        else if (word == "UMB") umb = true;
        else if (word == "NOUMB") umb = false;
        else ok = false;
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      }
      if (!ok) return bad(key, value, "HIGH, LOW, UMB, NOUMB", "LOW,NOUMB", [] {});
      c_.dos_high = high;
      c_.dos_umb = umb;
    } else if (key == "COUNTRY") {
      size_t comma = value.find(',');
      auto country = number(value.substr(0, comma));
      // Stays 0 when the code page is left out, as in "049,,file"; it becomes empty, and so an
      // error, when text is there but is not a number. "049,850" gives country 49 and page 850.
      std::optional<int> page = 0;
      if (comma != std::string_view::npos) {
        std::string_view rest = value.substr(comma + 1);
        std::string_view cp = trimmed_line(rest.substr(0, rest.find(',')));
        if (!cp.empty()) page = number(cp);
      }
      if (!country || *country < 1 || *country > 999 || !page)
        return bad(key, value, "xxx[,[yyy][,file]]", "1", [&] { c_.country = 1; c_.code_page = 0; });
      c_.country = *country;
      c_.code_page = *page;
    } else if (key == "DEVICE" || key == "DEVICEHIGH") {
      if (value.empty()) return missing(key);
      c_.devices.emplace_back(value);
    } else if (key == "INSTALL" || key == "INSTALLHIGH") {
      if (value.empty()) return missing(key);
      c_.installs.emplace_back(value);
    } else if (key == "SHELL") {
      if (value.empty()) return missing(key);
      c_.shell = std::string(value);
    } else if (key == "SWITCHES" || key == "DRIVPARM" || key == "EMM") {
      // Known to DOS (EMM to CONFIG.NT); nothing here depends on them.
    } else {
      unknown();
    }
  }

  // Runs reset first, then warns. The caller passes the fallback as a lambda because each setting
  // restores different fields.
  template <class Reset>
  void bad(const std::string& key, std::string_view value, const char* range,
           const char* fallback, Reset reset) {
    reset();
    where() << key << "=" << shown(value) << " is not valid (" << range << "); " << key << "="
            << fallback << " is used\n";
  }
  void missing(const std::string& key) {
    where() << key << "= names nothing; line ignored\n";
  }
  void unknown() { where() << "unrecognized command \"" << shown(trimmed_line(raw_)) << "\" ignored\n"; }
  std::ostream& where() { return warnings_ << source_ << ", line " << line_ << ": "; }

  Config& c_;
  std::string_view source_;
  std::ostream& warnings_;
  int line_ = 0;
  std::string_view raw_;
};

} // namespace

// Fields not set here keep the defaults of the struct, source among them.
Config Config::builtin() {
  Config c;
  c.fcbs = 8;
  c.files = 30;
  c.buffers = 20;
  c.lastdrive = 'Z';
  return c;
}

Config Config::parse(std::string_view text, std::string_view source_name,
                     std::ostream& warnings) {
  Config c;
  c.source = std::string(source_name);
  // DOS reads CONFIG.SYS up to its end-of-file mark.
  text = text.substr(0, text.find('\x1A'));
  Reader reader(c, source_name, warnings);
  int number = 0;
  // Blank and comment lines are counted too, so warnings match the file's own numbering. A last
  // line without a line feed is still read, and a final line feed adds no extra line.
  while (!text.empty()) {
    size_t end = text.find('\n');
    reader.line(++number, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return c;
}

Config Config::load(const std::string& config_path, std::ostream& warnings) {
  std::string path = config_path.empty() ? host_config_nt() : config_path;
  if (path.empty()) return builtin();

  // Passing an error code makes the file checks report failure by their result instead of
  // throwing.
  std::error_code ec;
  std::ifstream in;  // opened only for a plain file: a directory or a device is no CONFIG.SYS
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  // An empty file is not an error: it marks the string stream as failed but not the input as bad,
  // so it parses to DOS's defaults and not to the built-in configuration.
  if (!in.is_open() || in.bad()) {
    std::error_code probe;
    const char* why = !std::filesystem::exists(path, probe) ? "no such file" :
                      !std::filesystem::is_regular_file(path, probe) ? "not a file" :
                      "it cannot be read";
    warnings << "CONFIG file " << path << ": " << why << "; the built-in configuration is used\n";
    return builtin();
  }
  return parse(text.str(), path, warnings);
}

} // namespace pc
