#include "combat/creature/Creature.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/buffs/BuffStep.h"
#include "combat/creature/CreatureHeadUI.h"
#include "combat/creature/NuroPath.h"
#include "combat/enemies/BehaviorTreeLinker.h"
#include "combat/enemies/BehaviorTreeModule.h"
#include "combat/fight/FightModule.h"
#include "combat/hits/HitHandling.h"
#include "combat/hud/CreatureUI.h"
#include "combat/hud/DropMove.h"
#include "combat/skills/SkillActivation.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/Item.h"
#include "gear/items/ItemModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/armature/Armature.h"
#include "host/loop/Time.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "host/tmx/TmxDepthSorter.h"
#include "host/tmx/TmxRect.h"
#include "modes/logic/LogicModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/EnimyStruct.h"
#include "tables/rows/creatures/ZZZ_RandomCreatureID.h"
#include "tables/rows/roguelike/Roguelike_RandomTaskID.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

namespace NuroGame {

host::Ref<Creature> Creature::s_viewControl;

namespace {

constexpr int RandomCreatureIDStart = 10001;

// The four notices every creature hears while enabled.
struct CommonNotice {
    NoticeID id;
    void (Creature::*handler)(NoticeID, Args *);
};

std::string TwoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

Args Self(Creature *c) {
    return Args{static_cast<FieldCreature *>(c)};
}

} // namespace

// ---------------------------------------------------------------- notices

#define NURO_CREATURE_COMMON(X)                                                                                        \
    X(UIHeroUnExit, UnInitHero)                                                                                        \
    X(UIControlExit, UnInitViewControl)                                                                                \
    X(CHANGE_WEAPON, ChangeWeapon)                                                                                     \
    X(BATTLE_OVER, OnBattleOver)

// In the order a hero registers them when it starts; CREATURE_ENTER_HERO goes out after the thirteenth.
#define NURO_CREATURE_HERO_FIRST(X)                                                                                    \
    X(VALUE_LV, HandleLv)                                                                                              \
    X(HANDLE_CONTROL, UIControlStickNotice)                                                                            \
    X(HANDLE_BTN, UIControlSkillNotice)                                                                                \
    X(VALUE_PRACTICE, UpdateData)                                                                                      \
    X(UPDATE_HEAVY, UpdateData)                                                                                        \
    X(SAFE_OR_NOT, SetSafe)                                                                                            \
    X(HERO_RECEIVE_ITEM, HandleReceiveGold)                                                                            \
    X(ON_WEAPONDATA_CHANGED, OnWeaponChanged)                                                                          \
    X(GM_HERO_DIE, OnHandleHeroDie)                                                                                    \
    X(CLEAR_ROOM, OnHandleClearRoom)                                                                                   \
    X(CLEAR_PASS, OnHandleClearPass)                                                                                   \
    X(HERO_SKILL, OnHandleHeroSkill)                                                                                   \
    X(RELIVE_HERO, OnHandleRelive)

#define NURO_CREATURE_HERO_LATER(X)                                                                                    \
    X(EQUIPIT, ChangeEquip)                                                                                            \
    X(EQUIPLV, ChangeEquip)                                                                                            \
    X(EQUIPSTAR, ChangeEquip)                                                                                          \
    X(EQUIPUPDATE, ChangeEquip)                                                                                        \
    X(TALENT_LEVELUP, ChangeTalent)                                                                                    \
    X(TALENT_RESET, ChangeTalent)                                                                                      \
    X(EnimyDead, OnHandleEnimyDie)

#define NURO_REGISTER(id, method) NoticeUI::RegisterNotice(NoticeID::id, NoticeCall::Of<&Creature::method>(this));
#define NURO_UNREGISTER(id, method) NoticeUI::UnRegisterNotice(NoticeID::id, NoticeCall::Of<&Creature::method>(this));
#define NURO_COUNT(id, method) +1

void Creature::RegisterCommon() {
    if (commonRegistered_)
        return;
    NURO_CREATURE_COMMON(NURO_REGISTER)
    commonRegistered_ = true;
}

void Creature::UnregisterCommon() {
    if (!commonRegistered_)
        return;
    NURO_CREATURE_COMMON(NURO_UNREGISTER)
    commonRegistered_ = false;
}

void Creature::RegisterHero() {
    NURO_CREATURE_HERO_FIRST(NURO_REGISTER)
    heroRegistered_ = true;
    NoticeUI::Broadcast(NoticeID::CREATURE_ENTER_HERO, Self(this));
    NURO_CREATURE_HERO_LATER(NURO_REGISTER)
}

void Creature::UnregisterHero() {
    if (!heroRegistered_)
        return;
    NURO_CREATURE_HERO_FIRST(NURO_UNREGISTER)
    NURO_CREATURE_HERO_LATER(NURO_UNREGISTER)
    heroRegistered_ = false;
}

int Creature::RegisteredNoticeCount() const {
    int common = 0 NURO_CREATURE_COMMON(NURO_COUNT);
    int hero = 0 NURO_CREATURE_HERO_FIRST(NURO_COUNT) NURO_CREATURE_HERO_LATER(NURO_COUNT);
    return (commonRegistered_ ? common : 0) + (heroRegistered_ ? hero : 0);
}

#undef NURO_REGISTER
#undef NURO_UNREGISTER
#undef NURO_COUNT

// ---------------------------------------------------------------- host callbacks

void Creature::FindParts() {
    // The hit circle is the trigger among the template's circles; the solid one keeps the body off walls.
    if (!circle)
        for (auto *c : GetObject()->GetComponentsInChildren<host::CircleCollider2D>(true))
            if (c->IsTrigger()) {
                circle = host::Ref<host::CircleCollider2D>(c);
                break;
            }
    if (!nuropath)
        nuropath = host::Ref<NuroPath>(GetObject()->GetComponent<NuroPath>());
}

void Creature::Awake() {
    FindParts();
}

void Creature::OnEnable() {
    RegisterCommon();
}

void Creature::Start() {
    // Only the first start: a hero switched off and on again keeps the four common notices alone.
    if (heroStarted_ || !IsHero())
        return;
    heroStarted_ = true;
    RegisterHero();
}

void Creature::OnDisable() {
    if (IsHero()) {
        NoticeUI::Broadcast(NoticeID::UIHeroUnExit, Args{});
        UnregisterHero();
    }
    UnregisterCommon();
}

void Creature::OnDestroy() {
    UnregisterHero();
    UnregisterCommon();
    if (BehaviorTreeLinker *linker = btlinker.Get())
        linker->CreatureDisconnect();
    btlinker.Reset();
}

void Creature::FixedUpdate() {
    if (IsHero() && softdata && !dying)
        SweepMapTriggers();
    if (softdata && !stopupdate) {
        if (softdata->HP() <= 0 && !dying && !(IsHero() && softdata->Safe()))
            Die();
        BuffStep::UpdateBuffs(*this, host::Time::FixedDeltaTime());
        softdata->UpdateSoftdata();
        if (creatureui)
            PlaceHeadUI();
        if (use_ui_control && IsALive() && UIControl())
            StickStep(host::Time::FixedDeltaTime());
    }
    UpdateData();
}

void Creature::Update() {
    if (unselecttime > 0)
        unselecttime -= host::Time::DeltaTime();
    if (!stopupdate) {
        UpdateAngle();
        ShowAngle();
    }
}

// ---------------------------------------------------------------- creation and loading

int Creature::TestCreatureIDRandom(int id) {
    if (id < RandomCreatureIDStart)
        return id;
    auto row = ZZZ_RandomCreatureID::GetData(id);
    if (!row)
        return id; // the table logged the missing pool
    if (row->creatureIDArray.empty())
        return 0;
    size_t index = static_cast<size_t>(ToolsInGame::GetRandomFromDataArray(row->creatureIDArray));
    return index < row->creatureIDArray.size() ? static_cast<int>(row->creatureIDArray[index]) : 0;
}

void Creature::LoadWithStructData(int groupValue, EnimyStruct &cs, host::Object *map, host::Object *headUI) {
    cs.creatureID = TestCreatureIDRandom(cs.creatureID);
    creatureID = cs.creatureID;
    Load(groupValue, cs, map, headUI);
}

void Creature::Load(int groupValue, const EnimyStruct &cs, host::Object *map, host::Object *headUI) {
    group = static_cast<Group>(groupValue);
    attachedMap_ = host::Ref<host::Object>(map);
    creatureID = cs.creatureID;
    auto row = CreatureData::GetData(creatureID);
    if (!row) {
        DebugTool::LogError("Creature: 没有这个生物 " + std::to_string(creatureID));
        return;
    }
    creatureType = static_cast<CreatureType>(static_cast<int>(row->CreatureType));
    FindParts();
    host::TmxDepthSorter::BindOn(GetObject(), map);

    host::Armature *built =
        ToolsInGame::CreateArmatureComponent(row->ArmatureFile + "_Data", row->ArmatureName, GetObject(), false);
    body = host::Ref<host::Armature>(built);
    if (built)
        built->AddListener(host::ArmatureEvent::Complete,
                           [ref = host::Ref<Creature>(this)](const host::ArmatureEvent &e) {
                               if (Creature *self = ref.Get())
                                   self->OnBodyComplete(e.name);
                           });

    if (host::Rigidbody2D *rigid = Rigid()) {
        int moveLayer = Tools::GetGroupLayer(group, LayerType::Move);
        if (moveLayer >= 0)
            GetObject()->SetLayer(moveLayer);
        rigid->SetMass(static_cast<float>(row->Mass) > 0.0f ? static_cast<float>(row->Mass) : 1.0f);
    }
    FitHitCircle();

    if (built) {
        if (host::ArmatureSlot *slot = built->GetSlot("slot_state"))
            state = host::Ref<host::Armature>(slot->SetChildArmature(
                ToolsInGame::CreateArmatureComponent(ToolsInGame::StateArmature, "fx_state", GetObject(), false)));
        if (host::ArmatureSlot *slot = built->GetSlot("slot_hit"))
            hit = host::Ref<host::Armature>(slot->SetChildArmature(
                ToolsInGame::CreateArmatureComponent(ToolsInGame::HitArmature, "fx_hit", GetObject(), false)));
    }

    action_lr.Init(
        4, [this](const std::string &action, int count) { OnActionChanged(action, count); }, true);
    action_lr.Add("stand", 1, 0);

    softdata = std::make_shared<CreatureSoftdata>();
    softdata->InitDefault(cs, [this](const int &buffId, const int &) { BuffStep::ShowBuff(*this, buffId); });
    auto none = BuffData::GetData(0);
    softdata->BuffRank().Add(0, 1, none ? static_cast<int>(none->ShowPriority) : 0);

    float scale = static_cast<float>(row->BodyScale);
    GetTransform().SetLocalScale({scale, scale, 1});

    AppendWeapon(softdata->GetWeaponID());

    if (creatureType == CreatureType::BOSS)
        NoticeUI::Broadcast(NoticeID::VALUE_BOSSHP, Args{softdata->HP(), softdata->MaxHP()});

    creatureui = host::Ref<host::Object>(headUI);
    if (CreatureHeadUI *ui = HeadUI())
        ui->InitCreatureTitleUI(creatureID, cs.lv);

    if (!cs.btname.empty())
        if (BehaviorTreeModule *trees = BehaviorTreeModule::Instance())
            if (BehaviorTreeLinker *linker = trees->GetBehaviorTreeLinker(cs.btname)) {
                btlinker = host::Ref<BehaviorTreeLinker>(linker);
                linker->CreatureConnect(this);
            }

    if (NuroPath *path = nuropath.Get())
        path->Init(Rigid());

    viewRange = static_cast<float>(row->ViewRange) / ToolsInGame::LengthPixel;
    UpdateData();
}

void Creature::FitHitCircle() {
    host::CircleCollider2D *c = circle.Get();
    host::Armature *b = body.Get();
    if (!c)
        return;
    if (b) {
        // The art authors the hit circle as an empty display: its x scale is the radius, its place the offset.
        if (host::ArmatureSlot *slot = b->GetSlot("move_box"); slot && slot->CurrentDisplay()) {
            host::ArmatureData::Pose pose = slot->DisplayTransform();
            float ppu = b->Data() ? b->Data()->PixelsPerUnit() : ToolsInGame::LengthPixel;
            c->SetRadius(pose.scaleX);
            c->SetOffset({pose.x / ppu, -pose.y / ppu});
        }
    }
    int layer = Tools::GetGroupLayer(group, LayerType::Hitbox);
    if (layer >= 0)
        c->GetObject()->SetLayer(layer);
}

void Creature::AppendWeapon(int weaponID) {
    host::Armature *b = body.Get();
    if (!b)
        return;
    host::Object *parent = weaponParent_.Get();
    if (!parent) {
        host::Object *display = b->GetSlotDisplay("slot_weapon");
        if (!display) {
            DebugTool::LogError("Creature: 没有 slot_weapon " + std::to_string(creatureID));
            return;
        }
        parent = host::Object::Create("wgo", display);
        parent->GetTransform().SetLocalPosition({0, 0, 0});
        weaponParent_ = host::Ref<host::Object>(parent);
    } else if (host::Armature *old = weapon.Get()) {
        host::Object *oldObject = old->GetObject();
        oldObject->SetParent(nullptr);
        host::Object::Destroy(oldObject);
        weapon.Reset();
    }
    WeaponModule *weapons = WeaponModule::Instance();
    std::shared_ptr<WeaponStruct> w = weapons ? weapons->GetWeapon(weaponID) : nullptr;
    if (!w)
        return;
    host::Armature *built = ToolsInGame::CreateArmatureComponent(w->armaturefile + "_Data", w->armture, parent, false);
    if (!built)
        return;
    built->AddListener(host::ArmatureEvent::Complete, [ref = host::Ref<host::Armature>(built)](const auto &) {
        if (host::Armature *a = ref.Get())
            a->Play(Tools::RandAction("normal", 1), 0);
    });
    std::string digits = TwoDigits(w->level);
    if (host::ArmatureSlot *slot = built->GetSlot("weapon_png"))
        slot->SetDisplayImage(digits);
    if (host::ArmatureSlot *slot = built->GetSlot("weapon_png2"))
        slot->SetDisplayImage("a" + digits);
    weapon = host::Ref<host::Armature>(built);
    if (!aim)
        aim = host::Ref<host::Object>(b->GetSlotDisplay("slot_aim"));
}

void Creature::BeforeEnter() {
    CreatureActive(false);
}

void Creature::EnterGame() {
    NoticeUI::Broadcast(NoticeID::CREATURE_ENTER_ENIMY, Self(this));
    CreatureActive(true);
}

void Creature::CreatureActive(bool active) {
    if (host::CircleCollider2D *c = circle.Get())
        c->SetEnabled(active);
    if (BehaviorTreeLinker *linker = btlinker.Get())
        linker->CreatureActive(active);
    if (NuroPath *path = nuropath.Get())
        path->SetEnabled(active);
}

void Creature::ShowCreature(bool show) {
    if (host::Object *ui = creatureui.Get())
        ui->SetActive(show);
    GetObject()->SetActive(show);
}

void Creature::EnimyBirth() {
    ActiveSkillByIndex(BirthSkillSlot);
    if (softdata)
        softdata->SetHP(softdata->MaxHP());
}

void Creature::StrenghtenEnimy(int star) {
    if (softdata)
        softdata->StrenghtenEnimy(star);
}

void Creature::RemoveCreature(float delay) {
    if (host::Object *ui = creatureui.Get()) {
        ui->SetParent(nullptr);
        host::Object::Destroy(ui);
    }
    creatureui.Reset();
    host::Object::Destroy(GetObject(), delay);
}

host::Routine Creature::RecoverTimescale(float delay) {
    co_await host::WaitRealSeconds{delay};
    host::Time::SetTimeScale(1);
}

CreatureHeadUI *Creature::HeadUI() const {
    host::Object *o = creatureui.Get();
    return o ? o->GetComponent<CreatureHeadUI>() : nullptr;
}

host::Rigidbody2D *Creature::Rigid() const {
    if (host::CircleCollider2D *c = circle.Get())
        if (host::Rigidbody2D *r = c->AttachedRigidbody())
            return r;
    return GetObject()->GetComponent<host::Rigidbody2D>();
}

// ---------------------------------------------------------------- the player's hero

void Creature::RegistToViewControlCreature() {
    s_viewControl = host::Ref<Creature>(this);
    NoticeUI::Broadcast(NoticeID::UIHeroEnter, Args{});
}

void Creature::BindingCreatureWithViewControl(Control_Interface *panel) {
    Creature *hero = ViewControlCreature();
    if (!hero || !hero->softdata || !panel)
        return;
    hero->SetUIControl(panel);
    panel->SetSoftdata(hero->softdata);
}

void Creature::SetUIControl(Control_Interface *control) {
    uiControl_ = control;
    auto *component = dynamic_cast<host::Component *>(control);
    uiControlWatched_ = component != nullptr;
    uiControlComponent_ = host::Ref<host::Component>(component);
}

Control_Interface *Creature::UIControl() const {
    if (uiControlWatched_ && !uiControlComponent_)
        return nullptr;
    return uiControl_;
}

void Creature::BindingStateView(CreatureStateInterface *view) {
    stateView_ = view;
    auto *component = dynamic_cast<host::Component *>(view);
    stateViewWatched_ = component != nullptr;
    stateViewComponent_ = host::Ref<host::Component>(component);
    if (!view)
        return;
    view->BingSoftdata(softdata);
    view->CreatureEvent(CreatureStateEvent::Birth, 0);
}

CreatureStateInterface *Creature::StateView() const {
    if (stateViewWatched_ && !stateViewComponent_)
        return nullptr;
    return stateView_;
}

// ---------------------------------------------------------------- notice handlers

void Creature::UnInitHero(NoticeID, Args *) {
    if (!IsHero())
        return;
    SetUIControl(nullptr);
    s_viewControl.Reset();
}

void Creature::UnInitViewControl(NoticeID, Args *) {
    if (IsHero())
        SetUIControl(nullptr);
}

void Creature::ChangeWeapon(NoticeID, Args *args) {
    if (!IsHero() || !softdata)
        return;
    int newWeapon = ArgsTool::Get<int>(args, 0);
    int old = 0;
    if (HerosModule *heroes = HerosModule::Instance()) {
        old = heroes->GetHeroWeaponID(creatureID);
        heroes->SetHeroAWeaponID(creatureID, newWeapon);
    }
    if (BagModule *bag = BagModule::Instance()) {
        bag->RemoveWeaponFromBag(newWeapon);
        bag->AddWeaponToBag(old);
    }
    AppendWeapon(newWeapon);
    NoticeUI::Broadcast(NoticeID::ON_WEAPONDATA_CHANGED, Args{});
    softdata->UpdateWeapon();
}

void Creature::OnBattleOver(NoticeID, Args *) {
    stopupdate = true;
    CreatureActive(false);
}

void Creature::HandleLv(NoticeID, Args *) {
    if (!softdata)
        return;
    softdata->UpLv();
    SkillActivation::OnSkillEvent(*this, NoticeID::VALUE_LV, nullptr);
}

void Creature::UIControlStickNotice(NoticeID, Args *args) {
    switch (static_cast<ControlAction>(ArgsTool::Get<int>(args, 0, static_cast<int>(ControlAction::Drag)))) {
    case ControlAction::Begin:
        use_ui_control = true;
        move_action_start();
        break;
    case ControlAction::End:
        move_action_end();
        use_ui_control = false;
        break;
    case ControlAction::Drag:
        break;
    }
}

void Creature::UIControlSkillNotice(NoticeID, Args *args) {
    if (softdata)
        SkillActivation::UIControlSkillNotice(*this,
                                              ArgsTool::Get<int>(args, 0, static_cast<int>(ControlAction::Drag)));
}

void Creature::UpdateData(NoticeID id, Args *) {
    if (!softdata)
        return;
    // Practice adds to the hero's attack: a new level counts from now, not from the next scene.
    if (id == NoticeID::VALUE_PRACTICE && IsHero())
        softdata->UpdateBaseInfo();
    if (NuroPath *path = nuropath.Get())
        path->canMove = softdata->AIPath();
}

void Creature::SetSafe(NoticeID, Args *args) {
    if (softdata)
        softdata->SetSafe(ArgsTool::Get<bool>(args, 0));
}

void Creature::HandleReceiveGold(NoticeID, Args *args) {
    CreatureHeadUI *ui = HeadUI();
    if (!ui)
        return;
    if (auto item = ArgsTool::GetRecord<ItemObj>(args, 0))
        ui->ShowReceiveItem(*item);
    else if (ArgsTool::Has(args, 0))
        if (auto *plain = std::any_cast<ItemObj>(&(*args)[0]))
            ui->ShowReceiveItem(*plain);
}

void Creature::OnWeaponChanged(NoticeID, Args *) {
    if (softdata)
        softdata->UpdateBaseInfo();
}

void Creature::OnHandleHeroDie(NoticeID, Args *) {
    if (softdata)
        softdata->SetHp(0);
}

void Creature::OnHandleClearRoom(NoticeID, Args *) {
    ActiveSkillByIndex(13);
}

void Creature::OnHandleClearPass(NoticeID, Args *) {
    ActiveSkillByIndex(14);
}

void Creature::OnHandleHeroSkill(NoticeID, Args *args) {
    int skillId = ArgsTool::Get<int>(args, 0);
    if (skillId > 0)
        ActiveSkillByID(skillId);
}

void Creature::OnHandleRelive(NoticeID, Args *) {
    if (!softdata)
        return;
    dying = false;
    CreatureActive(true);
    action_lr.Remove("dead");
    softdata->Relive();
    NoticeUI::Broadcast(NoticeID::CREATURE_ENTER_HERO, Self(this));
    ActiveSkillByIndex(ReliveSkillSlot);
    UpdateData();
}

void Creature::ChangeEquip(NoticeID, Args *) {
    if (IsHero() && softdata)
        softdata->UpdateBaseInfo();
}

void Creature::ChangeTalent(NoticeID, Args *) {
    if (IsHero() && softdata)
        softdata->UpdateBaseInfo();
}

void Creature::OnHandleEnimyDie(NoticeID, Args *args) {
    if (softdata)
        SkillActivation::OnSkillEvent(*this, NoticeID::EnimyDead, args);
}

// ---------------------------------------------------------------- body animation

void Creature::OnActionChanged(const std::string &action, int count) {
    host::Armature *b = body.Get();
    if (!b || action.empty())
        return;
    bool loop = action == "stand" || action == "walk";
    b->Play(Tools::RandAction(action, count), loop ? 0 : 1);
}

void Creature::OnBodyComplete(const std::string &animation) {
    if (animation.empty())
        return;
    std::string action = animation.substr(0, animation.size() - 1);
    if (action != "stand" && action != "walk" && action != "dead")
        action_lr.Remove(action);
}

void Creature::move_action_start() {
    action_lr.Add("walk", 1, 1);
}

void Creature::move_action_end() {
    action_lr.Remove("walk");
}

// ---------------------------------------------------------------- movement and facing

float Creature::SpeedCap() const {
    if (!softdata)
        return 0;
    float a = IsHero() && softdata->Safe() ? SafeSpeedFactor : SpeedFactor;
    return a * softdata->MSpeed();
}

void Creature::UpdatePosition(host::Vec2 increment) {
    host::Rigidbody2D *rigid = Rigid();
    if (!rigid)
        return;
    // Move speeds are table pixels a second, like every speed the tables give; the body moves in world units.
    host::Vec2 v = rigid->Velocity() * ToolsInGame::LengthPixel + increment;
    float cap = SpeedCap();
    float length = v.Length();
    if (length > cap)
        v = length > 0 ? v * (cap / length) : host::Vec2{};
    rigid->SetVelocity(v / ToolsInGame::LengthPixel);
}

void Creature::StickStep(float dt) {
    Control_Interface *control = UIControl();
    if (!control)
        return;
    CMD c = control->GetCMD();
    float k = dt * StickScale;
    UpdatePosition(host::Vec2{c.x, c.y} * (k * k));
}

void Creature::UpdateAngle() {
    if (circleExist_) {
        angle = CircleAngle;
        return;
    }
    if (Control_Interface *control = UIControl()) {
        CMD c = control->GetCMD();
        if (!c.StickAtRest())
            angle = FrameTools::GetAngle(c.x, c.y);
    }
}

void Creature::ShowAngle() {
    host::Armature *b = body.Get();
    if (!b)
        return;
    bool left = Tools::IsLeft(angle);
    if (b->FlipX() != left)
        b->SetFlipX(left);
    if (host::Armature *w = weapon.Get())
        w->GetTransform().SetLocalRotation(FrameTools::AngleToRotation(left ? 180 - angle : angle));
}

void Creature::PlaceHeadUI() {
    host::Object *ui = creatureui.Get();
    host::Armature *b = body.Get();
    if (!ui)
        return;
    if (b)
        if (host::Object *slot = b->GetSlotDisplay("slot_ui")) {
            host::Vec3 world = slot->GetTransform().Position();
            world.z = HeadUIDepth;
            host::Object *parent = ui->Parent();
            ui->GetTransform().SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(world) : world);
        }
    if (CreatureHeadUI *head = HeadUI())
        head->SetBlood(softdata->HP(), softdata->MaxHP());
}

