/*
 * Turns a map of named nodes into a list of blueprints, folding in the pieces that the nodes use.
 * For each node the piece is applied first and the node's own keys are laid over the result, so
 * the user of a piece has the last word. Children go through the same merge by name, which lets a
 * node change one child deep inside a piece. A stack of open piece names is shared by the whole
 * walk and stops a piece from including itself.
 */
#include "platform/scene/blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "platform/base/services.h"
#include "platform/content/content.h"

namespace penny {
namespace {

using Blueprints = std::vector<std::shared_ptr<const Blueprint>>;

// Only values count: a map key that begins with '$' is not a parameter.
bool HasParameter(const Data& data) {
  if (data.IsText()) return data.Text().starts_with('$');
  if (data.IsList()) return std::ranges::any_of(data.Items(), HasParameter);
  return std::ranges::any_of(data.Entries(), HasParameter, &Data::Map::value_type::second);
}

/// Replaces each `$name` value by that argument. An entry whose argument is empty is left out.
Data Substitute(const Data& data, const Data& arguments) {
  // Past this line a text is known to begin with '$', so cutting off its first character leaves
  // the parameter's name.
  if (!HasParameter(data)) return data;
  if (data.IsText()) {
    const std::string name = data.Text().substr(1);
    const Data* argument = arguments.Find(name);
    if (argument == nullptr) data.Fail(UnknownName("parameter", name, NamesOf(arguments.Entries())));
    return *argument;
  }
  if (data.IsList()) {
    Data::List items;
    for (const Data& item : data.Items()) items.push_back(Substitute(item, arguments));
    return data.WithItems(std::move(items));
  }
  Data::Map entries;
  for (const auto& [key, value] : data.Entries()) {
    Data result = Substitute(value, arguments);
    // A value that was written empty stays, since a bare key can carry meaning; only one that
    // substitution emptied is dropped. With an empty argument, `tag: $tag` leaves no `tag` key at
    // all.
    if (!result.IsEmpty() || value.IsEmpty()) entries.emplace_back(key, std::move(result));
  }
  return data.WithEntries(std::move(entries));
}

class BlueprintReader {
 public:
  /// Adds `nodes` to `blueprints`; one with a name that is there already changes that node instead.
  void ReadInto(Blueprints& blueprints, const Data& nodes) {
    for (const auto& entry : nodes.Entries()) {
      const auto same = std::ranges::find(blueprints, entry.first, &Blueprint::name);
      // Works on a copy, because a finished blueprint is const and shared. The copied child list
      // still points at the old children, and they are replaced one by one in the same way.
      auto blueprint = std::make_shared<Blueprint>(same != blueprints.end() ? **same : Blueprint{entry.first});
      Apply(*blueprint, entry.second);
      (same != blueprints.end() ? *same : blueprints.emplace_back()) = std::move(blueprint);
    }
  }

 private:
  void Apply(Blueprint& blueprint, const Data& node) {
    if (const Data* piece = node.Find("use")) {
      // Must come before the node's own keys are read, as those are laid over what the piece
      // leaves in `blueprint`.
      ApplyPiece(blueprint, *piece, node.Optional("with"));
    } else if (const Data* arguments = node.Find("with")) {
      arguments->Fail("'with' needs a 'use' beside it");
    }
    Data::Map properties;
    for (const auto& [key, value] : node.Entries()) {
      // Inside a piece `params` only declares parameters and their defaults. Elsewhere it lands
      // among the properties, whose allowed keys do not include it.
      if (key == "params" && !openPieces_.empty()) continue;
      // The cast is needed because `isupper` is undefined for negative char values. Components are
      // appended, not merged, so those of a piece precede those of its user.
      const bool isComponent = std::isupper(static_cast<unsigned char>(key[0])) != 0;
      (isComponent ? blueprint.components : properties).emplace_back(key, value);
    }
    blueprint.properties = node.WithEntries(std::move(properties)).Over(blueprint.properties);
    blueprint.properties.AllowKeys(
        {"at", "rotate", "scale", "active", "order", "tag", "set", "piece", "use", "with", "children"});
    ReadInto(blueprint.children, node.Optional("children"));
  }

  void ApplyPiece(Blueprint& blueprint, const Data& name, const Data& arguments) {
    // Only pieces still being applied are on the stack, so using one piece twice side by side is
    // fine.
    if (std::ranges::count(openPieces_, name.Text()) > 0) name.Fail(fmt::format("'{}' includes itself", name.Text()));
    const Data& piece = Service<Content>().Load("scenes/pieces", name);
    const Data& parameters = piece.Optional("params");
    for (const auto& [key, value] : arguments.Entries()) {
      if (parameters.Find(key) == nullptr) value.Fail(UnknownName("parameter", key, NamesOf(parameters.Entries())));
    }
    openPieces_.push_back(name.Text());
    // Arguments win over the defaults. With `params: {size: 1}` and `scale: $size`, a use with
    // `{size: 2}` gets scale 2, and one without arguments gets 1.
    Apply(blueprint, Substitute(piece, arguments.Over(parameters)));
    openPieces_.pop_back();
  }

  std::vector<std::string> openPieces_;
};

}  // namespace

Blueprints ReadBlueprints(const Data& nodes) {
  Blueprints blueprints;
  BlueprintReader().ReadInto(blueprints, nodes);
  return blueprints;
}

}  // namespace penny
