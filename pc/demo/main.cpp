// pcdemo: shows the code page 437 table, the 16 colours and the DOS key of
// every key pressed, in the terminal it is started in. Esc leaves.
#include <exception>
#include <iostream>

#include "backend_headless.h"
#include "demo_screen.h"
#include "terminal.h"

int main(int, char** argv) {
  try {
    pc::Machine machine(pc::MachineOptions::from_host(argv[0]), pc::MakeTerminalBackend());
    pcdemo::run(machine);
  } catch (const pc::InputExhausted&) {
    std::cerr << "pcdemo: no terminal to read keys from\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "pcdemo: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
