/*
 * Creates nodes and components from blueprints, for a whole scene, a single piece or a copy of an
 * existing node. The first pass builds the tree and queues each component with its merged values;
 * the second binds the queue and then loads it. Because nothing is bound until the tree stands,
 * the order of nodes in a file does not limit what they can refer to. Pieces and clones are
 * switched on only after both passes.
 */
#include "platform/scene/builder.h"

#include <algorithm>

#include "platform/render/art.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/layer.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

/// Builds in two passes, since a field may name a node that comes later in the file.
class Builder {
 public:
  /// The node is left inactive, so that nothing in it runs half built.
  Node& Build(const std::shared_ptr<const Blueprint>& blueprint, Node& parent) {
    // The parent may have been built earlier by another builder, so the set in force is looked up
    // from the tree. The recursion below hands it down instead.
    return Build(blueprint, parent, SetAround(&parent));
  }

  void BindAll() const {
    for (const auto& [component, values] : unbound_) component->Bind(values);
    // A second loop, so that `OnLoad` can rely on the fields of every queued component, not just
    // its own.
    for (const auto& [component, values] : unbound_) component->OnLoad(values);
  }

  static bool StartsActive(const Node& node) {
    const Data* active = node.blueprint->properties.Find("active");
    return active == nullptr || active->Flag();
  }

 private:
  /// The drawing that `piece` picks from, and the node at its origin.
  struct Set {
    const Data* file = nullptr;
    const Node* origin = nullptr;

    // Joins the two names with '#': file `house` and id `door` give `house#door`.
    Data ArtName(const Data& id) const {
      if (file == nullptr) id.Fail("no node from here upwards names a 'set' to find '" + id.Text() + "' in");
      return id.WithText(file->Text() + "#" + id.Text());
    }
  };

  // The nearest node upwards that names a set wins. The search ends with an empty Set at a node
  // without a blueprint, such as a scene's root.
  static Set SetAround(const Node* node) {
    if (node == nullptr || !node->blueprint) return {};
    const Data* file = node->blueprint->properties.Find("set");
    return file != nullptr ? Set{file, node} : SetAround(node->Parent());
  }

  Node& Build(const std::shared_ptr<const Blueprint>& blueprint, Node& parent, Set set) {
    Node& node = parent.AddChild(blueprint->name);
    node.SetActive(false);
    node.blueprint = blueprint;

    const Data& properties = blueprint->properties;
    const Data* piece = properties.Find("piece");
    // Comes before the properties, since a node that names a set may also place itself by it.
    // `set` is a copy, so the change reaches this node's children but not its siblings.
    if (const Data* file = properties.Find("set")) set = {file, &node};
    SetProperties(node, properties, set);

    Data::Map components = blueprint->components;
    // Goes in front, so that a `Sprite` the blueprint spells out is merged over this one and can
    // add to it or override it.
    if (piece != nullptr) components.emplace(components.begin(), "Sprite", set.ArtName(*piece));
    AddComponents(node, components);

    for (const auto& child : blueprint->children) {
      Node& built = Build(child, node, set);
      // The parent is still inactive here, so the flag is only stored until the top node is
      // switched on.
      built.SetActive(StartsActive(built));
    }
    return node;
  }

