#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/device/device.h"
#include "platform/scene/field.h"

namespace penny {

/// "English", "SerboCroatian"
void Decode(const Data& data, Language& language, Node& scope);

/// The texts of content/Resources/Strings.txt in the device's language. It makes itself on first use; a scene places
/// one only to force a language in a debug build.
class Strings final : public Component {
 public:
  /// Never empty: an unknown key is logged and gives "<err-localization>".
  static std::string Get(const std::string& keyword);

  Field<bool> overrideDeviceLanguage{this, "overrideDeviceLanguage", false};
  Field<Language> languageOverride{this, "languageOverride", Language::Arabic};

 private:
  using Table = std::unordered_map<std::string, std::string>;

  static Strings& Instance();

  void OnCreate() override;
  void ParseStringsFile();
  void SetIndicies(const std::vector<std::string>& header, Language language, bool fallback, const std::string& file);

  static inline Handle<Strings> strings_;
  Table translations_;
  Table defaultLanguage_;
  int idIdx_ = -1;
  int translationIdx_ = -1;
};

}  // namespace penny
