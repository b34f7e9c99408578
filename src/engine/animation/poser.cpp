/*
 * Mixes the samples of clips into one value per channel and writes the result to a tree of scene
 * objects. Each frame AddLayer is called for the layers from the bottom up, Relax may then draw
 * the result back towards rest, and Apply writes it and resets the mix. A channel is bound when it
 * is first met, and what its node looks like at that moment becomes its rest pose.
 */
#include "engine/animation/poser.h"

#include <algorithm>

#include "engine/animation/limb.h"

namespace engine {
namespace {

using Kind = Channel::Kind;

// At or below this fraction of its size an object is switched off instead of scaled.
constexpr float kSmallestShown = 0.02f;

/// Angles mix the short way round, so that a finished somersault does not unwind.
Vec4 Mix(Kind kind, Vec4 from, Vec4 to, float amount) {
  if (amount >= 1) return to;
  // From 350 to 10 the difference is 20, so the target becomes 370 and half way is 360, not 180.
  if (kind == Kind::Turn)
    to = from + Vec4(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z), 0);
  return glm::mix(from, to, amount);
}

}  // namespace

// Gives the first channel for which this tree has nothing to move, or null. Looking also binds the
// channels, so it captures their rest pose.
const Channel* Poser::FindMissing(const Clip& clip) {
  for (const Clip::Track& track : clip.Tracks()) {
    if (!BindingOf(*track.channel).IsBound()) return track.channel;
  }
  return nullptr;
}

void Poser::AddLayer(std::span<const ClipSample> samples, float weight) {
  if (weight <= 0) return;
  for (const ClipSample& sample : samples) {
    if (sample.weight <= 0) continue;
    for (const Clip::Track& track : sample.clip->Tracks()) {
      Binding& binding = BindingOf(*track.channel);
      if (track.channel->kind != Kind::Switch) {
        // A running average: weights of 0.25 and 0.75 mix by 1 and then by 0.75. The first sample
        // overwrites what the previous layer left in layerValue. Clips without this track do not
        // count and so do not pull it towards rest.
        binding.layerWeight += sample.weight;
        binding.layerValue = Mix(track.channel->kind, binding.layerValue, sample.clip->Sample(track, sample.time),
                                 sample.weight / binding.layerWeight);
      } else if (sample.weight * weight >= 0.5f) {
        // A setting cannot be mixed, so a sample must hold at least half of the whole to decide
        // it. Before the track's first key this clears what a lower layer chose.
        binding.setting = Clip::SettingAt(track, sample.time);
      }
    }
  }
  for (Binding& binding : bindings_) {
    if (binding.layerWeight <= 0) continue;
    // A channel covered by only 0.25 of this layer's samples moves only that far from the layers
    // below. The weight is zeroed for the next layer.
    binding.value =
        Mix(binding.channel->kind, binding.value, binding.layerValue, std::exchange(binding.layerWeight, 0) * weight);
    binding.driven = true;
  }
}

void Poser::Relax(float amount) {
  for (Binding& binding : bindings_) {
    binding.value = Mix(binding.channel->kind, binding.value, binding.neutral, amount);
    // Settings cannot ease, so they are dropped at the halfway point.
    if (amount >= 0.5f) binding.setting = nullptr;
  }
}

void Poser::Apply() {
  // Limbs bent last time go back first. Show writes only driven channels, so without this the
  // bends would build up on joints that no clip turns.
  for (const auto& [node, rotation] : bentByReach_) {
    if (node) node->SetLocalRotation(rotation);
  }
  bentByReach_.clear();

  // By index: showing an object may wake a component that plays something on this very tree.
  // NOLINTNEXTLINE(modernize-loop-convert): the list may grow while it is walked
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (bindings_[i].IsBound()) Show(bindings_[i]);
  }
  // Limbs are bent only after every other channel is written, because their goals depend on where
  // the chest and root now are.
  for (Binding& binding : bindings_) {
    if (binding.channel->BendsLimb() && binding.value.w > 0.001f && binding.node) ShowReach(binding);
    // Show still writes a channel in the first frame after its clips stop, and since the value is
    // neutral by then, the node returns to rest.
    binding.wasDriven = std::exchange(binding.driven, false);
    binding.value = binding.neutral;
    binding.setting = nullptr;
  }
}

// The table maps channel ids to places in bindings_, with -1 for none yet. Binding another channel
// may move the list, so the reference must not be kept across calls.
Poser::Binding& Poser::BindingOf(const Channel& channel) {
  if (std::cmp_greater_equal(channel.id, indexById_.size())) indexById_.resize(channel.id + 1, -1);
  if (indexById_[channel.id] < 0) {
    indexById_[channel.id] = static_cast<int>(bindings_.size());
    bindings_.push_back(Bind(channel));
  }
  return bindings_[indexById_[channel.id]];
}

