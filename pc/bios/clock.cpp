#include "clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace pc {

int64_t HostClock::now_us() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);
  long offset = 0;
  std::tm utc{};
  gmtime_s(&utc, &t);
  offset = long(std::difftime(std::mktime(&local), std::mktime(&utc)));
#else
  localtime_r(&t, &local);
  long offset = local.tm_gmtoff;
#endif
  return duration_cast<microseconds>(now.time_since_epoch()).count() + int64_t(offset) * 1000000;
}

void HostClock::sleep_us(int64_t us) {
  if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

} // namespace pc
