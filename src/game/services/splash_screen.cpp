/*
 * Fills a loading bar over a set time and then loads the gameplay scene, once LoadGame has been
 * called.
 */
#include "game/services/splash_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/scenes.h"

namespace game {
namespace {

const Registered<SplashScreen> registered;

}  // namespace

void SplashScreen::Describe(Schema<SplashScreen>& schema) {
  using Self = SplashScreen;
  schema.Fields<&Self::loading, &Self::splashWaitTime, &Self::runAnimator>();
  schema.RequiredFields<&Self::filler, &Self::runSpriteRect, &Self::targetRect, &Self::initialRect>();
  schema.Operations<&Self::LoadGame>();
}

Routine SplashScreen::SplashWait() {
  const LoadingBar bar{filler, runAnimator, runSpriteRect, initialRect, targetRect};
  co_await bar.Fill(splashWaitTime);
  // The scene is looked up by the enumerator's name, so renaming either the scene or GamePlay
  // alone breaks this load.
  SceneManager::Load(EnumName(Scenes::GamePlay));
}

}  // namespace game
