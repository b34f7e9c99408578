#pragma once

#include "engine/animation/clip.h"

namespace engine {

/// The states of an Animator and the ways between them (see docs/animation.md).
class AnimatorGraph : public Asset {
 public:
  static constexpr std::string_view kBaseLayer = "Base Layer";

  enum class ParameterType { Float, Int, Bool, Trigger };

  struct Parameter {
    std::string name;
    ParameterType type;
    float initial = 0;
  };

  /// "isHop", "not isHop" or "Speed > 0.1".
  struct Condition {
    enum class Test { Equal, NotEqual, Above, Below };

    int parameter;
    Test test;
    float value;

    bool Holds(float actual) const;
  };

  struct Transition {
    static void Describe(Schema<Transition>& schema);

    Node to;
    std::vector<Node> when;
    std::optional<float> after;  ///< In lengths of the state. With no condition it is 1.
    float fade = 0.15f;          ///< Seconds.

    int target = 0;
    std::vector<Condition> conditions;
  };

  /// A clip in a place where another can be swapped in by name.
  struct Slot {
    std::string name;
    Ref<Clip> clip;
    float threshold = 0;
  };

  struct State {
    static void Describe(Schema<State>& schema);

    Ref<Clip> clip;
    std::string slot;                  ///< The clip's own name unless it is given.
    Node by;                           ///< The parameter that mixes `blend`,
    std::map<float, Ref<Clip>> blend;  ///< whose clips each play alone at one of its values.
    float speed = 1;
    bool paced = false;  ///< Plays as fast as the ground passes.
    std::string tag;
    OperationList onEnter;
    OperationList onExit;
    std::vector<Transition> next;

    std::string name;
    std::vector<Slot> slots;
    int blendParameter = -1;
  };

  /// In the order in which they are written. The first is where a layer starts.
  struct States : std::vector<State> {
    void Read(const Node& node, ReadContext);
  };

  struct Layer {
    static void Describe(Schema<Layer>& schema);

    std::string name{kBaseLayer};
    float weight = 1;
    States states;
    std::vector<Transition> any;  ///< From every state but the one they lead to.

    int FindState(std::string_view stateName) const;
  };

  static void Describe(Schema<AnimatorGraph>& schema);

  /// A graph of one state that plays the clip.
  static std::unique_ptr<AnimatorGraph> Playing(Ref<Clip> clip);

  const std::vector<Parameter>& Parameters() const { return declared_; }
  const std::vector<Layer>& Layers() const { return layers_; }

  /// -1 if there is none of that name.
  int FindParameter(std::string_view name) const;

 private:
  void Build(const Node& node);
  void Link(State& state) const;
  void Link(Transition& transition, const Layer& layer) const;
  Condition ReadCondition(const Node& node) const;
  int ParameterNamed(std::string_view name, const Node& blamed) const;

  Node parameters_;
  States states_;
  std::vector<Transition> any_;
  std::vector<Layer> layers_;
  std::vector<Parameter> declared_;
};

}  // namespace engine
