/*
 * Builds the world the creature tests run in. WriteCreatureContent writes tables and placeholder
 * armatures whose rows are linked by id, from creature to weapon to skill to fire, and the
 * fixture's constructor then points the resource roots at them and sets up a room with physics
 * layers. Spawn makes a creature from the prefab and loads it with a record. The Test components
 * and NoticeLog record what creatures hand out, so tests can assert on recorded calls and
 * broadcasts.
 */
#pragma once
// A room for creature tests: the attribute fixture's content with creature rows that have bodies and
// weapons, placeholder art with every slot the creature reads, and stand-ins for the control panel, the
// top bar and the head UI.
#include "base/bus/NoticeUI.h"
#include "combat/attributes/SoftdataFixture.h"
#include "combat/creature/Creature.h"
#include "combat/creature/CreatureHeadUI.h"
#include "combat/creature/NuroPath.h"
#include "combat/field/BattleField.h"
#include "combat/fire/FightFixture.h"
#include "core/tools/ToolsEnums.h"
#include "gear/items/Item.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/behaviour/BehaviourTree.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "tables/rows/creatures/EnimyStruct.h"
#include "tables/rows/creatures/ZZZ_RandomCreatureID.h"
#include "tables/rows/economy/ItemData.h"
#include "tables/rows/texts/Configuration.h"

#include <map>
#include <string>
#include <vector>

namespace creaturefix {

using namespace NuroGame;

constexpr int HeroID = softfix::Hero; // 1, in the hero index, weapon 900 (level 7, two weapon slots)
constexpr int EnemyID = 1001;         // weapon 901 (level 3, one slot)
// Creature type 4 in its row, at twice the plain enemy's body scale. The elite below differs from
// the plain enemy in id and type alone.
constexpr int BossID = 1002;
constexpr int EliteID = 1003;
constexpr int PoolID = 10001; // 1001 or 1002
constexpr int SwordID = 900, SpearID = 901, AxeID = 902;
constexpr int BowID = 903;        // level 1; its short skill ShotSkill shoots one bolt
constexpr int ShotSkill = 2301;   // fire ShotFire, no cooldown
constexpr int ButtonSkill = 2101; // the hero's first skill button (slot 2): fire ShotFire, cooldown 0.5 s
constexpr int ShotFire = 3001;    // one bolt at 5 units a second, attack ratio 2, never critical
constexpr int BuffSkill = 4001;   // fired by the poison buff; fires nothing, cooldown 100 s
constexpr int ShieldSkill = 4002; // fired by the shield buff; the same

inline const char *BodyArt() {
    return R"({ "name": "test_body", "images": { "torso": {} },
      "armatures": [ { "name": "body", "bones": [ { "name": "root" } ],
      "slots": [
        { "name": "torso", "parent": "root", "displays": [ { "image": "torso" } ] },
        { "name": "move_box", "parent": "root", "displays": [
          { "name": "move_box_1", "type": "empty", "transform": { "x": 10, "y": -30, "scaleX": 0.4, "scaleY": 0.4 } } ] },
        { "name": "hit_box", "parent": "root", "displays": [ { "name": "hit_box_1", "type": "empty" } ] },
        { "name": "slot_weapon", "parent": "root", "displays": [
          { "name": "w", "type": "empty", "transform": { "x": 20, "y": -40 } } ] },
        { "name": "slot_aim", "parent": "root", "displays": [
          { "name": "aim", "type": "empty", "transform": { "x": 30, "y": -50 } } ] },
        { "name": "slot_state", "parent": "root", "displays": [ { "name": "s", "type": "empty" } ] },
        { "name": "slot_hit", "parent": "root", "displays": [ { "name": "h", "type": "empty" } ] },
        { "name": "slot_ui", "parent": "root", "displays": [
          { "name": "ui", "type": "empty", "transform": { "x": 0, "y": -120 } } ] } ],
      "animations": [
        { "name": "stand1", "duration": 1.0, "playTimes": 0 },
        { "name": "walk1", "duration": 0.5, "playTimes": 0 },
        { "name": "hurt1", "duration": 0.3, "playTimes": 1 },
        { "name": "dead1", "duration": 0.6, "playTimes": 1 } ] } ] })";
}