// ---------------------------------------------------------------- death

void Creature::Die() {
    dying = true;
    host::Armature *b = body.Get();
    float d = b ? b->AnimationDuration("dead1") : 0.0f;
    action_lr.Add("dead", 1, 3);
    // Fires already waiting for their delay still go off; only the handles are forgotten.
    SkillActivation::StopDelayingFires(*this);
    CreatureActive(false);
    if (!IsHero()) {
        NoticeUI::Broadcast(NoticeID::EnimyDead, Self(this));
        NoticeUI::Broadcast(NoticeID::BATTLEEVENT_KILLENIMY, Args{});
        NoticeUI::Broadcast(NoticeID::CREATURE_EXIT_ENIMY, Self(this));
        GrantKillRewards();
        RemoveCreature(d + 0.1f);
        RecordKill();
    } else {
        NoticeUI::Broadcast(NoticeID::HeroDead, Self(this));
        NoticeUI::Broadcast(NoticeID::CREATURE_EXIT_HERO, Self(this));
    }
    OnDieHandleBullet();
}

void Creature::GetDropList(const ItemObjList &list, CostReason reason) {
    ItemModule::GetDropItems(list, reason);
    if (host::Object *ui = creatureui.Get())
        DropMove::Show(ui, list);
}

void Creature::GrantKillRewards() {
    FightModule *fight = FightModule::Instance();
    if (!DropList.empty()) {
        GetDropList(DropList, CostReason::Ed);
        if (fight)
            fight->RecordPickupItemList(DropList);
    }
    if (int exp = softdata->GetKilledExp(); exp > 0)
        if (HerosModule *heroes = HerosModule::Instance())
            heroes->GainExp(heroes->GetCurrentHero(), exp);
    if (int talentExp = softdata->GetKilledTalentExp(); talentExp > 0) {
        // Talent experience is granted as it is, without the fly-in, but the run's pickups list it.
        ItemObjPtr item = MakeItem(Item::TalentExp, 0, talentExp);
        if (fight)
            fight->RecordPickupItem(item);
        ItemModule::GetDropItems(ItemObjList{item}, CostReason::Dr);
    }
}

