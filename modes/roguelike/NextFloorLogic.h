#pragma once
#include "modes/roguelike/PassageConfirmLogic.h"

namespace NuroGame {

// The confirmation at the stairs of a roguelike boss room (FRAME_ID_NEXT_FLOOR_TIPS): going on leaves the room
// by door 0, to the next floor; closing leaves the player in the room, free to walk into the stairs again.
// The server log notes the window shown and the player going on.
class NextFloorLogic : public PassageConfirmLogic {
protected:
    void OnShown() override;
    void OnGoneOn() override;
};

} // namespace NuroGame
