#pragma once

#include "engine/ui/visuals/label.h"
#include "game/core/prelude.h"
#include "game/progression/progression_types.h"

namespace game {

/// A gate that stays solid until the player is past the level that teaches its ability.
class CrawlIQ : public Component {
 public:
  static void Describe(Schema<CrawlIQ>& schema);

  AbilitiesIQ type = AbilitiesIQ::Crawl;
  Ref<SceneObject> canvas;  ///< Shown while it is locked.
  Ref<Label> unlockText;

 private:
  void OnStart() override;
};

}  // namespace game
