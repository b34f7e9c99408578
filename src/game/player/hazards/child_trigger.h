#pragma once

#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game {

/// A trigger that minds only the child.
class ChildTrigger : public Component, public ContactListener {
 private:
  virtual void OnChildEnter(SceneObject&) {}
  virtual void OnChildStay() {}
  virtual void OnChildExit() {}

  void OnTriggerEnter(Collider& other) final {
    if (other.Object().tag == "Player") OnChildEnter(other.Object());
  }
  void OnTriggerStay(Collider& other) final {
    if (other.Object().tag == "Player") OnChildStay();
  }
  void OnTriggerExit(Collider& other) final {
    if (other.Object().tag == "Player") OnChildExit();
  }
};

}  // namespace game
