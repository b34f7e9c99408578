#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_particles.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_tweens.h"
#include "game/core/prelude.h"

/// The controls that every panel is made of, and short ways to switch them.
namespace game {

inline SceneObject& ObjectOf(SceneObject& object) { return object; }
inline SceneObject& ObjectOf(Component& component) { return component.Object(); }

/// These take objects, or components for their objects. A piece that a layout leaves out is passed over.
template <class... Pieces>
void SetShown(bool shown, const Ref<Pieces>&... pieces) {
  ((pieces ? ObjectOf(*pieces).SetActive(shown) : void()), ...);
}
template <class... Pieces>
void Show(const Ref<Pieces>&... pieces) {
  SetShown(true, pieces...);
}
template <class... Pieces>
void Hide(const Ref<Pieces>&... pieces) {
  SetShown(false, pieces...);
}

/// Shows a burst and starts it afresh.
inline void PlayBurst(Ref<PanelParticles> burst) {
  Hide(burst);
  Show(burst);
  if (!burst->IsPlaying()) burst->Play();
}

}  // namespace game
