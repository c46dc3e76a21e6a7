#pragma once
#include "modes/roguelike/PassageConfirmLogic.h"

namespace NuroGame {

// The confirmation at the passage of a roguelike super-boss room (FRAME_ID_TOGOD): going on leaves the room by
// door 0, into the god room; closing leaves the run where it was.
class ToGodLogic : public PassageConfirmLogic {};

} // namespace NuroGame
