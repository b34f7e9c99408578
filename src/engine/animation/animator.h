#pragma once

#include "engine/animation/layer_player.h"

namespace engine {

/// What a layer of an Animator is playing.
struct AnimatorStateInfo {
  std::string_view layer;
  std::string_view name;
  std::string_view tag;
  float normalizedTime = 0;  ///< How many times its length it has played. It goes on growing after a clip's end.
  float length = 0;          ///< Seconds.

  /// "Throw" or "Base Layer.Throw".
  bool IsName(std::string_view asked) const;
};

/// Moves the objects below its own by a graph of states, or by a single clip. Naming a parameter, state or layer that
/// the graph lacks is logged as an error and changes nothing.
class Animator : public Component {
 public:
  using Overrides = std::map<std::string, Ref<Clip>, std::less<>>;

  static void Describe(Schema<Animator>& schema);

  float speed = 1;  ///< At 0 it can be scrubbed with Play.
  TimeBase time = TimeBase::Game;
  bool restartOnEnable = true;   ///< Showing it again starts its states over. Parameters are always kept.
  bool applyRootMotion = false;  ///< The clips' `travel` and `turn` move its object.

  /// After each frame's pose, when RootPosition and RootRotation are new.
  Event<> Moved;

  Ref<AnimatorGraph> Graph() const { return graph_; }
  void SetGraph(Ref<AnimatorGraph> graph);

  bool HasParameter(std::string_view name);
  float GetFloat(std::string_view name);
  int GetInt(std::string_view name) { return static_cast<int>(GetFloat(name)); }
  bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, value); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }

  /// Closes in on `value`, by about two thirds in `dampTime`.
  void SetFloat(std::string_view name, float value, float dampTime, float dt);

  /// It stays set until a transition uses it.
  void SetTrigger(const std::string& name) { SetFloat(name, 1); }
  void ResetTrigger(const std::string& name) { SetFloat(name, 0); }

  /// Enters a state of whichever layer has it, at once or over `seconds`.
  void Play(const std::string& state) { CrossFade(state, 0); }
  void PlayAt(std::string_view state, float normalizedTime) { CrossFade(state, 0, normalizedTime); }
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

  AnimatorStateInfo State(int layer = 0);
  bool IsInTransition(int layer = 0) { return Layers().at(layer).IsFading(); }

  float LayerWeight(std::string_view layer);
  void SetLayerWeight(std::string_view layer, float weight);

  /// Plays `clip` wherever the graph has a clip or slot of that name. An empty one puts the graph's own back.
  void Override(std::string_view slot, Ref<Clip> clip);

  /// Every slot, with the clip that it plays now.
  Overrides Clips();

  /// Where this frame's root motion takes its object.
  Vec3 RootPosition() const { return rootPosition_; }
  Quat RootRotation() const { return rootRotation_; }

  /// For timelines: until it is called with none, these stand in for the graph, as far as their weights reach.
  void SetCutSceneClips(std::span<const ClipSample> samples);

  /// Lets time pass and shows the pose. The frame loop does this.
  void Update(float dt);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void CheckClipsFit(const Node& node);
  void ReportMisfit(const Clip& clip);
  std::vector<LayerPlayer>& Layers();
  void Restart();
  float* FindParameter(std::string_view name);
  LayerPlayer* FindLayer(std::string_view name);
  Poser& ThePoser();
  void MeasurePace(float dt);
  void ShowPose();

  Ref<AnimatorGraph> graph_;
  Ref<Clip> clip_;
  Overrides overrides_;  ///< As content gives them.
  std::unique_ptr<AnimatorGraph> graphOfClip_;
  AnimatorContext context_;
  std::vector<LayerPlayer> layers_;
  std::optional<Poser> poser_;
  std::vector<ClipSample> samples_;
  std::vector<ClipSample> cutScene_;
  std::optional<Vec3> lastPosition_;
  Vec3 rootPosition_{0};
  Quat rootRotation_;
  bool hasRun_ = false;
};

}  // namespace engine
