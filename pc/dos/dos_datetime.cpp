// DOS date and time (functions 2Ah-2Dh), read from the PC's time of day
// (BiosData::local_time_us). Setting them moves that time by an offset; the
// machine's clock itself is never changed.
#include "dos_kernel.h"
#include "machine.h"

namespace pc {

namespace {

// Treats the time of day as one signed count of microseconds, split by floor division into a day
// number since 1970 and a remainder within the day. The two civil-date helpers turn the day number
// into a calendar date and back. Setting works by difference: set_date shifts by whole days and so
// keeps the time of day, while set_time shifts within the day and so keeps the date.
// datetime_int21 only moves values between registers and these calls; nothing is cached, so each
// call reads the clock anew.
constexpr int64_t kDayUs = 86400LL * 1000000;

// Rounds down where C++ division truncates toward zero: floor_div(-1, kDayUs) is -1, not 0, so a
// moment just before 1970 belongs to the day before. b must not be 0.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date and back: Howard
// Hinnant's days_from_civil and civil_from_days ("chrono-Compatible
// Low-Level Date Algorithms"), with years counted from March 1 so that the
// leap day ends the year.
int64_t days_from_civil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = floor_div(y, 400);
  const int64_t yoe = y - era * 400;                                   // [0, 399]
  // March 1 gives 0 and January 1 gives (153 * 10 + 2) / 5 = 306, counted in the year that began
  // the March before.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
  return era * 146097 + doe - 719468;
}

void civil_from_days(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = floor_div(z, 146097);
  const int64_t doe = z - era * 146097;                                  // [0, 146096]
  // The corrections remove leap days before dividing by 365. On the last day of an era, 146096 -
  // 100 + 4 - 1 = 145999 gives year 399; uncorrected it would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);           // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;                                // [0, 11]
  day = int(doy - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  year = int(yoe + era * 400 + (month <= 2));
}

int days_in_month(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

DosKernel::Date DosKernel::date() const {
  int64_t days = floor_div(machine_.bios.local_time_us(), kDayUs);
  Date d{};
  civil_from_days(days, d.year, d.month, d.day);
  // The second % 7 keeps days before 1970 in 0-6, Sunday being 0: day -5 gives -1, then 6, a
  // Saturday.
  d.weekday = int(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
  return d;
}

DosKernel::Time DosKernel::time() const {
  int64_t now = machine_.bios.local_time_us();
  int64_t in_day = now - floor_div(now, kDayUs) * kDayUs;
  int64_t centiseconds = in_day / 10000;
  // 13:45:30.25 is 4953025 centiseconds, which splits into 13, 45, 30 and 25.
  return Time{int(centiseconds / 360000), int(centiseconds / 6000 % 60),
              int(centiseconds / 100 % 60), int(centiseconds % 100)};
}

bool DosKernel::set_date(int year, int month, int day) {
  // The month is tested before days_in_month runs, because that function indexes its table with
  // month - 1.
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1 ||
      day > days_in_month(year, month))
    return false;
  int64_t now_days = floor_div(machine_.bios.local_time_us(), kDayUs);
  machine_.bios.adjust_time_us((days_from_civil(year, month, day) - now_days) * kDayUs);
  return true;
}

bool DosKernel::set_time(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99)
    return false;
  int64_t now = machine_.bios.local_time_us();
  int64_t in_day = now - floor_div(now, kDayUs) * kDayUs;
  int64_t wanted = ((int64_t(hour) * 60 + minute) * 60 + second) * 1000000LL + hundredths * 10000LL;
  // The shift is negative when the wanted time is earlier in the day.
  machine_.bios.adjust_time_us(wanted - in_day);
  return true;
}

bool DosKernel::datetime_int21(Regs& r) {
  switch (r.ah()) {
    case 0x2A: {
      Date d = date();
      r.cx = uint16_t(d.year);
      r.set_dh(uint8_t(d.month));
      r.set_dl(uint8_t(d.day));
      r.set_al(uint8_t(d.weekday));
      return true;
    }
    case 0x2B:
      r.set_al(set_date(r.cx, r.dh(), r.dl()) ? 0x00 : 0xFF);
      return true;
    case 0x2C: {
      Time t = time();
      r.set_ch(uint8_t(t.hour));
      r.set_cl(uint8_t(t.minute));
      r.set_dh(uint8_t(t.second));
      r.set_dl(uint8_t(t.hundredths));
      return true;
    }
    case 0x2D:
      r.set_al(set_time(r.ch(), r.cl(), r.dh(), r.dl()) ? 0x00 : 0xFF);
      return true;
    default:
      return false;
  }
}

} // namespace pc
