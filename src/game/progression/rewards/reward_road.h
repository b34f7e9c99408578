#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "game/progression/rewards/reward_slots.h"

namespace game {

/// The scrolling column of slots that the trophy road and the star road both are.
class RewardRoad : public Component {
 public:
  using Definitions = std::function<Ref<RewardBaseClass>(TR_RewardTypes)>;

  static void Describe(Schema<RewardRoad>& schema);

  Ref<ScrollView> scroll;
  Ref<Slider> firstSlider;  ///< From nothing to the first slot.
  float handlePulse = 1.1f;

  const std::vector<Ref<TR_RewardUI>>& Slots() const { return slots_; }

  /// Only the first call counts.
  void Build(const TrophyRoadEconomy& road, const Definitions& definitionOf);

  /// Fills the bars up to `total`, the last of them after `delay`, and makes the slots on the way claimable.
  void Fill(int total, float delay);

  /// Brings the last slot that has been reached into view.
  void ScrollToCurrent(float seconds);

 private:
  std::vector<Ref<TR_RewardUI>> slots_;
  std::vector<int> required_;
  int reached_ = 0;
};

}  // namespace game
