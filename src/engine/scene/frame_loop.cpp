/*
 * Runs a frame as a fixed sequence of systems, component callbacks, routines and delayed calls,
 * with destruction at the end. Components enter through Enlist, wait in the roster's pending list,
 * and are started before they join the lists for steps, frames and late frames. Disabling does not
 * touch these lists: outdated entries are recognised by their number and dropped in the next pass.
 * The queues and lists are kept per run.
 */
#include "engine/scene/frame_loop.h"

#include <list>
#include <set>
#include <unordered_set>
#include <utility>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/main_thread.h"
#include "engine/device/input.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Counts on Drawing being the last phase: its index 13 gives 14 lists. A phase added after it
// would have no list.
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::Drawing) + 1;

PerRun<std::array<std::list<std::function<void(float)>>, kPhaseCount>> systems;
PerRun<std::vector<std::function<void()>>> destruction;
PerRun<std::unordered_set<const std::type_info*>> typesEverEnabled;

void RunSystems(Phase phase) {
  // A list stays valid while it grows, so a system may add another to its own phase, which is then
  // called in this same pass.
  for (const auto& system : (*systems)[static_cast<std::size_t>(phase)]) {
    Guarded(nullptr, [&] { system(Clock::Delta()); });
  }
}

}  // namespace

/// The enabled components, in the order in which they are called.
class FrameLoop::Roster {
 public:
  static PerRun<Roster> current;

  void Enlist(Component& component) { pending_.push_back({component, component.enabling_}); }

  /// Starts the components enabled since the last time, and those that their starts enable.
  void StartPending() {
    for (std::size_t i = 0; i < pending_.size(); ++i) {  // NOLINT(modernize-loop-convert): starting may queue more
      // A copy, because a start that queues more may move the vector's storage.
      const Entry entry = pending_[i];
      Component* component = entry.Get();
      if (!component) continue;
      // Each enabling brings a new entry, but OnStart is called only for the first.
      if (!std::exchange(component->started_, true)) Guarded(component, [&] { component->OnStart(); });
      if (component->wantsSteps_) steps_.push_back(entry);
      if (component->wantsFrames_) frames_.push_back(entry);
      if (component->wantsLateFrames_) lateFrames_.push_back(entry);
    }
    pending_.clear();
  }

  void Step() { CallAll<&Component::OnStep, &Component::wantsSteps_>(steps_); }
  void Frame() { CallAll<&Component::OnFrame, &Component::wantsFrames_>(frames_); }
  void LateFrame() { CallAll<&Component::OnLateFrame, &Component::wantsLateFrames_>(lateFrames_); }

 private:
  struct Entry {
    Ref<Component> component;
    unsigned enabling;

    /// Null once the component has been disabled.
    Component* Get() const { return component && component->enabling_ == enabling ? component.Get() : nullptr; }
  };

  // Calls the entries in order and closes the gaps in the same pass: of A, B and C with B
  // disabled, C moves to place 1 and the size becomes 2. Components enabled by a callback go to
  // `pending_`, so the list being walked does not grow. A callback that is not overridden clears
  // its `Wanted` flag when first called, and its entry is dropped.
  template <auto Callback, auto Wanted>
  void CallAll(std::vector<Entry>& entries) {
    StartPending();
    const float dt = Clock::Delta();
    std::size_t kept = 0;
    for (const Entry& entry : entries) {
      Component* component = entry.Get();
      if (!component) continue;
      Guarded(entry.component, [&] { (component->*Callback)(dt); });
      if (component->*Wanted) entries[kept++] = entry;
    }
    entries.resize(kept);
  }

  std::vector<Entry> pending_;
  std::vector<Entry> steps_;
  std::vector<Entry> frames_;
  std::vector<Entry> lateFrames_;
};

PerRun<FrameLoop::Roster> FrameLoop::Roster::current;

void FrameLoop::RunFrame(double realSeconds) {
  Roster& roster = *Roster::current;
  Clock::BeginFrame(realSeconds);

  Input::BeginFrame();
  RunSystems(Phase::Input);
  MainThread::RunPosted();
  roster.StartPending();

  // May run several times in a frame or not at all, so what must happen once a frame belongs
  // outside.
  while (Clock::BeginStep()) {
    roster.Step();
    RunSystems(Phase::Simulation);
    RunSystems(Phase::Contacts);
    Scheduler::ResumeRoutines(Wait::Resume::AfterStep);
    Clock::EndStep();
  }
  RunSystems(Phase::AfterSteps);

  roster.Frame();
  Scheduler::ResumeRoutines(Wait::Resume::NextFrame);
  Scheduler::MakeDueCalls();
  for (const Phase phase : {Phase::Tweens, Phase::Timelines, Phase::Animators, Phase::Agents, Phase::Ragdolls}) {
    RunSystems(phase);
  }
  // Also starts what was enabled since OnFrame. Such a component gets its first OnLateFrame now,
  // but its first OnFrame in the next frame.
  roster.LateFrame();
  for (const Phase phase : {Phase::Cameras, Phase::Layout, Phase::Effects, Phase::Sound, Phase::Drawing}) {
    RunSystems(phase);
  }

  Scheduler::ResumeRoutines(Wait::Resume::EndOfFrame);
  RunDestruction();
}

void FrameLoop::On(Phase phase, std::function<void(float)> system) {
  (*systems)[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void FrameLoop::AtDestruction(std::function<void()> work) { destruction->push_back(std::move(work)); }

void FrameLoop::RunDestruction() {
  // Work may queue more work, such as a Remove called from OnDestroy. That goes into the emptied
  // queue, not the one being walked, and is done in another round before the frame ends.
  while (!destruction->empty()) {
    for (const auto& work : std::exchange(*destruction, {})) Guarded(nullptr, work);
  }
}

std::vector<std::string> FrameLoop::TypesEverEnabled() {
  std::set<std::string> names;
  for (const std::type_info* type : *typesEverEnabled) names.insert(TypeName(*type));
  return {names.begin(), names.end()};
}

void FrameLoop::NoteEnabled(const std::type_info& type) { typesEverEnabled->insert(&type); }

void FrameLoop::Enlist(Component& component) {
  // The reference is to a polymorphic class, so typeid gives the component's actual type, not
  // Component.
  NoteEnabled(typeid(component));
  Roster::current->Enlist(component);
}

}  // namespace engine
