#include "game/player/hazards/fish_behaviour.h"

#include "engine/audio/audio_source.h"
#include "game/core/saved/userprefs.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

constexpr float kEarshot = 22;  // From the camera.

const Registered<FishBehaviour> registered;

}  // namespace

void FishBehaviour::Describe(Schema<FishBehaviour>& schema) {
  using Self = FishBehaviour;
  schema.Fields<&Self::fishes, &Self::redZones, &Self::yOffset, &Self::tweenDuration, &Self::loopDelay,
                &Self::maxRandomDelay, &Self::fishParticles, &Self::fishSoundClip>();
}

void FishBehaviour::OnEnable() {
  WhileEnabled(LevelsManager::StartLevel, &FishBehaviour::EnableFishHurdle);
  WhileEnabled(LevelsManager::LevelFail, &FishBehaviour::StopFishes);
  WhileEnabled(LevelsManager::TargetReached, &FishBehaviour::StopFishes);
}

void FishBehaviour::EnableFishHurdle() {
  StartRoutine(JumpLoop());
  for (const Ref<SceneObject>& zone : redZones) zone->SetActive(true);
}

Routine FishBehaviour::JumpLoop() {
  std::vector<Vec3> originalPositions;
  originalPositions.reserve(fishes.size());
  for (const Ref<SceneObject>& fish : fishes) originalPositions.push_back(fish->Position());
  while (true) {
    for (std::size_t i = 0; i < fishes.size(); ++i) StartRoutine(Jump(i, originalPositions[i]));
    co_await Seconds(tweenDuration + loopDelay);
  }
}

Routine FishBehaviour::Jump(std::size_t index, Vec3 home) {
  co_await Seconds(Random::Game().Range(0.f, maxRandomDelay));
  const Ref<SceneObject> fish = fishes[index];
  Sequence(fish)
      .Append(tween::Move(fish, tween::Axis::Y, home.y + yOffset, tweenDuration))
      .Append(tween::Move(fish, tween::Axis::Y, home.y, tweenDuration).WithEase(Ease::InQuad))
      .OnComplete([fish, home] { fish->SetPosition(home); });
  if (index < fishParticles.size() && fishParticles[index]) fishParticles[index]->Play();
  if (const auto voice = fish->GetComponent<AudioSource>(); voice && fishSoundClip && Userprefs::Instance().IsSound) {
    voice->range = kEarshot;
    voice->PlayOneShot(fishSoundClip);
  }
}

}  // namespace game