  static void SetProperties(Node& node, const Data& properties, const Set& set) {
    const Data* at = properties.Find("at");
    // A node with a `piece` but no `at` sits where that piece is drawn.
    if (at == nullptr) at = properties.Find("piece");
    if (at != nullptr && at->IsText()) {
      // `ArtName` fails when there is no set, so `set.origin` is not null on the next line.
      const Vec2 drawnAt = Art::Load(set.ArtName(*at)).Pivot() / kPixelsPerUnit;
      // The set's own node is the one being placed, so its pivot is used as it is. Other pieces go
      // through the origin's transform and so follow a set that is moved, turned or scaled.
      node.SetPosition(Vec3(set.origin == &node ? drawnAt : set.origin->ToWorld() * drawnAt, 0));
    } else if (at != nullptr) {
      node.localPosition = at->Point3(0);
    }
    if (const Data* angles = properties.Find("rotate")) {
      // A single number turns the node about the z axis.
      node.localRotation = angles->IsList() ? angles->Point3(0) : Vec3(0, 0, angles->Number());
    }
    if (const Data* scale = properties.Find("scale")) {
      // A single number scales all axes; a list of two leaves z at 1.
      node.localScale = scale->IsList() ? scale->Point3(1) : Vec3(scale->Number());
    }
    if (const Data* order = properties.Find("order")) node.sortingOrder = DecodeOrder(*order);
    if (const Data* tag = properties.Find("tag")) node.tag = tag->Text();
  }

  void AddComponents(Node& node, const Data::Map& components) {
    // `types[i]` belongs to `unbound_[first + i]`. With 4 entries queued already, the types A, B,
    // A create entries 4 and 5, and the second A is merged into entry 4.
    const size_t first = unbound_.size();
    std::vector<std::string_view> types;
    for (const auto& [type, values] : components) {
      const auto index = static_cast<size_t>(std::ranges::find(types, type) - types.begin());
      if (index == types.size()) {
        types.emplace_back(type);
        unbound_.push_back({&node.AddComponent(ComponentRegistry::Create(type, values))});
      }
      Unbound& entry = unbound_[first + index];
      // Values are spelled out as maps before merging, since a bare value has no field names to
      // merge by. Later uses win field by field.
      entry.values = entry.component->SpelledOut(values).Over(entry.values);
    }
  }

  struct Unbound {
    Component* component;
    Data values;
  };
  // In building order, parents before their children; binding and loading keep that order.
  std::vector<Unbound> unbound_;
};

Node& BuildInactive(const std::shared_ptr<const Blueprint>& blueprint, Node& parent) {
  Builder builder;
  Node& node = builder.Build(blueprint, parent);
  builder.BindAll();
  return node;
}

// Both trees come from the same blueprint objects, so a child's twin is found by comparing
// pointers. A child without a twin keeps its state as built.
void CopyState(const Node& from, Node& to) {
  to.localPosition = from.localPosition;
  to.localRotation = from.localRotation;
  to.localScale = from.localScale;
  to.sortingOrder = from.sortingOrder;
  for (const auto& child : to.Children()) {
    const auto twin = std::ranges::find(from.Children(), child->blueprint, &Node::blueprint);
    if (twin != from.Children().end()) CopyState(**twin, *child);
  }
  // Comes last, so that when the top node goes live its whole subtree already has the copied
  // state.
  to.SetActive(from.IsActiveSelf());
}

}  // namespace

std::unique_ptr<Node> BuildScene(const Data& file) {
  auto root = std::make_unique<Node>("");
  Builder builder;
  for (const auto& blueprint : ReadBlueprints(file)) {
    Node& node = builder.Build(blueprint, *root);
    node.SetActive(Builder::StartsActive(node));
  }
  // Waits for all top-level nodes, as a field in one may name a node in another.
  builder.BindAll();
  return root;
}

Node& Instantiate(const std::string& piece, Node* parent) {
  const Data place;
  // Equals a file with one node: for the piece `door`, `door: {use: door}`. The piece thus goes
  // through the same reading as one used in a scene.
  const Data use = place.WithEntries({{piece, place.WithEntries({{"use", place.WithText(piece)}})}});
  Node& node = BuildInactive(ReadBlueprints(use).front(), parent != nullptr ? *parent : Service<World>().Root());
  node.SetActive(Builder::StartsActive(node));
  return node;
}

Node& Clone(const Node& original) {
  if (!original.blueprint)
    throw std::logic_error("'" + original.Path() + "' comes from no scene file, so has no clone");
  Node& clone = BuildInactive(original.blueprint, *original.Container());
  CopyState(original, clone);
  return clone;
}

}  // namespace penny
