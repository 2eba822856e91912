#pragma once

#include <string_view>

namespace penny {

// clang-format off
enum class Language {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified, ChineseTraditional, Unknown,
};
// clang-format on
inline constexpr int kLanguageCount = static_cast<int>(Language::Unknown) + 1;

/// The member's name: "English", "SerboCroatian".
std::string_view NameOf(Language language);
/// The language of a locale such as "pt" and "BR". The country may be empty.
Language LanguageOfLocale(std::string_view code, std::string_view country);

}  // namespace penny
