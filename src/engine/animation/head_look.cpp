/*
 * Eases the head towards a target each late frame, on top of the pose it finds. It first takes
 * back its own turn from the frame before, since on a head that no clip moves the turns would
 * otherwise pile up.
 */
#include "engine/animation/head_look.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<HeadLook> registered;

}  // namespace

void HeadLook::Describe(Schema<HeadLook>& schema) {
  schema.RequiredFields<&HeadLook::head>();
  schema.Fields<&HeadLook::target, &HeadLook::maxAngle, &HeadLook::smoothTime>();
}

void HeadLook::OnLateFrame(float dt) {
  TakeBack();
  const Quat facing = Object().Rotation();
  const Vec3 towards = target ? glm::conjugate(facing) * (target->Position() - head->Position()) : kForward;
  offset_ = Slerp(offset_, RotateTowards({}, LookRotation(towards), maxAngle), dt / smoothTime);
  if (!target && Angle(offset_, Quat()) < 0.1f) return;

  unturned_ = head->LocalRotation();
  // offset_ is kept in the character's space, so it is carried into the world before it turns the
  // head.
  head->SetRotation(facing * offset_ * glm::conjugate(facing) * head->Rotation());
  turned_ = head->LocalRotation();
}

void HeadLook::OnDisable() {
  if (head) TakeBack();
  offset_ = {};
}

// Unless a clip has posed the head anew, last frame's turn is still in it.
void HeadLook::TakeBack() {
  if (std::exchange(turned_, std::nullopt) == head->LocalRotation()) head->SetLocalRotation(unturned_);
}

}  // namespace engine
