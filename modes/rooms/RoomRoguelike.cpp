/*
 * Keeps a roguelike room's doors, chests, stairs, passages and keepers in step with the room's
 * record. Loading sets up the doors by their neighbours first and then pushes the record's state
 * to the objects; while the component is enabled, the room-data notice repeats that second step.
 * SetRoomData has to run before loading ends, since without a record both steps return and leave
 * the objects as they were.
 */
#include "modes/rooms/RoomRoguelike.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "modes/objects/NPC_Roguelike_Box.h"
#include "modes/objects/NPC_Roguelike_Door.h"
#include "modes/objects/NPC_Roguelike_FightShop.h"
#include "modes/objects/NPC_Roguelike_NextFloor.h"
#include "modes/objects/NPC_Roguelike_Store.h"
#include "modes/objects/NPC_Roguelike_ToGod.h"
#include "modes/roguelike/FightShopModule.h"

namespace NuroGame {

namespace {

// A null layer gives an empty list, so callers can loop over the result unchecked.
template <class T> std::vector<T *> Active(host::Object *layer) {
    std::vector<T *> found;
    if (!layer)
        return found;
    for (T *c : layer->GetComponentsInChildren<T>(false))
        found.push_back(c);
    return found;
}

} // namespace

void RoomRoguelike::OnEnable() {
    RoomFight::OnEnable();
    NoticeUI::RegisterNotice(NoticeID::ROGUELIKE_ROOMDATA_CHANGED,
                             NoticeCall::Of<&RoomRoguelike::HandleUpdateNPCs>(this));
}

void RoomRoguelike::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::ROGUELIKE_ROOMDATA_CHANGED,
                               NoticeCall::Of<&RoomRoguelike::HandleUpdateNPCs>(this));
    RoomFight::OnDisable();
}

void RoomRoguelike::after_load() {
    RoomFight::after_load();
    InitRoguelikeDoors();
    HandleUpdateNPCs();
}

void RoomRoguelike::InitRoguelikeDoors() {
    if (!roomdata)
        return;
    // Directions count from one and neighbours from zero: direction 1 reads Neighbour(0), and a
    // '0' there means that side has none, which makes the door a wall.
    for (NPC_Roguelike_Door *door : Active<NPC_Roguelike_Door>(unitsobjlayer.Get()))
        door->InitDoor(roomdata->Neighbour(door->Direction() - 1) == '0', themeID);
}

void RoomRoguelike::HandleUpdateNPCs(NoticeID, Args *) {
    if (!roomdata)
        return;
    const bool passed = roomdata->Has("passed");
    const bool opened = roomdata->Has("opened");
    FightShopModule *shopModule = FightShopModule::Instance();
    // Without the shop module the run counts as having no shop, so the keepers are passed true,
    // where a shop would give them false.
    const bool shop = shopModule && shopModule->haveFightShop();
    host::Object *layer = unitsobjlayer.Get();
    for (NPC_Roguelike_Door *door : Active<NPC_Roguelike_Door>(layer))
        door->UpdateDoor(passed);
    for (NPC_Roguelike_Box *box : Active<NPC_Roguelike_Box>(layer))
        box->UpdateState(!passed, opened);
    for (NPC_Roguelike_NextFloor *stairs : Active<NPC_Roguelike_NextFloor>(layer))
        stairs->UpdateState(!passed);
    for (NPC_Roguelike_ToGod *passage : Active<NPC_Roguelike_ToGod>(layer))
        passage->UpdateState(!passed);
    for (NPC_Roguelike_FightShop *keeper : Active<NPC_Roguelike_FightShop>(layer))
        keeper->UpdateState(!shop);
    for (NPC_Roguelike_Store *keeper : Active<NPC_Roguelike_Store>(layer))
        keeper->UpdateState(!shop);
}

NURO_COMPONENT(RoomRoguelike);

} // namespace NuroGame
