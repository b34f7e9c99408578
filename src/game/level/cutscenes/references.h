#pragma once

#include "game/core/prelude.h"
#include "game/level/definition/level_types.h"

namespace game {

enum class ReferenceNames {
  ReactionCamera,
  IntroCamera,
  Pipkin,
  Grumba,
  PaintBucket,
  Brush,
  Wand,
  NormalHair,
  ColorHair,
  Flower,
  Grumba_Flower,
  Phone_left,
  Pipkin_Controller,
  KitchenCooker,
  TerraceDoor,
  Book,
  Duck,
  Dinosaur,
  Phone_right,
  Brumley,
  MagicHat_in_Hand,
  MagicHat_in_Head,
  PaintBrush,
  Taser,
  Door,
  BedroomDoor,
  MusicRoomDoor
};

/// The objects that cut-scenes know by name, although they exist only once a level stands.
class References : public Component {
 public:
  struct GOBReference {
    static void Describe(Schema<GOBReference>& schema);

    ReferenceNames name{};
    Ref<SceneObject> gameObject;
  };

  static void Describe(Schema<References>& schema);

  /// The one that was created last.
  static References& Instance() { return **instance_; }

  std::vector<GOBReference> references;

  /// Builds the lookup from `references`.
  void Init();

  /// Changes `references`, which counts from the next Init.
  void SetReference(ReferenceNames name, Ref<SceneObject> object);

  /// Changes the lookup, if it knows the name.
  void SetReference(const std::string& name, Ref<SceneObject> object);

  Ref<SceneObject> GetReference(const std::string& name) const;

 private:
  void OnCreate() override { *instance_ = this; }

  static inline PerRun<Ref<References>> instance_;

  std::map<std::string, Ref<SceneObject>> allRefs_;
};

/// Puts a layout's objects into the registry.
class EnvReferences : public Component {
 public:
  using GOBReference = References::GOBReference;

  static void Describe(Schema<EnvReferences>& schema);

  Environments type{};
  std::vector<GOBReference> references;
  Ref<References> _references;

 private:
  void OnStart() override;
};

}  // namespace game
