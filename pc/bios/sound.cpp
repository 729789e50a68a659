#include "sound.h"

#include <cmath>

#include "machine.h"

namespace pc {

void Sound::tone(unsigned hz, double ticks) {
  if (!(ticks > 0)) ticks = 0;
  // What the program drew before the tone is seen while it sounds.
  machine_.backend().present();
  machine_.backend().tone(hz, ticks);
  machine_.clock().sleep_us(int64_t(std::llround(ticks / BiosData::kTicksPerSecond * 1e6)));
}

void Sound::beep() { tone(kBellHz, kBellTicks); }

} // namespace pc
