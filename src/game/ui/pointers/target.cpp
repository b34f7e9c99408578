/*
 * Announces a target when it is enabled and again when it is disabled, which is how
 * OffScreenIndicator keeps its list and takes the marker back. The target does no drawing itself;
 * its fields are read afresh each frame, so changes to them show at once.
 */
#include "game/ui/pointers/target.h"

#include "game/ui/pointers/arrow_pointer.h"
#include "game/ui/pointers/off_screen_indicator.h"

namespace game {
namespace {

const Registered<Target, ArrowPointer> registered;

}  // namespace

void Target::Describe(Schema<Target>& schema) {
  schema.Fields<&Target::targetColor, &Target::needBoxIndicator, &Target::needArrowIndicator,
                &Target::needPointIndicator, &Target::needDistanceText, &Target::titleText, &Target::icon>();
}

void Target::OnEnable() { OffScreenIndicator::TargetStateChanged.Raise(this, true); }

void Target::OnDisable() { OffScreenIndicator::TargetStateChanged.Raise(this, false); }

}  // namespace game
