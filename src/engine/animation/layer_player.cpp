/*
 * Plays one layer's states: it takes transitions, moves every playing state on in time, and queues
 * the operations and root motion that result. Advance changes the state and the shared context,
 * and AddSamples then lists the clips with their weights. The list of playing states runs from
 * oldest to newest, and its first entry is always fully faded in, so the weights add up to one and
 * there is always something to show.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

constexpr std::size_t kMostFades = 4;
constexpr float kSlowestPace = 0.4f;
// Factors on a state's normal rate, between which a paced state may follow the ground.
constexpr float kFastestPace = 2.5f;

// May be null, which callers check for.
const Clip* ClipIn(const AnimatorGraph::Slot& slot, const AnimatorContext& context) {
  const auto swapped = context.overrides.find(slot.name);
  return (swapped == context.overrides.end() ? slot.clip : swapped->second).Get();
}

/// Those after `from`, or from `from` on in a state that was just entered, up to and with `to`.
void QueueEvents(const Clip& clip, float from, float to, bool fresh, AnimatorContext& context) {
  if (clip.Events().empty() || to <= from) return;
  // A loop visits each cycle it has crossed: from 0.9 to 2.1, an event at 0.5 is due once, at 1.5.
  // A clip that ends stays in cycle 0, so its events do not repeat.
  const int lastCycle = clip.loop ? static_cast<int>(to) : 0;
  for (int cycle = clip.loop ? static_cast<int>(from) : 0; cycle <= lastCycle; ++cycle) {
    for (const Clip::Event& event : clip.Events()) {
      const float time = cycle + event.time;
      if ((time > from || (fresh && time == from)) && time <= to) context.due.push_back(&event.operations);
    }
  }
}

}  // namespace

void LayerPlayer::Enter(int state, float fadeSeconds, float cycles, AnimatorContext& context) {
  // Queued before the list changes, because State() reads its last entry.
  if (!playing_.empty()) context.due.push_back(&State().onExit);
  if (fadeSeconds <= 0) playing_.clear();
  if (playing_.size() == kMostFades) playing_.erase(playing_.begin());
  playing_.push_back({&layer_->states[state], cycles, fadeSeconds, 0});
  // Whatever is now the oldest has nothing beneath it to fade over, so it must count in full.
  playing_.front().faded = 1;
  context.due.push_back(&State().onEnter);
}

void LayerPlayer::Advance(float dt, AnimatorContext& context) {
  // The layer's own transitions go first, and the state's are tried only if none was taken. A
  // state entered here already advances by dt below.
  if (!TryTransitions(layer_->any, true, context)) TryTransitions(State().next, false, context);

  for (Playing& playing : playing_) {
    const Mix mix = MixOf(*playing.state, context);
    float rate = playing.state->speed / mix.length;
    if (playing.state->paced && mix.stride > 0) {
      // Stride is metres per cycle: at a pace of 3 and a stride of 1.5 the state runs 2 cycles a
      // second, if the limits allow it.
      rate = std::clamp(context.pace / mix.stride, rate * kSlowestPace, rate * kFastestPace);
    }
    const float before = playing.cycles;
    playing.cycles += rate * dt;
    // Enter clears the list for a fade of zero or less, which leaves such a state fully faded, so
    // this never divides by zero.
    if (playing.faded < 1) playing.faded = Clamp01(playing.faded + dt / playing.fadeSeconds);
    // States that are fading out still move on, but only the newest gives events and root motion.
    // If no time passed, `fresh` is kept for the update that first moves.
    if (&playing != &playing_.back() || !mix.clips[0] || playing.cycles == before) continue;

    QueueEvents(*mix.clips[0], before, playing.cycles, std::exchange(playing.fresh, false), context);
    for (int i = 0; i < 2 && mix.clips[i]; ++i) {
      const Clip& clip = *mix.clips[i];
      // A clip that ends stops carrying the character at its end: going from 0.9 to 1.2 counts as
      // 0.1 of its travel.
      const float share = weight * mix.weights[i] * (clip.loop ? rate * dt : Clamp01(playing.cycles) - Clamp01(before));
      context.travel += clip.travel * share;
      context.turn += clip.turn * share;
    }
  }
  const auto covering = std::ranges::find(playing_.rbegin(), playing_.rend(), 1.0f, &Playing::faded);
  // Everything older than the newest fully faded state is hidden and is dropped. The search cannot
  // fail, since the first entry is at 1.
  playing_.erase(playing_.begin(), covering.base() - 1);
}

void LayerPlayer::AddSamples(const AnimatorContext& context, std::vector<ClipSample>& samples) const {
  float left = 1;
  for (const auto& playing : std::views::reverse(playing_)) {
    // The newest state takes its share first and leaves the rest to older ones. Half faded in, it
    // takes 0.5 and a full state below gets the other 0.5.
    const float share = left * glm::smoothstep(0.0f, 1.0f, playing.faded);
    left -= share;
    const Mix mix = MixOf(*playing.state, context);
    for (int i = 0; i < 2 && mix.clips[i]; ++i) {
      samples.push_back({mix.clips[i], mix.clips[i]->TimeAt(playing.cycles), share * mix.weights[i]});
    }
  }
}

LayerPlayer::Mix LayerPlayer::MixOf(const AnimatorGraph::State& state, const AnimatorContext& context) {
  const auto& slots = state.slots;
  Mix mix{{ClipIn(slots[0], context)}};
  if (slots.size() > 1) {
    const float value = context.parameters[state.blendParameter];
    // The search leaves out both ends, so a slot exists on either side. With thresholds 0, 2 and
    // 5, a value of 3 lies a third of the way from 2 to 5.
    const auto above =
        std::ranges::lower_bound(slots.begin() + 1, slots.end() - 1, value, {}, &AnimatorGraph::Slot::threshold);
    const float t = InverseLerp(above[-1].threshold, above->threshold, value);
    const Clip *lower = ClipIn(above[-1], context), *upper = ClipIn(*above, context);
    // The order matters, as Advance takes events only from the first clip.
    mix = t < 0.5f ? Mix{{lower, upper}, {1 - t, t}} : Mix{{upper, lower}, {t, 1 - t}};
  }
  // Rates are mixed, not lengths: a little of a long idle must not slow a walk to a crawl.
  float rate = 0;
  for (int i = 0; i < 2 && mix.clips[i]; ++i) {
    // Lengths of 1 s and 4 s at weights 0.75 and 0.25 give a rate of 0.8125, so about 1.23 s and
    // not 1.75 s.
    rate += mix.weights[i] / mix.clips[i]->length;
    mix.stride += mix.weights[i] * mix.clips[i]->groundSpeed * mix.clips[i]->length;
  }
  if (rate > 0) mix.length = 1 / rate;
  return mix;
}

bool LayerPlayer::TryTransitions(const std::vector<AnimatorGraph::Transition>& transitions, bool fromAny,
                                 AnimatorContext& context) {
  const auto holds = [&](const AnimatorGraph::Condition& condition) {
    return condition.Holds(context.parameters[condition.parameter]);
  };
  for (const AnimatorGraph::Transition& transition : transitions) {
    // Otherwise a condition that stays true would enter the same state again at every update.
    if (fromAny && &layer_->states[transition.target] == &State()) continue;
    // Without `after` the cycles are compared with themselves, so only the conditions count.
    if (Cycles() < transition.after.value_or(Cycles()) - 1e-4f || !std::ranges::all_of(transition.conditions, holds))
      continue;
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
      const bool isTrigger =
          context.graph->Parameters()[condition.parameter].type == AnimatorGraph::ParameterType::Trigger;
      // A trigger is used up only by a transition that is taken. Until then it stays set.
      if (isTrigger) context.parameters[condition.parameter] = 0;
    }
    Enter(transition.target, transition.fade, 0, context);
    return true;
  }
  return false;
}

}  // namespace engine
