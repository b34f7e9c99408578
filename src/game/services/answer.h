#pragma once

#include "game/core/prelude.h"

namespace game {

/// A member function as the completion of an outside service, which may answer after the receiver is gone.
template <class Receiver, class... Parameters>
auto AnswerTo(Receiver* receiver, void (Receiver::*method)(Parameters...)) {
  return [receiver = Ref(receiver), method](Parameters... arguments) {
    if (receiver) (*receiver.*method)(arguments...);
  };
}

}  // namespace game
