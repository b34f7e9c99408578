/*
 * Looks up layers by name in a table held per run, where a layer's position in the list is its
 * index. Find answers with nothing for an unknown name, and both Named functions build on it and
 * throw instead.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/lifetime/per_run.h"

namespace engine {
namespace {

PerRun<LayersAndTags> current;

}  // namespace

LayersAndTags& LayersAndTags::Current() { return *current; }

std::optional<Layer> Layer::Find(std::string_view name) {
  const auto found = std::ranges::find(current->layers, name);
  if (found == current->layers.end()) return std::nullopt;
  return Layer{static_cast<int>(found - current->layers.begin())};
}

Layer Layer::Named(std::string_view name) {
  const std::optional<Layer> layer = Find(name);
  if (!layer) throw std::invalid_argument(fmt::format("there is no layer '{}'", name));
  return *layer;
}

const std::string& Layer::Name() const { return current->layers.at(index); }

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // Names at positions 0 and 3 give 1 | 8 = 9.
  for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
  return mask;
}

}  // namespace engine
