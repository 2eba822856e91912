/*
 * Stores the day of the first opening as text and later compares it with today to report
 * retention.
 */
#include "core/retention.h"

#include <fmt/core.h>

#include <optional>
#include <sstream>

#include "platform/base/services.h"
#include "platform/device/clock.h"
#include "platform/store/prefs.h"
#include "services/analytics_extension.h"

namespace penny {
namespace {

using Date = std::chrono::year_month_day;

constexpr const char* kFirstOpenKey = "first_open_date";

/// "MM/dd/yyyy"
std::string Format(Date date) {
  return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     static_cast<int>(date.year()));
}

std::optional<Date> Parse(const std::string& text) {
  int month = 0, day = 0, year = 0;
  char slash = 0;
  std::istringstream(text) >> month >> slash >> day >> slash >> year;
  const Date date = std::chrono::year(year) / month / day;
  // Formatting the date again catches what the stream lets through: "3/1/2024" reads as a valid
  // date but comes back as "03/01/2024", so it is refused. Text without numbers leaves month 0,
  // which is not ok.
  return date.ok() && Format(date) == text ? std::optional(date) : std::nullopt;
}

}  // namespace

void RecordFirstOpen() { Prefs::SetString(kFirstOpenKey, Format(Service<Clock>().Today())); }

void CheckRetention() {
  const auto first = Parse(Prefs::GetString(kFirstOpenKey));
  if (!first) return;
  // Counts calendar days, not spans of 24 hours: 02/27/2024 to 03/01/2024 gives 3, with the leap
  // day.
  const auto days = (std::chrono::local_days(Service<Clock>().Today()) - std::chrono::local_days(*first)).count();
  if (days >= 3) AnalyticsExtension::LogD3Retained();
  // Tested apart from day 3, so from day 7 on both are reported.
  if (days >= 7) AnalyticsExtension::LogD7Retained();
}

}  // namespace penny
