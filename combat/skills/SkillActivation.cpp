/*
 * Activates a creature's skills from held buttons, game notices or a direct id. All of these end
 * in ActiveSkillByID, which checks the skill, updates the soft data, freezes the shooter's attack
 * values in a snapshot and starts one routine per fire node. Each routine plays its actions and
 * fires after its row's delay. State between calls lives on the SkillOwner: the routine list, the
 * count of pressed buttons and the handle of the held-button loop.
 */
#include "combat/skills/SkillActivation.h"

#include "base/bus/Args.h"
#include "combat/attributes/CreatureSoftdata.h"
#include "combat/fire/FireCreature.h"
#include "combat/skills/SkillOwner.h"
#include "combat/skills/SkillSoftdata.h"
#include "core/audio/AudioModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "host/scene/Object.h"
#include "tables/rows/fire/FireData.h"

namespace NuroGame {

namespace {

constexpr float HeldButtonRepeat = 1.0f / 60.0f;

} // namespace

bool SkillActivation::CanActiveSkillByIndex(SkillOwner &owner, int slot) {
    return SkillSoftdata::CanActiveSkillByIndex(owner.Softdata(), slot) && owner.IsALive();
}

bool SkillActivation::ActiveSkillByIndex(SkillOwner &owner, int slot) {
    if (!CanActiveSkillByIndex(owner, slot))
        return false;
    return ActiveSkillByID(owner, owner.Softdata().GetSkillSlot(slot));
}

void SkillActivation::StopDelayingFires(SkillOwner &owner) {
    owner.skill_routine_list.clear();
}

// Reads the attack values once per cast. The nodes of that cast share the result, so a shot with a
// long delay carries the numbers from activation, not those at the moment it leaves. Without an
// aim object the up value is 0.
std::shared_ptr<BulletStaticCarry> SkillActivation::MakeSnapshot(SkillOwner &owner, int skillId) {
    CreatureSoftdata &sd = owner.Softdata();
    FireCreature &shooter = owner.SkillShooter();
    host::Object *aim = owner.AimObject();
    float up =
        aim ? FireBaseBehaviour::GetPysicsDown(aim->GetTransform(), shooter.GetTransform(), owner.AimAngle()) : 0.0f;
    std::vector<int> attach = SkillSoftdata::GetAttachBuffs_FromBufflistsAndSkill(sd, true, skillId);
    return std::make_shared<BulletStaticCarry>(
        host::Ref<FireCreature>(&shooter), shooter.CircleTarget, host::Ref<host::Object>(owner.AttachedMap()), up,
        owner.SkillGroup(), sd.GetFightValue(FType::ATK), sd.GetBulletWeakP(), sd.GetBulletSpeciesPS(),
        sd.GetFightValue(FType::ATK_UNDEF), sd.GetFightValue(FType::ATK_UNDEF_P), std::move(attach), sd.GetBigP(),
        sd.GetFightValue(FType::VAMPIRE_P), sd.GetFightValue(FType::RECOVER_HP), sd.GetFightValue(FType::RECOVER_HP_P));
}

bool SkillActivation::ActiveSkillByID(SkillOwner &owner, int skillId) {
    CreatureSoftdata &sd = owner.Softdata();
    if (!SkillSoftdata::CanActiveSkillByID(sd, skillId) || !owner.IsALive())
        return false;
    if (AudioModule *audio = AudioModule::Instance())
        audio->Sound_Skill(skillId);
    StopDelayingFires(owner);
    SkillSoftdata::ActiveSkillByID(sd, skillId);
    // Taken after the store side, so buffs the skill just put on its shooter already count.
    std::shared_ptr<BulletStaticCarry> snapshot = MakeSnapshot(owner, skillId);
    FireCreature &shooter = owner.SkillShooter();
    host::Object *aim = owner.AimObject();
    for (std::shared_ptr<FireNode> &root : SkillSoftdata::ActiveAndGetFireNode(sd, skillId)) {
        // The snapshot is shared, but each root node gets its own dynamic carry, starting at zero
        // collisions and generation 0.
        BulletDynamicCarry carry;
        carry.Collisions = 0;
        carry.Firenode = root;
        carry.Shoottans = host::Ref<host::Object>(aim ? aim : shooter.GetObject());
        carry.Angle = owner.AimAngle();
        carry.Generation = 0;
        int fireId = root->fireID;
        owner.skill_routine_list.push_back(shooter.StartRoutine(Skill(owner, fireId, snapshot, std::move(carry))));
    }
    return true;
}

// Both carries are taken by value because the coroutine is still waiting after ActiveSkillByID has
// returned; a reference to the caller's locals would dangle.
host::Routine SkillActivation::Skill(SkillOwner &owner, int fireID, std::shared_ptr<BulletStaticCarry> staticcarry,
                                     BulletDynamicCarry dynamiccarry) {
    // The routine runs on the shooter, which is the owner: it cannot outlive the reference.
    auto row = FireData::GetData(fireID);
    if (!row)
        co_return; // logged by the table
    if (!row->BodyAction.empty())
        owner.PlayBodyAction(row->BodyAction, row->BodyActionCount);
    if (!row->WeaponAction.empty())
        owner.PlayWeaponAction(Tools::RandAction(row->WeaponAction, row->WeaponActionCount));
    // A row without a bullet is action only: its body and weapon actions have been started above
    // and nothing is fired.
    if (static_cast<int>(row->BulletID) <= 0)
        co_return;
    // Only the shot waits for FireDelay; the actions have already begun.
    co_await host::WaitRealSeconds{static_cast<float>(row->FireDelay)};
    owner.SkillShooter().Fire(fireID, staticcarry, dynamiccarry);
}

// Action 0 is a press and 2 a release; other values change nothing. One loop serves all buttons:
// pressing two counts 1, 2 and starts it once, releasing one leaves 1 and keeps it running, and
// the last release stops it.
void SkillActivation::UIControlSkillNotice(SkillOwner &owner, int action) {
    if (action == 0) {
        ++owner.pressed_skill_num;
        if (owner.pressed_skill_num > 0 && owner.skillcontrolupdate == 0)
            owner.skillcontrolupdate = owner.SkillShooter().StartRoutine(StartHandleUISkill(owner));
    } else if (action == 2) {
        --owner.pressed_skill_num;
        if (owner.pressed_skill_num <= 0 && owner.skillcontrolupdate != 0) {
            owner.SkillShooter().StopRoutine(owner.skillcontrolupdate);
            // A handle of 0 means no loop is running, so it must be cleared here or the next press
            // would start none.
            owner.skillcontrolupdate = 0;
        }
    }
}

host::Routine SkillActivation::StartHandleUISkill(SkillOwner &owner) {
    while (true) {
        // Handled before the first wait, so a short press does not have to last a full interval.
        HandleUISkill(owner);
        co_await host::WaitSeconds{HeldButtonRepeat};
    }
}

void SkillActivation::HandleUISkill(SkillOwner &owner) {
    if (!owner.HasController())
        return;
    for (int button = 0; button < 3; ++button) {
        int slot = button + SkillSoftdata::FirstButtonSlot;
        // Tested ahead of PushEvent so that holding a button whose skill cannot activate yet does
        // not push an event on every pass.
        if (!owner.SkillButtonPressed(button) || !SkillSoftdata::CanActiveSkillByIndex(owner.Softdata(), slot))
            continue;
        if (DataModule *data = DataModule::Instance())
            data->PushEvent(REvent::skillindex, slot);
        ActiveSkillByIndex(owner, slot);
        PressSkillButton(owner);
    }
}

// Fires the follow-up skills of a button press. They go through ActiveSkillByID, which does not
// come back here, so a follow-up cannot set off the list again.
void SkillActivation::PressSkillButton(SkillOwner &owner) {
    if (const auto &list = owner.Softdata().AfterSkill())
        FireList(owner, *list);
}

void SkillActivation::FireList(SkillOwner &owner, const std::vector<int> &skills) {
    // A copy: a skill may rebuild the store, which replaces the list.
    for (int id : std::vector<int>(skills))
        ActiveSkillByID(owner, id);
}

// Four notices are tied to the fixed slots 11 to 14, so whatever fills the slots must keep to
// these numbers. HERO_SKILL carries a skill id as its first argument instead of a slot, and
// EnimyDead fires a whole list.
void SkillActivation::OnSkillEvent(SkillOwner &owner, NoticeID id, const Args *args) {
    switch (id) {
    case NoticeID::RELIVE_HERO:
        ActiveSkillByIndex(owner, 11);
        break;
    case NoticeID::VALUE_LV:
        ActiveSkillByIndex(owner, 12);
        break;
    case NoticeID::CLEAR_ROOM:
        ActiveSkillByIndex(owner, 13);
        break;
    case NoticeID::CLEAR_PASS:
        ActiveSkillByIndex(owner, 14);
        break;
    case NoticeID::HERO_SKILL:
        ActiveSkillByID(owner, ArgsTool::Get<int>(args, 0));
        break;
    case NoticeID::EnimyDead:
        if (const auto &list = owner.Softdata().AfterEnimyDead())
            FireList(owner, *list);
        break;
    default:
        break;
    }
}

} // namespace NuroGame
