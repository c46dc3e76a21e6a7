#pragma once
#include "modes/rooms/RoomFight.h"

#include <memory>

namespace NuroGame {

struct TowerRoomObj;

// A tower floor: a fight room without walls whose doors, reward chest and begin chest follow the floor's
// record kept by the tower controller; its enemies are never strengthened by the difficulty star.
class RoomTower : public RoomFight {
public:
    std::shared_ptr<TowerRoomObj> towerRoomObj;
    int floor = 0;

    void SetRoomData(int floor, std::shared_ptr<TowerRoomObj> record, bool canstarstrengh);
    void after_load() override;
    void HandleUpdateNPCs();
    void OnRoomDataChanged(NoticeID, Args *) { HandleUpdateNPCs(); }

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace NuroGame
