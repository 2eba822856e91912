/*
 * Translates between languages, their names and locale codes through one table. Its rows stand in
 * the order of the `Language` enum, so a value is the index of its row and a row's index is cast
 * back to the value. A language added to the enum needs its row at the same place.
 */
#include "platform/device/language.h"

#include <algorithm>
#include <array>

namespace penny {
namespace {

struct Entry {
  std::string_view name;
  // Slots without a code hold empty views.
  std::array<std::string_view, 4> codes;
};

// clang-format off
constexpr std::array<Entry, kLanguageCount> kLanguages{{
    {"Afrikaans", {"af"}},  {"Arabic", {"ar"}},     {"Basque", {"eu"}},     {"Belarusian", {"be"}},
    {"Bulgarian", {"bg"}},  {"Catalan", {"ca"}},    {"Chinese", {"zh"}},    {"Czech", {"cs"}},
    {"Danish", {"da"}},     {"Dutch", {"nl"}},      {"English", {"en"}},    {"Estonian", {"et"}},
    {"Faroese", {"fo"}},    {"Finnish", {"fi"}},    {"French", {"fr"}},     {"German", {"de"}},
    {"Greek", {"el"}},      {"Hebrew", {"he"}},     {"Hungarian", {"hu"}},  {"Icelandic", {"is"}},
    {"Indonesian", {"id"}}, {"Italian", {"it"}},    {"Japanese", {"ja"}},   {"Korean", {"ko"}},
    {"Latvian", {"lv"}},    {"Lithuanian", {"lt"}}, {"Norwegian", {"no", "nb", "nn"}},
    {"Polish", {"pl"}},     {"Portuguese", {"pt"}}, {"Romanian", {"ro"}},   {"Russian", {"ru"}},
    {"SerboCroatian", {"sh", "sr", "hr", "bs"}},    {"Slovak", {"sk"}},     {"Slovenian", {"sl"}},
    {"Spanish", {"es"}},    {"Swedish", {"sv"}},    {"Thai", {"th"}},       {"Turkish", {"tr"}},
    {"Ukrainian", {"uk"}},  {"Vietnamese", {"vi"}}, {"ChineseSimplified"},  {"ChineseTraditional"},
    {"Unknown"},
}};
// clang-format on

}  // namespace

std::string_view NameOf(Language language) { return kLanguages.at(static_cast<size_t>(language)).name; }

Language LanguageOfLocale(std::string_view code, std::string_view country) {
  // An empty code would match the unused slots of the first row and come out as Afrikaans.
  if (code.empty()) return Language::Unknown;
  // "zh" with "TW" is traditional and with "CN" simplified, as with any country not listed.
  // Without a country the table answers with plain `Chinese`.
  if (code == "zh" && !country.empty()) {
    const bool traditional = country == "TW" || country == "HK" || country == "MO";
    return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
  }
  // Codes are compared whole and in lower case: "nb" finds row 26, `Norwegian`, while "pt-BR"
  // finds nothing and gives `Unknown`.
  const auto* match = std::ranges::find_if(
      kLanguages, [code](const Entry& entry) { return std::ranges::count(entry.codes, code) > 0; });
  return match != kLanguages.end() ? static_cast<Language>(match - kLanguages.begin()) : Language::Unknown;
}

}  // namespace penny
