#pragma once

#include "game/core/prelude.h"

namespace game {

/// Tells the partner behind a mediation adapter, in that partner's own terms, whether the player has consented.
void MediationAdapterConsent(const std::string& adapterClassName);

}  // namespace game
