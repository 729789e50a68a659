// The emulated CONFIG.SYS: the settings DOS read at boot, from which the
// kernel lays out its data (FILES, FCBS, BUFFERS, LASTDRIVE, STACKS, one
// device driver per DEVICE line).
//
// Where it comes from (Config::load): the file named by PCDOS_CONFIG; else,
// on Windows, %SystemRoot%\System32\CONFIG.NT when it exists; else the
// built-in configuration, which grants 8 FCBs. A file is read as DOS reads
// CONFIG.SYS: one command a line, "KEY=value" with the key in any case and
// blanks around "=" allowed; REM and ";" lines and blank lines are skipped;
// reading stops at a Ctrl-Z. A setting the file leaves out keeps DOS's
// default (FCBS=4 among them). Unknown commands, garbage and values out of
// range are ignored with a warning that names the file and the line, as DOS
// ignores them; a file that cannot be read gives a warning and the built-in
// configuration.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct Config {
  // DOS's own defaults, kept where a file does not say otherwise.
  int fcbs = 4;                    // FCBS=n[,m]: FCBs DOS keeps open at once (1-255)
  int fcbs_protected = 0;          //   m: FCBs never closed to reuse (0-n)
  int files = 8;                   // FILES=n: system file table entries (8-255)
  int buffers = 15;                // BUFFERS=n[,m]: disk buffers (1-99)
  int buffers_secondary = 0;       //   m: look-ahead buffers (0-8)
  char lastdrive = 'E';            // LASTDRIVE=x: last drive letter (A-Z)
  int stacks = 9;                  // STACKS=n,s: interrupt stacks (0 or 8-64)
  int stack_size = 128;            //   s: bytes each (0 or 32-512)
  bool break_check = false;        // BREAK=ON|OFF: Ctrl-Break checked on every call
  bool numlock = true;             // NUMLOCK=ON|OFF
  bool dos_high = false;           // DOS=HIGH|LOW[,UMB|NOUMB]
  bool dos_umb = false;
  int country = 1;                 // COUNTRY=xxx[,[yyy][,file]]
  int code_page = 0;               //   yyy; 0: the country's default
  std::vector<std::string> devices;  // DEVICE= and DEVICEHIGH= lines (driver and arguments), in order
  std::vector<std::string> installs;  // INSTALL= lines
  std::string shell;               // SHELL=; empty: COMMAND.COM
  std::string source = "built-in";  // the file read, or "built-in"

  // The configuration without a file: 8 FCBs and room to work.
  static Config builtin();

  // Reads CONFIG.SYS text. Warnings go to `warnings` as
  // "<source_name>, line <n>: ...".
  static Config parse(std::string_view text, std::string_view source_name,
                      std::ostream& warnings);

  // Picks the source as described above and reads it. config_path is
  // MachineOptions::config_path (PCDOS_CONFIG); empty when unset.
  static Config load(const std::string& config_path, std::ostream& warnings);

  // Where CONFIG.NT would be on this host (%SystemRoot%\System32\CONFIG.NT
  // on Windows); empty where there is no such file.
  static std::string host_config_nt();
};

} // namespace pc