void Creature::RecordKill() {
    FightModule *fight = FightModule::Instance();
    if (!fight)
        return;
    if (creatureType == CreatureType::PUPPY || creatureType == CreatureType::DISTANCE)
        fight->PlusRecord("puppy", 1);
    else if (creatureType == CreatureType::ELITE)
        fight->PlusRecord("elite", 1);
}

// ---------------------------------------------------------------- verbs

void Creature::walk(float end) {
    move_action_start();
    NuroPath *path = nuropath.Get();
    if (!path)
        return;
    path->maxSpeed = Speed() * 0.1f;
    path->endReachedDistance = end / ToolsInGame::LengthPixel;
    path->SetTargetAndType(CirclePos.x, CirclePos.y, NuroPath::WalkType::Follow);
}

void Creature::walk_flee(int, int, float, float end) {
    move_action_start();
    NuroPath *path = nuropath.Get();
    if (!path)
        return;
    path->SetTargetAndType(CirclePos.x, CirclePos.y, NuroPath::WalkType::Flee);
    path->endReachedDistance = end / ToolsInGame::LengthPixel;
    path->maxSpeed = Speed() * 0.1f;
}

void Creature::walk_random(int, int, int, float, float end) {
    move_action_start();
    NuroPath *path = nuropath.Get();
    if (!path)
        return;
    host::Vec2 own = FieldWorldPosition();
    path->SetTargetAndType(own.x, own.y, NuroPath::WalkType::Random);
    path->endReachedDistance = end / ToolsInGame::LengthPixel;
    path->maxSpeed = Speed() * 0.1f;
}

