/*
 * Reads a graph of animation states from content and turns its names into indices. Reading only
 * fills the fields; Build then runs once, declares the parameters, gathers all states into layers
 * and links each state to its clip slots and each transition to its target and conditions. Bad
 * names fail at that point, so that playing can rely on the indices. A graph can also be made in
 * code round one clip, by the same Build.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>

#include "engine/base/text/text.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<AnimatorGraph> registered;

template <class List>
int IndexOf(const List& list, std::string_view name) {
  // The first of several equal names is found.
  const auto found = std::ranges::find(list, name, &List::value_type::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// "Bool", "Bool true" or "Int -1".
AnimatorGraph::Parameter ReadParameter(const Node::Entry& entry) {
  const std::vector<std::string_view> words = Split(entry.value.Text(), ' ');
  AnimatorGraph::Parameter parameter{entry.key};
  ReadValue(parameter.type, Node::Scalar(std::string(words[0]), entry.where), {});
  if (words.size() == 1) return parameter;
  const Node initial = Node::Scalar(std::string(words[1]), entry.where);
  // Every parameter is kept as a float: "Bool true" starts at 1 and "Int -1" at -1.
  parameter.initial = parameter.type == AnimatorGraph::ParameterType::Bool ? initial.Bool() : initial.Float();
  return parameter;
}

}  // namespace

bool AnimatorGraph::Condition::Holds(float actual) const {
  if (test == Test::Above || test == Test::Below) return test == Test::Above ? actual > value : actual < value;
  // Equal holds when the comparison is true, NotEqual when it is false. With both numbers 0,
  // NotEqual gives true == false, so it does not hold.
  return (actual == value) == (test == Test::Equal);
}

void AnimatorGraph::Transition::Describe(Schema<Transition>& schema) {
  schema.RequiredFields<&Transition::to>();
  schema.Fields<&Transition::when, &Transition::after, &Transition::fade>();
  // A transition may be written as just the name of its target.
  schema.Shorthand<&Transition::to>();
}

void AnimatorGraph::State::Describe(Schema<State>& schema) {
  schema.Fields<&State::clip, &State::slot, &State::by, &State::blend, &State::speed, &State::paced, &State::tag,
                &State::onEnter, &State::onExit, &State::next>();
  schema.Shorthand<&State::clip>();
}

// States keep the order of the content, which matters: the first is where a layer starts, and
// transitions refer to states by position. The key of each entry becomes the state's name.
void AnimatorGraph::States::Read(const Node& node, ReadContext) {
  for (const Node::Entry& entry : node.Entries()) {
    ReadValue(emplace_back(), entry.value, {});
    back().name = entry.key;
  }
}

void AnimatorGraph::Layer::Describe(Schema<Layer>& schema) {
  schema.RequiredFields<&Layer::name, &Layer::states>();
  schema.Fields<&Layer::weight, &Layer::any>();
}

int AnimatorGraph::Layer::FindState(std::string_view stateName) const {
  // In a layer "Arms", "Arms.Wave" is looked up as "Wave", while "ArmsUp" has no dot after the
  // layer's name and stays whole. A name with another layer in front is not found.
  const bool qualified = stateName.starts_with(name) && stateName.substr(name.size()).starts_with('.');
  return IndexOf(states, stateName.substr(qualified ? name.size() + 1 : 0));
}

void AnimatorGraph::Describe(Schema<AnimatorGraph>& schema) {
  using Self = AnimatorGraph;
  schema.Fields<&Self::parameters_, &Self::states_, &Self::any_, &Self::layers_>();
  schema.AfterRead<&Self::Build>();
}

std::unique_ptr<AnimatorGraph> AnimatorGraph::Playing(Ref<Clip> clip) {
  auto graph = std::make_unique<AnimatorGraph>();
  // The clip may be null; the state is then nameless and plays nothing.
  graph->states_.push_back({.clip = clip, .name = clip ? std::string(clip->Name()) : ""});
  // Nothing is read from content here, so the step that follows reading has to be called by hand.
  graph->Build({});
  return graph;
}

int AnimatorGraph::FindParameter(std::string_view name) const { return IndexOf(declared_, name); }

void AnimatorGraph::Build(const Node& node) {
  // Parameters come first, since linking looks them up by name.
  for (const Node::Entry& entry : parameters_.Entries()) declared_.push_back(ReadParameter(entry));
  // The states given directly in the graph become layer 0, ahead of the listed layers. They are
  // moved out, so Build must not run twice on one graph.
  layers_.insert(layers_.begin(), {.states = std::move(states_), .any = std::move(any_)});
  for (Layer& layer : layers_) {
    if (layer.states.empty()) node.Fail("the layer '{}' has no states", layer.name);
    for (Transition& transition : layer.any) Link(transition, layer);
    for (State& state : layer.states) {
      Link(state);
      for (Transition& transition : state.next) Link(transition, layer);
    }
  }
}

void AnimatorGraph::Link(State& state) const {
  // A slot is named after its clip, or after the state if there is no clip or the clip has no
  // name.
  const auto slotName = [&](Ref<Clip> clip) {
    return clip && !clip->Name().empty() ? std::string(clip->Name()) : state.name;
  };
  if (state.blend.empty()) {
    // Without a blend there is a single slot, and a name given for it goes before the clip's. A
    // state with a slot but no clip can have one put in later through Animator::Override.
    state.slots.push_back({state.slot.empty() ? slotName(state.clip) : state.slot, state.clip});
    return;
  }
  // A missing 'by' has no place in the content to blame, so the place of the parameters is given
  // instead.
  if (state.by.IsNull()) throw DataError(parameters_.Where(), fmt::format("the blend of '{}' needs 'by'", state.name));
  state.blendParameter = ParameterNamed(state.by.Text(), state.by);
  // One slot for each clip of the blend, with the parameter value it belongs to.
  for (const auto& [threshold, clip] : state.blend) state.slots.push_back({slotName(clip), clip, threshold});
}

void AnimatorGraph::Link(Transition& transition, const Layer& layer) const {
  // Only this layer is searched, so a transition cannot lead into another one.
  transition.target = layer.FindState(transition.to.Text());
  if (transition.target < 0) transition.to.Fail("there is no state '{}' in this layer", transition.to.Text());
  for (const Node& condition : transition.when) transition.conditions.push_back(ReadCondition(condition));
  // A transition with neither conditions nor a time of its own would have nothing to wait for. One
  // written as a bare state name ends up here.
  if (transition.conditions.empty() && !transition.after) transition.after = 1;
}

// "armed" becomes armed != 0, "not armed" becomes armed == 0, and "speed > 0.5" is taken as it
// stands. The words are split at spaces, so "speed>0.5" would be looked up as a parameter's name.
AnimatorGraph::Condition AnimatorGraph::ReadCondition(const Node& node) const {
  using enum Condition::Test;
  static const std::map<std::string_view, Condition::Test> tests{
      {"==", Equal}, {"!=", NotEqual}, {">", Above}, {"<", Below}};
  const std::vector<std::string_view> words = Split(node.Text(), ' ');
  if (words.size() == 1) return {ParameterNamed(words[0], node), NotEqual, 0};
  if (words.size() == 2 && words[0] == "not") return {ParameterNamed(words[1], node), Equal, 0};
  const std::optional<float> value = ParseNumber<float>(words.back());
  // Fail has to leave the function here, since the return below reads the number and looks up the
  // test.
  if (words.size() != 3 || !tests.contains(words[1]) || !value)
    node.Fail("expected 'name', 'not name' or 'name > 0.5'");
  return {ParameterNamed(words[0], node), tests.at(words[1]), *value};
}

int AnimatorGraph::ParameterNamed(std::string_view name, const Node& blamed) const {
  const int index = FindParameter(name);
  if (index < 0) blamed.Fail("there is no parameter '{}'", name);
  return index;
}

}  // namespace engine
