#include "game/core/screens/load_screen_manager.h"

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/scenes.h"

namespace game {
namespace {

const Registered<LoadScreenManager> registered;

}  // namespace

void LoadScreenManager::Describe(Schema<LoadScreenManager>& schema) {
  using Self = LoadScreenManager;
  schema.Extends<ScreenCover>();
  schema.RequiredFields<&Self::splashImage, &Self::logoImage, &Self::rays>();
}

void LoadScreenManager::OnStart() {
  if (!hasLoadedGame_) StartRoutine(PrepareGameAhead());
}

/// While the start-up chain waits: the gameplay scene's file, which is large, is read, so that it costs the frame that
/// builds it nothing; and the ways of drawing a level are rehearsed, so that the first level's loading screen waits
/// for few shaders. Both come once the first screen's pictures, which build shaders of their own, are painted: in the
/// same frames, they would make them longer than a wait counts.
Routine LoadScreenManager::PrepareGameAhead() {
  co_await Seconds(0.75f);
  SceneManager::ReadAhead(EnumName(Scenes::GamePlay));
  co_await Seconds(0.25f);
  Graphics::Rehearse();
}

void LoadScreenManager::LoadGame() {
  if (std::exchange(hasLoadedGame_, true)) return;
  SceneManager::LoadAsync(EnumName(Scenes::GamePlay));
  StartBar(true);
  loadingPanel->GetComponentInChildren<Canvas>(Include::Hidden)->sortOrder = 10;
}

void LoadScreenManager::LoadingScreen(bool isBlocking) {
  const bool isTitle = OpenLoadingPanel(*splashImage, 3, isBlocking) == 0;
  logoImage->SetActive(isTitle);
  rays->SetActive(isTitle);
}

}  // namespace game
