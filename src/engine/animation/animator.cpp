/*
 * Plays a graph of states on the objects below its own. The layers are built on first use, and
 * nearly every public call goes through Layers() or a finder that calls it, so parameters and
 * states can be set before the first frame. Update then drives each frame: it measures the pace,
 * advances the layers, shows the blended pose, works out root motion and last runs the operations
 * that came due. The layers share one context, which holds the parameters, swapped clips, pace and
 * root motion.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/update_list.h"
#include "engine/base/log.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr float kPaceSmoothing = 0.08f;  // Seconds.
// Anything faster counts as a jump, not as walking, and leaves the pace alone.
constexpr float kTeleportSpeed = 40;

const Registered<Animator> registered;
PerRun<UpdateList<Animator, Phase::Animators>> animators;

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view asked) const {
  // "Base Layer.Throw" has 10 + 1 + 5 characters. Checking the length keeps the layer's and the
  // state's names from overlapping in a shorter text.
  return asked == name ||
         (asked.size() == layer.size() + 1 + name.size() && asked.starts_with(layer) && asked.ends_with(name));
}

void Animator::Describe(Schema<Animator>& schema) {
  using Self = Animator;
  schema.Fields<&Self::graph_, &Self::clip_, &Self::overrides_, &Self::speed, &Self::time, &Self::restartOnEnable,
                &Self::applyRootMotion>();
  schema.Shorthand<&Self::graph_>();
  schema.Operations<&Self::Play, &Self::SetTrigger, &Self::ResetTrigger>();
  schema.AfterRead<&Self::CheckClipsFit>();
}

// Dropping the layers makes the next use build them from the new graph, with parameters and layer
// weights back at their initial values. Clips swapped in by Override stay.
void Animator::SetGraph(Ref<AnimatorGraph> graph) {
  graph_ = graph;
  clip_ = nullptr;
  layers_.clear();
}

bool Animator::HasParameter(std::string_view name) {
  // Called for its effect: until the layers are built, the context has no graph to ask.
  Layers();
  return context_.graph->FindParameter(name) >= 0;
}

float Animator::GetFloat(std::string_view name) {
  const float* parameter = FindParameter(name);
  return parameter ? *parameter : 0;
}

void Animator::SetFloat(std::string_view name, float value) { SetFloat(name, value, 0, 0); }

void Animator::SetFloat(std::string_view name, float value, float dampTime, float dt) {
  float* parameter = FindParameter(name);
  // A value that is not finite is ignored, since damping could never bring the parameter back from
  // it. The damping is exponential: when dt equals dampTime it covers 1 - 1/e, or 63%, of the gap,
  // and two half steps go as far as one whole step.
  if (!parameter || !std::isfinite(value)) return;
  *parameter = dampTime > 0 ? Lerp(*parameter, value, 1 - std::exp(-dt / dampTime)) : value;
}

// Layers are searched in order and the first with the state takes it, so a name used in several
// needs its layer in front. Negative or NaN seconds become 0, as does a start that is not finite.
void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  for (LayerPlayer& layer : Layers()) {
    const int index = layer.Layer().FindState(state);
    if (index >= 0)
      return layer.Enter(index, seconds > 0 ? seconds : 0, std::isfinite(normalizedTime) ? normalizedTime : 0,
                         context_);
  }
  Log::Error("{}: there is no state '{}'", DebugName(), state);
}

AnimatorStateInfo Animator::State(int layer) {
  // Throws std::out_of_range for an index without a layer.
  const LayerPlayer& player = Layers().at(layer);
  return {player.Layer().name, player.State().name, player.State().tag, player.Cycles(), player.Length(context_)};
}

float Animator::LayerWeight(std::string_view layer) {
  const LayerPlayer* player = FindLayer(layer);
  return player ? player->weight : 0;
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
  if (LayerPlayer* player = FindLayer(layer)) player->weight = Clamp01(weight);
}

void Animator::Override(std::string_view slot, Ref<Clip> clip) {
  if (!Clips().contains(slot)) return Log::Error("{}: there is no clip '{}' to swap", DebugName(), slot);
  // Erased first because emplace leaves an existing entry alone. With an empty clip, that is all
  // there is to do.
  context_.overrides.erase(std::string(slot));
  if (!clip) return;
  // A clip that does not fit is only reported, and is still put in.
  ReportMisfit(*clip);
  context_.overrides.emplace(slot, clip);
}

Animator::Overrides Animator::Clips() {
  const std::vector<LayerPlayer>& layers = Layers();
  // Starts from the swapped clips: emplace does not replace, so they win over the graph's own, and
  // the first of several slots with one name wins over the rest.
  Overrides clips = context_.overrides;
  for (const LayerPlayer& layer : layers) {
    for (const AnimatorGraph::State& state : layer.Layer().states) {
      for (const AnimatorGraph::Slot& slot : state.slots) clips.emplace(slot.name, slot.clip);
    }
  }
  return clips;
}

void Animator::SetCutSceneClips(std::span<const ClipSample> samples) {
  for (const ClipSample& sample : samples) {
    // A timeline may call this repeatedly, so a clip is checked only if the previous call did not
    // have it. Otherwise the same misfit could be logged every frame.
    if (!std::ranges::count(cutScene_, sample.clip, &ClipSample::clip)) ReportMisfit(*sample.clip);
  }
  cutScene_.assign(samples.begin(), samples.end());
}

void Animator::Update(float dt) {
  hasRun_ = true;
  MeasurePace(dt);
  // A speed of 0 or less stops time, yet the pose is still worked out and shown, which is what
  // lets Play scrub.
  for (LayerPlayer& layer : Layers()) layer.Advance(speed > 0 ? dt * speed : 0, context_);
  ShowPose();

  // The travel is in the object's own space and is emptied for the next frame. It is applied with
  // the rotation from before this frame's turn.
  rootPosition_ = Object().TransformPoint(std::exchange(context_.travel, {}));
  rootRotation_ =
      context_.turn == 0 ? Object().Rotation() : FromYaw(std::exchange(context_.turn, 0)) * Object().Rotation();
  if (applyRootMotion) Object().SetPose(rootPosition_, rootRotation_);
  Moved.Raise();
  // Last, so that operations find the pose and position of this frame. The list is taken out of
  // the context first, since an operation may change states and so add to it while it is being
  // walked.
  for (const OperationList* operations : std::exchange(context_.due, {})) operations->Invoke(Object());
}

void Animator::OnEnable() {
  animators->Add(*this);
  // Where it went while disabled must not count as walking.
  lastPosition_.reset();
}

// Here rather than on enabling, so that a state played while it is hidden is still there when it shows.
void Animator::OnDisable() {
  animators->Remove(*this);
  // Only hiding the object restarts it, not switching off this component alone. Without an update
  // since the last restart there is nothing to undo, and a state chosen by Play is kept.
  if (restartOnEnable && !Object().IsActive() && std::exchange(hasRun_, false)) Restart();
}

void Animator::CheckClipsFit(const Node& node) {
  // The graph's own names are collected before the given clips are added. Clips() includes swapped
  // ones, so afterwards a misspelt slot would be found too.
  const Overrides given = std::exchange(overrides_, {}), own = Clips();
  for (const auto& [slot, clip] : given) {
    if (!own.contains(slot)) node.Fail("the graph has no clip '{}' to swap", slot);
    context_.overrides[slot] = clip;
  }
  // Asked again, now with the swapped clips in place, so that what is checked is what will play.
  // Slots without a clip are passed over.
  for (const auto& [slot, clip] : Clips()) {
    const Channel* missing = clip ? ThePoser().FindMissing(*clip) : nullptr;
    if (missing) node.Fail("the clip '{}' moves '{}', which is not here", slot, missing->name);
  }
}

void Animator::ReportMisfit(const Clip& clip) {
  if (const Channel* missing = ThePoser().FindMissing(clip)) {
    Log::Error("{}: the clip '{}' moves '{}', which is not here", DebugName(), clip.DebugName(), missing->name);
  }
}

// Made on first use, since another component may set parameters before this one has woken.
std::vector<LayerPlayer>& Animator::Layers() {
  if (!layers_.empty()) return layers_;
  // What is due may point into the graph being replaced.
  context_.due.clear();
  // A single clip is wrapped in a graph of one state, so that the rest of the class deals only
  // with graphs.
  if (!graph_) graphOfClip_ = AnimatorGraph::Playing(clip_);
  context_.graph = graph_ ? graph_.Get() : graphOfClip_.get();
  context_.parameters.clear();
  // In the graph's order, so that an index from its FindParameter fits here too. They are filled
  // before any layer enters its first state.
  for (const AnimatorGraph::Parameter& parameter : context_.graph->Parameters())
    context_.parameters.push_back(parameter.initial);
  for (const AnimatorGraph::Layer& layer : context_.graph->Layers())
    layers_.emplace_back(layer).Enter(0, 0, 0, context_);
  return layers_;
}

void Animator::Restart() {
  // Uses the layers as they are: if none are built yet, they will start afresh anyway. Parameters
  // are untouched.
  for (LayerPlayer& layer : layers_) layer.Enter(0, 0, 0, context_);
}

float* Animator::FindParameter(std::string_view name) {
  Layers();
  if (const int index = context_.graph->FindParameter(name); index >= 0) return &context_.parameters[index];
  Log::Error("{}: there is no parameter '{}'", DebugName(), name);
  return nullptr;
}

LayerPlayer* Animator::FindLayer(std::string_view name) {
  for (LayerPlayer& layer : Layers()) {
    if (layer.Layer().name == name) return &layer;
  }
  Log::Error("{}: there is no layer '{}'", DebugName(), name);
  return nullptr;
}

Poser& Animator::ThePoser() { return poser_ ? *poser_ : poser_.emplace(Object()); }

void Animator::MeasurePace(float dt) {
  const Vec3 position = Object().Position();
  const Vec3 before = std::exchange(lastPosition_, position).value_or(position);
  // Horizontal speed by the object's own measure: at half scale, 1 metre a second is a pace of 2.
  // A dt of 0 gives infinity or NaN, which fails the comparison below and keeps the old pace.
  const float pace = glm::length(Flat(position - before)) / (dt * std::abs(Object().WorldScale().z));
  // At 60 frames a second each frame closes 0.0167 / 0.08, about a fifth, of the gap.
  if (pace < kTeleportSpeed) context_.pace = Lerp(context_.pace, pace, dt / kPaceSmoothing);
}

// Reads the layers directly, so they must have been built, as Update sees to.
void Animator::ShowPose() {
  Poser& poser = ThePoser();
  for (const LayerPlayer& layer : layers_) {
    samples_.clear();
    layer.AddSamples(context_, samples_);
    poser.AddLayer(samples_, layer.weight);
  }
  float covered = 0;
  for (const ClipSample& sample : cutScene_) covered += sample.weight;
  // Cut-scene clips come after all the layers, and at no weight leave the graph's pose as it is.
  if (covered > 0) {
    poser.Relax(covered);
    poser.AddLayer(cutScene_);
  }
  poser.Apply();
}

}  // namespace engine