// WeaponRow's armature argument picks one of the two: single has one weapon slot, double adds
// weapon_png2. The image names match the levels of the weapon rows: 03 for the spear, 07 and a07
// for the sword, 12 and a12 for the axe. A new level in a row needs its images here.
inline const char *WeaponArt() {
    return R"({ "name": "test_weapon",
      "images": { "00": {}, "03": {}, "07": {}, "12": {}, "a00": {}, "a07": {}, "a12": {} },
      "armatures": [
        { "name": "single", "bones": [ { "name": "root" } ],
          "slots": [ { "name": "weapon_png", "parent": "root", "displays": [ { "image": "00" } ] } ],
          "animations": [ { "name": "normal1", "duration": 0.5, "playTimes": 0 } ] },
        { "name": "double", "bones": [ { "name": "root" } ],
          "slots": [ { "name": "weapon_png", "parent": "root", "displays": [ { "image": "00" } ] },
                     { "name": "weapon_png2", "parent": "root", "displays": [ { "image": "a00" } ] } ],
          "animations": [ { "name": "normal1", "duration": 0.5, "playTimes": 0 } ] } ] })";
}

// The state and hit effects, with the animations of the fixture's buffs.
inline const char *FxArt(const char *name) {
    // Static so that the returned pointer outlives the call. The next call overwrites the text, so
    // it must be used up before then, as WriteCreatureContent does by streaming each one out at
    // once.
    static std::string text;
    text = std::string(R"({ "armatures": [ { "name": ")") + name +
           R"(", "bones": [ { "name": "root" } ], "slots": [],
        "animations": [ { "name": "idle", "duration": 0.5, "playTimes": 0 },
          { "name": "fast1", "duration": 0.5, "playTimes": 0 }, { "name": "spark1", "duration": 0.2, "playTimes": 1 } ] } ] })";
    return text.c_str();
}

inline CreatureData Row(int id, int type, int weapon, float scale, float mass) {
    CreatureData row;
    row.creatureID = id;
    row.ArmatureFile = "Armatures/test_body";
    row.ArmatureName = "body";
    row.CreatureType = type;
    row.DefaultWeaponID = weapon;
    row.BodyScale = scale;
    row.Mass = mass;
    row.ViewRange = 500;
    // The two arrays run in parallel: 2101 goes with 1, 2102 with 5 and 2103 with 10.
    row.SkillArray = {Xint(2101), Xint(2102), Xint(2103)};
    row.SkillLvArray = {Xint(1), Xint(5), Xint(10)};
    row.Lv = 1;
    return row;
}

inline WeaponData WeaponRow(int id, int level, const std::string &armature) {
    WeaponData w;
    w.ID = id;
    w.Special = true;
    w.Level = level;
    w.ArmatureFile = "Armatures/test_weapon";
    w.ArmatureName = armature;
    // Both skills get rows without a fire in WriteCreatureContent, so a weapon shoots nothing
    // unless its row replaces one, as BowRow does.
    w.ShortSkillID = 2001;
    w.LongSkillID = 2002;
    return w;
}

inline WeaponData BowRow() {
    WeaponData w = WeaponRow(BowID, 1, "single");
    w.ShortSkillID = ShotSkill;
    return w;
}

