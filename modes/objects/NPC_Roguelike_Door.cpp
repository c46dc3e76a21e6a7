/*
 * Sets up a room door in steps that depend on their order: LoadWithKey reads the side, InitDoor
 * uses it to make a door or a wall, and UpdateDoor then opens or closes what stayed a door.
 */
#include "modes/objects/NPC_Roguelike_Door.h"

#include "core/tools/FrameTools.h"
#include "host/armature/Armature.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/Collider2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "tables/rows/npc/NPCData.h"

namespace NuroGame {

void NPC_Roguelike_Door::LoadWithKey(const std::string &key, host::TmxMap *roomMap) {
    NPC_New::LoadWithKey(key, roomMap);
    // Read from the row itself, so the side is known even when the base load stopped before
    // setting extra_data.
    if (auto row = NPCData::GetData(key))
        direction_ = ParseExtra(row->ExtraData);
}

bool NPC_Roguelike_Door::IsWall() const {
    host::Armature *a = Armature();
    return wall_ || (a && !a->GetObject()->ActiveSelf());
}

void NPC_Roguelike_Door::InitDoor(bool iswall, int /*themeID*/) {
    host::Armature *a = Armature();
    wall_ = iswall;
    if (iswall) {
        if (a)
            a->GetObject()->SetActive(false);
        if (host::Object *wall = FrameTools::CreateTemplate(GetObject(), Across() ? WallAcross : WallAlong))
            wall->GetTransform().SetLocalPosition(Across() ? host::Vec3{0, 1.8f, 0.045f} : host::Vec3{0, 0.44f, -1});
    } else if (a) {
        a->GetObject()->SetActive(true);
    }
    if (Across()) {
        // A box on the root is preferred to the "collision" one. Swapping x and y turns it by a
        // quarter: a size of 2 by 0.5 becomes 0.5 by 2, and a second call would turn it back.
        auto *box = GetObject()->GetComponent<host::BoxCollider2D>();
        if (!box)
            box = dynamic_cast<host::BoxCollider2D *>(collision.Get());
        if (box) {
            host::Vec2 o = box->Offset(), s = box->Size();
            box->SetOffset({o.y, o.x});
            box->SetSize({s.y, s.x});
        }
    }
}

void NPC_Roguelike_Door::UpdateDoor(bool isopen) {
    host::Collider2D *c = collision.Get();
    if (!c || IsWall())
        return;
    c->SetEnabled(!isopen);
    PlayAnimation(isopen ? start : normal);
}

NURO_COMPONENT(NPC_Roguelike_Door);

} // namespace NuroGame