void Creature::stop() {
    // Switching the steering off and on drops its push for this frame; the target stays for walkover.
    if (NuroPath *path = nuropath.Get()) {
        path->SetEnabled(false);
        path->SetEnabled(true);
    }
    move_action_end();
}

bool Creature::walkover() {
    NuroPath *path = nuropath.Get();
    return path && path->reachedEndOfPath();
}

float Creature::Hpp() {
    if (!softdata)
        return 0;
    float max = softdata->MaxHP();
    return max > 0 ? softdata->HP() / max : 0;
}

float Creature::TargetHpp() {
    auto *target = dynamic_cast<Creature *>(CircleTarget.Get());
    return target ? target->Hpp() : 0;
}

void Creature::Emoji(std::string name) {
    if (CreatureHeadUI *ui = HeadUI())
        ui->Emoji(name);
}

float Creature::Speed() {
    return softdata ? softdata->MSpeed() : 0;
}

bool Creature::ActiveSkillByIndex(int slot) {
    return softdata && SkillActivation::ActiveSkillByIndex(*this, slot);
}

bool Creature::CanActiveSkillByIndex(int slot) {
    return softdata && SkillActivation::CanActiveSkillByIndex(*this, slot);
}

void Creature::ActiveSkillByID(int skillId) {
    if (dying || !softdata)
        return;
    SkillActivation::ActiveSkillByID(*this, skillId);
}

