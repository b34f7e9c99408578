/*
 * Sends objects from a fixed pool across the screen until the departures have filled the duration,
 * then switches panels. Departures takes each object from the front of the pool and starts a Fly
 * routine for it, which hides it on arrival and returns it at the back. An object is therefore
 * either in the pool or in flight, never both.
 */
#include "game/progression/daily/spawner.h"

#include "engine/content/content.h"
#include "game/progression/daily/destroy_on_click.h"

namespace game {
namespace {

const Registered<Spawner> registered;

constexpr float kMaxTurn = 30;

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  return Random::Game().Pick(choices);
}

}  // namespace

void Spawner::Describe(Schema<Spawner>& schema) {
  using Self = Spawner;
  schema.RequiredFields<&Self::prefabs, &Self::destinations, &Self::spawnTransforms, &Self::parentObject>();
  schema.Fields<&Self::speed, &Self::moveInterval, &Self::MaxInstantiate, &Self::duration, &Self::currentPanel,
                &Self::newPanel>();
  schema.Operations<&Self::SwitchPanels>();
}

void Spawner::OnStart() {
  *DestroyOnClick::score = 0;
  for (int i = 0; i < MaxInstantiate; ++i) {
    const Ref<SceneObject> flyer = Instantiate(AnyOf(prefabs), parentObject);
    flyer->SetActive(false);
    objectPool.push_back(flyer);
  }
  StartRoutine(Departures());
}

Routine Spawner::Departures() {
  bool isOver = false;
  while (!isOver && elapsedTime < duration) {
    // Gives a frame to the flights that will refill the pool; without it the outer loop would spin
    // and never let them run.
    if (objectPool.empty()) co_await NextFrame();  // Everything is in flight.
    // The size is read anew each round because flights return during the wait. As i is below it,
    // front() always has an object to give.
    for (int i = 0; i < std::ssize(objectPool); ++i) {
      const Ref<SceneObject> flyer = objectPool.front();
      objectPool.pop_front();
      flyer->SetActive(true);
      flyer->SetParent(parentObject);
      flyer->SetPosition(AnyOf(spawnTransforms)->Position());
      flyer->SetRotation(FromEuler(Vec3(0, 0, Random::Game().Range(-kMaxTurn, kMaxTurn))));
      StartRoutine(Fly(flyer, AnyOf(destinations)->Position()));

      co_await Seconds(moveInterval);
      // Counts intervals, not clock time: 10 seconds at 0.4 make about 25 departures, and frames
      // spent waiting on an empty pool add nothing.
      elapsedTime += moveInterval;
      if (elapsedTime >= duration) {
        isOver = true;
        break;
      }
    }
  }
  SwitchPanels();
}

Routine Spawner::Fly(Ref<SceneObject> flyer, Vec3 destination) {
  const Vec3 start = flyer->Position();
  // At a speed of 0.5 a flight lasts 2 seconds, so about 5 objects are in the air at once.
  for (float t = 0; t < 1; t += Clock::Delta() * speed) {
    flyer->SetPosition(glm::mix(start, destination, std::clamp(t, 0.0f, 1.0f)));
    co_await NextFrame();
  }
  // The loop ends without drawing t = 1, so the end point is set here.
  flyer->SetPosition(destination);
  flyer->SetActive(false);
  objectPool.push_back(flyer);
}

void Spawner::SwitchPanels() {
  SetActiveIfSet(currentPanel, false);
  SetActiveIfSet(newPanel, true);
}

}  // namespace game
