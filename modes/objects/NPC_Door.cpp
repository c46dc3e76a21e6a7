/*
 * Decides whether a door blocks from two flags, its own open and the shared defaultopen, and
 * UpdateDoor applies the result to collider and animation together. Each enabled door listens to
 * DOOR_EVENT itself. GM_DOOR_EVENT has one static handler for the whole class, registered while
 * the list of enabled doors is not empty.
 */
#include "modes/objects/NPC_Door.h"

#include "base/bus/NoticeUI.h"
#include "host/physics/Collider2D.h"
#include "host/scene/ComponentFactory.h"

#include <algorithm>

namespace NuroGame {

bool NPC_Door::defaultopen = false;

// Holds bare pointers, so OnDisable must take a door out before it goes away.
std::vector<NPC_Door *> &NPC_Door::Enabled() {
    static std::vector<NPC_Door *> doors;
    return doors;
}

void NPC_Door::LoadWithKey(const std::string &key, host::TmxMap *roomMap) {
    NPC_New::LoadWithKey(key, roomMap);
    // The template decides the first state: a door whose blocking circle it left off starts open.
    if (host::Collider2D *c = collision.Get())
        open = !c->Enabled();
    UpdateDoor();
}

void NPC_Door::UpdateDoor() {
    host::Collider2D *c = collision.Get();
    if (!c)
        return;
    // With open false and the switch on, the door is passable; switching back blocks it again,
    // because open was never touched.
    const bool closed = !open && !defaultopen;
    c->SetEnabled(closed);
    PlayAnimation(closed ? normal : start);
}

void NPC_Door::OnDoorEvent(NoticeID, Args *args) {
    // A notice without an argument closes the door.
    open = ArgsTool::Get<bool>(args, 0, false);
    UpdateDoor();
}

void NPC_Door::OnGMDoorEvent(NoticeID, Args *) {
    defaultopen = !defaultopen;
    // A door may go away while its neighbours refresh (an animation listener), so walk a copy.
    std::vector<host::Ref<NPC_Door>> doors(Enabled().begin(), Enabled().end());
    for (auto &d : doors)
        if (NPC_Door *door = d.Get())
            door->UpdateDoor();
}

void NPC_Door::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::DOOR_EVENT, NoticeCall::Of<&NPC_Door::OnDoorEvent>(this));
    auto &doors = Enabled();
    // Tested before this door is added, so only the first one registers. Two registrations would
    // flip the switch twice per notice and cancel out.
    if (doors.empty())
        NoticeUI::RegisterNotice(NoticeID::GM_DOOR_EVENT, NoticeCall::Of<&NPC_Door::OnGMDoorEvent>());
    if (std::find(doors.begin(), doors.end(), this) == doors.end())
        doors.push_back(this);
}

void NPC_Door::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::DOOR_EVENT, NoticeCall::Of<&NPC_Door::OnDoorEvent>(this));
    auto &doors = Enabled();
    doors.erase(std::remove(doors.begin(), doors.end(), this), doors.end());
    // Tested after the removal, so the last door to leave takes the shared handler with it.
    if (doors.empty())
        NoticeUI::UnRegisterNotice(NoticeID::GM_DOOR_EVENT, NoticeCall::Of<&NPC_Door::OnGMDoorEvent>());
}

NURO_COMPONENT(NPC_Door);

} // namespace NuroGame
