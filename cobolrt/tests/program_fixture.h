// Runs test programs written in assembler source through the real host:
// assembled, loaded into a fresh headless emulated PC and entered; console
// text is collected as in a pipeline (the stream backend). Line-number
// instructions mark the path a run took (the host's line hook traces them).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assembler.h"
#include "backend_headless.h"
#include "backend_stream.h"
#include "host.h"
#include "host_machine.h"
#include "machine.h"

namespace cobolrt_test {

// A program with the usual frame: a control block with base slot 0
// (area0), base slot 1 (items, so reference 0x1000 + n is items + n),
// base slot 2 (the run-time state at 0x200: 0x2008 names the condition
// register and the second condition byte as one big-endian word),
// base slot 15 (scratch); an integer table with eight cells; a label table
// of sixteen entries; a parameter header; the identification block.
// `body` is the code after the program descriptor; `header` is the
// parameter header's flags and count bytes and descriptor words;
// `extra` is appended at the end (more data, overlays).
inline std::string program(const std::string& body, const std::string& header = ".byte 0, 0",
                           const std::string& extra = "", const std::string& name = "TESTPG", int area_mode = 0) {
  return ".data\n"
         "pcb:     .addr area0, items, 0x200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch\n"
         "         .addr save, ints, labels, occurs\n"
         "area0:   .space 64\n"
         "items:   .space 256\n"
         "scratch: .space 32\n"
         "save:    .space 64\n"
         "ints:    .word 0\n"
         "cells:   .word 0, 0, 0, 0, 0, 0, 0, 0\n"
         "labels:  .word 0\n"
         "         .space 64\n"
         ".code\n"
         "         .program pcb, params\n" +
         body +
         "\nparams:  " + header +
         "\nid:      .byte \"" + name + "\", 0, " + std::to_string(area_mode) + "\n"
         "         .addr 0\n"
         "occurs:\n" +
         extra + "\n";
}

// The console instructions, as ".word" lines. DISPLAY form 2: flags are
// the modifier's display flags (0x10 end of line, 0x08 erase, 0x01 UPON
// PRINTER), position_flags line given 8, line variable 4, column given 2,
// column variable 1, position the line in its high byte.
inline std::string word_line(std::initializer_list<unsigned> words) {
  std::string s;
  for (unsigned w : words) s += (s.empty() ? " .word " : ", ") + std::to_string(w & 0xFFFF);
  return s + "\n";
}
inline std::string display(unsigned reference, unsigned length, unsigned flags = 0x10, unsigned position_flags = 0,
                           unsigned position = 0) {
  return word_line({cobolrt::make_word(13, 0, flags), length | position_flags << 11, reference, position});
}
// DISPLAY form 1 (the STOP literal): the length in bits 10-2.
inline std::string display_stop(unsigned reference, unsigned length) {
  const unsigned w = 0x6802 | length << 2;
  return word_line({w, reference});
}
// ACCEPT: size value L, flag bytes F and G (as the field sees them; the
// flags word is built from them), the receiving item, the position word.
inline std::string accept(unsigned reference, unsigned size, unsigned f, unsigned g = 0, unsigned position = 0) {
  const unsigned b0 = (f & 0x5F) | (f >> 5 & 1) << 7 | (g >> 7 & 1) << 5;
  const unsigned b1 = (g & 0x7E) | (g & 1) << 7 | (f >> 7 & 1);
  return word_line({cobolrt::make_word(9, size >> 8, size & 0xFF), b0 << 8 | b1, reference, position});
}
inline std::string accept_from(unsigned form, unsigned reference) {
  return word_line({cobolrt::make_control(18, form), reference});
}
// Text in the items at offset `at` (reference 0x1000 + at).
inline std::string text_at(unsigned at, const std::string& text) {
  return ".data\n.org items + " + std::to_string(at) + "\n.byte \"" + text + "\"\n.code\n";
}

// Sets integer cell k (1-8) to v before the run.
inline std::string cell(int k, int v) {
  return ".data\n.org cells + " + std::to_string(2 * (k - 1)) + "\n.word " + std::to_string(v) + "\n.code\n";
}

struct Outcome {
  int status = -1;
  std::string output;            // console text
  std::vector<int> lines;        // line numbers in the order executed
  std::vector<std::string> trace;
  bool budget_exhausted = false;
  bool input_exhausted = false;  // headless: the program waited for a key the script did not have
};

class ProgramTest : public ::testing::Test {
protected:
  // Programs: the main one first; names as CALL finds them.
  Outcome run(std::vector<std::pair<std::string, std::string>> sources, uint64_t budget = 100000) {
    host.reset();
    dos.reset();
    out = std::make_unique<std::ostringstream>();
    in = std::make_unique<std::istringstream>(input);
    machine = std::make_unique<pc::Machine>(
        options, headless ? nullptr : std::make_unique<pc::StreamBackend>(*out, *in, std::make_unique<pc::VirtualClock>()));
    memory = &machine->memory;
    if (headless && keys) keys(pc::HeadlessBackend::of(*machine));
    dos = std::make_unique<toolchain::MachinePort>(*machine);
    host = std::make_unique<toolchain::Host>(*dos);
    std::vector<toolchain::NamedObject> objects;
    for (auto& [name, source] : sources) {
      toolchain::AssemblyResult a = toolchain::assemble(source, name);
      for (const std::string& e : a.errors) ADD_FAILURE() << e;
      objects.push_back({name, std::move(a.object)});
    }
    std::string e = host->load(std::move(objects));
    EXPECT_EQ(e, "");
    std::ostringstream trace;
    host->trace_to(&trace);
    host->runtime().instruction_budget = budget;
    if (before_run) before_run();
    Outcome r;
    try {
      r.status = host->run();
    } catch (const pc::ProgramExit& e) {
      r.status = e.code;
    } catch (const cobolrt::BudgetExhausted&) {
      r.budget_exhausted = true;
    } catch (const pc::InputExhausted&) {
      r.input_exhausted = true;
    }
    r.output = out->str();
    std::istringstream t(trace.str());
    for (std::string l; std::getline(t, l);) {
      r.trace.push_back(l);
      if (l.rfind("line ", 0) == 0) r.lines.push_back(std::stoi(l.substr(5)));
    }
    return r;
  }
  Outcome run(const std::string& source, uint64_t budget = 100000) { return run({{"TESTPG", source}}, budget); }

