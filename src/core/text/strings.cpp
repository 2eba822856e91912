/*
 * Reads a tab-separated file into two tables, one for the chosen language and one for the default
 * column, and answers lookups from them. The first Get finds or makes the single instance, whose
 * OnCreate parses the file. SetIndicies must settle the columns before a row is read. Get tries
 * the translation, then the default text, then gives an error marker. Without a usable file or
 * header both tables stay empty, and lookups end in that marker.
 */
#include "core/text/strings.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

constexpr const char* kResourceFile = "Resources/Strings.txt";
// Chosen by position, not by header: in "id", "English", "French" it is the English column, and
// whatever stands second serves as the default text.
constexpr int kDefaultColumn = 1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kReadmeHint = "Please consult the Readme in Packages/Localization for setup details.";

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

// Keeps empty parts, so that a blank cell does not shift the columns after it: "a", tab, tab, "b"
// gives three parts. Empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  for (size_t start = 0; start <= text.size();) {
    // Without a further separator find returns npos, which min turns into the end of the text;
    // start then passes the size and the loop ends.
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

/// The file's lines, whether they end in CR LF, LF or CR.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    // CR LF counts as one line end: in "a\r\nb" end is 1 and start moves to 3, where a lone LF
    // would move it to 2.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// Plain Chinese uses the column headed with the name of ChineseSimplified.
Language UnifyChineseLanguageDesignations(Language language) {
  return language == Language::Chinese ? Language::ChineseSimplified : language;
}

std::vector<std::string> LanguageNames() {
  std::vector<std::string> names;
  names.reserve(kLanguageCount);
  for (int number = 0; number < kLanguageCount; ++number) names.emplace_back(NameOf(static_cast<Language>(number)));
  return names;
}