// ---------------------------------------------------------------- battle field

host::Vec2 Creature::FieldWorldPosition() const {
    return GetTransform().Position().XY();
}

host::Vec2 Creature::FieldLocalPosition() const {
    return GetTransform().LocalPosition().XY();
}

void Creature::SetCircleExist(bool exist) {
    circleExist_ = exist;
    if (NuroPath *path = nuropath.Get())
        path->haveTarget = exist;
}

void Creature::SetCircleTarget(host::Vec2 localPos, float targetAngle, float distance, FieldCreature *target) {
    CirclePos = localPos;
    CircleAngle = targetAngle;
    CircleDistance = distance;
    CircleTarget = host::Ref<FireCreature>(dynamic_cast<FireCreature *>(target));
}

// ---------------------------------------------------------------- fires and buffs

void Creature::RecoverHP(float amount) {
    if (softdata && !dying)
        HitHandling::RecoverHP(*this, amount);
}

void Creature::ChangeHp(float change, int flyType) {
    if (!softdata)
        return;
    // The four hit kinds carry "from the left" in their lowest bit; fire, poison and heal are plain.
    bool hitKind = flyType >= 0 && flyType < static_cast<int>(FlyNumType::Fire);
    auto kind = static_cast<FlyNumType>(hitKind ? flyType & ~1 : flyType);
    HitHandling::ChangeHp(*this, change, kind, hitKind && (flyType & 1) != 0);
}

