#pragma once

#include "engine/physics/collider.h"
#include "engine/render/effects/fill_ring.h"
#include "game/ai/followers/minion_types.h"

namespace game {

class AI_Minion;

/// Holds an animal until the child has the right item and has stood at it for a moment.
class Prop_Cage : public Component, public IInteractable {
 public:
  static void Describe(Schema<Prop_Cage>& schema);

  void Initialize(AI_Minion& minion, const CageInfo& cageInfo);
  void ItemCollected(int taskIndex);
  void Interact(Ref<Transform> player) override;
  void StopInteraction() override;
  void StartFillImage();
  void StopFillImage();
  void GrantReward();

 private:
  void OnEnable() override;
  bool CanBeOpened() const { return enableInteraction_ && isRequiredItemCollected_ && !rewardGranted_; }

  bool enableInteraction_ = true;
  float timeToReward_ = 0.5f;
  Ref<FillRing> fillImage_;  ///< Without one it opens at the first touch.
  Ref<Collider> collider_;

  Ref<AI_Minion> cagedMinion_;
  CageInfo lock_;
  Tween fillImageTween_;
  Ref<Transform> player_;
  bool isRequiredItemCollected_ = false;
  bool rewardGranted_ = false;
};

/// A prop that stands for a cage's item. It tells the cage nothing: only a task's item opens that.
class Prop_CageUnlockItem : public Component, public IInteractable {
 public:
  static void Describe(Schema<Prop_CageUnlockItem>& schema);

  void Initialize(Ref<Prop_Cage> cage) { associatedCage_ = cage; }
  void Interact(Ref<Transform> player) override;
  void EnableInteraction() { GetComponent<Collider>()->SetEnabled(true); }
  void DisableInteraction() { GetComponent<Collider>()->SetEnabled(false); }

 private:
  ObjectType itemType_{};
  Ref<Prop_Cage> associatedCage_;
};

/// Makes its calls whenever its object is shown.
class ItemCollectionCallbackHandler : public Component {
 public:
  static void Describe(Schema<ItemCollectionCallbackHandler>& schema);

  Event<Ref<Transform>> Collected;  ///< With the child.

  void Interact();

 private:
  void OnEnable() override { Interact(); }

  OperationList onCollectCallbacks_;
};

}  // namespace game
