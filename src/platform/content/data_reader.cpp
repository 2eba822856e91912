#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "platform/content/content.h"
#include "platform/content/data.h"

namespace penny {

/// Turns the YAML library's tree into ours, which is cheap to walk and keeps the library out of every header.
class DataReader {
 public:
  explicit DataReader(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

  Data Read(const YAML::Node& node, int line, int depth) {
    Data place;
    place.file_ = file_;
    place.line_ = line;
    if (depth > kDeepest) place.Fail("this value contains itself");
    // An alias stands for a whole value, so a few lines that repeat one another can stand for billions of values.
    if (++values_ > kMostValues) place.Fail(fmt::format("the file stands for more than {} values", kMostValues));
    if (node.IsScalar()) return place.WithText(node.Scalar());
    if (node.IsSequence()) return place.WithItems(ReadItems(node, depth));
    if (node.IsMap()) return place.WithEntries(ReadEntries(node, depth));
    return place;
  }

 private:
  static constexpr int kDeepest = 64;
  /// Some hundred times what the largest scene or animation file holds.
  static constexpr int kMostValues = 200'000;

  Data::List ReadItems(const YAML::Node& node, int depth) {
    Data::List items;
    for (const auto& item : node) items.push_back(Read(item, item.Mark().line + 1, depth + 1));
    return items;
  }

  Data::Map ReadEntries(const YAML::Node& node, int depth) {
    Data::Map entries;
    for (const auto& entry : node) {
      const int line = entry.first.Mark().line + 1;
      const Data key = Read(entry.first, line, depth + 1);
      if (std::ranges::count(entries, key.Text(), &Data::Map::value_type::first) > 0) {
        key.Fail(fmt::format("'{}' is given twice", key.Text()));
      }
      entries.emplace_back(key.Text(), Read(entry.second, line, depth + 1));
    }
    return entries;
  }

  std::shared_ptr<const std::string> file_;
  int values_ = 0;
};

Data Data::Parse(const std::string& text, const std::string& file) {
  try {
    return DataReader(file).Read(YAML::Load(text), 1, 0);
  } catch (const YAML::Exception& error) {
    throw ContentError(file, error.mark.line + 1, error.msg);
  }
}

Data Data::ParseFile(const std::string& path) { return Parse(ReadFile(path), path); }

}  // namespace penny
