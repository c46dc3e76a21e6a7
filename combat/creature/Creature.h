#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "combat/attributes/LevelRank.h"
#include "combat/buffs/BuffOwner.h"
#include "combat/creature/CMD.h"
#include "combat/creature/CreatureStateInterface.h"
#include "combat/creature/CreatureType.h"
#include "combat/enemies/CreatureVerbs.h"
#include "combat/fire/FireCreature.h"
#include "combat/hits/HitTarget.h"
#include "combat/skills/SkillOwner.h"
#include "core/cost/CostReason.h"
#include "core/items/ItemObj.h"
#include "core/tools/ToolsEnums.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Armature;
class CircleCollider2D;
class Collider2D;
class Object;
class Rigidbody2D;
} // namespace host

namespace NuroGame {

class BehaviorTreeLinker;
class CreatureHeadUI;
class CreatureSoftdata;
class NuroPath;
struct EnimyStruct;

// The fighting unit of every room, hero and enemies alike: an armature body with a weapon hung in it, a hit
// circle on a physics body, steering, a behaviour tree, a head UI and the attribute store. Rooms create it
// from the "creature" template and load it from a spawn record; the player's hero is also reachable
// through ViewControlCreature. It fires its skills through SkillActivation (as a SkillOwner) and takes bullet
// hits through HitHandling (as a HitTarget).
class Creature : public FireCreature, public CreatureVerbs, public BuffOwner, public SkillOwner, public HitTarget {
public:
    // The body-animation rank: an action name and how many variants it has.
    using ActionRank = LevelRank<std::string, int>;

    static constexpr float SafeSpeedFactor = 0.375f;
    static constexpr float SpeedFactor = 0.25f;
    // The stick vector is scaled by the square of dt x this (144 at a step of 0.02 s).
    static constexpr float StickScale = 600.0f;
    static constexpr float HeadUIDepth = -5.0f;
    static constexpr int BirthSkillSlot = 10;
    static constexpr int ReliveSkillSlot = 11;

    // ---- state (the names the other fight code reads)
    Group group = Group::Hero;
    float angle = 0;
    int creatureID = 0;
    std::shared_ptr<CreatureSoftdata> softdata; // null until loaded
    host::Ref<host::CircleCollider2D> circle;
    host::Vec2 CirclePos;
    float CircleDistance = 0;
    float CircleHeight = 0;
    float CircleAngle = 0;
    host::Ref<host::Armature> body;
    host::Ref<host::Armature> weapon;
    host::Ref<host::Armature> state;
    host::Ref<host::Armature> hit;
    host::Ref<host::Object> aim; // where shots start
    host::Ref<host::Object> creatureui;
    ActionRank action_lr;
    bool dying = false;
    CreatureType creatureType = CreatureType::PUPPY;
    float viewRange = 0;
    // skill_routine_list, pressed_skill_num and skillcontrolupdate are SkillOwner's; the steering-resume
    // routine is HitTarget's resumePathRoutine.
    bool use_ui_control = false;
    // What this enemy drops on its death; the room sets it before the enemy enters. Empty: no drops.
    ItemObjList DropList;
    bool stopupdate = false;
    host::Ref<BehaviorTreeLinker> btlinker;
    host::Ref<NuroPath> nuropath;
    float unselecttime = 0;

    // ---- creation and entry (rooms call these in this order for an enemy: LoadWithStructData, DropList,
    // BeforeEnter; then EnterGame, StrenghtenEnimy, ShowCreature(true), EnimyBirth)
    // Draws the id of a random pool (10001 and up), writes it back into the record and loads.
    void LoadWithStructData(int group, EnimyStruct &cs, host::Object *map, host::Object *headUI);
    void Load(int group, const EnimyStruct &cs, host::Object *map, host::Object *headUI);
    using host::Component::Load; // template properties: none of our own
    void BeforeEnter();
    void EnterGame();
    void CreatureActive(bool active);
    void ShowCreature(bool show);
    void EnimyBirth();
    void StrenghtenEnimy(int star);
    void RemoveCreature(float delay);
    host::Routine RecoverTimescale(float delay);
    void AppendWeapon(int weaponID);

    bool IsHero() const { return creatureType == CreatureType::HERO; }
    bool IsALive() const { return !dying; }
    bool IsALive() override { return !dying; }
    bool Loaded() const { return softdata != nullptr; }
    float GetViewRangeValue() const { return viewRange; }
    // The weapon's object (named "wgo") under the body's weapon slot; null before the first weapon.
    host::Object *WeaponParent() const { return weaponParent_.Get(); }
    CreatureHeadUI *HeadUI() const;
    host::Rigidbody2D *Rigid() const;

