#pragma once
#include "modes/rooms/RoguelikeRoomObj.h"
#include "modes/rooms/RoomFight.h"

namespace NuroGame {

// The room behaviour of every roguelike room: a fight room bound to its record in the floor's layout. Doors
// without a neighbour become walls; doors, chest, stairs, the passage to the god room and the keepers follow
// the record ("passed", "opened") and whether the run has a fight shop, refreshed on every change.
class RoomRoguelike : public RoomFight {
public:
    RoguelikeRoomPtr roomdata;

    void SetRoomData(RoguelikeRoomPtr data) { roomdata = std::move(data); }
    void after_load() override;
    void InitRoguelikeDoors();
    void HandleUpdateNPCs(NoticeID id = NoticeID::ROGUELIKE_ROOMDATA_CHANGED, Args *args = nullptr);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace NuroGame
