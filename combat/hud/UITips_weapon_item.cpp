/*
 * Takes one pickup line through its life: LoadAndIn fills it and plays "in", and StartToDie plays
 * "out" and sets dead after a delay. The line never destroys itself; FightTips::ExpireLines reads
 * dying and dead and removes the object.
 */
#include "combat/hud/UITips_weapon_item.h"

#include "core/items/ItemObj.h"
#include "gear/items/Item.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Image.h"
#include "kit/frame/FrameParts.h"
#include "kit/widgets/TextEx.h"

namespace NuroGame {

void UITips_weapon_item::Load(const nlohmann::json &props) {
    if (auto *a = FrameParts::Find<host::Armature>(GetObject(), props, "armature"))
        armature = host::Ref<host::Armature>(a);
    if (auto *i = FrameParts::Find<host::Image>(GetObject(), props, "icon"))
        icon = host::Ref<host::Image>(i);
    if (auto *t = FrameParts::Find<TextEx>(GetObject(), props, "text"))
        text = host::Ref<TextEx>(t);
}

void UITips_weapon_item::PlayArmature(const char *name) {
    if (host::Armature *a = armature.Get())
        a->Play(name, -1);
}

void UITips_weapon_item::Reset() {
    PlayArmature("normal");
}

void UITips_weapon_item::LoadAndIn(const ItemObj &item) {
    Item::IconUI(item, icon.Get(), text.Get(), 0);
    PlayArmature("in");
}

void UITips_weapon_item::StartToDie() {
    // Set at once, not in the routine, because ExpireLines tests it on its next pass and would
    // otherwise start the exit again.
    dying = true;
    PlayArmature("out");
    StartRoutine(Die());
}

// The one-second wait gives "out" time on screen before the owner may destroy the line.
host::Routine UITips_weapon_item::Die() {
    co_await host::WaitSeconds{1.0f};
    dead = true;
}

NURO_COMPONENT(UITips_weapon_item);

} // namespace NuroGame
