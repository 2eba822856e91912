/*
 * Flattens nested sections into maps keyed by dotted paths: one of defaults, filled by the
 * constructor, and one of current values, which begins as a copy. An override is matched against
 * the defaults, so it can replace a value but never add a key. The getters read the current values
 * through one shared lookup.
 */
#include "platform/settings/settings.h"

#include "platform/base/services.h"
#include "platform/content/content.h"

namespace penny {
namespace {

bool IsFlag(const Data& value) { return value.IsText() && (value.Text() == "true" || value.Text() == "false"); }

}  // namespace

Settings::Settings() {
  AddDefaults("", Service<Content>().Load("settings.yaml"));
  values_ = defaults_;
}

void Settings::AddDefaults(const std::string& prefix, const Data& section) {
  for (const auto& [name, value] : section.Entries()) {
    // An empty map counts as a value, not as a section. Its key must stay in the defaults for an
    // override to find it and lay a whole map there.
    if (value.IsMap() && !value.Entries().empty()) {
      AddDefaults(prefix + name + ".", value);
    } else {
      defaults_[prefix + name] = value;
    }
  }
}

void Settings::Override(const Data& values) { Override("", values); }

void Settings::Override(const std::string& yaml) { Override(Data::Parse(yaml, "(settings)")); }

void Settings::Override(const std::string& prefix, const Data& section) {
  // The usual message quotes what it found, and a slip such as "password:abc" would put a secret in the log.
  if (!section.IsMap() && !section.IsEmpty()) section.Fail("expected settings of the form 'name: value'");
  for (const auto& [name, value] : section.Entries()) {
    const std::string key = prefix + name;
    // Sorted order puts the first key of a section here: for "debug" the search starts at "debug."
    // and may land on "debug.password", which proves that "debug" is a section.
    const auto next = defaults_.lower_bound(key + ".");
    if (const auto fallback = defaults_.find(key); fallback != defaults_.end()) {
      // Stored before the check, because CheckKind reads the new value back through the getters.
      values_[key] = value;
      CheckKind(key, fallback->second);
    } else if (next != defaults_.end() && next->first.starts_with(key + ".")) {
      Override(key + ".", value);
    } else {
      // Only the name is quoted: "password:abc" is cut to "password".
      value.Fail(UnknownName("setting", key.substr(0, key.find_first_of(":= ")), NamesOf(defaults_)));
    }
  }
}

void Settings::CheckKind(const std::string& key, const Data& fallback) const {
  if (fallback.IsMap()) {
    Read(key, &Data::Entries);
  } else if (fallback.IsList()) {
    Read(key, &Data::Items);
  } else if (fallback.IsNumber()) {
    Number(key);
  } else if (IsFlag(fallback)) {
    Flag(key);
  } else {
    // Also the case for an empty default, as Text() reads an empty value as "".
    Text(key);
  }
}

const Data& Settings::Get(const std::string& key) const {
  const auto entry = values_.find(key);
  if (entry == values_.end())
    Service<Content>().Load("settings.yaml").Fail(UnknownName("setting", key, NamesOf(values_)));
  return entry->second;
}

std::string Settings::Text(const std::string& key) const {
  return Read(key, [](const Data& value) { return value.IsEmpty() ? std::string() : value.Text(); });
}

std::vector<std::string> Settings::KeysBelow(const std::string& prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) {
    if (key.starts_with(prefix)) keys.push_back(key.substr(prefix.size()));
  }
  return keys;
}

bool Settings::Flag(const std::string& key) const { return Read(key, &Data::Flag); }
int Settings::Integer(const std::string& key) const { return Read(key, &Data::Integer); }
float Settings::Number(const std::string& key) const { return Read(key, &Data::Number); }

}  // namespace penny
