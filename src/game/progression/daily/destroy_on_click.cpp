/*
 * Turns a press on a flying object into points, a sound, a floating text and an effect, then hides
 * the object. The object's tag decides all of it: tagToPoints gives the points, and the bomb's tag
 * selects its own shake, sound and effect. OnStart looks up what the scene left unset, and parts
 * still missing are skipped at a press, so scoring works without them. The score is static and
 * shared by all the objects; Spawner zeroes it and UIManagerDailyRewards pays it out.
 */
#include "game/progression/daily/destroy_on_click.h"

#include "engine/camera/impulse_source.h"
#include "engine/content/content.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

const Registered<DestroyOnClick> registered;

// Must match the bomb's key in tagToPoints; otherwise its points would still count, but with the
// gift's sound and no shake.
constexpr std::string_view kBomb = "TntBomb";
constexpr float kTextRise = 100;
constexpr float kTextSeconds = 2;

}  // namespace

void DestroyOnClick::Describe(Schema<DestroyOnClick>& schema) {
  using Self = DestroyOnClick;
  schema.Extends<Control>();
  schema.Fields<&Self::pointsTextPrefab, &Self::tntBombParticleEffect, &Self::GiftParticleEffect, &Self::impulseSource,
                &Self::canvasTransform, &Self::tagToPoints>();
}

void DestroyOnClick::OnStart() {
  if (!impulseSource) impulseSource = Object().GetComponentInParent<ImpulseSource>();
  // The whole scene, hidden objects included, is searched only when no parent has a source.
  if (!impulseSource) impulseSource = FindComponent<ImpulseSource>(Include::Hidden);
  if (!impulseSource) Log::Error("No camera shake for the tap game: the scene has no ImpulseSource.");
  if (!canvasTransform) canvasTransform = FindObjectWithTag("MiniGameCanvas");
  if (!canvasTransform) Log::Error("Canvas with tag 'MiniGameCanvas' not found in the scene.");
  if (!pointsTextPrefab) Log::Error("Points Text Prefab is not assigned.");
}

void DestroyOnClick::OnPointerDown(Vec2 screenPosition) {
  const std::string& tag = Object().tag;
  const auto found = tagToPoints.find(tag);
  // A tag without points ends the press here, and the object stays visible and flies on.
  if (found == tagToPoints.end()) return Log::Warning("Tag not defined for object: {}{}", Object().name, tag);

  const bool isBomb = tag == kBomb;
  if (isBomb && impulseSource) impulseSource->GenerateImpulse();
  PlayEffectSound(isBomb ? SoundNames::BombClick : SoundNames::Gift_click);
  *score = std::max(0, *score + found->second);
  // The text shows the tag's own points, not the change in the score: at a score of 3 a bomb shows
  // -5 while the score stops at 0.
  DisplayPointsText(found->second, screenPosition);
  SpawnEffect(screenPosition, tag);
  // Hidden rather than destroyed, because Spawner still moves this object and puts it back into
  // its pool on arrival.
  Object().SetActive(false);
}

void DestroyOnClick::DisplayPointsText(int points, Vec2 screenPosition) {
  if (!pointsTextPrefab || !canvasTransform) return;
  const Ref<SceneObject> text = Instantiate(pointsTextPrefab, canvasTransform);
  const Ref<Label> label = text->GetComponentInChildren<Label>();
  label->text = points > 0 ? fmt::format("+{}", points) : std::to_string(points);
  text->SetPosition(Vec3(screenPosition, 0));
  tween::Move(text, tween::Axis::Y, screenPosition.y + kTextRise, kTextSeconds)
      .WithEase(Ease::OutQuad)
      .OnComplete([text] { text->Destroy(); });
  tween::Fade(label, 0, kTextSeconds);
}

void DestroyOnClick::SpawnEffect(Vec2 screenPosition, const std::string& tag) {
  // A bomb without a template of its own falls back to the gift's effect.
  const Template& effect = tag == kBomb && tntBombParticleEffect ? tntBombParticleEffect : GiftParticleEffect;
  if (!effect) return Log::Warning("The effect template of the tap game is not assigned.");
  if (!canvasTransform) return;
  const Ref<SceneObject> shown = Instantiate(effect, Vec3(screenPosition, 0), Quat(), canvasTransform);
  shown->SetPosition(Vec3(screenPosition, 0));
  if (const Ref<PanelParticles> particles = shown->GetComponentInChildren<PanelParticles>()) particles->Play();
}

}  // namespace game
