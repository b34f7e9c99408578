/*
 * Fits scenery to one light when it is created: Dresser walks the pieces below it, and each sets
 * its own visibility and model.
 */
#include "game/level/scenery/dressing.h"

#include <algorithm>

#include "engine/render/model_renderer.h"

namespace game {

const Registered<Dressing, Dresser> registered;

void Dressing::Describe(Schema<Dressing>& schema) {
  using Self = Dressing;
  schema.Fields<&Self::onlyIn, &Self::evening, &Self::night, &Self::halloween, &Self::christmas>();
}

void Dressing::DressFor(Scenes light) {
  // An empty list leaves visibility alone. With only Night listed, Evening hides the object.
  if (!onlyIn.empty()) Object().SetActive(std::ranges::count(onlyIn, light) > 0);
  for (const auto& [its, model] : {std::pair(Scenes::Evening, evening), std::pair(Scenes::Night, night),
                                   std::pair(Scenes::Halloween, halloween), std::pair(Scenes::Christmas, christmas)}) {
    // The renderer is looked up only if there is a model to swap in.
    if (its == light && model) GetComponent<ModelRenderer>()->model = model;
  }
}

void Dresser::Describe(Schema<Dresser>& schema) { schema.RequiredFields<&Dresser::light>(); }

void Dresser::OnCreate() {
  // Hidden pieces are included, since this light may be the one that shows them.
  for (const Ref<Dressing>& piece : Object().GetComponentsInChildren<Dressing>(Include::Hidden)) piece->DressFor(light);
}

}  // namespace game
