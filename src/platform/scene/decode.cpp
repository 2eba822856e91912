/*
 * Converts scene values to field types, and finds the nodes and operations that they name. Plain
 * values are read directly, while names are searched for level by level below a node, then below
 * each container further out. The nearest match wins, and two at the same depth are an error
 * rather than a silent choice. Failed searches report the names that could have been meant.
 */
#include "platform/scene/decode.h"

#include <fmt/core.h>

#include "platform/scene/registry.h"

namespace penny {
namespace {

/// The matches that lie the fewest levels below `top`; `top` itself comes last, so a child may share its name.
template <class Test>
std::vector<Node*> NearestBelow(Node& top, const Test& matches) {
  // Finishes the whole level on which the first match turns up, so that ties are all returned.
  // Matches two and three levels down give just those at two.
  std::vector<Node*> found;
  for (std::vector<Node*> level{&top}; found.empty() && !level.empty();) {
    std::vector<Node*> below;
    for (const Node* node : level) {
      for (const auto& child : node->Children()) {
        below.push_back(child.get());
        if (matches(*child)) found.push_back(child.get());
      }
    }
    level = std::move(below);
  }
  if (found.empty() && matches(top)) found.push_back(&top);
  return found;
}

template <class Test>
std::vector<Node*> NearestAround(Node& scope, const Test& matches) {
  // Each step outwards searches a larger subtree, so a match close to `scope` hides those further
  // away.
  for (Node* around = &scope; around != nullptr; around = around->Container()) {
    if (auto found = NearestBelow(*around, matches); !found.empty()) return found;
  }
  return {};
}

Node& Outermost(Node& node) { return node.Container() != nullptr ? Outermost(*node.Container()) : node; }

// `found` must not be empty; both callers check that first, so they can fail with a list of known
// names.
Node& TheOnly(const std::vector<Node*>& found, const std::string& name, const Data& place) {
  if (found.size() > 1) place.Fail(fmt::format("'{}' could be {} or {}", name, found[0]->Path(), found[1]->Path()));
  return *found.front();
}

// If two components of one node expose the same name, the earlier component wins. The pointer
// leads into that component's own list.
const Component::Action* FindAction(const Node& node, const std::string& name) {
  for (const auto& component : node.Components()) {
    for (const auto& action : component->Actions()) {
      if (action.name == name) return &action;
    }
  }
  return nullptr;
}

std::vector<std::string> ActionNamesBelow(Node& top) {
  std::vector<std::string> names;
  for (const Node* node : top.Subtree()) {
    for (const auto& component : node->Components()) {
      for (const auto& action : component->Actions()) names.push_back(action.name);
    }
  }
  return names;
}

}  // namespace

void Decode(const Data& data, bool& value, Node& /*scope*/) { value = data.Flag(); }
void Decode(const Data& data, int& value, Node& /*scope*/) { value = data.Integer(); }
void Decode(const Data& data, float& value, Node& /*scope*/) { value = data.Number(); }
void Decode(const Data& data, Seconds& value, Node& /*scope*/) { value = Seconds(data.Number()); }
void Decode(const Data& data, std::string& value, Node& /*scope*/) { value = data.Text(); }
void Decode(const Data& data, Vec2& value, Node& /*scope*/) { value = data.Point(); }
void Decode(const Data& data, Color& value, Node& /*scope*/) { value = data.AsColor(); }
void Decode(const Data& data, Data& value, Node& /*scope*/) { value = data; }
void Decode(const Data& data, Vec3& value, Node& /*scope*/) { value = data.Point3(0); }

void Decode(const Data& data, Callback& value, Node& scope) {
  // An empty value leaves the callback as it was.
  if (data.IsEmpty()) return;
  if (data.IsMap() && data.Entries().size() != 1) data.Fail("expected one operation and its argument");
  const std::string& target = data.IsMap() ? data.Entries().front().first : data.Text();
  // An operation given by name alone gets an empty list as its argument.
  const Data argument = data.IsMap() ? data.Entries().front().second : data.WithItems({});

  const size_t dot = target.rfind('.');
  // `pets.Show` splits into the path `pets` and the name `Show`. Without a dot, `npos + 1` wraps
  // to 0 and the whole text is the name.
  const std::string name = target.substr(dot + 1);
  Node& around = dot == std::string::npos ? scope : FindNode(data.WithText(target.substr(0, dot)), scope);
  const auto exposes = [&name](const Node& node) { return FindAction(node, name) != nullptr; };
  std::vector<Node*> found{&around};
  // The node's own operation is checked first, because the search below would prefer a child's. A
  // bare name may then widen outwards, but a path to another node keeps the search below that
  // node.
  if (!exposes(around)) found = &around == &scope ? NearestAround(scope, exposes) : NearestBelow(around, exposes);
  if (found.empty()) data.Fail(UnknownName("operation", name, ActionNamesBelow(Outermost(scope))));
  // Binds with `scope`, not the node that was found, so names in the argument are looked up from
  // where the binding is written.
  value = FindAction(TheOnly(found, name, data), name)->bind(argument, scope);
}

Node& FindNode(const Data& path, Node& scope) {
  const std::string& text = path.Text();
  const size_t slash = text.rfind('/');
  const std::string name = text.substr(slash + 1);
  const auto isNamed = [&name](const Node& node) { return node.name == name; };

  // Resolves everything before the last slash first. For `a/b/c`, `a` is searched for outwards
  // from `scope`, then `b` only below `a`, and `c` only below `b`.
  Node* above = slash == std::string::npos ? nullptr : &FindNode(path.WithText(text.substr(0, slash)), scope);
  const std::vector<Node*> found = above != nullptr ? NearestBelow(*above, isNamed) : NearestAround(scope, isNamed);
  if (found.empty()) {
    std::vector<std::string> names;
    // Lists names from the area that was searched: below the node the path led to, or the whole
    // tree for a single name.
    for (const Node* node : (above != nullptr ? *above : Outermost(scope)).Subtree()) names.push_back(node->name);
    path.Fail(UnknownName("object", name, names));
  }
  return TheOnly(found, name, path);
}

void FailMissingComponent(const Data& path, const std::type_info& type) {
  path.Fail(fmt::format("'{}' has no {}", path.Text(), ComponentRegistry::NameOf(type)));
}

}  // namespace penny
