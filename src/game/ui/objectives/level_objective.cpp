/*
 * Opens the plain objective popup: the surroundings fade while the ObjectivePopup it holds types
 * the task and later runs the callback.
 */
#include "game/ui/objectives/level_objective.h"

#include "game/ui/objectives/objective_popup.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;

const Registered<LevelObjective> registered;

}  // namespace

void LevelObjective::Describe(Schema<LevelObjective>& schema) {
  using Self = LevelObjective;
  schema.Extends<GenericSingleton>();
  schema.RequiredFields<&Self::objectivePanel, &Self::backdrop, &Self::textContainer, &Self::popupBG, &Self::title>();
}

void LevelObjective::ShowObjectives(const std::string& description, Ref<AnimatorGraph> animatedThumbnail,
                                    std::function<void()> callBack) {
  // The fades all start together and nothing waits for them, so the panel opens while they run:
  // the backdrop stops at half strength and popupBG goes out altogether.
  tween::Fade(backdrop, 0.5f, kFadeSeconds);
  tween::Fade(objectivePanel->taskDescription, 1, kFadeSeconds);
  tween::Fade(textContainer, 1, kFadeSeconds);
  tween::Fade(popupBG, 0, kFadeSeconds);
  tween::Fade(title, 1, kFadeSeconds);
  objectivePanel->Open(description, animatedThumbnail, std::move(callBack));
}

}  // namespace game
