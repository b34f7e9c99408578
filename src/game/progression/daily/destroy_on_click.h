#pragma once

#include <map>

#include "engine/ui/controls/control.h"
#include "game/ui/widgets.h"

namespace engine {
class ImpulseSource;
}  // namespace engine

namespace game {

/// One of the things that fly across the tap game: a press scores its tag's points, and a bomb takes some away.
class DestroyOnClick : public Control {
 public:
  static void Describe(Schema<DestroyOnClick>& schema);

  /// This run's score, never below 0. Each game starts it afresh.
  static inline PerRun<int> score{0};

  Template pointsTextPrefab;
  Template tntBombParticleEffect;
  Template GiftParticleEffect;
  Ref<ImpulseSource> impulseSource;
  Ref<Transform> canvasTransform;  ///< Where texts and effects go: a canvas of the screen, whose units are its own.
  std::map<std::string, int> tagToPoints{{"BlueStar", 2}, {"RedStar", 3}, {"BlueLines", 4}, {"RedLines", 5},
                                         {"Purple", 5},   {"Yellow", 6},  {"TntBomb", -5}};

  std::optional<std::vector<std::string>> TapOperations() const override {
    return std::vector<std::string>{"DestroyOnClick.OnPointerDown"};
  }

  void OnPointerDown(Vec2 screenPosition);
  void DisplayPointsText(int points, Vec2 screenPosition);
  void SpawnEffect(Vec2 screenPosition, const std::string& tag);

 private:
  void OnStart() override;
  void OnPress(Vec2 point) override { OnPointerDown(point); }
};

}  // namespace game
