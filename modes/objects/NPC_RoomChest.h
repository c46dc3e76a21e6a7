#pragma once
#include "modes/objects/NPC_New.h"

namespace NuroGame {

// What the roguelike and tower chests share: the room drives their look entirely through UpdateState, and
// the mode controller opens them, so the art's frame events change nothing and the action range starts off.
class NPC_RoomChest : public NPC_New {
public:
    void LoadWithKey(const std::string &key, host::TmxMap *map) override;
    void event_listener_delegate(const std::string &, const host::ArmatureEvent &) override {}

    // Locked: hidden and without colliders. Opened: blocks, plays "after" once, no action. Else "normal2"
    // with the action range on.
    void UpdateState(bool islock, bool opened);
    void CanActive(bool show);
};

} // namespace NuroGame
