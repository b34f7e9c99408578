#pragma once

#include <cstdint>

#include "engine/base/lifetime/ref.h"
#include "engine/base/math/math.h"

namespace engine {

class SceneObject;

/// The place of a scene object. Whatever is not called local is in world space. A value that is not a number is
/// logged and ignored, so that it cannot spread.
class Transform : public Tracked {
 public:
  /// Every transform is a scene object's.
  SceneObject& Object();

  const Vec3& LocalPosition() const { return position_; }
  const Quat& LocalRotation() const { return rotation_; }
  const Vec3& LocalScale() const { return scale_; }
  Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
  void SetPose(Vec3 position, Quat rotation);

  /// The product of the scales up the tree: exact unless a stretched parent has a turned child.
  Vec3 WorldScale() const { return World().scale; }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }

  /// Turns about its own axes.
  void Rotate(Vec3 eulerAngles) { SetLocalRotation(rotation_ * FromEuler(eulerAngles)); }

  /// Does nothing if it stands on `point`.
  void LookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& LocalToWorld() const { return World().matrix; }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  /// Differs from an earlier answer if this or any parent has been moved since.
  std::uint32_t Revision() const { return World().revision; }

 private:
  friend class SceneObject;

  struct WorldPlace {
    Mat4 matrix{1};
    Quat rotation;
    Vec3 scale{1};
    std::uint32_t revision = 0;
  };

  Transform() = default;

  const WorldPlace& World() const {
    if (stale_) Recompute();
    return world_;
  }
  void Recompute() const;
  void MarkStale();
  bool Accepts(bool finite, const char* what) const;

  SceneObject* parent_ = nullptr;
  Vec3 position_{0};
  Quat rotation_;
  Vec3 scale_{1};
  mutable bool stale_ = true;  ///< If so, then so is everything below.
  mutable WorldPlace world_;
};

}  // namespace engine
