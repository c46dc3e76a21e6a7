/*
 * Runs a reward chest from its birth animation to its single opening. LoadBox builds the armature,
 * whose events size the two circles, supply the frame id and start the idle animation. Trigger
 * contacts then broadcast NPC_IN and NPC_OUT with the chest's index, and an OPEN_BOX notice with
 * the same index pays out the reward. Load has to fill the circle references before LoadBox, which
 * otherwise sets no layers and attaches no relay.
 */
#include "modes/objects/NPC_Box.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/creature/Creature.h"
#include "core/cost/CostReason.h"
#include "core/progress/LevelModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/items/ItemModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/armature/Armature.h"
#include "host/physics/CircleCollider2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/tmx/TmxDepthSorter.h"
#include "host/tmx/TmxMap.h"
#include "kit/layout/TemplateRefs.h"
#include "modes/objects/NPCRangeRelay.h"

namespace NuroGame {

namespace {

constexpr int WeaponItemType = 101;

void SizeCircle(host::CircleCollider2D *c, const host::ArmatureEvent &event) {
    if (!c || event.floats.empty())
        return;
    // The art gives lengths in pixels, which LengthPixel converts to scene units. A size of 0
    // switches the circle off and a later positive one switches it on again; an event without
    // numbers changes nothing.
    c->SetRadius(event.floats[0] / ToolsInGame::LengthPixel);
    c->SetEnabled(c->Radius() > 0);
}

} // namespace

void NPC_Box::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "collision", collision);
    TemplateRefs::Read(GetObject(), props, "active", active);
}

std::string NPC_Box::ArmatureNameFor(int quality) {
    if (quality < 0 || quality > MaxQuality)
        return {};
    return "weaponbox" + std::to_string(quality);
}

void NPC_Box::LoadBox(int quality, host::TmxMap *roomMap, int index) {
    active_quality = quality;
    active_index = index;
    map = roomMap;
    // A chest stands among the map's rocks and creatures: it covers what stands behind it.
    host::TmxDepthSorter::BindOn(GetObject(), roomMap ? roomMap->GetObject() : nullptr);
    const std::string name = ArmatureNameFor(quality);
    if (name.empty())
        DebugTool::LogError("Box armature_name.Length == 0 quality" + std::to_string(quality));
    host::Armature *a = ToolsInGame::CreateArmatureComponent("Armatures/" + name + "_Data", name, GetObject(), false);
    if (!a) {
        DebugTool::LogError("无法载入" + name);
        return;
    }
    armature = a;
    // The listeners hold a reference instead of the bare pointer, so an event that comes after the
    // chest is gone does nothing.
    host::Ref<NPC_Box> self(this);
    a->AddListener(host::ArmatureEvent::FrameEvent, [self](const host::ArmatureEvent &e) {
        if (NPC_Box *box = self.Get())
            box->event_listener_delegate(host::ArmatureEvent::FrameEvent, e);
    });
    a->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &e) {
        // Only the end of "birth" leads to the idle animation; the ends of "start" and "after" are
        // ignored, so an opened chest keeps its last look.
        if (NPC_Box *box = self.Get(); box && e.name == "birth")
            box->Play("normal");
    });
    // Started after both listeners are in place, so no size or frame event of the birth animation
    // is missed.
    a->Play("birth", -1);
    if (host::CircleCollider2D *c = collision.Get()) {
        const int layer = Tools::GetGroupLayer(Group::Hero, LayerType::Wall);
        // A negative layer number leaves the object on the layer it has.
        if (layer >= 0)
            c->GetObject()->SetLayer(layer);
    }
    if (host::CircleCollider2D *c = active.Get()) {
        const int layer = Tools::GetGroupLayer(Group::Hero, LayerType::Event);
        if (layer >= 0)
            c->GetObject()->SetLayer(layer);
        // When the range circle sits on another object, its contacts reach OnTriggerEnter and
        // OnTriggerExit below through this relay.
        NPCRangeRelay::Attach(c, this);
    }
}

void NPC_Box::event_listener_delegate(const std::string &, const host::ArmatureEvent &event) {
    // Unlike the map objects, every size event counts: the art may close the range again.
    if (event.name == "collision_size")
        SizeCircle(collision.Get(), event);
    else if (event.name == "active_size")
        SizeCircle(active.Get(), event);
    else if (event.name == "show_ui" && !event.ints.empty())
        active_frameID = event.ints[0];
}

void NPC_Box::Play(const std::string &animation) {
    if (host::Armature *a = armature.Get())
        a->Play(animation, -1);
}

void NPC_Box::OnTriggerEnter(host::Collider2D &) {
    // An opened chest no longer offers its button.
    if (opened)
        return;
    ActiveUI();
    Play("start");
}

void NPC_Box::OnTriggerExit(host::Collider2D &) {
    // Leaving an opened chest must not bring back the closed look, but the notice below still goes
    // out, so that a button offered before the opening is withdrawn.
    if (!opened)
        Play("normal");
    InActiveUI();
}

void NPC_Box::ActiveUI() {
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{active_frameID, active_index});
}

void NPC_Box::InActiveUI() {
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{active_frameID, active_index});
}

void NPC_Box::HandleOpenBox(NoticeID, Args *args) {
    // Every enabled chest hears OPEN_BOX, so the index picks one: with chests 0 and 1, the
    // argument 1 opens only the second. A missing argument reads as -1, which matches no chest
    // numbered from 0.
    if (opened || ArgsTool::Get<int>(args, 0, -1) != active_index)
        return;
    Play("after");
    // This tests the pointer, not the contents: an empty list that was set still counts as the
    // reward, and no weapons are rolled.
    if (DropList) {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, active_quality, *DropList});
        if (Creature *hero = Creature::ViewControlCreature())
            hero->GetDropList(*DropList, CostReason::Bx);
        else // no hero to fly the items to: still granted, only without the show

            ItemModule::GetDropItems(*DropList, CostReason::Bx);
    } else {
        LevelModule *level = LevelModule::Instance();
        BagModule *bag = BagModule::Instance();
        ItemObjList weapons;
        // Without a LevelModule the roll is made for level 0.
        for (int id : WeaponModule::Instance()->OpenBox(active_quality, level ? level->CurrentLevel() : 0)) {
            if (bag)
                bag->AddWeaponToBag(id);
            // The frame is given the same ids that go into the bag, each as an item of count 1.
            weapons.push_back(MakeItem(WeaponItemType, id, 1));
        }
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_NEW_BOX_FRAME, active_quality, weapons});
    }
    opened = true;
}

void NPC_Box::OnEnable() {
    // Registered only while enabled, so a disabled chest does not react to OPEN_BOX.
    NoticeUI::RegisterNotice(NoticeID::OPEN_BOX, NoticeCall::Of<&NPC_Box::HandleOpenBox>(this));
}

void NPC_Box::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::OPEN_BOX, NoticeCall::Of<&NPC_Box::HandleOpenBox>(this));
}

NURO_COMPONENT(NPC_Box);

} // namespace NuroGame