inline void WriteCreatureContent(const std::filesystem::path &root) {
    // Goes first, so that a table written below wins where both write the same one.
    softfix::WriteContent(root);
    softfix::WriteTable(root, "CreatureData",
                        CreatureData::Encode({Row(HeroID, 0, SwordID, 1.5f, 2), Row(EnemyID, 1, SpearID, 1, 3),
                                              Row(BossID, 4, SpearID, 2, 5), Row(EliteID, 3, SpearID, 1, 3)}));
    softfix::WriteTable(root, "WeaponData",
                        WeaponData::Encode({WeaponRow(SwordID, 7, "double"), WeaponRow(SpearID, 3, "single"),
                                            WeaponRow(AxeID, 12, "double"), BowRow()}));
    // The attribute content's skills, with the shooting ones of the fight tests and the two the buffs fire,
    // whose long cooldown marks each time they went off.
    std::vector<SkillData> skills;
    for (int id : {2001, 2002, 2101, 2102, 2103, ShotSkill, BuffSkill, ShieldSkill}) {
        SkillData skill;
        skill.ID = id;
        // 2103 alone carries the long buff; the other skills get 0.
        skill.BuffIDLong = id == 2103 ? softfix::SkillLong : 0;
        // Weapon shot and button shot share one fire, so both send the same bolt and differ in
        // cooldown.
        if (id == ShotSkill || id == ButtonSkill)
            skill.FireArray = {Xint(ShotFire), Xint(0), Xint(0)};
        skill.PosArray = {Xint(0), Xint(0), Xint(0)};
        if (id == ButtonSkill) {
            skill.CD = 0.5f;
            skill.CheckCD = true;
        }
        if (id == BuffSkill || id == ShieldSkill)
            skill.CD = 100.0f;
        skills.push_back(skill);
    }
    softfix::WriteTable(root, "SkillData", SkillData::Encode(skills));
    FireData shot = nurotest::MakeFire({ShotFire, 1, {1, 500, 0, 0, 0, 0}});
    // Attack 10 times 2 is 20 a hit, or 18 to 22 with the spread of a tenth. BigAtkp at 0 keeps
    // hits from being critical, so the ratio of 4 does not enter and a test can bound the damage.
    shot.Atkr = 2.0f;
    shot.BigAtkr = 4.0f;
    shot.BigAtkp = 0.0f;
    softfix::WriteTable(root, "FireData", FireData::Encode({shot}));
    softfix::WriteTable(root, "BulletData", BulletData::Encode({nurotest::MakeBullet(1, "bolt", true)}));
    ZZZ_RandomCreatureID pool;
    pool.randomCreatureID = PoolID;
    // The hero stands behind the 0, so drawing id 1 from this pool would show that reading went
    // past the end.
    pool.creatureIDArray = {Xint(EnemyID), Xint(BossID), Xint(0), Xint(HeroID)}; // the 0 ends the pool
    softfix::WriteTable(root, "ZZZ_RandomCreatureID", ZZZ_RandomCreatureID::Encode({pool}));
    Configuration config; // the bag's heavy levels and the profile's first hero
    config.ConfigureID = 2;
    config.FirstHero = HeroID;
    config.BagWarning = 5;
    config.BagHeavy = 8;
    softfix::WriteTable(root, "Configuration", Configuration::Encode({config}));
    // How the drops of a kill are drawn as they fly in.
    std::vector<ItemData> items;
    // The kinds the fight tests hand out: gold and diamonds as items, talent experience from a
    // kill.
    for (int type : {Item::Diamond, Item::Gold, Item::TalentExp}) {
        ItemData item;
        item.typeID = type;
        item.Name = "item" + std::to_string(type);
        item.IconArray = {"Images/items/" + std::to_string(type)};
        items.push_back(item);
    }
    softfix::WriteTable(root, "ItemData", ItemData::Encode(items));
    // An ofstream does not create folders; without this the files below could silently fail to be
    // written.
    std::filesystem::create_directories(root / "Armatures");
    // The rows name the armature without its ending: "Armatures/test_body" stands for
    // test_body_Data.json, so row and file name must change together.
    std::ofstream(root / "Armatures" / "test_body_Data.json") << BodyArt();
    std::ofstream(root / "Armatures" / "test_weapon_Data.json") << WeaponArt();
    std::ofstream(root / "Armatures" / "fx_state_Data.json") << FxArt("fx_state");
    std::ofstream(root / "Armatures" / "fx_hit_Data.json") << FxArt("fx_hit");
    std::ofstream(root / "Armatures" / "bolt_Data.json") << nurotest::BulletArt();
}

// The control panel as the hero sees it.
class TestPanel : public host::Component, public Control_Interface {
public:
    // Tests set their input here. GetCMD returns a copy, but the fight tests put a shared array in
    // buttons, so a press made later also shows through a copy taken earlier.
    CMD cmd;
    std::shared_ptr<CreatureSoftdata> softdata;
    CMD GetCMD() override { return cmd; }
    // Does nothing, so a button a test has pressed stays down until the test releases it.
    void ClearCmd() override {}
    void SetSoftdata(std::shared_ptr<CreatureSoftdata> s) override { softdata = std::move(s); }
};

class TestTopBar : public host::Component, public CreatureStateInterface {
public:
    std::shared_ptr<CreatureSoftdata> softdata;
    std::vector<std::pair<CreatureStateEvent, float>> events;
    void BingSoftdata(std::shared_ptr<CreatureSoftdata> s) override { softdata = std::move(s); }
    void CreatureEvent(CreatureStateEvent e, float v) override { events.emplace_back(e, v); }
};

class TestHeadUI : public host::Component, public CreatureHeadUI {
public:
    // Calls in order, as text: InitCreatureTitleUI(1001, 3) is kept as "title 1001 3".
    std::vector<std::string> calls;
    // -1 means that SetBlood has not been called yet; 0 would look like a dead creature.
    float hp = -1, maxHp = -1;
    void InitCreatureTitleUI(int id, int lv) override {
        calls.push_back("title " + std::to_string(id) + " " + std::to_string(lv));
    }
    void SetBlood(float h, float m) override {
        hp = h;
        maxHp = m;
    }
    void Emoji(const std::string &name) override { calls.push_back("emoji " + name); }
};