Poser::Binding Poser::Bind(const Channel& channel) {
  Binding binding{.channel = &channel,
                  .node = channel.node.empty() ? root_ : root_.Find(channel.node),
                  .neutral = channel.Neutral()};
  if (binding.node && channel.component) {
    binding.component = binding.node->FindComponent(SceneObject::Reach::Self, Include::Hidden,
                                                    [&](Component& c) { return channel.component->cast(c); });
  }
  // An unbound result is stored as well, so the tree is not searched again for the same channel.
  if (!binding.IsBound()) return binding;

  binding.restRotation = binding.node->LocalRotation();
  const bool sizes = channel.kind == Kind::Scale || channel.kind == Kind::Show;
  binding.restValue = sizes ? binding.node->LocalScale() : binding.node->LocalPosition();
  if (channel.kind == Kind::Number) {
    void* field = channel.field->address(channel.component->cast(*binding.component));
    binding.numbers = {static_cast<float*>(field), binding.component.Life()};
    // A field rests at the value it has now, so relaxing or stopping the clip brings that back.
    std::copy_n(binding.numbers.Get(), channel.floats, &binding.neutral.x);
  } else if (channel.BendsLimb()) {
    // The joints above may be posed by now, but a rig's rest pose is a plain sum of offsets.
    for (Ref<SceneObject> joint = binding.node->Parent(); joint && joint != &root_; joint = joint->Parent()) {
      // A joint with a Move channel may already be displaced, so its stored rest position is used.
      // Together the offsets give the rest place in the root's space.
      const auto moved = std::ranges::find_if(
          bindings_, [&](const Binding& b) { return b.node == joint && b.channel->kind == Kind::Move; });
      binding.restValue += moved == bindings_.end() ? joint->LocalPosition() : moved->restValue;
    }
  }
  binding.value = binding.neutral;
  return binding;
}

void Poser::Show(Binding& binding) {
  const Channel& channel = *binding.channel;
  if (channel.kind == Kind::Switch) {
    const void* setting = binding.setting ? binding.setting->Identity() : nullptr;
    // A setting is written only when it changes, so other code may alter the field in between.
    // Losing the setting writes nothing but is remembered, so the same one is written again when
    // it returns.
    if (std::exchange(binding.shownSetting, setting) == setting || !setting) return;
    if (!channel.field) return binding.node->SetActive(binding.setting->Bool());
    return channel.field->read(channel.field->address(channel.component->cast(*binding.component)), *binding.setting,
                               {});
  }
  // A channel that no clip drives is left alone, free for other code to move.
  if (!binding.driven && !binding.wasDriven) return;
  if (channel.kind == Kind::Turn) binding.node->SetLocalRotation(binding.restRotation * FromEuler(binding.value));
  if (channel.kind == Kind::Move) binding.node->SetLocalPosition(binding.restValue + Vec3(binding.value));
  if (channel.kind == Kind::Scale) binding.node->SetLocalScale(binding.restValue * Vec3(binding.value));
  if (channel.kind == Kind::Show) {
    // When hidden, the object keeps its last scale and is only made inactive.
    const bool shown = binding.value.x > kSmallestShown;
    if (shown) binding.node->SetLocalScale(binding.restValue * binding.value.x);
    binding.node->SetActive(shown);
  }
  if (channel.kind == Kind::Number) std::copy_n(&binding.value.x, channel.floats, binding.numbers.Get());
}

void Poser::ShowReach(const Binding& binding) {
  SceneObject& end = *binding.node;
  const Ref<SceneObject> middle = end.Parent(), upper = middle ? middle->Parent() : nullptr;
  if (!upper) return;
  // Saved before the bend, for the next Apply to restore.
  for (const Ref<SceneObject>& joint : {upper, middle, binding.node})
    bentByReach_.emplace_back(joint, joint->LocalRotation());

  // Mixing with rest scales the offset down along with the firmness, so it is scaled up again here.
  const float firmness = Clamp01(binding.value.w);
  // An offset of 0.2 at half firmness arrives as 0.1 with w = 0.5, and dividing gives 0.2 again.
  // Apply skips a w of 0.001 or less, which keeps the divisor above zero.
  const Vec3 offset = Vec3(binding.value) / firmness;
  const bool holds = binding.channel->kind == Kind::Hold;
  const Transform& chest = *upper->Parent();
  const float armLength = glm::length(middle->LocalPosition()) + glm::length(end.LocalPosition());
  // A hold is measured from the shoulder in arm lengths, so it suits arms of different size. A
  // reach is measured from the limb's rest place in the root's space.
  const Vec3 goal = holds ? chest.TransformPoint(upper->LocalPosition() + offset * armLength)
                          : root_.TransformPoint(binding.restValue + offset);
  const bool isFoot = end.name.starts_with("Foot");
  // Knees bend forwards. Elbows point down and out to the side on which the hand rests, which the
  // sign of x gives.
  const Vec3 bendTowards = isFoot ? kForward : Vec3(std::copysign(0.7f, binding.restValue.x), -0.5f, -0.7f);
  // The foot's own rotation taken straight from the root, as if the leg had not turned it, so that
  // the sole does not tilt with the shin.
  const Quat level = root_.Rotation() * end.LocalRotation();
  const Quat middleRotation = BendLimb(*upper, *middle, end, goal, chest.TransformDirection(bendTowards), firmness);
  if (isFoot)
    end.SetLocalRotation(glm::conjugate(middleRotation) * Slerp(middleRotation * end.LocalRotation(), level, firmness));
  if (!holds) return;
  for (const auto& held : end.OwnedChildren()) {
    if (!held->IsActiveSelf()) continue;
    bentByReach_.emplace_back(held.get(), held->LocalRotation());
    // What the hand holds is turned as if it hung from the chest, so it keeps its direction while
    // the arm bends. Its old rotation is saved above to be undone as well.
    held->SetRotation(Slerp(held->Rotation(), chest.Rotation() * held->LocalRotation(), firmness));
  }
}

}  // namespace engine
