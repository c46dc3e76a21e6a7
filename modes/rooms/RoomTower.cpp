/*
 * Keeps a tower floor's doors, reward chests and begin chests in step with a shared record.
 * SetRoomData stores the record, loading sets up the doors and applies it once, and each tower
 * room-data notice received while enabled applies it again. The objects are not watching the
 * record, so a change to it shows only after such a notice.
 */
#include "modes/rooms/RoomTower.h"

#include "base/bus/NoticeUI.h"
#include "core/locale/LocalModule.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "modes/objects/NPC_Roguelike_Box.h"
#include "modes/objects/NPC_Roguelike_Door.h"
#include "modes/objects/NPC_Tower_Prebox.h"
#include "modes/tower/TowerRoomObj.h"

namespace NuroGame {

void RoomTower::SetRoomData(int n, std::shared_ptr<TowerRoomObj> record, bool canstarstrengh) {
    floor = n;
    towerRoomObj = std::move(record);
    can_star_strengh = canstarstrengh;
}

void RoomTower::after_load() {
    RoomFight::after_load();
    if (host::Object *layer = unitsobjlayer.Get())
        for (NPC_Roguelike_Door *door : layer->GetComponentsInChildren<NPC_Roguelike_Door>())
            door->InitDoor(false, themeID);
    HandleUpdateNPCs();
}

void RoomTower::HandleUpdateNPCs() {
    host::Object *layer = unitsobjlayer.Get();
    const TowerRoomObj *record = towerRoomObj.get();
    if (!layer || !record)
        return;
    for (NPC_Roguelike_Door *door : layer->GetComponentsInChildren<NPC_Roguelike_Door>(true))
        door->UpdateDoor(record->passed);
    for (NPC_Roguelike_Box *box : layer->GetComponentsInChildren<NPC_Roguelike_Box>(true))
        box->UpdateState(!record->passed, record->boxopend);
    for (NPC_Tower_Prebox *box : layer->GetComponentsInChildren<NPC_Tower_Prebox>(true)) {
        box->UpdateState(!record->begindrop, record->beginboxopen);
        // The label is filled with one less than the floor, so floor 5 prints 4, and it is written
        // only while begindrop is set.
        if (record->begindrop)
            box->SetText(host::Format(LocalModule::Local("1-{0}box_get"), floor - 1));
    }
}

void RoomTower::OnEnable() {
    RoomFight::OnEnable();
    NoticeUI::RegisterNotice(NoticeID::TOWER_ROOMDATA_CHANGED, NoticeCall::Of<&RoomTower::OnRoomDataChanged>(this));
}

void RoomTower::OnDisable() {
    RoomFight::OnDisable();
    NoticeUI::UnRegisterNotice(NoticeID::TOWER_ROOMDATA_CHANGED, NoticeCall::Of<&RoomTower::OnRoomDataChanged>(this));
}

NURO_COMPONENT(RoomTower);

} // namespace NuroGame
