/*
 * Draws a sprite, a camera image or a plain colour, and times the streak of light that crosses it.
 * Shine draws nothing itself: it writes its progress into the Picture's style, which Draw hands to
 * the painter.
 */
#include "engine/ui/visuals/picture.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Picture, Shine> registered;

}  // namespace

void Picture::Describe(Schema<Picture>& schema) {
  using Self = Picture;
  schema.Fields<&Self::sprite, &Self::camera, &Self::color, &Self::fit, &Self::fill, &Self::fillAmount, &Self::roundEnd,
                &Self::blocksTouch, &Self::grey, &Self::covers>();
  schema.Shorthand<&Self::sprite>();
}

void Picture::SetNativeSize() {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked on the left
  if (sprite && sprite->size) GetRect().SetSize(*sprite->size);
}

void Picture::Draw(Painter& painter, const Area& area) {
  // Returns before the grey flag is applied, so that affects sprites only.
  if (camera) return painter.DrawCamera(*camera, area, *this);
  Placement placement = painter.GetPlacement();
  // Combined with or, so a grey already set in the placement stays.
  placement.grey |= grey;
  painter.SetPlacement(placement);
  painter.DrawSprite(sprite.Get(), area, *this);
}

void Shine::Describe(Schema<Shine>& schema) {
  schema.Fields<&Shine::playing, &Shine::seconds, &Shine::pause>();
  schema.Operations<&Shine::Play, &Shine::Stop>();
}

void Shine::Play() {
  playing = true;
  time_ = 0;
}

void Shine::Stop() {
  playing = false;
  Show(std::nullopt);
}

void Shine::OnEnable() { picture_ = GetComponent<Picture>(); }

void Shine::OnFrame(float) {
  time_ = Wrap(time_ + Clock::RealDelta(), seconds + pause);
  // With the defaults a round lasts 2 seconds: at 0.35 the streak is halfway, and from 0.7 on
  // there is none. The comparison also keeps a `seconds` of 0 from being divided by.
  Show(playing && time_ < seconds ? std::optional(time_ / seconds) : std::nullopt);
}

void Shine::Show(std::optional<float> progress) {
  if (picture_) picture_->shine = progress;
}

}  // namespace engine
