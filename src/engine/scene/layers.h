#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One of up to 32 named kinds of object. The first is every object's default.
struct Layer {
  int index = 0;

  /// Throws if there is none of that name.
  static Layer Named(std::string_view name);
  static std::optional<Layer> Find(std::string_view name);

  const std::string& Name() const;
  bool operator==(const Layer&) const = default;
};

struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
  static LayerMask Named(std::initializer_list<std::string_view> names);

  bool Contains(Layer layer) const { return bits >> layer.index & 1; }
  LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

/// The layers and tags that this run knows.
struct LayersAndTags {
  static constexpr std::size_t kMaxLayers = 32;

  static LayersAndTags& Current();

  std::vector<std::string> layers{"Default"};
  std::vector<std::string> tags;
};

}  // namespace engine
