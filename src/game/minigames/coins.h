#pragma once

#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game::OmraTeam::Minigames {

/// Flies a coin to the player once a "CoinDetector" has touched it, and hides it when the player arrives.
class CoinMove : public Component, public ContactListener {
 public:
  static void Describe(Schema<CoinMove>& schema);

  float moveSpeed = 60;  ///< Units a second.
  bool canMove = false;
  Ref<Transform> player;

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnFrame(float dt) override;
  void OnTriggerEnter(Collider& other) override;
};

/// Lets a "Coin Detector" wake its coin's CoinMove.
class Coin : public Component, public ContactListener {
 public:
  static void Describe(Schema<Coin>& schema);

  Ref<Transform> playerTransform;
  Ref<CoinMove> coinMoveScript;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

/// A pick-up that shows the "Coin Detector" for a while when the player takes it.
class Magnet : public Component, public ContactListener {
 public:
  static void Describe(Schema<Magnet>& schema);

  Ref<SceneObject> coinDetectorObj;

  static constexpr float kSeconds = 6;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void HideDetector();
};

}  // namespace game::OmraTeam::Minigames
