#pragma once

#include "engine/render/render_image.h"
#include "engine/ui/element.h"

namespace engine {

/// Shows a sprite in its rectangle, or without one a plain colour.
class Picture : public Element, public SpriteStyle {
 public:
  static void Describe(Schema<Picture>& schema);

  Ref<Sprite> sprite;
  Ref<RenderImage> camera;  ///< Shown in place of a sprite.
  bool blocksTouch = false;
  bool grey = false;
  /// Opaque: while it is wholly shown over the whole screen, nothing beneath it is drawn.
  bool covers = false;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  float FillAmount() const { return Clamp01(fillAmount); }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

  /// Gives its rectangle the sprite's own size, if the sprite has one.
  void SetNativeSize();

  void Draw(Painter& painter, const Area& area) override;
  bool BlocksTouch() const override { return blocksTouch; }
};

/// Sends a streak of light across the Picture beside it, again and again, in real time.
class Shine : public Component {
 public:
  static void Describe(Schema<Shine>& schema);

  bool playing = true;
  float seconds = 0.7f;
  float pause = 1.3f;

  void Play();
  void Stop();

 private:
  void OnEnable() override;
  void OnDisable() override { Show(std::nullopt); }
  void OnFrame(float) override;
  void Show(std::optional<float> progress);

  Ref<Picture> picture_;
  float time_ = 0;
};

}  // namespace engine