// Writes down every broadcast of one notice, and what the bus looked like at that moment.
class NoticeLog : public host::Component {
public:
    NoticeID id{};
    std::vector<Args> heard;
    // Optional. Runs inside the broadcast, after the entry is stored, so a test can look at state
    // that may have changed once the broadcast returns.
    std::function<void(Args *)> probe;
    // Call it once per log: a second call would overwrite id, and OnDestroy would then leave the
    // first notice registered.
    void Listen(NoticeID which) {
        id = which;
        NoticeUI::RegisterNotice(id, NoticeCall::Of<&NoticeLog::On>(this));
    }
    // Without this the bus would keep a handler bound to a destroyed component.
    void OnDestroy() override { NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&NoticeLog::On>(this)); }
    void On(NoticeID, Args *args) {
        // Copied, as the pointer belongs to the broadcaster. A broadcast without arguments is
        // stored as an empty entry, so Count includes it.
        heard.push_back(args ? *args : Args{});
        if (probe)
            probe(args);
    }
    size_t Count() const { return heard.size(); }
};

class CreatureTest : public softfix::SoftdataTest {
protected:
    static void SetUpTestSuite() {
        softfix::SoftdataTest::SetUpTestSuite();
        // Setup runs again for each suite derived from this class, but the content is the same, so
        // one write per process is enough. This relies on root staying the same between suites.
        static bool written = false;
        if (!written) {
            WriteCreatureContent(root->Path());
            written = true;
        }
    }
    CreatureTest() {
        host::Resources::SetRoots({root->Path(), std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources",
                                   std::filesystem::path(NURO_RESOURCE_DIR)});
        // Cached templates, armatures and trees may stem from an earlier test's content, so they
        // are dropped once the roots are set and before anything is instantiated.
        host::Templates::ClearCache();
        host::ArmatureData::ClearCache();
        host::BehaviourTree::ClearCache();
        host::Physics::SetLayers(
            {"Default", "hero_hitbox", "enimy_hitbox", "hero_bullet", "enimy_bullet", "wall", "move"});
        // The pairs refer to layers by name, so the layers are set first. Each pair joins a hitbox
        // with the other side's bullets: a hero's bolt meets enemies, not the hero.
        host::Physics::SetCollisionTable({{"hero_hitbox", "enimy_bullet"}, {"enimy_hitbox", "hero_bullet"}});
        room = host::Object::Create("room");
        uiLayer = host::Object::Create("ui", room);
        uiLayer->GetTransform().SetLocalPosition({0, 0, 0});
    }

    // Returns null if the prefab cannot be instantiated, so callers check before use. Without
    // headUI the load gets a null head, which is how SpawnHero makes a hero that shows no head UI.
    Creature *Spawn(int id, Group side, host::Vec2 at = {}, const std::string &bt = "", bool headUI = false) {
        host::Object *o = host::Templates::Instantiate("Prefabs/creature", room);
        if (!o)
            return nullptr;
        o->GetTransform().SetLocalPosition({at.x, at.y, 0});
        host::Object *head = nullptr;
        if (headUI) {
            head = host::Object::Create("creature_ui", uiLayer);
            // Attached before the load, which is handed the head object.
            head->AddComponent<TestHeadUI>();
        }
        auto *c = o->GetComponent<Creature>();
        // Each call overwrites this record, so after several spawns it describes the latest
        // creature.
        lastRecord = EnimyStruct(id, 2, 3, bt, nullptr);
        c->LoadWithStructData(static_cast<int>(side), lastRecord, nullptr, head);
        return c;
    }
    Creature *SpawnHero(host::Vec2 at = {}) { return Spawn(HeroID, Group::Hero, at); }

    NoticeLog *Listen(NoticeID id) {
        auto *l = host::Object::Create("log")->AddComponent<NoticeLog>();
        // Recording starts here, so a test has to call this before the action whose notices it
        // counts.
        l->Listen(id);
        return l;
    }
    // A creature without a body gives an empty string, so a comparison fails instead of crashing.
    static std::string Playing(Creature *c) { return c->body ? c->body->LastAnimationName() : ""; }
    // Null for a creature spawned without a head UI, and also once its death has removed it.
    static TestHeadUI *Head(Creature *c) { return c->creatureui ? c->creatureui->GetComponent<TestHeadUI>() : nullptr; }

    host::Object *room = nullptr;
    host::Object *uiLayer = nullptr;
    EnimyStruct lastRecord;
};

} // namespace creaturefix
