// Holds off the signals that end a process from outside (interrupt,
// terminate, hang-up, quit) while a file is changed by several writes, so
// that such an end comes only once the change is whole on disk. A signal
// that arrives meanwhile is delivered when the guard goes.
#pragma once

#include <cstddef>

namespace toolchain {

class UpdateGuard {
public:
  UpdateGuard();
  ~UpdateGuard();
  UpdateGuard(const UpdateGuard&) = delete;
  UpdateGuard& operator=(const UpdateGuard&) = delete;

  static constexpr size_t kMaskBytes = 128;

private:
  alignas(8) unsigned char saved_[kMaskBytes];  // the signal mask before
};

}  // namespace toolchain