    // ---- the player's hero
    static Creature *ViewControlCreature() { return s_viewControl.Get(); }
    void RegistToViewControlCreature();
    static void BindingCreatureWithViewControl(Control_Interface *panel);
    void BindingStateView(CreatureStateInterface *view);
    Control_Interface *UIControl() const;
    // Binds a controller that is not a scene component (tests, replays); a component is watched for removal.
    void SetUIControl(Control_Interface *control);
    CreatureStateInterface *StateView() const;
    Control_Interface *AIControl = nullptr; // a second controller slot nobody fills

    // ---- notice handlers
    void UnInitHero(NoticeID id, Args *args);
    void UnInitViewControl(NoticeID id, Args *args);
    void ChangeWeapon(NoticeID id, Args *args);
    void OnBattleOver(NoticeID id, Args *args);
    void HandleLv(NoticeID id, Args *args);
    void UIControlStickNotice(NoticeID id, Args *args);
    void UIControlSkillNotice(NoticeID id, Args *args);
    void UpdateData(NoticeID id = NoticeID{}, Args *args = nullptr);
    void SetSafe(NoticeID id, Args *args);
    void HandleReceiveGold(NoticeID id, Args *args);
    void OnWeaponChanged(NoticeID id, Args *args);
    void OnHandleHeroDie(NoticeID id, Args *args);
    void OnHandleClearRoom(NoticeID id, Args *args);
    void OnHandleClearPass(NoticeID id, Args *args);
    void OnHandleHeroSkill(NoticeID id, Args *args);
    void OnHandleRelive(NoticeID id, Args *args);
    void ChangeEquip(NoticeID id, Args *args);
    void ChangeTalent(NoticeID id, Args *args);
    void OnHandleEnimyDie(NoticeID id, Args *args);
    // How many notices this creature holds right now (4 common, 20 more for a started hero).
    int RegisteredNoticeCount() const;

    // ---- movement and facing
    // The increment and the cap are in table pixels a second; the body's velocity is in world units.
    void UpdatePosition(host::Vec2 increment);
    void move_action_start();
    void move_action_end();
    // The cap on the speed in table pixels a second: 0.375 x MSpeed for a hero in a safe area, else 0.25 x
    // MSpeed.
    float SpeedCap() const;
    void UpdateAngle();
    void ShowAngle();

    // ---- the room map's event triggers (the hero only)
    // What the trigger named `name` with the type text `type` does when the hero walks into it; `trigger` is
    // its collider (an activation trigger switches itself off).
    void OnMapEvent(const std::string &name, const std::string &type, host::Collider2D *trigger);
    // The world map of "select_level": the task drawn for the player's task level, which rises first when
    // its score reached the level's pass mark and a next level exists.
    void OpenSelectLevel();
    // A map's type text as a decimal integer (surrounding blanks and a sign allowed); none when it is not one.
    static std::optional<int> ParseTypeInt(const std::string &text);
    // The door number of a "finish_room" trigger name: 0 for the plain name, none for another name or a
    // suffix that is not a number.
    static std::optional<int> FinishRoomDoor(const std::string &name);
    // A step's contacts only see where the hero ends up, and the hero covers more than a thin trigger in one
    // step: the way its body moved in the last step is traced, and a map trigger crossed on it that the hero
    // was not in before and is not in now counts as entered.
    void SweepMapTriggers();
    static constexpr float SelectLevelLock = 2.0f;
    static constexpr float ActiveRoomDelay = 0.5f;
    static constexpr float TutorialDelay = 0.3f;

    // ---- death (the step's death check) and rewards
    void Die();
    void OnDieHandleBullet() { KillBullets(); }
    // Grants every item and, over a head UI, shows them flying in. Enemy deaths use it with Ed; windows and
    // services grant the player's rewards through ViewControlCreature with theirs.
    void GetDropList(const ItemObjList &list, CostReason reason);

    // ---- behaviour-tree verbs
    void walk(float end) override;
    void walk_flee(int a, int b, float c, float end) override;
    void walk_random(int a, int b, int c, float d, float end) override;
    void stop() override;
    bool walkover() override;
    float TargetDistance() override { return CircleDistance; }
    float Hpp() override;
    float TargetHpp() override;
    void Emoji(std::string name) override;
    float Speed() override;
    bool ActiveSkillByIndex(int slot) override;
    bool CanActiveSkillByIndex(int slot) override;
    host::Vec2 GetCirclePos() const override { return CirclePos; }
    float GetCircleAngle() const override { return CircleAngle; }
    float GetCircleHeight() const override { return CircleHeight; }
    int GetCreatureType() const override { return static_cast<int>(creatureType); }