/// Null for a key that is missing or has no text.
const std::string* Lookup(const auto& table, const std::string& keyword, std::string_view tableName) {
  const auto row = table.find(keyword);
  if (row == table.end()) return nullptr;
  // An empty cell counts as missing, so that Get goes on to the next table instead of showing a
  // blank label.
  if (!row->second.empty()) return &row->second;
  Log::Error("Localization error: Empty data found for {} keyword: \"{}\"", tableName, keyword);
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(Strings);

void Decode(const Data& data, Language& language, Node& /*scope*/) {
  const std::vector<std::string> names = LanguageNames();
  const auto match = std::ranges::find(names, data.Text());
  if (match == names.end()) data.Fail(UnknownName("language", data.Text(), names));
  // LanguageNames lists the names in the order of their numbers from 0, so the position of the
  // match is the value of the enum.
  language = static_cast<Language>(match - names.begin());
}

std::string Strings::Get(const std::string& keyword) {
  const Strings& strings = Instance();
  if (const std::string* text = Lookup(strings.translations_, keyword, "translated")) return *text;
  if (const std::string* text = Lookup(strings.defaultLanguage_, keyword, "default")) return *text;
  Log::Error("Localization error: Could not find id key for requested keyword: \"{}\"", keyword);
  return "<err-localization>";
}

// Prefers a component placed in the scene, because that one carries the override fields. OnCreate
// is called by hand, since the world may not have come to it yet and strings_ must be set for the
// return.
Strings& Strings::Instance() {
  if (!strings_) {
    auto& world = Service<World>();
    auto* placed = world.Find<Strings>();
    (placed != nullptr ? *placed : world.Root().AddChild("LocalizationController (generated)").Add<Strings>())
        .OnCreate();
  }
  return *strings_;
}

// Does nothing on a second call for the same instance, so the file is not parsed twice when
// Instance was quicker than the world.
void Strings::OnCreate() {
  // A lookup from another creation handler may have come first.
  if (strings_.Get() != this && BecomeTheInstance(this, strings_)) ParseStringsFile();
}

void Strings::ParseStringsFile() {
  const auto path = Service<Content>().Find(kResourceFile);
  if (!path) {
    Log::Error(
        "Localization error: Could not load your translation file.  Please make sure there is a valid file located in "
        "Assets/Resources/Strings.txt.  {}",
        kReadmeHint);
    return;
  }
  std::string resource = ReadFile(*path);
  // Some editors begin a file with a byte order mark, which would hide the "id" of the header.
  if (resource.starts_with(kByteOrderMark)) resource.erase(0, kByteOrderMark.size());
  if (resource.empty()) {
    Log::Error(
        "{}:1: Localization error: Your translation file (Assets/Resources/Strings.txt) must have at least 2 rows, "
        "including the header row and at least one row of translations. {}",
        *path, kReadmeHint);
    return;
  }

  const std::vector<std::string> rows = SplitLines(resource);
  // In a release build the constant is false, and the device's language is taken whatever the
  // fields say.
  const Language language = kIsDebugBuild && overrideDeviceLanguage ? *languageOverride : Device::SystemLanguage();
  SetIndicies(Split(rows.front(), '\t'), UnifyChineseLanguageDesignations(language), false, *path);
  // SetIndicies has already logged the reason. Both numbers serve as subscripts below and must not
  // be negative.
  if (idIdx_ < 0 || translationIdx_ < 0) return;

  // A faulty row costs only itself, and a repeated id keeps its first row: two people who reword one row must not lose
  // the rest. Each is logged with its line, which the tools and tests take for a fault.
  std::unordered_map<std::string, size_t> lineOfKey;
  for (size_t row = 1; row < rows.size(); ++row) {
    // A line break at the end of the file leaves an empty last row, which is no fault.
    if (rows[row].empty()) continue;
    const std::vector<std::string> columns = Split(rows[row], '\t');
    const size_t line = row + 1;
    // The highest column in use must exist: with the id in column 0 and the translation in column
    // 3, a row of three cells fails (3 <= 3) and one of four passes.
    if (std::ssize(columns) <= std::max({idIdx_, translationIdx_, kDefaultColumn}) || columns[idIdx_].empty()) {
      Log::Error("{}:{}: Localization error: a row needs an id and its texts, separated by tabs", *path, line);
      continue;
    }
    const std::string& key = columns[idIdx_];
    if (const auto [first, isNew] = lineOfKey.try_emplace(key, line); !isNew) {
      Log::Error(
          "{}:{}: Localization error: Your Resources/Strings.txt file has a duplicate element: {}, first on line {}.  "
          "Each id must be unique; the first is used.",
          *path, line, key, first->second);
      continue;
    }
    defaultLanguage_.emplace(key, columns[kDefaultColumn]);
    translations_.emplace(key, columns[translationIdx_]);
  }
}

// Runs at most twice. If the language has no column, it calls itself for English with fallback
// set, and a second miss ends in the error below. Where a header occurs twice, the last column
// wins.
void Strings::SetIndicies(const std::vector<std::string>& header, Language language, bool fallback,
                          const std::string& file) {
  for (int column = 0; column < std::ssize(header); ++column) {
    if (header[column] == "id") idIdx_ = column;
    if (header[column] == NameOf(language)) translationIdx_ = column;
  }
  if (idIdx_ < 0) {
    Log::Error(
        "{}:1: Localization error: Your Resources/Strings.txt file does not contain the \"id\" header in the first row",
        file);
  }
  if (translationIdx_ >= 0) return;

  if (!fallback) {
    Log::Error(
        "{}:1: Localization error: Current language: \"{}\" not found on your Resources/Strings.txt file, defaulting "
        "to English.",
        file, NameOf(language));
    SetIndicies(header, Language::English, true, file);
    return;
  }
  std::string validNames;
  for (const std::string& name : LanguageNames()) validNames += name + "\n";
  Log::Error(
      "{}:1: Localization error: Your Resources/Strings.txt file may have a typo in the language header. Language "
      "name: \"{}\" or \"English\" not found. Valid language names include:\n{}",
      file, NameOf(language), validNames);
}

}  // namespace penny
