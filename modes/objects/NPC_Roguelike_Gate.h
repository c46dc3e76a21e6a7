#pragma once
#include "modes/objects/NPC_New.h"

namespace NuroGame {

// What the stairs, the passage to the god room and the two keepers share: the room switches them on and off,
// their art's frame events change nothing, and a shown object may offer its tutorial a second later.
class NPC_Roguelike_Gate : public NPC_New {
public:
    static constexpr float TutorialDelay = 1.0f;

    void event_listener_delegate(const std::string &, const host::ArmatureEvent &) override {}
    // Shows or hides the art and switches both colliders together.
    void CanActive(bool show);

protected:
    // Locked: "lock", hidden. Open: "normal" and the tutorial after a second of real time.
    void LockOrOpen(bool islock, int tutorial);
    void TutorialLater(int tutorial);
};

} // namespace NuroGame
