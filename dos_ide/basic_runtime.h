// The BASIC-style run-time that quillet was written for, as a thin layer
// over pc/. Its rules shape the whole editor, so they are kept here once:
//
// - integers are 16-bit signed; a result outside -32768..32767 is run-time
//   error 6 (overflow), "\" truncates toward zero, division by 0 is 11;
// - numbers print with a leading blank (or "-") and one trailing blank;
// - screen positions are 1-based (rows 1-25, columns 1-80); a LOCATE off
//   the screen is error 5 (illegal function call);
// - PRINT writes at the cursor in the current colour, wraps at column 80
//   and scrolls the screen when it runs past row 25;
// - files are numbered 1 to 255; DOS errors become the run-time's codes;
// - every failure is one exception, RuntimeError, carrying its code. The
//   run-time error screen catches it (startup.cpp); nothing else does.
//
// The layer keeps a pointer to the one machine (attach()), as the original
// run-time owned the one PC it ran on.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace pc { class Machine; }

namespace quillet {

// Codes of the error message table that this layer and the editor raise.
namespace code {
inline constexpr int16_t kIllegalFunctionCall = 5, kOverflow = 6, kOutOfMemory = 7,
                         kSubscriptOutOfRange = 9, kDivisionByZero = 11,
                         kOutOfStringSpace = 14, kDeviceTimeout = 24, kDeviceFault = 25,
                         kNoPaper = 27, kFileNotOpen = 52, kFileNotFound = 53,
                         kBadFileMode = 54, kFileAlreadyOpen = 55, kDeviceIo = 57,
                         kFileExists = 58, kDiskFull = 61, kInputPastEnd = 62,
                         kBadFileName = 64, kTooManyFiles = 67, kDeviceUnavailable = 68,
                         kPermissionDenied = 70, kDiskNotReady = 71, kDiskMedia = 72,
                         kRenameAcrossDisks = 74, kPathFileAccess = 75, kPathNotFound = 76;
}

// A run-time error: a code of the error message table.
class RuntimeError : public std::exception {
public:
  explicit RuntimeError(int16_t code);
  int16_t code() const { return code_; }
  const char* what() const noexcept override { return what_.c_str(); }

private:
  int16_t code_;
  std::string what_;
};

[[noreturn]] void raise_error(int code);

// The code a DOS error number becomes (0 is not an error and is not passed).
int16_t code_for_dos_error(int dos_error);
// Raises the code for dos_error unless it is 0.
void check_dos(int dos_error);

// --- 16-bit integers --------------------------------------------------------

int16_t to_int16(long long value);  // error 6 outside -32768..32767
int16_t add16(int16_t a, int16_t b);
int16_t sub16(int16_t a, int16_t b);
int16_t mul16(int16_t a, int16_t b);
int16_t idiv16(int16_t a, int16_t b);  // "\": truncates toward zero; 11 for b = 0
int16_t len16(std::string_view s);     // LEN; a string past 32767 bytes is error 14

// STR$-style number text: " 5", "-5"; num_text adds PRINT's trailing blank.
std::string str_text(int16_t value);
std::string num_text(int16_t value);

// --- strings ----------------------------------------------------------------

// RTRIM$, LTRIM$ and both: the blanks (spaces only) at the end, the front,
// or both ends of the text removed.
std::string rtrim(std::string_view text);
std::string ltrim(std::string_view text);
std::string trim(std::string_view text);
// UCASE$: a-z become A-Z; every other character is kept.
std::string ucase(std::string_view text);

// --- the machine ------------------------------------------------------------

void attach(pc::Machine& machine);  // also resets the screen and file state
pc::Machine& machine();

// --- screen -----------------------------------------------------------------

// COLOR foreground, background: foreground 0-31 (16 and up blink),
// background 0-15 (8-15 show as 0-7); anything else is error 5.
void color(int foreground, int background);
uint8_t current_attribute();
void cls();                             // whole screen in the current colour, cursor home
void locate(int row, int column);       // 1-based; error 5 off the screen
int csrlin();                           // cursor row, 1-based
int pos();                              // cursor column, 1-based
void cursor_visible(bool on);
void cursor_shape(int start_line, int end_line);
// PRINT text; — every byte is drawn as its code page 437 glyph.
void print(std::string_view text);
// PRINT text — then the line ends: the cursor goes to column 1 of the next
// row (scrolling at the bottom).
void print_line(std::string_view text = {});
// PRINT at a position: locate, then print.
void print_at(int row, int column, std::string_view text);

// --- keyboard ---------------------------------------------------------------

// INKEY$: "" when no key is waiting, one character, or two for an extended
// key (character 0 and the scan code). Never waits.
std::string inkey();
// Polls inkey until a key arrives (the screen is kept up to date meanwhile).
std::string wait_key();
// LINE INPUT: reads a line with echo in the current colour up to Enter
// (Backspace takes back a character; extended keys are ignored); the line
// then ends on the screen. At most 255 characters are taken.
std::string line_input();
// The same, but Esc ends the input too: escaped is then true and the text
// typed so far is dropped.
std::string line_input_or_esc(bool& escaped);

// Extended keys as inkey returns them.
std::string extended_key(uint8_t scan);
inline constexpr char kEnter = 13, kEsc = 27, kBackspace = 8, kTab = 9;

// --- time and sound ---------------------------------------------------------

uint32_t timer_ticks();                 // BIOS tick count (0040:006C)
// Waits until `ticks` timer ticks have passed. Keys typed meanwhile are
// collected into the keyboard buffer but not read.
void wait_ticks(uint32_t ticks);
void sound(unsigned hz, double ticks);

// --- DOS --------------------------------------------------------------------

// SHELL: runs the command line through the command interpreter (an empty
// one starts an interactive shell); returns its exit code.
int shell(std::string_view command_line);
std::string environ_value(const std::string& name);  // ENVIRON$

// --- text files ---------------------------------------------------------------

enum class FileMode { kInput, kOutput, kAppend };

int16_t freefile();                     // lowest unused number; 67 when none
void open_file(std::string_view name, FileMode mode, int16_t number);
void close_file(int16_t number);
void close_all_files();
// EOF: the physical end, or a SUB byte (0x1A), which ends a text file.
bool eof(int16_t number);
// LINE INPUT #: the next line without its end (CR LF, CR or LF). Reading
// past the end is error 62; a line past 32767 bytes is error 14.
std::string line_input(int16_t number);
// The same for a source line: a SUB byte inside the line is one of its
// characters (only a SUB where a line would begin ends the file).
std::string source_line_input(int16_t number);
// PRINT #: the text, and CR LF unless end_line is false.
void print_file(int16_t number, std::string_view text, bool end_line = true);

} // namespace quillet
