/*
 * Runs a loading panel with its bar, and a fade through black, on the routines of the owning
 * component. Opening the panel hides the banner, fades the music out and starts the bar; closing
 * it undoes these and raises the owner's event. The panel and the fade share that event, so
 * beginning either drops the handlers that wait for the other.
 */
#include "game/core/screens/screen_cover.h"

#include "engine/animation/animator.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/sound/sound_manager.h"
#include "game/services/ads/ads_manager.h"

namespace game {

void LoadingBar::ShowProgress(float progress) const {
  runSpriteRect->SetAnchoredPosition(Lerp(initialRect->AnchoredPosition(), targetRect->AnchoredPosition(), progress));
  loadFiller->SetFillAmount(progress);
}

Routine LoadingBar::Fill(float seconds) const {
  if (runAnimator) runAnimator->SetTrigger("Run");
  for (float elapsed = 0; elapsed < seconds; elapsed += Clock::Delta()) {
    ShowProgress(elapsed / seconds);
    co_await NextFrame();
  }
  // The loop ends before it has shown a full bar, so the last step is set outright.
  ShowProgress(1);
}

void ScreenCover::Describe(Schema<ScreenCover>& schema) {
  using Self = ScreenCover;
  schema.RequiredFields<&Self::loadingPanel, &Self::loadFiller, &Self::runSpriteRect, &Self::initialRect,
                        &Self::targetRect, &Self::fadePanel>();
  schema.Fields<&Self::runAnimator, &Self::loadingTime, &Self::bgVariants, &Self::fadeTime>();
}

int ScreenCover::OpenLoadingPanel(Picture& background, float seconds, bool isBlocking) {
  // Handlers have to be added after this call, or they are lost here.
  closed_.Clear();
  const int picture = Random::Effects().Range(0, bgVariants);
  background.sprite = Sprite::Named(fmt::format("Splash/Splash_{}", picture));
  loadingPanel->SetActive(true);
  AdsManager::Instance().HideBanner();
  SoundManager::Instance().FadeOutBGMusic(0.5f);
  loadingTime = seconds;
  StartBar(isBlocking);
  return picture;
}

void ScreenCover::StartBar(bool isBlocking) {
  // An earlier bar that is not blocking would otherwise run on and close the panel under the new
  // one.
  loadCR_.Stop();
  loadCR_ = owner_.StartRoutine(LoadTime(isBlocking));
}

Routine ScreenCover::LoadTime(bool isBlocking) {
  co_await Fill(loadingTime);
  if (!isBlocking) CloseLoadingPanel();
}

void ScreenCover::CloseLoadingPanel() {
  loadingPanel->SetActive(false);
  ShowProgress(0);
  loadCR_.Stop();
  SoundManager::Instance().FadeInBGMusic(0.1f);
  AdsManager::Instance().UnHideBanner();
  // Raised last, so that a handler that opens the panel again does not have it closed at once.
  closed_.Raise();
}

void ScreenCover::FadeThroughBlack(std::function<void()> atBlack, float seconds) {
  closed_.Clear();
  fadePanel->color = kClear;
  fadePanel->Object().SetActive(true);

  const Sequence fade(owner_);
  // With `seconds` at 3 the whole takes 7: three to black, one held, three back.
  fade.Append(tween::Fade(fadePanel, 1, seconds)).AppendInterval(1);
  if (atBlack) fade.AppendCallback(std::move(atBlack));
  // On real time: a panel that stops the game, such as the wallet's, may open as the fade begins, and lies below it.
  fade.Append(tween::Fade(fadePanel, 0, seconds)).InRealTime().OnComplete([this] {
    fadePanel->Object().SetActive(false);
    closed_.Raise();
  });
}

}  // namespace game