    // ---- the battle field's view
    host::Vec2 FieldWorldPosition() const override;
    host::Vec2 FieldLocalPosition() const override;
    float GetViewRange() const override { return viewRange; }
    bool GetCircleExist() const override { return circleExist_; }
    void SetCircleExist(bool exist) override;
    float GetCircleDistance() const override { return CircleDistance; }
    void SetCircleTarget(host::Vec2 localPos, float angle, float distance, FieldCreature *target) override;

    // ---- fires, bullets and buffs
    bool IsHeroType() const override { return IsHero(); }
    void RecoverHP(float amount) override;
    CreatureSoftdata &Softdata() override { return *softdata; }
    void ChangeHp(float change, int flyType) override;
    void ActiveSkillByID(int skillId) override;
    void PlayStateAction(const std::string &action) override;
    void PlayHitAction(const std::string &action) override;
    // The shown buff's look on the body's own parts; the "slot_" slots (weapon, effects, anchors) keep theirs.
    void SetNodeBlendColor(const host::Color &color, float scale, float colorType) override;
    void RecoverNodeBlendColor() override;

    // ---- skills (SkillOwner)
    FireCreature &SkillShooter() override { return *this; }
    host::Object *AimObject() override { return aim.Get(); }
    float AimAngle() override { return angle; }
    Group SkillGroup() override { return group; }
    host::Object *AttachedMap() override { return attachedMap_.Get(); }
    void PlayBodyAction(const std::string &action, int count) override;
    void PlayWeaponAction(const std::string &action) override;
    bool HasController() override { return UIControl() != nullptr; }
    bool SkillButtonPressed(int button) override;

    // ---- hits (HitTarget)
    Group HitGroup() override { return group; }
    bool IsBoss() override { return creatureType == CreatureType::BOSS; }
    host::Component &HitComponent() override { return *this; }
    host::Rigidbody2D *HitBody() override { return Rigid(); }
    host::Component *Steering() override;
    bool HasBehaviourTree() override { return static_cast<bool>(btlinker); }
    bool BehaviourTreeActive() override;
    void ShowBlood(float amount, FlyNumType kind, bool fromLeft) override;
    void PlayHurtAction() override;
    // The hit circle met a bullet of the other side (the whole hit) or, for the hero, a map trigger.
    void OnTriggerEnter(host::Collider2D &other) override;
    void OnTriggerExit(host::Collider2D &other) override;

    // ---- host callbacks
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Draws one id of a random creature pool (ids of 10001 and up); any other id as it is.
    static int TestCreatureIDRandom(int id);

private:
    void RegisterCommon();
    void UnregisterCommon();
    void RegisterHero();
    void UnregisterHero();
    void OnActionChanged(const std::string &action, int count);
    void OnBodyComplete(const std::string &animation);
    void PlaceHeadUI();
    void StickStep(float dt);
    void FitHitCircle();
    void FindParts();
    void GrantKillRewards();
    void RecordKill();

    static host::Ref<Creature> s_viewControl;

    bool circleExist_ = false;
    // The map triggers the hit circle is in now, and those it was in at the last sweep.
    std::vector<host::Ref<host::Collider2D>> mapTriggersInside_;
    std::vector<host::Ref<host::Collider2D>> mapTriggersBefore_;
    host::Vec2 HitCentre() const;
    bool commonRegistered_ = false;
    bool heroRegistered_ = false;
    bool heroStarted_ = false;
    host::Ref<host::Object> weaponParent_;
    host::Ref<host::Object> attachedMap_;
    Control_Interface *uiControl_ = nullptr;
    host::Ref<host::Component> uiControlComponent_; // watched when the controller is a component
    bool uiControlWatched_ = false;
    CreatureStateInterface *stateView_ = nullptr;
    host::Ref<host::Component> stateViewComponent_;
    bool stateViewWatched_ = false;
    // Each body part's own look, saved by the first blend and put back when the buffs' look goes.
    struct SlotLook {
        std::string slot;
        host::Color tint;
        bool grey = false;
    };
    std::vector<SlotLook> savedLooks_;
    bool blendSaved_ = false;
};

} // namespace NuroGame
