/*
 * Fills one tile of the course with hurdles and pick-up spots, then refills it each time it is
 * reused. The create methods build the objects once and keep them; the reset methods only move,
 * show or hide them, apart from a kind of pick-up that a spot has not held before. Spawn rules
 * live in the EnvironmentController and are shared through it, so Initialize has to come before
 * pick-ups are placed.
 */
#include "game/minigames/flying/ground_tile_manager.h"

#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "game/minigames/flying/environment_controller.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

const Registered<GroundTileManager> registered;

Random& Chance() { return Random::Game(); }
float Between(float low, float high) { return low + (high - low) * Chance().Value(); }

}  // namespace

void GroundTileManager::Describe(Schema<GroundTileManager>& schema) {
  using Self = GroundTileManager;
  schema.RequiredFields<&Self::_hurdlesContainer, &Self::_hurdlePrefab, &Self::_powerUpsContainer>();
  schema.Fields<&Self::_numberOfHurdles>();
}

void GroundTileManager::PlaceHurdle(Transform& hurdle) {
  // Depth is kept, so hurdles stay evenly spaced along the tile while their side and height are
  // drawn anew.
  const float depth = hurdle.LocalPosition().z;
  hurdle.SetLocalPosition({Between(-0.5f, 0.5f), Between(0.35f, 1.15f), depth});
  // Hidden children are searched too, because ResetHurdles places a hurdle before showing it.
  if (const Ref<ModelRenderer> look = hurdle.Object().GetComponentInChildren<ModelRenderer>(Include::Hidden))
    look->GetMaterial().textureOffset = {Chance().Value(), 0};
}

void GroundTileManager::CreateHurdles(bool firstTile) {
  const float gap = kTileDepth / static_cast<float>(_numberOfHurdles);
  for (int k = 1; k <= _numberOfHurdles; ++k) {
    const Ref<SceneObject> hurdle = Instantiate(_hurdlePrefab, _hurdlesContainer);
    // With three hurdles the gap is 3.33, which puts them at 3.33, 6.67 and 10.
    hurdle->SetLocalPosition({0, 0, gap * static_cast<float>(k)});
    PlaceHurdle(*hurdle);
    _hurdles.emplace_back(hurdle);
    // The first tile starts with no hurdle showing, but they are all in the list, so a later reset
    // can bring them out.
    if (Chance().Value() < kHiddenShare || firstTile) hurdle->SetActive(false);
  }
}

void GroundTileManager::ResetHurdles() {
  for (const Ref<Transform>& hurdle : _hurdles) {
    const bool shows = Chance().Value() > kHiddenShare;
    if (shows) PlaceHurdle(*hurdle);
    hurdle->Object().SetActive(shows);
  }
}

void GroundTileManager::CreatePowerUps(bool firstTile) {
  const float gap = kTileDepth / static_cast<float>(_numberOfHurdles);
  for (int k = 1; k <= _numberOfHurdles; ++k) {
    SceneObject& point = _powerUpsContainer->Object().AddChild(fmt::format("Point{0}", k - 1));
    // Half a gap before each hurdle: 1.67, 5 and 8.33 for three.
    point.SetLocalPosition({0, 0, gap * static_cast<float>(k) - gap * 0.5f});
    _powerUpPoints.emplace_back(point);
    // The point is already stored, so the first tile can still get pick-ups on a reset.
    if (firstTile) continue;
    const float draw = Chance().Value();
    std::vector<PowerUpInfo>& rules = _envController->powerUpInfos;
    for (int rule = 0; rule < std::ssize(rules); ++rule) {
      if (rules[rule].spawnProbability > draw && rules[rule].IsSpawnable(0)) {
        Fill(point, rule);
        break;
      }
    }
  }
}

void GroundTileManager::ResetPowerUps(float distanceCovered) {
  std::vector<PowerUpInfo>& rules = _envController->powerUpInfos;
  for (const Ref<Transform>& point : _powerUpPoints) {
    const float draw = Chance().Value();
    const float distance = point->LocalPosition().z + distanceCovered;
    for (int rule = 0; rule < std::ssize(rules); ++rule) {
      // One draw serves all rules and the first that passes wins: a draw of 0.4 skips a
      // probability of 0.3 and takes 0.5. The draw is tested first because IsSpawnable records the
      // distance when it succeeds, which would use up the spot for a rule that lost the draw.
      if (draw < rules[rule].spawnProbability && rules[rule].IsSpawnable(distance)) {
        Fill(*point, rule);
        break;
      }
    }
  }
}

/// Shows the rule's pick-up at the point, reusing one made before, and hides the others there.
void GroundTileManager::Fill(Transform& point, int rule) {
  const PowerUpInfo& info = _envController->powerUpInfos[rule];
  Ref<SceneObject> pickup;
  for (const Ref<SceneObject>& child : point.Object().Children()) {
    if (child->name == info.name) {
      pickup = child;
    } else {
      child->SetActive(false);
    }
  }
  if (!pickup) {
    pickup = Instantiate(info.prefab, point);
    // The name is how a later Fill finds this pick-up again among the point's children.
    pickup->name = info.name;
    scales_.try_emplace(info.name, pickup->LocalScale());
  }
  pickup->SetLocalPosition({Between(-0.3f, 0.3f), Between(0.5f, 1), 0});
  // Has to precede SetActive, since PowerUpAnimation bases its pulse on the scale it finds when
  // enabled.
  pickup->SetLocalScale(scales_.at(info.name));
  // Collecting a pick-up switches its collider off, so a reused one needs it back on.
  if (const Ref<BoxCollider> box = pickup->GetComponent<BoxCollider>()) box->SetEnabled(true);
  pickup->SetActive(true);
}

}  // namespace game::OmraTeam::Minigames::Flying
