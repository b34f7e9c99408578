#include "engine/content/inheritance.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/base/text/text.h"
#include "engine/content/library.h"

namespace engine {
namespace {

using Path = std::span<const std::string_view>;

/// Lays the entries of a map over `base`. `combine` gives the new value from the old, which may be null, and the new.
Node Merge(const Node& base, const Node& overrides, const std::function<Node(const Node&, const Node&)>& combine) {
  std::vector<Node::Entry> entries;
  if (base.IsMap()) entries.assign(base.Entries().begin(), base.Entries().end());
  for (const auto& [key, value, where] : overrides.Entries()) {
    const auto old = std::ranges::find(entries, key, &Node::Entry::key);
    if (old == entries.end()) {
      entries.push_back({key, combine({}, value), where});
    } else if (value.IsScalar() && value.Text() == "none") {
      entries.erase(old);
    } else {
      *old = {key, combine(old->value, value), where};
    }
  }
  return overrides.WithEntries(std::move(entries));
}

Node ChildrenOf(const Node& object) { return object.Find("children") ? object.At("children") : Node(); }

/// `object` with `change` laid over the descendant at `path`, each name of which may lie at any depth below the last.
std::optional<Node> OverlayBelow(const Node& object, Path path, const Node& change) {
  if (path.empty()) return Overlay(object, change);
  const Node children = ChildrenOf(object);
  for (const bool direct : {true, false}) {
    for (const Node::Entry& child : children.Entries()) {
      if (direct && child.key != path[0]) continue;
      if (const auto changed = OverlayBelow(child.value, path.subspan(direct), change)) {
        return object.With("children", children.With(child.key, *changed));
      }
    }
  }
  return std::nullopt;
}

/// A child "Hand/Cup" goes under the descendant Hand, and "Hand/" stands for that descendant itself.
Node PlaceChildrenGivenByPath(Node object) {
  const Node children = ChildrenOf(object);
  if (!children.IsMap()) return object;
  for (const auto& [key, value, where] : children.Entries()) {
    if (key.find('/') == std::string::npos) continue;
    std::vector<std::string_view> path = Split(key, '/');
    const std::string last(path.back());
    path.pop_back();
    const Node change =
        last.empty() ? value : Node::Map({{"children", Node::Map({{last, value, where}}, where), where}}, where);
    const auto placed = OverlayBelow(object.With("children", ChildrenOf(object).Without(key)), path, change);
    if (!placed) throw DataError(where, fmt::format("there is no object '{}' here", key.substr(0, key.rfind('/'))));
    object = *placed;
  }
  return object;
}

/// The maps that `from` names, laid over each other. `with` is for the first.
Node Base(const Node& map, ContentLibrary& library) {
  const Node& from = map.At("from");
  const Node* arguments = map.Find("with");
  Node base;
  for (const Node& name : from.IsList() ? from.Items() : std::span(&from, 1)) {
    base = Overlay(
        base, arguments ? library.Get(name.Text(), *arguments, name.Where()) : library.Get(name.Text(), name.Where()));
    arguments = nullptr;
  }
  return base;
}

Node InheritOver(const Node& inherited, const Node& node, ContentLibrary& library) {
  if (node.IsList()) {
    std::vector<Node> items;
    for (const Node& item : node.Items()) items.push_back(Inherit(item, library));
    return node.WithItems(std::move(items));
  }
  if (!node.IsMap()) return Overlay(inherited, node);

  const auto combine = [&](const Node& old, const Node& value) { return InheritOver(old, value, library); };
  return PlaceChildrenGivenByPath(
      node.Find("from") ? Merge(Overlay(inherited, Base(node, library)), node.Without("from").Without("with"), combine)
                        : Merge(inherited, node, combine));
}

}  // namespace

Node Overlay(const Node& base, const Node& overrides) {
  if (!base.IsMap()) return overrides;
  return overrides.IsNull() ? base : overrides.IsMap() ? Merge(base, overrides, Overlay) : overrides;
}

Node Inherit(const Node& node, ContentLibrary& library) { return InheritOver({}, node, library); }

}  // namespace engine
