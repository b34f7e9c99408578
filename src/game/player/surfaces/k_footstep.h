#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game {

/// Deals the numbers below a count in a shuffled order, and shuffles again when all have been dealt.
class kBetterRandom {
 public:
  int Next(int count);

 private:
  std::vector<int> left_;
};

/// One step: where a foot came down, and on what.
struct FootstepObject {
  Vec3 position;
  Vec3 normal;
  Vec3 forward;
  std::string name;  ///< Of the ground's material or texture.
};

/// How steps sound and look on some kinds of ground.
struct kAudioSurface {
  static void Describe(Schema<kAudioSurface>& schema);

  std::vector<std::string> TextureOrMaterialNames;
  Template audioSource;  ///< With a kAudioSurfaceControl.
  std::vector<Ref<Sound>> audioClips;
  Template particleObject;
  Template stepMark;
  float timeToDestroyFootstep = 3;

  void SpawnSurfaceEffect(const FootstepObject& step);

  kBetterRandom order;
};

/// Plays one step on the audio source beside it, and then removes its object.
class kAudioSurfaceControl : public Component {
 public:
  void PlayOneShot(Ref<Sound> clip);
};

/// Names the material of the collider beside it, which may be a trigger that lies over the floor.
class kFootstepMaterialHandler : public Component {
 public:
  static void Describe(Schema<kFootstepMaterialHandler>& schema);

  std::string material;
};

/// Holds all that steps leave behind.
class kFootstepContainer : public Component {
 public:
  static Ref<Transform> root();

 private:
  static inline PerRun<Ref<kFootstepContainer>> instance;
};

/// Gives a character its footsteps, from the triggers on its feet or from the events of its clips.
class kFootstep : public Component {
 public:
  static void Describe(Schema<kFootstep>& schema);

  Ref<Transform> leftFootTrigger;
  Ref<Transform> rightFootTrigger;
  kAudioSurface defaultSurface;
  std::vector<kAudioSurface> customSurfaces;
  bool debugTextureName = false;

  void StepOn(const Transform& foot);
  void PlayFootStepLeft() { StepOn(*leftFootTrigger); }
  void PlayFootStepRight() { StepOn(*rightFootTrigger); }

 private:
  void OnStart() override;
};

/// A trigger on a sole.
class kFootstepTrigger : public Component, public ContactListener {
 private:
  void OnTriggerEnter(Collider&) override;

  double readyAt_ = 0;
};

}  // namespace game
