/*
 * Blocks the four signals for the calling thread alone and later restores the whole earlier mask,
 * so a guard must end on its own thread, and nested guards in reverse order.
 */
#include <signal.h>

#include <cstring>
#include <initializer_list>

#include "update_guard.h"

namespace toolchain {

static_assert(sizeof(sigset_t) <= UpdateGuard::kMaskBytes);

UpdateGuard::UpdateGuard() {
  sigset_t ending, before;
  sigemptyset(&ending);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, s);
  pthread_sigmask(SIG_BLOCK, &ending, &before);
  std::memcpy(saved_, &before, sizeof before);
}

UpdateGuard::~UpdateGuard() {
  sigset_t before;
  std::memcpy(&before, saved_, sizeof before);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace toolchain