void Creature::PlayStateAction(const std::string &action) {
    if (host::Armature *a = state.Get())
        a->Play(action, -1);
}

void Creature::PlayHitAction(const std::string &action) {
    if (host::Armature *a = hit.Get())
        a->Play(action, 1);
}

namespace {

bool IsBodyPart(const host::ArmatureSlot &slot) {
    return slot.Name().compare(0, 5, "slot_") != 0;
}

} // namespace

void Creature::SetNodeBlendColor(const host::Color &color, float scale, float) {
    host::Armature *b = body.Get();
    if (!b)
        return;
    if (!blendSaved_) {
        for (const auto &slot : b->Slots())
            if (IsBodyPart(*slot))
                savedLooks_.push_back({slot->Name(), slot->Tint(), slot->Grey()});
        blendSaved_ = true;
    }
    // Our drawing has one tint mode (the colour multiplies the part) and greys a part wholly or not at all,
    // so the colour type changes nothing and a grey-scale amount of a half or more greys the part.
    for (const auto &slot : b->Slots())
        if (IsBodyPart(*slot)) {
            slot->SetTint(color);
            slot->SetGrey(scale >= 0.5f);
        }
}

void Creature::RecoverNodeBlendColor() {
    host::Armature *b = body.Get();
    if (!b || !blendSaved_)
        return;
    for (const SlotLook &look : savedLooks_)
        if (host::ArmatureSlot *slot = b->GetSlot(look.slot)) {
            slot->SetTint(look.tint);
            slot->SetGrey(look.grey);
        }
}

