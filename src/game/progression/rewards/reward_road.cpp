/*
 * Builds the column of reward slots for a road, fills the bars between them up to a trophy total
 * and scrolls to the place reached. Build makes the slots and keeps each one's requirement at the
 * same index; Fill compares a total with those requirements and stores how many are met, which
 * ScrollToCurrent then reads. The calls therefore go Build, Fill, ScrollToCurrent, and Fill may be
 * repeated with a new total.
 */
#include "game/progression/rewards/reward_road.h"

#include <algorithm>

namespace game {
namespace {

const Registered<RewardRoad> registered;

void ReportMissingSlot(TR_RewardTypes type) {
  using enum TR_RewardTypes;
  std::string kind(EnumName(type));
  if (kind.ends_with('s')) kind.pop_back();
  Log::Error("{}RewardUI:Component:TR_{}RewardUI:NotFound", kind, type == Env || type == XP ? kind : "Item");
}

}  // namespace

void RewardRoad::Describe(Schema<RewardRoad>& schema) {
  schema.RequiredFields<&RewardRoad::scroll, &RewardRoad::firstSlider>();
  schema.Fields<&RewardRoad::handlePulse>();
}

void RewardRoad::Build(const TrophyRoadEconomy& road, const Definitions& definitionOf) {
  if (!slots_.empty()) return;
  const int count = std::ssize(road.items);
  // GetItemsForDisplay takes no index, so every reset comes before the first call to it; a reset
  // in the loop below would fall between two calls for the same kind.
  for (const TR_Items& item : road.items) {
    if (const Ref<RewardBaseClass> definition = definitionOf(item.rewardType)) definition->Reset();
  }
  for (int i = 0; i < count; ++i) {
    const TR_Items item = road.items[i];
    const Ref<RewardBaseClass> definition = definitionOf(item.rewardType);
    // An item without a definition ends the build, while one without a slot is only skipped.
    if (!definition) return Log::Error("Switch Case: {}", item.rewardType == TR_RewardTypes::None ? "None" : "Default");
    const std::optional<ObjectForUI> entry = definition->GetItemsForDisplay();
    const Ref<TR_RewardUI> slot =
        entry ? Instantiate(entry->UIPrefab, scroll->content->Object())->GetComponent<TR_RewardUI>() : nullptr;
    if (!slot) {
      ReportMissingSlot(item.rewardType);
      continue;
    }
    // Both flags must be set before Init, which picks the slot's bar by them.
    slot->isLastReward = i + 1 == count;
    const TR_Items next = slot->isLastReward ? TR_Items() : road.items[i + 1];
    slot->isNextEnvReward = next.rewardType == TR_RewardTypes::Env;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is no slot without an entry
    const int amount = IsCurrency(item.rewardType) ? definition->GetRewardCount(entry->indexInEconomy) : 1;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is no slot without an entry
    slot->Init(*entry, item, next.RequiredTrophies, amount, road.type, i);
    if (slots_.empty()) firstSlider->maxValue = item.RequiredTrophies;
    slots_.push_back(slot);
    required_.push_back(item.RequiredTrophies);
  }
}

void RewardRoad::Fill(int total, float delay) {
  // A requirement equal to the total counts as met: with 50, 100, 150 and a total of 100, this
  // gives 2. The requirements must ascend.
  reached_ = std::ranges::upper_bound(required_, total) - required_.begin();
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Ref<Slider> bar = i == 0 ? firstSlider : slots_[i - 1]->sliderInUse;
    // The bar counts from the slot before it, so a total of 120 puts 20 on the bar from 100 to
    // 150.
    const int remaining = total - (i == 0 ? 0 : required_[i - 1]);
    Tween::KillAll(bar);
    SetShown(i == reached_, bar->handle);
    if (i < reached_) {
      bar->SetValue(bar->maxValue);
      slots_[i]->SetClaimableStateTrue();
    } else if (i == reached_) {
      bar->handle->Object().GetComponentInChildren<Label>(Include::Hidden)->text = std::to_string(total);
      tween::Slide(bar, remaining, 0.25f).Delay(delay).WithEase(Ease::Linear).OnComplete([bar, pulse = handlePulse] {
        tween::Scale(bar->handle->Object(), pulse, 0.5f).From(1.0f).Loops(2, LoopType::Yoyo).WithEase(Ease::Linear);
      });
    }
  }
  if (reached_ > 0)
    Log::Info("Trophies >> {} = {}", reached_ < std::ssize(slots_) ? "currentSliderIndex" : "Slider",
              reached_ < std::ssize(slots_) ? reached_ - 1 : -1);
}

void RewardRoad::ScrollToCurrent(float seconds) {
  const Ref<Rect> column = scroll->content;
  column->RebuildLayout();
  const float view = scroll->Viewport().Size().y;
  const float depth = reached_ == 0 ? 0 : -slots_[reached_ - 1]->Object().LocalPosition().y;
  // Centres the slot, within the ends of the column: depth 1000 in a view of 800 gives 600. The
  // inner max keeps the upper bound from falling below 0 when the column is shorter than the view.
  const float to = std::clamp(depth - view / 2, 0.0f, std::max(column->Size().y - view, 0.0f));
  Tween::KillAll(column);
  if (seconds > 0) {
    tween::MoveAnchored(column, tween::Axis::Y, to, seconds).Delay(0.5f);
  } else {
    column->SetAnchoredPosition({0, to});
  }
}

}  // namespace game
