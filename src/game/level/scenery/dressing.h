#pragma once

#include "engine/model/model.h"
#include "game/core/prelude.h"
#include "game/core/scenes.h"

namespace game {

/// Scenery that changes with the light: a pot plant that is a fir at Christmas, a lamp that is only lit after dark.
class Dressing : public Component {
 public:
  static void Describe(Schema<Dressing>& schema);

  std::vector<Scenes> onlyIn;  ///< If it names any, the object is shown under these and hidden under the others.

  // What its ModelRenderer shows instead. An empty one changes nothing.
  Ref<Model> evening;
  Ref<Model> night;
  Ref<Model> halloween;
  Ref<Model> christmas;

  void DressFor(Scenes light);
};

/// Dresses all the scenery below it for one light.
class Dresser : public Component {
 public:
  static void Describe(Schema<Dresser>& schema);

  Scenes light = Scenes::Day;

 private:
  void OnCreate() override;
};

}  // namespace game
