#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/animation/poser.h"

namespace engine {

/// What all the layers of one Animator share.
struct AnimatorContext {
  const AnimatorGraph* graph = nullptr;
  std::vector<float> parameters;
  std::map<std::string, Ref<Clip>, std::less<>> overrides;
  float pace = 0;  ///< How fast the ground passes, in the character's own metres.

  // What an update gives.
  std::vector<const OperationList*> due;
  Vec3 travel{0};
  float turn = 0;
};

/// Runs the states of one layer.
class LayerPlayer {
 public:
  explicit LayerPlayer(const AnimatorGraph::Layer& layer) : weight(layer.weight), layer_(&layer) {}

  float weight;

  const AnimatorGraph::Layer& Layer() const { return *layer_; }

  /// The state that was entered last, even while it is still fading in.
  const AnimatorGraph::State& State() const { return *playing_.back().state; }
  float Cycles() const { return playing_.back().cycles; }
  float Length(const AnimatorContext& context) const { return MixOf(State(), context).length; }
  bool IsFading() const { return playing_.size() > 1; }

  void Enter(int state, float fadeSeconds, float cycles, AnimatorContext& context);

  /// Takes at most one transition, then lets time pass.
  void Advance(float dt, AnimatorContext& context);

  void AddSamples(const AnimatorContext& context, std::vector<ClipSample>& samples) const;

 private:
  struct Playing {
    const AnimatorGraph::State* state;
    float cycles;
    float fadeSeconds;
    float faded;  ///< In 0..1.
    bool fresh = true;
  };

  /// The one or two clips that a state plays now, the heavier first.
  struct Mix {
    std::array<const Clip*, 2> clips{};
    std::array<float, 2> weights{1, 0};
    float length = 1;
    float stride = 0;
  };

  static Mix MixOf(const AnimatorGraph::State& state, const AnimatorContext& context);
  bool TryTransitions(const std::vector<AnimatorGraph::Transition>& transitions, bool fromAny,
                      AnimatorContext& context);

  const AnimatorGraph::Layer* layer_;
  std::vector<Playing> playing_;  ///< Each fades in over all those before it.
};

}  // namespace engine