  // The data-space address of a label of the main program.
  uint16_t data(uint16_t offset_from_origin) const {
    return uint16_t(host->programs().front().data_base + offset_from_origin - toolchain::kDataOrigin);
  }
  uint16_t cell_value(int k) {
    const auto& rt = host->runtime();
    return rt.dbe(uint16_t(rt.pcb_word(cobolrt::layout::kIntegerTable) + 2 * k));
  }

  // The report that error n prints, with the program name and line number.
  static std::string report(const std::string& message, const std::string& name = "TESTPG", int line = 0) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%05d", line);
    return "** RUN-TIME ERR:\r\n" + message + "\r\n" + name + "\r\n" + digits + "\r\n";
  }

  // Row r (0-based) of the text page, trailing blanks removed.
  std::string row_text(int r) const {
    std::string s;
    for (int c = 0; c < 80; ++c) s += char(machine->video.char_at(r, c));
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  // The bytes at a data-space address.
  std::string bytes_at(uint16_t address, size_t n) const {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += char(host->runtime().d8(uint16_t(address + i)));
    return s;
  }

  // Standard input of a stream run; or, with headless set, a headless
  // machine whose keys `keys` scripts (console text then on the page).
  std::string input;
  bool headless = false;
  pc::MachineOptions options;
  std::function<void(pc::HeadlessBackend&)> keys;
  // Called between loading and entering (to replace a hook, say).
  std::function<void()> before_run;
  std::unique_ptr<pc::Machine> machine;
  pc::Memory* memory = nullptr;
  std::unique_ptr<std::ostringstream> out;
  std::unique_ptr<std::istringstream> in;
  std::unique_ptr<toolchain::MachinePort> dos;
  std::unique_ptr<toolchain::Host> host;
};

}  // namespace cobolrt_test