// ---------------------------------------------------------------- skills and hits

void Creature::PlayBodyAction(const std::string &action, int count) {
    if (body)
        action_lr.Add(action, count, 3);
}

void Creature::PlayWeaponAction(const std::string &action) {
    if (host::Armature *w = weapon.Get())
        w->Play(action, 1);
}

bool Creature::SkillButtonPressed(int button) {
    Control_Interface *control = UIControl();
    return control && control->GetCMD().Button(button);
}

host::Component *Creature::Steering() {
    return nuropath.Get();
}

bool Creature::BehaviourTreeActive() {
    BehaviorTreeLinker *linker = btlinker.Get();
    return linker && linker->IsCreatureActive();
}

void Creature::ShowBlood(float amount, FlyNumType kind, bool fromLeft) {
    if (CreatureUI *ui = CreatureUI::Of(HeadUI()))
        ui->Blood(amount, kind, fromLeft);
}

void Creature::PlayHurtAction() {
    action_lr.Add("hurt", 1, 2);
}

void Creature::OnTriggerEnter(host::Collider2D &other) {
    // Bullets meet only the hit-box layers, so a bullet of the other side here has touched the hit circle.
    host::CircleCollider2D *hitCircle = circle.Get();
    if (!softdata || !hitCircle)
        return;
    if (HitHandling::IsBulletOfOtherSide(group, other)) {
        HitHandling::BulletHit(*this, other, *hitCircle);
        return;
    }
    if (!IsHero())
        return;
    if (auto *rect = other.GetObject()->GetComponent<host::TmxRect>()) {
        mapTriggersInside_.emplace_back(&other);
        OnMapEvent(rect->name, rect->type, &other);
    }
}

void Creature::OnTriggerExit(host::Collider2D &other) {
    std::erase_if(mapTriggersInside_,
                  [&other](const host::Ref<host::Collider2D> &c) { return !c || c.Get() == &other; });
}

host::Vec2 Creature::HitCentre() const {
    host::CircleCollider2D *c = circle.Get();
    if (!c)
        return GetTransform().Position().XY();
    const host::Vec2 offset = c->Offset();
    return c->GetObject()->GetTransform().TransformPoint({offset.x, offset.y, 0}).XY();
}

