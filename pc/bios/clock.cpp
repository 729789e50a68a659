/*
 * Gives local time as microseconds since 1970, read from the host or parsed from text. Both
 * results carry no zone, so they can be compared directly. Parsing checks the layout, then the
 * ranges, and only then does date arithmetic.
 */
#include "clock.h"

#include <chrono>
#include <cstdio>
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
  // Widened before multiplying, since one hour is already 3600000000 microseconds, too many for a
  // 32-bit long.
  return duration_cast<microseconds>(now.time_since_epoch()).count() + int64_t(offset) * 1000000;
}

std::optional<int64_t> ParseClockMoment(const std::string& text) {
  int y, mo, d, h, mi, sec;
  char sep;
  int used = 0;
  // %n adds nothing to the 7 but stores the length consumed, so one trailing character fails as 19
  // against 20.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &sec, &used) != 7 ||
      size_t(used) != text.size() || (sep != ' ' && sep != 'T'))
    return std::nullopt;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (y < 1980 || y > 2099 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap) ||
      h > 23 || mi > 59 || sec > 59)
    return std::nullopt;
  // Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
  const int yy = mo <= 2 ? y - 1 : y;
  // Years run from March, putting the leap day last: 2026-03-02 gives era 5, yoe 26, doy 1, doe
  // 9497, hence day 20514.
  const int era = yy / 400, yoe = yy - era * 400;
  const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t days = int64_t(era) * 146097 + doe - 719468;
  return ((days * 24 + h) * 60 + mi) * 60 * 1000000LL + int64_t(sec) * 1000000;
}

void HostClock::sleep_us(int64_t us) {
  if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

} // namespace pc
