// Runs test programs written in assembler source through the real host:
// assembled, loaded into a fresh headless emulated PC and entered; console
// text is collected as in a pipeline (the port's stream mode). Line-number
// instructions mark the path a run took (the host's line hook traces them).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assembler.h"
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
};

class ProgramTest : public ::testing::Test {
protected:
  // Programs: the main one first; names as CALL finds them.
  Outcome run(std::vector<std::pair<std::string, std::string>> sources, uint64_t budget = 100000) {
    host.reset();
    dos.reset();
    machine = std::make_unique<pc::Machine>(machine_options);
    memory = &machine->memory;
    out = std::make_unique<std::ostringstream>();
    in = std::make_unique<std::istringstream>("");
    dos = std::make_unique<toolchain::MachinePort>(*machine, *out, *in);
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

  // The emulated PC of the next run (drives, printer, CONFIG.SYS).
  pc::MachineOptions machine_options;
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
