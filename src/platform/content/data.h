#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/content/error.h"

namespace penny {

/// The numbers that a value may take, both ends included.
struct Range {
  float low, high;
};

/// A value from a YAML file that remembers where it stood, so that whoever rejects it can say where.
/// Every accessor throws a `ContentError` on the wrong kind of value. An empty value is an empty list or map.
class Data {
 public:
  using List = std::vector<Data>;
  using Map = std::vector<std::pair<std::string, Data>>;

  static Data Parse(const std::string& text, const std::string& file);
  static Data ParseFile(const std::string& path);

  bool IsEmpty() const { return kind_ == Kind::Empty; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  bool IsNumber() const;

  const std::string& Text() const;
  float Number() const;
  int Integer() const;
  bool Flag() const;
  /// [x, y]
  Vec2 Point() const;
  /// [x, y, z], or [x, y] with the given `z`
  Vec3 Point3(float z) const;
  /// "#rrggbb" or "#rrggbbaa"
  Color AsColor() const;
  const List& Items() const;
  const Map& Entries() const;

  const Data* Find(std::string_view key) const;
  const Data& operator[](std::string_view key) const;
  /// The value of `key`, or an empty value.
  const Data& Optional(std::string_view key) const;
  float NumberOr(std::string_view key, float fallback) const;
  /// A number within `range`. An error calls it `what`: "'length'", "a key's time".
  float NumberIn(Range range, std::string_view what) const;
  /// Every number of this value, or of its list, lies within `range`.
  void RequireWithin(Range range, std::string_view what) const;
  /// The items of a list; any other value counts as a list of one.
  List OneOrMany() const;
  /// Rejects every other key.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  /// The value that this text names among `options`.
  template <class T>
  T OneOf(std::string_view kind, std::initializer_list<std::pair<std::string_view, T>> options) const {
    for (const auto& [name, value] : options) {
      if (name == Text()) return value;
    }
    Fail(UnknownName(kind, Text(), NamesOf(options)));
  }

  [[noreturn]] void Fail(std::string_view message) const;
  /// "file:line"
  std::string Where() const;

  // New values that report this one's place in the file.
  Data WithText(std::string text) const;
  Data WithItems(List items) const;
  Data WithEntries(Map entries) const;
  /// This map, and the entries of `base` that it lacks.
  Data Over(const Data& base) const;

 private:
  enum class Kind { Empty, Text, List, Map };
  friend class DataReader;

  Data As(Kind kind) const;
  [[noreturn]] void Expected(std::string_view what) const;

  Kind kind_ = Kind::Empty;
  int line_ = 1;
  std::shared_ptr<const std::string> file_;
  std::string text_;
  // Shared, because pieces are copied into every scene that uses them.
  std::shared_ptr<const List> items_;
  std::shared_ptr<const Map> entries_;
};

}  // namespace penny
