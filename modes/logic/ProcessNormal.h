#pragma once
#include "modes/logic/ProcessBase.h"

namespace NuroGame {

// The home city and the other walkable hubs: stageID is a ZZZ_PortalData id, whose row gives the room, the
// hero's birth point and the transition. The player leaves a hub only by switching mode.
class ProcessNormal : public ProcessBase {
public:
    void InRoom(host::Object *room) override;
    void OutRoom(int door) override;
};

} // namespace NuroGame
