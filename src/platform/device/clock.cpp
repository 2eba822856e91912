/*
 * Gives local time in ticks of 100 ns, from the frame clock or the system's. `Ticks` and `Today`
 * go through the virtual `Now`, so they follow whichever clock is in use.
 */
#include "platform/device/clock.h"

#include <ctime>

#include "platform/base/time.h"

namespace penny {

namespace chrono = std::chrono;

Clock::LocalTime Clock::Now() const { return start + chrono::round<Tick>(chrono::duration<double>(Time::RealNow())); }

int64_t Clock::Ticks() const { return (Now() - chrono::local_days(chrono::year(1) / 1 / 1)).count(); }

chrono::year_month_day Clock::Today() const { return chrono::year_month_day(chrono::floor<chrono::days>(Now())); }

Clock::LocalTime SystemClock::Now() const {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset includes summer time: at UTC+2 it is 7200 seconds, and 10:00 becomes 12:00.
  return LocalTime(chrono::floor<Tick>(now.time_since_epoch()) + chrono::seconds(local.tm_gmtoff));
}

}  // namespace penny
