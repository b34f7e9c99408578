#pragma once

#include <span>

#include "engine/animation/clip.h"

namespace engine {

/// A moment of a clip, and its share of a pose.
struct ClipSample {
  const Clip* clip;
  float time;  ///< In 0..1.
  float weight = 1;
};

/// Mixes clips and poses a tree of objects with the result. It touches only what the clips drive, and puts that back
/// to rest when they no longer do.
class Poser {
 public:
  explicit Poser(SceneObject& root) : root_(root) {}

  /// The first channel of the clip for which the tree has no node or component.
  const Channel* FindMissing(const Clip& clip);

  /// Lays the mix of the samples over what has been added so far, for the channels that they drive.
  void AddLayer(std::span<const ClipSample> samples, float weight = 1);

  /// Takes that much of what has been added so far back to rest.
  void Relax(float amount);

  /// Shows the pose, and begins the next.
  void Apply();

 private:
  struct Binding {
    const Channel* channel;
    Ref<SceneObject> node;
    Ref<float> numbers;  ///< Of a Number: they live in a component.
    Ref<Component> component;
    Vec3 restValue;  ///< The node's position or scale; for a Reach, its place in the root's space.
    Quat restRotation;
    Vec4 neutral;

    Vec4 value;
    Vec4 layerValue;
    float layerWeight = 0;
    const Node* setting = nullptr;
    const void* shownSetting = nullptr;
    bool driven = false;
    bool wasDriven = false;

    bool IsBound() const { return channel->component ? static_cast<bool>(component) : static_cast<bool>(node); }
  };

  Binding& BindingOf(const Channel& channel);
  Binding Bind(const Channel& channel);
  void Show(Binding& binding);
  void ShowReach(const Binding& binding);

  SceneObject& root_;
  std::vector<int> indexById_;
  std::vector<Binding> bindings_;
  std::vector<std::pair<Ref<SceneObject>, Quat>> bentByReach_;  ///< With the rotation that each had before.
};

}  // namespace engine
