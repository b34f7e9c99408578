#include "game/core/screens/load_screen_manager.h"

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
  if (!hasLoadedGame_) StartRoutine(ReadGameAhead());
}

/// The gameplay scene's file is large: read while the start-up chain waits, it costs the frame that builds it nothing.
Routine LoadScreenManager::ReadGameAhead() {
  co_await NextFrame();  // Not in the frame of the first picture.
  SceneManager::ReadAhead(EnumName(Scenes::GamePlay));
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
