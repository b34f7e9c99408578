/*
 * Hands a pick-up's title to the Target on the same object, if there is one.
 */
#include "game/player/contacts/collectable.h"

#include "engine/ui/visuals/label.h"
#include "game/ui/pointers/target.h"

namespace game {

const Registered<Collectable> registered;

void Collectable::Describe(Schema<Collectable>& schema) {
  schema.Fields<&Collectable::arrowString, &Collectable::textObj, &Collectable::timelineObj>();
}

void Collectable::OnStart() {
  // Runs once, so a later SetString leaves the title as it is.
  if (const Ref<Target> target = GetComponent<Target>()) target->titleText = arrowString;
}

}  // namespace game
