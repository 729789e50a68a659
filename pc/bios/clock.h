// Time sources. The host clock reads the real time and really sleeps; the
// virtual clock, used by tests, starts at a chosen moment and moves only
// when something sleeps, so a 4-second wait takes no time at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pc {

class Clock {
public:
  virtual ~Clock() = default;
  // Microseconds since 1970-01-01 00:00 in local time (the time the PC's
  // clock shows; DOS knows no time zones).
  virtual int64_t now_us() = 0;
  virtual void sleep_us(int64_t us) = 0;
};

class HostClock final : public Clock {
public:
  int64_t now_us() override;
  void sleep_us(int64_t us) override;
};

class VirtualClock final : public Clock {
public:
  explicit VirtualClock(int64_t start_us = kDefaultStart) : now_(start_us) {}
  int64_t now_us() override { return now_; }
  void sleep_us(int64_t us) override { if (us > 0) now_ += us; }
  void set(int64_t us) { now_ = us; }
  void advance(int64_t us) { now_ += us; }
  // 2026-03-02 09:30:00, a Monday in a year that is not a leap year.
  static constexpr int64_t kDefaultStart = 1772443800LL * 1000000;

private:
  int64_t now_;
};

// A moment written "YYYY-MM-DD HH:MM:SS" (or with T between date and time)
// as a clock's microseconds; nothing when the text is not such a moment.
std::optional<int64_t> ParseClockMoment(const std::string& text);

} // namespace pc
