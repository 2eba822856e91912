#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"

// How values in scene files become fields. A type of your own joins in with an overload of `Decode` beside it;
// `scope` is the node whose component holds the field.
namespace penny {

void Decode(const Data& data, bool& value, Node& scope);
void Decode(const Data& data, int& value, Node& scope);
void Decode(const Data& data, float& value, Node& scope);
void Decode(const Data& data, Seconds& value, Node& scope);
void Decode(const Data& data, std::string& value, Node& scope);
void Decode(const Data& data, Vec2& value, Node& scope);
/// [x, y] or [x, y, z]
void Decode(const Data& data, Vec3& value, Node& scope);
void Decode(const Data& data, Color& value, Node& scope);
/// Kept as it is, for a component that reads it itself.
void Decode(const Data& data, Data& value, Node& scope);
/// An exposed operation of the nearest component that has it: `Keys`, `pets.Show` or `{SelectTab: sofaPage}`.
void Decode(const Data& data, Callback& value, Node& scope);

/// The node that `path` names: the nearest match below `scope`, else below its parent, and so on outwards, so that the
/// names inside a piece never clash with those of its other uses. "wife/bubble" is the bubble somewhere below the wife.
Node& FindNode(const Data& path, Node& scope);
[[noreturn]] void FailMissingComponent(const Data& path, const std::type_info& type);

/// A node by its name, or a component by the name of its node.
template <class T>
void Decode(const Data& data, Handle<T>& value, Node& scope) {
  Node& node = FindNode(data, scope);
  if constexpr (std::is_same_v<T, Node>) {
    value = &node;
  } else {
    value = node.Get<T>();
    if (!value) FailMissingComponent(data, typeid(T));
  }
}

template <class T>
void Decode(const Data& data, std::vector<T>& values, Node& scope) {
  values.clear();
  for (const Data& item : data.OneOrMany()) Decode(item, values.emplace_back(), scope);
}

}  // namespace penny
