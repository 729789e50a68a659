// The host over the emulated PC: programs run on a headless machine (their
// console on the text page, keys scripted), a linked program started by a
// headless machine's command interpreter, and one in a real terminal
// (tmux) showing its output on the emulated screen.
#include "host_machine.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "assembler.h"
#include "backend_headless.h"
#include "backend_stream.h"
#include "host.h"
#include "instruction_format.h"
#include "machine.h"

#include "command.h"
#include "screen_dump.h"
#include "tmux_session.h"

namespace {

namespace fs = std::filesystem;

const std::string kTools = std::string(KIT_BINARY_DIR) + "/toolchain/";

// A program frame: base slot 0 an area, slot 1 the items (a DOS line-input
// record at items + 0), slot 15 scratch; its body follows the descriptor.
std::string frame(const std::string& body, const std::string& name) {
  return ".data\n"
         "pcb: .addr area, items, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch\n"
         "     .addr 0, ints, labels, 0\n"
         "area: .space 16\nitems: .byte 10\n .space 31\nscratch: .space 32\n"
         "ints: .word 0, 0\nlabels: .word 0\n"
         ".code\n .program pcb, params\n" + body +
         "\nparams: .byte 0, 0\nid: .byte \"" + name + "\", 0, 0\n .addr 0\n";
}

// The instruction that hands the run to hook 0 (an extension's statement).
const std::string kHook0 = ".word " + std::to_string(cobolrt::make_control(cobolrt::kSubHook0, 0)) + "\n";

struct Outcome {
  int status = -1;             // the code of the DOS termination
  std::vector<std::string> trace;
};

// Runs one program on `machine` through `port`; `hook0` (when set) serves
// hook 0 with the port at hand.
Outcome run_on(toolchain::MachinePort& port, const std::string& source,
           std::function<void(toolchain::Host&, pc::Regs&)> hook0 = nullptr) {
  toolchain::Host host(port);
  toolchain::AssemblyResult a = toolchain::assemble(source, "test");
  for (const std::string& e : a.errors) ADD_FAILURE() << e;
  EXPECT_EQ(host.load({{"TESTPG", std::move(a.object)}}), "");
  std::ostringstream trace;
  host.trace_to(&trace);
  if (hook0) {
    auto& rt = host.runtime();
    rt.set_hook(0, rt.add_native([&](pc::Regs& r) { hook0(host, r); }));
  }
  host.runtime().instruction_budget = 100000;
  Outcome result;
  try {
    result.status = host.run();
  } catch (const pc::ProgramExit& e) {
    result.status = e.code;
  }
  std::istringstream lines(trace.str());
  for (std::string l; std::getline(lines, l);) result.trace.push_back(l);
  return result;
}

using pc::screen_dump::row_text;

bool page_has(pc::Machine& m, const std::string& text) {
  for (int row = 0; row < 25; ++row)
    if (row_text(m, row).find(text) != std::string::npos) return true;
  return false;
}

TEST(HostOnMachine, DisplayLandsOnTheTextPageAndStopRunExitsZero) {
  pc::Machine machine(pc::MachineOptions{});
  toolchain::MachinePort port(machine);
  Outcome r = run_on(port, frame("trace on\n perform p, pe\n stop\np: paragraph pe, \"HELLO\"\npe: end_range\n", "HELLO "));
  EXPECT_EQ(r.status, 0);
  // The text and its CR LF went out by teletype: the line above the cursor.
  EXPECT_EQ(machine.video.cursor_column(), 0);
  ASSERT_GE(machine.video.cursor_row(), 1);
  EXPECT_EQ(row_text(machine, machine.video.cursor_row() - 1), "HELLO");
  EXPECT_EQ(machine.video.attribute_at(machine.video.cursor_row() - 1, 0), 0x07);
  EXPECT_EQ(machine.video.cursor_shape(), 0x0707) << "STOP RUN sets the normal cursor of mode 3 through INT 10h";
}

TEST(HostOnMachine, RunTimeErrorReportsOnThePageAndExitsNonZero) {
  pc::Machine machine(pc::MachineOptions{});
  toolchain::MachinePort port(machine);
  Outcome r = run_on(port, frame("line 120\n .word 0xA800\n", "BAD   "));
  EXPECT_NE(r.status, 0);
  EXPECT_TRUE(page_has(machine, "** RUN-TIME ERR:"));
  EXPECT_TRUE(page_has(machine, "BAD"));
  EXPECT_TRUE(page_has(machine, "00120"));
}

// As a loader does: the PSP's block grows to the layout's size, or as far
// as the memory after it allows, and the memory top names its end; too
// little memory is refused with a message.
TEST(HostOnMachine, TheProgramsBlockIsGrownAndTheMemoryTopSet) {
  using toolchain::Host;
  struct Case {
    int room;      // paragraphs left free after the PSP's block; -1: all
    int granted;   // the block's size afterwards; 0: refused
  };
  const Case cases[] = {
      {-1, Host::kBlockParagraphs},
      {0x5000, 0x5000},
      {Host::kMinimumParagraphs, Host::kMinimumParagraphs},
      {Host::kMinimumParagraphs - 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    pc::Machine machine(pc::MachineOptions{});
    const uint16_t psp = machine.dos.psp_segment();
    if (c.room >= 0) {
      // A spacer right after the PSP's block, a block held past it, the
      // spacer freed again: the PSP's block can grow over the spacer only.
      uint16_t spacer = 0, held = 0, largest = 0;
      ASSERT_EQ(machine.dos.allocate(uint16_t(c.room - pc::DosKernel::kPspParagraphs - 1), spacer, largest), 0);
      ASSERT_EQ(machine.dos.allocate(0x100, held, largest), 0);
      ASSERT_EQ(machine.dos.release(spacer), 0);
    }
    toolchain::MachinePort port(machine);
    Host host(port);
    toolchain::AssemblyResult a = toolchain::assemble(frame("trace on\n perform p, pe\n stop\np: paragraph pe, \"TOP\"\npe: end_range\n", "TOP   "), "test");
    const std::string e = host.load({{"TOP", std::move(a.object)}});
    if (c.granted == 0) {
      EXPECT_EQ(e, "not enough memory");
      continue;
    }
    ASSERT_EQ(e, "");
    EXPECT_EQ(host.psp(), psp);
    EXPECT_EQ(host.block_paragraphs(), c.granted);
    EXPECT_EQ(machine.memory.read16(psp, 2), psp + c.granted);
    // The MCB before the PSP now spans the grown block.
    EXPECT_EQ(machine.memory.read16(uint16_t(psp - 1), 3), c.granted);
    EXPECT_GT(host.runtime().data_segment(), psp);
    EXPECT_LT(host.programs().front().root, psp + c.granted);
    try {
      host.run();
      ADD_FAILURE() << "STOP RUN ends through DOS";
    } catch (const pc::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);
    }
    EXPECT_TRUE(page_has(machine, "TOP"));
  }
}

// Ctrl-C or Ctrl-Break during an ACCEPT's line input (DOS function 0Ah,
// here asked for by an extension behind hook 0) reaches the INT 23h handler
// of the run-time, which performs STOP RUN: the statements after it never
// run. Typing a line instead lets the program go on.
TEST(HostOnMachine, CtrlCAtAcceptEndsTheRunThroughStopRun) {
  struct Case {
    const char* name;
    bool stream;        // console on streams, else on the page
    std::string typed;  // stream input, or scripted keys
    bool ctrl_break;    // Ctrl-Break pressed beforehand
    bool ends;
  };
  const Case cases[] = {
      {"Ctrl-C typed on the keyboard", false, "\x03", false, true},
      {"Ctrl-Break pressed", false, "", true, true},
      {"Ctrl-C read from standard input", true, "\x03\n", false, true},
      {"a line typed on the keyboard", false, "AB\r", false, false},
      {"a line read from standard input", true, "AB\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    std::istringstream in(c.typed);
    pc::Machine machine(pc::MachineOptions{}, c.stream ? std::make_unique<pc::StreamBackend>(out, in) : nullptr);
    auto port = std::make_unique<toolchain::MachinePort>(machine);
    if (!c.stream) pc::HeadlessBackend::of(machine).type(c.typed);
    if (c.ctrl_break) machine.keyboard.signal_break();
    std::string accepted;
    Outcome r = run_on(*port, frame("line 1\n" + kHook0 + " line 2\n stop\n", "ACCEPT"),
                   [&](toolchain::Host& host, pc::Regs& r) {
                     auto& rt = host.runtime();
                     pc::Regs q;
                     q.ax = 0x0A00;
                     q.ds = rt.data_segment();
                     q.dx = rt.base_slot(1);
                     port->int21(q);
                     accepted.assign(1, char(rt.d8(uint16_t(q.dx + 1))));
                     for (int i = 0; i < rt.d8(uint16_t(q.dx + 1)); ++i)
                       accepted += char(rt.d8(uint16_t(q.dx + 2 + i)));
                     (void)r;
                   });
    EXPECT_EQ(r.status, 0);
    if (c.ends) {
      EXPECT_EQ(r.trace, (std::vector<std::string>{"start ACCEPT", "line 1", "stop"}));
    } else {
      EXPECT_EQ(r.trace, (std::vector<std::string>{"start ACCEPT", "line 1", "line 2", "stop"}));
      EXPECT_EQ(accepted, "\x02" "AB");
    }
  }
}

// Key input without echo (DOS function 07h, as ACCEPT reads keys): from
// the machine's keyboard on the screen, from standard input in a pipeline.
TEST(HostOnMachine, KeysAreReadThroughDosFunction07) {
  auto read07 = [](toolchain::MachinePort& port) {
    pc::Regs q;
    q.ax = 0x0700;
    port.int21(q);
    return int(q.al());
  };
  {
    pc::Machine machine(pc::MachineOptions{});
    toolchain::MachinePort port(machine);
    auto& keys = pc::HeadlessBackend::of(machine);
    keys.type("x");
    keys.press_extended(0x3B);  // F1
    EXPECT_EQ(read07(port), 'x');
    EXPECT_EQ(read07(port), 0);
    EXPECT_EQ(read07(port), 0x3B);
    EXPECT_EQ(row_text(machine, machine.video.cursor_row()), "") << "no echo";
  }
  {
    std::ostringstream out;
    std::istringstream in("y\n");
    pc::Machine machine(pc::MachineOptions{}, std::make_unique<pc::StreamBackend>(out, in));
    toolchain::MachinePort port(machine);
    EXPECT_EQ(read07(port), 'y');
    EXPECT_EQ(read07(port), '\r');
    EXPECT_EQ(read07(port), 0x1A) << "end of input reads as Ctrl-Z";
    EXPECT_EQ(out.str(), "");
  }
}

TEST(HostOnMachine, CtrlCIsAnOrdinaryKeyBeforeTheRunTimeTakesInt23) {
  pc::Machine machine(pc::MachineOptions{});
  toolchain::MachinePort port(machine);
  bool called = false;
  port.set_far_call([&](uint16_t, uint16_t) { called = true; });
  pc::HeadlessBackend::of(machine).type("\x03\r");
  pc::Regs q;
  q.ax = 0x0A00;
  q.ds = 0x2000;
  q.dx = 0;
  machine.memory.write8(0x2000, 0, 10);
  port.int21(q);
  EXPECT_FALSE(called) << "INT 23h is still DOS's own IRET";
}

// ---- as commands ------------------------------------------------------------

using pc::command::Result;
using pc::command::sh;

class Linked : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cobol_host_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Assembles and links NAME.asm into NAME.exe.
  void build(const std::string& name, const std::string& source) {
    std::ofstream(dir / (name + ".asm")) << source;
    ASSERT_EQ(sh(dir, kTools + "cobasm " + name + ".asm").status, 0);
    ASSERT_EQ(sh(dir, kTools + "coblink " + name + ".obj").status, 0);
    ASSERT_TRUE(fs::exists(dir / (name + ".exe")));
  }
  fs::path dir;
};

// Started by a headless machine, the child writes plain text to its pipe;
// the parent puts it on its own page, and the child (which drew nothing on
// the page it was handed) does not overwrite it when it ends.
TEST_F(Linked, StartedByExecItsOutputLandsOnTheParentsPage) {
  build("hello", frame("trace on\n perform p, pe\n stop\np: paragraph pe, \"HELLO\"\npe: end_range\n", "HELLO "));
  build("bad", frame("line 120\n .word 0xA800\n", "BAD   "));
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  {
    pc::Machine parent(pc::MachineOptions{});
    EXPECT_EQ(parent.exec.run("hello"), 0);
    EXPECT_TRUE(page_has(parent, "HELLO"));
    EXPECT_NE(parent.exec.run("bad"), 0) << "a run-time error is not success";
    EXPECT_TRUE(page_has(parent, "** RUN-TIME ERR:"));
    EXPECT_TRUE(page_has(parent, "HELLO")) << "the first child's output is still there";
  }
  fs::current_path(before);
}

// A linked program in a real terminal: its console is the emulated screen.
TEST_F(Linked, OnATerminalTheOutputIsOnTheEmulatedScreen) {
  if (!pc::tmux::available()) GTEST_SKIP() << "tmux is not installed";
  // The program shows its text, then keeps computing until it is ended.
  build("show", frame("trace on\n perform p, pe\nloop: goto loop\np: paragraph pe, \"ON SCREEN\"\npe: end_range\n",
                      "SHOW  "));
  pc::tmux::Session tmux("kit-cobol");
  pc::tmux::Session::Start how;
  how.folder = dir.string();
  ASSERT_TRUE(tmux.start("./show.exe", how));
  std::string screen;
  tmux.wait_for_text("ON SCREEN", &screen);
  // The terminal backend draws on the alternate screen; plain text on
  // standard output would not.
  std::string alternate = tmux.format("#{alternate_on}");
  tmux.tmux({"kill-server"});
  std::istringstream lines(screen);
  bool at_line_start = false;
  for (std::string l; std::getline(lines, l);)
    if (l.rfind("ON SCREEN", 0) == 0) at_line_start = true;
  EXPECT_TRUE(at_line_start) << screen;
  EXPECT_EQ(alternate, "1");
}

// The screen hand-over on a terminal: a program started with PCDOS_SCREEN
// (as quillet starts it) continues on the page it is handed, at its
// cursor, and writes the page back when it ends.
TEST_F(Linked, OnATerminalTheHandedOverPageIsContinuedAndGivenBack) {
  if (!pc::tmux::available()) GTEST_SKIP() << "tmux is not installed";
  build("hello", frame("trace on\n perform p, pe\n stop\np: paragraph pe, \"HELLO\"\npe: end_range\n", "HELLO "));
  // The parent's page: "PARENT" on row 0, the cursor at row 5.
  std::string page(pc::Exec::kScreenFileSize, '\0');
  page.replace(0, 4, "PCSH");
  page[8] = 5;
  page[10] = 0x07;
  page[11] = 0x06;
  for (int i = 0; i < 2000; ++i) {
    page[12 + 2 * i] = ' ';
    page[13 + 2 * i] = 0x07;
  }
  for (int i = 0; i < 6; ++i) page[12 + 2 * i] = "PARENT"[i];
  const fs::path file = dir / "screen.bin";
  std::ofstream(file, std::ios::binary) << page;
  pc::tmux::Session tmux("kit-cobol");
  pc::tmux::Session::Start how;
  how.folder = dir.string();
  ASSERT_TRUE(tmux.start("PCDOS_SCREEN=" + pc::tmux::shell_quoted(file.string()) +
                         " ./hello.exe; echo ended $?; sleep 30", how));
  std::string screen;
  tmux.wait_for_text("ended", &screen);
  tmux.tmux({"kill-server"});
  EXPECT_NE(screen.find("ended 0"), std::string::npos) << screen;
  std::ifstream in(file, std::ios::binary);
  std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(back.size(), pc::Exec::kScreenFileSize);
  auto row = [&](int r) {
    std::string s;
    for (int c = 0; c < 80; ++c) s += back[size_t(12 + 2 * (80 * r + c))];
    return s.substr(0, s.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(row(0), "PARENT");
  EXPECT_EQ(row(5), "HELLO") << "the output continues at the handed-over cursor";
  EXPECT_EQ(back[8], 6) << "the cursor given back is on the next line";
}

}  // namespace

namespace {

// A program that asks for a name: "NAME?" displayed at line 3 column 5, a
// screen ACCEPT of 8 characters at line 3 column 11, then "HELLO, " and
// the name displayed at line 5; a last one-character screen ACCEPT at
// line 7 waits before STOP RUN.
std::string asking_program() {
  using cobolrt::make_word;
  auto words = [](std::initializer_list<unsigned> ws) {
    std::string s;
    for (unsigned w : ws) s += (s.empty() ? " .word " : ", ") + std::to_string(w & 0xFFFF);
    return s + "\n";
  };
  const unsigned at = 0x08 | 0x02;  // line and column given
  auto display = [&](unsigned reference, unsigned length, unsigned position) {
    return words({make_word(13, 0, 0), length | at << 11, reference, position});
  };
  // Flags word: F (screen mode 0x10 and the position) first, then G's
  // bits 5 (blank the rest) and 6 (space fill) in their own places.
  auto accept = [&](unsigned reference, unsigned length, unsigned position) {
    return words({make_word(9, 0, length), (0x10 | at) << 8 | 0x60, reference, position});
  };
  return ".data\n"
         "pcb: .addr area, items, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch\n"
         "     .addr 0, ints, labels, 0\n"
         "area: .space 16\nitems: .byte \"NAME?\"\n .space 8\n .byte \"HELLO, \"\n .space 2\n"
         "scratch: .space 32\nints: .word 0, 0\nlabels: .word 0\n"
         ".code\n .program pcb, params\n" +
         display(0x1000, 5, 0x0305) + accept(0x1005, 8, 0x030B) + display(0x100D, 7, 0x0505) +
         display(0x1005, 8, 0x050C) + accept(0x1014, 1, 0x0705) +
         " stop\nparams: .byte 0, 0\nid: .byte \"ASK   \", 0, 0\n .addr 0\n";
}

// Starts `command` (which runs the asking program) in tmux; true once the
// program asks.
bool start_asking(pc::tmux::Session& tmux, const fs::path& dir, const std::string& command, std::string& screen) {
  pc::tmux::Session::Start how;
  how.folder = dir.string();
  return tmux.start(command, how) && tmux.wait_for_text("NAME?", &screen);
}

// In a real terminal the positioned DISPLAY lands where it says, the
// field takes what is typed, and the program shows it afterwards.
TEST_F(Linked, OnATerminalAScreenAcceptTakesTheTypedName) {
  if (!pc::tmux::available()) GTEST_SKIP() << "tmux is not installed";
  build("ask", asking_program());
  pc::tmux::Session tmux("kit-cobol-ask");
  std::string screen;
  ASSERT_TRUE(start_asking(tmux, dir, "./ask.exe; echo ended $?; sleep 30", screen)) << screen;
  EXPECT_EQ(pc::tmux::line_of(screen, 2), "    NAME?");
  tmux.type("ADA");
  ASSERT_TRUE(tmux.wait_for_text("NAME? ADA", &screen)) << screen;
  tmux.send("Enter");
  ASSERT_TRUE(tmux.wait_for_text("HELLO, ADA", &screen)) << screen;
  EXPECT_EQ(pc::tmux::line_of(screen, 2), "    NAME? ADA");
  EXPECT_EQ(pc::tmux::line_of(screen, 4), "    HELLO, ADA");
  tmux.send("Enter");
  ASSERT_TRUE(tmux.wait_for_text("ended", &screen)) << screen;
  EXPECT_NE(screen.find("ended 0"), std::string::npos) << screen;
}

// The same program in a pipe: the field reads its keys from standard
// input, and what reaches the page comes out as one line per row, in the
// order of the writes (the field's fill after the typed name included).
TEST_F(Linked, InAPipeTheScreenAcceptReadsStandardInput) {
  build("ask", asking_program());
  Result r = sh(dir, "printf 'ADA\\r\\r' | ./ask.exe");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "NAME?ADA     \r\nHELLO, ADA     \r\n \r\n");
}

// SIGINT on a terminal is the host's Ctrl-Break: the program waiting in
// its field ends through STOP RUN (status 0), not killed by the signal.
TEST_F(Linked, OnATerminalSigintRunsStopRun) {
  if (!pc::tmux::available()) GTEST_SKIP() << "tmux is not installed";
  build("ask", asking_program());
  pc::tmux::Session tmux("kit-cobol-int");
  std::string screen;
  ASSERT_TRUE(start_asking(tmux, dir, "sh -c 'echo $$ > ask.pid; exec ./ask.exe'; echo ended $?; sleep 30", screen))
      << screen;
  std::ifstream pid_file(dir / "ask.pid");
  int pid = 0;
  pid_file >> pid;
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid, SIGINT), 0);
  ASSERT_TRUE(tmux.wait_for_text("ended", &screen)) << screen;
  EXPECT_NE(screen.find("ended 0"), std::string::npos) << screen;
}

}  // namespace
