/*
 * Looks up texts in small tab-separated tables, made up for each case, and checks both the text
 * that comes back and the lines written to the log. Strings::Get takes no table or device, so each
 * case first sets up an engine with its own resource and a device with its own language, and keeps
 * both alive during the lookups. The last test turns to the shipped table and compares it row by
 * row with what the lookup returns.
 */
#include "core/text/strings.h"

#include <map>

#include "platform/render/text.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The text a failed lookup gives, whether the key is unknown, the default text is empty or the
// table could not be used.
constexpr const char* kMiss = "<err-localization>";

struct StringsOn {
  StringsOn(Language language, const std::string& resource) : engine({{"Resources/Strings.txt", resource}}) {
    device.language = language;
    engine.Provide<DeviceBackEnd>(device);
  }

  // Declared before the engine, so the device that the engine is given is destroyed after it.
  DeviceBackEnd device;
  TestEngine engine;
};

TEST(Strings, ChoosesTheDevicesColumnAndFallsBack) {
  const std::string resource =
      "id\tEnglish\tFrench\tChineseSimplified\r\nHELLO\tHello\tBonjour\tNi hao\r\nBYE\tBye\t\t\r\nNONE\t\t\t\r\n";
  // A case that leaves out `error` gets an empty string and must log nothing. German has no column
  // and BYE has an empty French cell, so both fall back to English, with a complaint. NONE is
  // empty in English too, which leaves only the miss text. Keys are matched by case, so "hello"
  // does not find HELLO.
  const struct {
    Language language;
    std::string key, text, error;
  } cases[] = {
      {Language::English, "HELLO", "Hello"},
      {Language::French, "HELLO", "Bonjour"},
      {Language::Chinese, "HELLO", "Ni hao"},
      {Language::German, "HELLO", "Hello", "Current language: \"German\" not found"},
      {Language::French, "BYE", "Bye", "Empty data found for translated keyword: \"BYE\""},
      {Language::French, "NONE", kMiss, "Empty data found for default keyword: \"NONE\""},
      {Language::English, "hello", kMiss, "Could not find id key for requested keyword: \"hello\""},
  };
  for (const auto& [language, key, text, error] : cases) {
    SCOPED_TRACE(key + " in " + std::string(NameOf(language)));
    // Held in a variable because a temporary would be destroyed, engine and all, before the lookup
    // below.
    const StringsOn run(language, resource);
    EXPECT_EQ(Strings::Get(key), text);
    if (error.empty()) {
      EXPECT_THAT(run.engine.log.lines, IsEmpty());
    } else {
      EXPECT_THAT(run.engine.log.lines, Contains(HasSubstr(error)));
    }
  }
}

TEST(Strings, AResourceWithoutItsHeaderOrLanguageHasNoRows) {
  const struct {
    std::string resource, error;
  } cases[] = {
      {"key\tEnglish\r\nA\tone",
       "Strings.txt:1: Localization error: Your Resources/Strings.txt file does not contain "
       "the \"id\" header"},
      {"id\tEnglisch\r\nA\tone", "Valid language names include:\nAfrikaans\nArabic\n"},
      {"", "Strings.txt:1: Localization error: Your translation file (Assets/Resources/Strings.txt) must have"},
  };
  for (const auto& [resource, error] : cases) {
    SCOPED_TRACE(resource);
    const StringsOn run(Language::English, resource);
    EXPECT_EQ(Strings::Get("A"), kMiss);
    // The list of language names is expected with its line breaks inside one log entry, not spread
    // over several.
    EXPECT_THAT(run.engine.log.lines, Contains(HasSubstr(error)));
  }
}

TEST(Strings, AnyLineEndOrAMarkOfByteOrderWillDoAndAFaultyRowCostsOnlyItselfAndSaysWhere) {
  const struct {
    std::string resource, error;
  } cases[] = {
      {"id\tEnglish\nA\tone\nZ\tlast\n", ""},
      {"\xEF\xBB\xBFid\tEnglish\r\nA\tone\r\nZ\tlast", ""},
      {"id\tEnglish\rA\tone\r\nZ\tlast", ""},
      {"id\tEnglish\r\nA\tone\r\n\r\nZ\tlast\r\n\r\n", ""},
      {"id\tEnglish\r\nA\tone\r\nno tab\r\nZ\tlast", "Strings.txt:3: Localization error: a row needs an id"},
      {"id\tEnglish\nA\tone\n\tno id\nZ\tlast", "Strings.txt:3: Localization error: a row needs an id"},
      {"id\tEnglish\r\nA\tone\r\nB\tbee\r\nA\ttwo\r\nZ\tlast\r\n",
       "Strings.txt:4: Localization error: Your Resources/Strings.txt file has a duplicate element: A, first on line "
       "2."},
  };
  for (const auto& [resource, error] : cases) {
    SCOPED_TRACE(resource);
    const StringsOn run(Language::English, resource);
    // In each case A stands before the damage and Z after it, so finding Z shows that reading went
    // on past a bad row. For the repeated id, "one" shows that the first row wins over "two".
    EXPECT_EQ(Strings::Get("A"), "one");
    EXPECT_EQ(Strings::Get("Z"), "last");
    if (error.empty()) {
      EXPECT_THAT(run.engine.log.lines, IsEmpty());
    } else {
      EXPECT_THAT(run.engine.log.lines, ElementsAre(HasSubstr("/Resources/" + error)));
    }
  }
}

TEST(LocalizeText, FillsItsLabelOrSaysWhyNot) {
  StringsOn run(Language::English, "id\tEnglish\r\nPLAY\tPlay\r\n");
  run.engine.Load(R"(
label: {Text: ~, LocalizeText: PLAY}
blank: {Text: untouched, LocalizeText: ~}
bare: {LocalizeText: PLAY}
)");
  run.engine.Step();
  EXPECT_EQ(*run.engine.Find<Text>("label").text, "Play");
  EXPECT_EQ(*run.engine.Find<Text>("blank").text, "untouched");
  // The node without a keyword and the node without a Text each log one line, in the order of the
  // scene; the second names its node.
  EXPECT_THAT(run.engine.log.lines, ElementsAre("Keyword for localization is not initialized", HasSubstr("'bare'")));
}

// A stray line end silently drops every row after it, and a repeated id, which a merge of two rewordings leaves
// behind, shows one of the two texts.
TEST(ShippedStrings, EveryRowIsFoundAndNoIdIsRepeated) {
  const TestEngine engine;
  std::istringstream file(ReadFile(PENNY_CONTENT_DIR "/Resources/Strings.txt"));
  std::map<std::string, int> lineOfKey;
  std::string row;
  std::getline(file, row);
  for (int line = 2; std::getline(file, row); ++line) {
    const std::string key = row.substr(0, row.find('\t'));
    const auto [first, isNew] = lineOfKey.try_emplace(key, line);
    EXPECT_TRUE(isNew) << key << " is on line " << first->second << " and again on line " << line;
    // getline stops at the line feed and leaves the carriage return, so the rebuilt row must end
    // in one. Comparing whole rows also catches an extra column or a missing line end. Repeats are
    // skipped, as one id can return only one of its texts.
    if (isNew) ASSERT_EQ(key + "\t" + Strings::Get(key) + "\r", row);
  }
}

}  // namespace
}  // namespace penny
