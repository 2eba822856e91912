#include "platform/store/prefs.h"

#include <utility>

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

template <class T>
T Read(const std::string& key, const T& fallback) {
  const auto& values = Service<PrefStore>().values;
  const auto entry = values.find(key);
  const T* value = entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
  return value != nullptr ? *value : fallback;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) { return Read(key, fallback); }
void Prefs::SetInt(const std::string& key, int value) { ValuesToWrite()[key] = value; }
std::string Prefs::GetString(const std::string& key, const std::string& fallback) { return Read(key, fallback); }
void Prefs::SetString(const std::string& key, std::string value) { ValuesToWrite()[key] = std::move(value); }
bool Prefs::HasKey(const std::string& key) { return Service<PrefStore>().values.contains(key); }
void Prefs::DeleteAll() { ValuesToWrite().clear(); }

}  // namespace penny