void Creature::SweepMapTriggers() {
    std::vector<host::Ref<host::Collider2D>> before = std::move(mapTriggersBefore_);
    mapTriggersBefore_ = mapTriggersInside_;
    host::Rigidbody2D *rigid = Rigid();
    const int layer = Tools::GetGroupLayer(Group::Hero, LayerType::Event);
    if (!rigid || layer < 0)
        return;
    // The way the body moved in the last step; a hero put somewhere by the game has not walked there.
    const host::Vec2 to = HitCentre();
    const host::Vec2 from = to - rigid->Velocity() * host::Time::FixedDeltaTime();
    if ((to - from).Length() < 1e-4f)
        return;
    auto known = [&](host::Collider2D *c) {
        auto same = [c](const host::Ref<host::Collider2D> &r) { return r.Get() == c; };
        return std::any_of(before.begin(), before.end(), same) ||
               std::any_of(mapTriggersInside_.begin(), mapTriggersInside_.end(), same);
    };
    const uint32_t mask = 1u << layer;
    host::RaycastHit2D hit = host::Physics::Linecast(from, to, mask, true);
    // A trace that starts inside a trigger the hero already was in finds that one first: look from the end.
    if (hit && known(hit.collider))
        hit = host::Physics::Linecast(to, from, mask, true);
    if (!hit || known(hit.collider))
        return;
    if (auto *rect = hit.collider->GetObject()->GetComponent<host::TmxRect>())
        OnMapEvent(rect->name, rect->type, hit.collider);
}

// ---------------------------------------------------------------- map events

std::optional<int> Creature::ParseTypeInt(const std::string &text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return std::nullopt;
    size_t end = text.find_last_not_of(" \t\r\n") + 1;
    const char *first = text.data() + begin;
    const char *last = text.data() + end;
    if (*first == '+')
        ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last)
        return std::nullopt;
    return value;
}

std::optional<int> Creature::FinishRoomDoor(const std::string &name) {
    static const std::string prefix = "finish_room";
    if (name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const std::string suffix = name.substr(prefix.size());
    if (suffix.empty())
        return 0;
    if (!std::all_of(suffix.begin(), suffix.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return ParseTypeInt(suffix);
}

void Creature::OnMapEvent(const std::string &name, const std::string &type, host::Collider2D *trigger) {
    if (name == "enterRoom") {
        std::optional<int> n = ParseTypeInt(type);
        LevelModule *level = LevelModule::Instance();
        NoticeUI::Broadcast(NoticeID::EnterRoomIndex, Args{n ? *n : (level ? level->CurrentRoom() : 0) + 1});
    } else if (name == "enterMap") {
        NoticeUI::Broadcast(NoticeID::EnterMapID, Args{ParseTypeInt(type).value_or(0)});
    } else if (name == "select_level") {
        OpenSelectLevel();
    } else if (name == "activeRoom") {
        // Once per room: the trigger stays off, walking through it again does nothing.
        if (trigger)
            trigger->SetEnabled(false);
        StartRoutine(FrameTools::DelayCallback(ActiveRoomDelay, [] { NoticeUI::Broadcast(NoticeID::ACTIVE_ROOM); }));
    } else if (name == "StageMoney") {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_SELECT_MONEY});
    } else if (name == "StageExp") {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_SELECT_EXP});
    } else if (name == "StageTower") {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_SELECT_TOWER});
    } else if (name == "Portal") {
        if (std::optional<int> n = ParseTypeInt(type))
            LogicModule::Instance()->EnterNext(ProcessType::Normal, *n);
    } else if (name == "tutorial") {
        std::optional<int> n = ParseTypeInt(type);
        if (!n)
            return;
        const int id = *n;
        ToolsInGame::PrefetchTutorial(id);
        StartRoutine(FrameTools::DelayCallback(TutorialDelay, [id] {
            if (LogicModule *logic = LogicModule::Instance(); logic && logic->PType() == ProcessType::Level)
                ServerLogModule::Instance()->PushRecord(std::vector<int>{2, 6, id});
            ToolsInGame::TryTutorial(id);
        }));
    } else if (std::optional<int> door = FinishRoomDoor(name)) {
        NoticeUI::Broadcast(NoticeID::FINISH_ROOM, Args{*door});
    }
}

void Creature::OpenSelectLevel() {
    if (unselecttime > 0)
        return;
    unselecttime = SelectLevelLock;
    DataModule *data = DataModule::Instance();
    int level = data ? data->TaskLevel() : 1;
    auto row = Roguelike_RandomTaskID::GetData(level);
    if (!row)
        return; // the table logged the missing level
    const std::vector<int> keys = Roguelike_RandomTaskID::GetKeys();
    const bool hasNext = std::find(keys.begin(), keys.end(), level + 1) != keys.end();
    if (hasNext && data && data->TaskScore() >= row->Pass.Value()) {
        data->SetTaskLevel(level + 1);
        data->SetTaskScore(0);
        row = Roguelike_RandomTaskID::GetData(level + 1);
        if (!row)
            return;
    }
    if (row->taskIDArray.empty())
        return;
    const auto index = static_cast<size_t>(ToolsInGame::GetRandomFromDataArray(row->taskIDArray));
    const int taskID = row->taskIDArray[std::min(index, row->taskIDArray.size() - 1)].Value();
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_WORLDMAP, taskID, 0, true});
}

NURO_COMPONENT(Creature);

} // namespace NuroGame
