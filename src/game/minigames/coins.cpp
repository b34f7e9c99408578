#include "game/minigames/coins.h"

#include "engine/physics/collider.h"
#include "game/minigames/mini_game.h"

namespace game::OmraTeam::Minigames {
namespace {

const Registered<CoinMove, Coin, Magnet> registered;

bool IsTagged(const Collider& collider, std::string_view tag) { return collider.Object().tag == tag; }

/// Also a hidden one: the first magnet hides the detector that the later ones look for.
Ref<SceneObject> FindTagged(std::string_view tag) {
  Ref<SceneObject> found;
  SceneManager::World().AnyInTree(Include::Hidden, [&](SceneObject& object) {
    if (object.tag == tag) found = object;
    return static_cast<bool>(found);
  });
  return found;
}

}  // namespace

void CoinMove::Describe(Schema<CoinMove>& schema) {
  schema.Fields<&CoinMove::moveSpeed, &CoinMove::canMove, &CoinMove::player>();
}

void CoinMove::OnStart() {
  if (const Ref<MiniGame> game = Object().GetComponentInParent<MiniGame>()) player = game->player;
}

// A coin of a course is shown again later, and must not fly off by itself then.
void CoinMove::OnDisable() { canMove = false; }

void CoinMove::OnFrame(float dt) {
  if (!canMove || !player) return;
  Object().SetPosition(MoveTowards(Object().Position(), player->Position(), moveSpeed * dt));
}

void CoinMove::OnTriggerEnter(Collider& other) {
  if (IsTagged(other, "CoinDetector")) {
    canMove = true;
    tween::Scale(Object(), 0.5f, 0.2f);
  } else if (IsTagged(other, "Player")) {
    Object().SetActive(false);
  }
}

void Coin::Describe(Schema<Coin>& schema) { schema.Fields<&Coin::playerTransform, &Coin::coinMoveScript>(); }

void Coin::OnStart() {
  playerTransform = FindObjectWithTag("Player");
  coinMoveScript = GetComponent<CoinMove>();
}

void Coin::OnTriggerEnter(Collider& other) {
  if (IsTagged(other, "Coin Detector") && coinMoveScript) coinMoveScript->SetEnabled(true);
}

void Magnet::Describe(Schema<Magnet>& schema) { schema.Fields<&Magnet::coinDetectorObj>(); }

void Magnet::OnStart() {
  coinDetectorObj = FindTagged("Coin Detector");
  SetActiveIfSet(coinDetectorObj, false);
}

void Magnet::OnTriggerEnter(Collider& other) {
  if (!IsTagged(other, "Player")) return;
  if (Object().ChildCount() > 0) Object().Child(0)->Destroy();
  SetActiveIfSet(coinDetectorObj, true);
  // A delayed call, since the pick-up itself is hidden before the time is up.
  CallLater<&Magnet::HideDetector>(kSeconds);
}

void Magnet::HideDetector() { SetActiveIfSet(coinDetectorObj, false); }

}  // namespace game::OmraTeam::Minigames
