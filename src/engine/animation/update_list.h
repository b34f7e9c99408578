#pragma once

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_loop.h"

namespace engine {

/// The enabled components of a type, each of which has its Update called at one phase of every frame, with the time of
/// its own `time` base. One that joins meanwhile is updated in the same frame, so it is never drawn unposed.
template <class T, Phase kPhase>
class UpdateList {
 public:
  UpdateList() {
    FrameLoop::On(kPhase, [this](float) { UpdateAll(); });
  }

  void Add(T& component) { members_.emplace_back(component); }
  void Remove(T& component) { std::ranges::replace(members_, Ref(component), Ref<T>()); }

 private:
  void UpdateAll() {
    // Bounded, in case two of them keep showing each other.
    for (std::size_t i = 0, most = 2 * members_.size() + 16; i < std::min(members_.size(), most); ++i) {
      if (const Ref<T> member = members_[i]) Guarded(member, [&] { member->Update(Clock::Delta(member->time)); });
    }
    std::erase(members_, nullptr);
  }

  std::vector<Ref<T>> members_;
};

}  // namespace engine
