#pragma once

#include <chrono>
#include <cstdint>

namespace penny {

/// The wall clock, in local time: `Service<Clock>().Ticks()`. This one starts at `start` and follows the frame clock,
/// so a run can be repeated exactly; the application provides the `SystemClock`.
class Clock {
 public:
  using Tick = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  using LocalTime = std::chrono::local_time<Tick>;
  static constexpr int64_t kTicksPerSecond = Tick::period::den;

  virtual ~Clock() = default;
  virtual LocalTime Now() const;

  /// Ticks of 100 ns since the start of the year 1, so that 0 is the far past.
  int64_t Ticks() const;
  std::chrono::year_month_day Today() const;

  /// Tests move it: `clock.start += std::chrono::days(3)`.
  LocalTime start = std::chrono::local_days(std::chrono::year(2025) / 6 / 15) + std::chrono::hours(12);
};

class SystemClock final : public Clock {
 public:
  LocalTime Now() const override;
};

}  // namespace penny
