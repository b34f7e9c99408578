#pragma once

#include "game/core/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Marks something that the child can pick up.
class Collectable : public Component {
 public:
  static void Describe(Schema<Collectable>& schema);

  std::string arrowString;       ///< The title of its off-screen arrow.
  Ref<Label> textObj;            ///< A sign over the marker, where it has one.
  Ref<SceneObject> timelineObj;  ///< The trigger of a task that offers a choice at the pick-up.
  int taskIndex = 0;

  void SetString(std::string text) { arrowString = std::move(text); }
  void EnableOptionsObject() { timelineObj->SetActive(true); }

 private:
  void OnStart() override;
};

}  // namespace game
