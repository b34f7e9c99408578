#pragma once

#include "game/ui/widgets.h"

namespace game {

/// Tells, for a moment, that a quest is done.
class QuestPopup : public Component {
 public:
  static void Describe(Schema<QuestPopup>& schema);

  Ref<Label> questType;
  Ref<Label> questText;
  float lifetime = 3;

  void Init(const std::string& qType, const std::string& qText);
};

}  // namespace game
