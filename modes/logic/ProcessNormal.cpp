#include "modes/logic/ProcessNormal.h"

#include "modes/logic/ModeTools.h"
#include "modes/rooms/RoomBase.h"
#include "tables/rows/maps/ZZZ_PortalData.h"
#include "tables/rows/maps/ZZZ_RoomData.h"

namespace NuroGame {

void ProcessNormal::InRoom(host::Object *roomObject) {
    ProcessBase::InRoom(roomObject);
    RoomBase *room = roomObject->AddComponent<RoomBase>();
    auto portal = ZZZ_PortalData::GetData(stageID);
    if (!portal)
        return;
    current_room_ID = portal->RoomID;
    auto row = ZZZ_RoomData::GetData(current_room_ID);
    if (!row)
        return;
    // A hub whose map names a random-map row shows one of its maps on every entry.
    const int map = ModeTools::TestMapIDRandom(row->MapID);
    // The transition and the birth point are the portal's: the same hub is entered from several places.
    room->InitRoom(row->ThemeID, map, row->TitleID, portal->TransformID, portal->BirthIndex);
}

void ProcessNormal::OutRoom(int door) {
    ProcessBase::OutRoom(door);
}

} // namespace NuroGame
