/*
 * Appends events as lines of JSON to a file in the data folder, and moves the file aside when the
 * next line would take it over its limit. The `Json` overloads build the text, and disk errors end
 * in log warnings instead of exceptions.
 */
#include "platform/offline/journal.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"
#include "platform/base/services.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"

namespace penny {
namespace {

std::string Json(int number) { return std::to_string(number); }

std::string Json(const std::string& text) {
  std::string json = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') json += '\\';
    json += static_cast<unsigned char>(letter) < ' ' ? fmt::format("\\u{:04x}", letter) : std::string(1, letter);
  }
  return json + '"';
}

std::string Json(const EventParameters& parameters) {
  std::vector<std::string> members;
  for (const auto& [name, value] : parameters) {
    // `visit` picks the overload for a number or a text by the type the value holds.
    members.push_back(Json(name) + ": " + std::visit([](const auto& held) { return Json(held); }, value));
  }
  return fmt::format("{{{}}}", fmt::join(members, ", "));
}

std::string LocalTimeNow() {
  using namespace std::chrono;
  const auto now = floor<seconds>(Service<Clock>().Now());
  const year_month_day date(floor<days>(now));
  const hh_mm_ss time(now - floor<days>(now));
  return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

void Journal::Append(const std::string& event, const EventParameters& parameters) {
  const auto path = Device::DataFile(file_);
  if (!path) return;
  const std::string line = fmt::format("{{\"time\": \"{}\", \"event\": {}, \"parameters\": {}}}\n", LocalTimeNow(),
                                       Json(event), Json(parameters));

  std::error_code error;
  // A file that does not exist yet sets `error`, counts as not full, and is created by the append
  // below.
  const uintmax_t size = std::filesystem::file_size(*path, error);
  const bool isFull = !error && size + line.size() > kMaxFileBytes;
  if (isFull) std::filesystem::rename(*path, *Device::DataFile(oldFile_), error);

  // Truncating starts the file anew even if the rename failed, so the limit still holds.
  std::ofstream stream(*path, isFull ? std::ios::trunc : std::ios::app);
  stream << line << std::flush;
  // The flush above brings a write error out in time for this check. The exchange lets only the
  // first failure warn.
  if (!stream && !std::exchange(warned_, true)) Log::Warning("cannot write {}", *path);
}

void Journal::Erase() const {
  for (const std::string& file : {file_, oldFile_}) {
    const auto path = Device::DataFile(file);
    std::error_code error;
    // Removing a file that is not there is no error, so it brings no warning.
    if (path) std::filesystem::remove(*path, error);
    if (error) Log::Warning("cannot erase {}: {}", file, error.message());
  }
}

}  // namespace penny
