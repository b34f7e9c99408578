#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/rect_tweens.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/panel_particles.h"
#include "engine/ui/visuals/picture.h"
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

/// Starts over whatever a piece does as it appears: a pop, a sound, a burst of particles.
template <class Piece>
void ShowAfresh(const Ref<Piece>& piece) {
  Hide(piece);
  Show(piece);
}

}  // namespace game
