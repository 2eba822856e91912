#include "platform/store/prefs.h"

#include <set>
#include <utility>

#include "platform/base/log.h"
#include "platform/engine.h"

namespace penny {
namespace {

/// Commits the store once in every frame that wrote to it.
struct FrameCommit : Trackable {
  FrameCommit() {
    Service<FramePhases>().commit.Subscribe(this, [this] {
      if (std::exchange(due, false)) Service<PrefStore>().Commit();
    });
  }

  bool due = false;
};

PrefStore::Values& ValuesToWrite() {
  Service<FrameCommit>().due = true;
  return Service<PrefStore>().values;
}

/// The keys that were read as the other kind than they hold, so that each is told of once a run.
struct MisreadKeys {
  std::set<std::string> told;
};

template <class T>
T Read(const std::string& key, const T& fallback) {
  const auto& values = Service<PrefStore>().values;
  const auto entry = values.find(key);
  if (entry == values.end()) return fallback;
  if (const T* value = std::get_if<T>(&entry->second)) return *value;
  if (Service<MisreadKeys>().told.insert(key).second) {
    Log::Warning("'{}' holds {}, where {} is read, so it counts as never set", key,
                 std::holds_alternative<int>(entry->second) ? "a number" : "text",
                 std::is_same_v<T, int> ? "a number" : "text");
  }
  return fallback;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) { return Read(key, fallback); }
void Prefs::SetInt(const std::string& key, int value) { ValuesToWrite()[key] = value; }
std::string Prefs::GetString(const std::string& key, const std::string& fallback) { return Read(key, fallback); }
void Prefs::SetString(const std::string& key, std::string value) { ValuesToWrite()[key] = std::move(value); }
bool Prefs::HasKey(const std::string& key) { return Service<PrefStore>().values.contains(key); }
void Prefs::DeleteAll() { ValuesToWrite().clear(); }

}  // namespace penny
