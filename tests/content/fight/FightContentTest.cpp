// The shipped fight rows, read through the packed tables the game loads: every creature a roster can spawn
// exists, every skill a weapon or a hero can use leads to fires whose patterns get all their parameters, every
// bullet has art that opens its hit window, and every map a room can load imports with the birth points its
// rosters use and the ground pictures of its theme.
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/tmx/TmxImporter.h"
#include "host/tmx/TmxMap.h"
#include "host/tmx/TmxRect.h"
#include "modes/rooms/RoomPhysics.h"
#include "support/HostFixture.h"
#include "tables/rows/buffs/A_AttachBuffData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_RandomBuffGroupData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/A_StarPhysicsData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/Roguelike_RandomEnimyData.h"
#include "tables/rows/creatures/TowerEnimyGroupData.h"
#include "tables/rows/creatures/ZZZ_EnimyData.h"
#include "tables/rows/creatures/ZZZ_RandomCreatureID.h"
#include "tables/rows/drops/A_EquipDropGroupData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/equipment/A_SuitData.h"
#include "tables/rows/fire/BulletData.h"
#include "tables/rows/fire/FireData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/maps/MainCityTemplatesData.h"
#include "tables/rows/maps/ZZZ_MapData.h"
#include "tables/rows/maps/ZZZ_RandomMapID.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/rows/roguelike/Roguelike_TaskFloorData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/stages/ZZZ_StageTower.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponStyleData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace NuroGame;

namespace {

// Copies a table's keys into a set, so that the tests can ask for an id without fetching its row.
template <class Row> std::set<typename Row::KeyType> KeySet() {
    std::vector<typename Row::KeyType> keys = Row::GetKeys();
    return {keys.begin(), keys.end()};
}

// Unwraps the table's number type and keeps every entry, zeros included; callers that need the
// zeros gone filter them or use Leading.
std::vector<int> Ints(const std::vector<Xint> &values) {
    std::vector<int> out;
    for (const Xint &v : values)
        out.push_back(v.Value());
    return out;
}

// The leading candidates of a pool: the run before the first entry of 0 or less.
std::vector<int> Leading(const std::vector<Xint> &values) {
    // {5, 7, 0, 9} gives {5, 7}: the 9 behind the gap is not a candidate.
    std::vector<int> out;
    for (const Xint &v : values) {
        if (v.Value() <= 0)
            break;
        out.push_back(v.Value());
    }
    return out;
}

// A roster's creature id as the spawner resolves it: day ids and pools down to plain creature ids.
std::vector<int> ResolveCreature(int id) {
    // The day range must be tested before the pool test below, which its ids would also satisfy. A
    // day's entries are resolved again, so they may be pools or plain creatures.
    if (id >= 30000 && id <= 59999) {
        auto day = TowerEnimyGroupData::GetData(id);
        // A missing row comes back as the negated id. No real creature id is negative, so the
        // caller can tell the failure apart and print the id that was asked for.
        if (!day)
            return {-id};
        std::vector<int> out;
        for (int each : Ints(day->RandomCreatureGroupIDArray))
            for (int c : ResolveCreature(each))
                out.push_back(c);
        return out;
    }
    // From 10001 up the id names a pool, and a pool whose first entry is 0 resolves to an empty
    // list. Smaller ids are creatures and are returned unchecked.
    if (id >= 10001) {
        auto pool = ZZZ_RandomCreatureID::GetData(id);
        if (!pool)
            return {-id};
        return Leading(pool->creatureIDArray);
    }
    return {id};
}

// How many parameters each pattern reads; a shorter array is a data error the fight only finds mid-run.
int ParamsRead(int strategy) {
    // The key is the pattern number and the value the least length of its parameter array. A
    // number that is not listed asks for nothing, so the caller has to check the range itself.
    static const std::map<int, int> read{{0, 0},  {1, 6},  {2, 0},  {3, 5},  {4, 2},  {5, 6},  {6, 1},
                                         {7, 5},  {8, 3},  {9, 2},  {10, 2}, {11, 1}, {12, 2}, {13, 3},
                                         {14, 3}, {15, 3}, {16, 3}, {17, 1}, {18, 2}, {19, 5}};
    auto it = read.find(strategy);
    return it == read.end() ? 0 : it->second;
}

// What play reaches, walked from where the game starts a fight: the rosters of the stages' rooms, the tower's
// floors and the roguelike's room pools (with the boons each roster entry and each difficulty star hands out),
// the heroes with every weapon they can hold, and the gear they can wear (dropped or sold equipment, its suits,
// the talents). From those, the skills, fires, buffs and attributes they lead to.
struct Reached {
    // These sets are the result and also the visited marks of the walk. Skills, buffs and
    // attributes can lead back to one another, and the marks are what ends such a circle.
    std::set<int> creatures, skills, fires, buffs, attributes;

    // The order of the steps matters: the tags must be complete before the rosters are filtered by
    // them, the creatures before their skills are followed, and the equipment before the suits are
    // judged.
    Reached() {
        std::set<int> tags;
        for (int stage : ZZZ_StageNewData::GetKeys())
            for (int room : Ints(ZZZ_StageNewData::GetData(stage)->RoomIDArray))
                if (auto r = ZZZ_RoomData::GetData(room))
                    tags.insert(r->EnimyID.Value());
        for (int floor : ZZZ_StageTower::GetKeys()) {
            auto f = ZZZ_StageTower::GetData(floor);
            tags.insert({f->EnimyTag.Value(), f->BossTag.Value()});
        }
        for (int pool : Roguelike_RandomEnimyData::GetKeys())
            for (int tag : Leading(Roguelike_RandomEnimyData::GetData(pool)->mapIDArray))
                tags.insert(tag);
        // A roster entry counts only if some stage room, tower floor or roguelike pool uses its
        // tag, so content that no fight leads to does not make a pattern look used.
        for (const std::string &key : ZZZ_EnimyData::GetKeys()) {
            auto e = ZZZ_EnimyData::GetData(key);
            if (!tags.count(e->roomTag.Value()))
                continue;
            // The negated id of a missing pool or day can land in this set too; it has no creature
            // row and drops out when the skills are followed.
            for (int id : ResolveCreature(e->CreatureID.Value()))
                creatures.insert(id);
            for (int buff : Ints(e->BuffArray))
                AddBuff(buff);
        }
        // A group of 0 is passed over without ending the list, whereas inside a group the buffs
        // stop at the first 0.
        for (int id : A_StarPhysicsData::GetKeys())
            for (int group : Ints(A_StarPhysicsData::GetData(id)->RandomBuffGroupIDArray))
                if (auto g = group > 0 ? A_RandomBuffGroupData::GetData(group) : nullptr)
                    for (int buff : Leading(g->BuffIDArray))
                        AddBuff(buff);
        for (int id : HeroData::GetKeys())
            creatures.insert(id);
        for (int id : creatures)
            if (auto c = CreatureData::GetData(id)) {
                for (int skill : Ints(c->SkillArray))
                    AddSkill(skill);
                // Event skills are optional, and AddSkill ignores the 0 that stands for none.
                for (int skill : {c->BirthSkillID.Value(), c->ReliveSkillID.Value(), c->UpdateSkillID.Value()})
                    AddSkill(skill);
            }
        for (int id : WeaponData::GetKeys()) {
            AddSkill(WeaponData::GetData(id)->ShortSkillID.Value());
            AddSkill(WeaponData::GetData(id)->LongSkillID.Value());
        }

        // Only gear that a drop group or a fight shop hands out is collected, so equipment that
        // merely has a row does not count as reached.
        std::set<int> equipment;
        for (int group : A_EquipDropGroupData::GetKeys())
            for (int id : Ints(A_EquipDropGroupData::GetData(group)->EquipArray))
                equipment.insert(id);
        for (int floor : Roguelike_TaskFloorData::GetKeys())
            for (int id : Ints(Roguelike_TaskFloorData::GetData(floor)->FightShopEquipArray))
                equipment.insert(id);
        for (int id : equipment)
            if (auto e = A_EquipData::GetData(id))
                for (int attr : Ints(e->AttrArray))
                    AddAttribute(attr);
        for (int id : A_SuitData::GetKeys()) {
            auto suit = A_SuitData::GetData(id);
            const std::vector<int> pieces = Ints(suit->EquipIDArray);
            // A suit counts only if all its pieces can be had: with pieces 1, 2 and 3 and no
            // source for 3, even its two-piece tier is left out.
            if (!std::all_of(pieces.begin(), pieces.end(), [&](int piece) { return equipment.count(piece) > 0; }))
                continue;
            for (const auto *tier : {&suit->E2AttrArray, &suit->E3AttrArray, &suit->E4AttrArray})
                for (int attr : Ints(*tier))
                    AddAttribute(attr);
        }
        for (int id : TalentFightData::GetKeys())
            for (int attr : Ints(TalentFightData::GetData(id)->AttribArray))
                AddAttribute(attr);
    }

    // Follows a skill to its buffs, attachments and fires. An id of 0, one already visited or one
    // without a row ends the branch quietly; this walk collects and does not report.
    void AddSkill(int id) {
        auto s = id > 0 && !skills.count(id) ? SkillData::GetData(id) : nullptr;
        if (!s)
            return;
        // Marked before its buffs are followed, since a buff can name this same skill as its
        // active skill and the two calls would otherwise go round without end.
        skills.insert(id);
        for (int buff : {s->BuffIDSelf.Value(), s->BuffIDEnimy.Value(), s->BuffIDLong.Value()})
            AddBuff(buff);
        for (int attach : {s->AttachSelf.Value(), s->AttachEnimy.Value()})
            AddAttach(attach);
        // Zeros may stand between fires, so the loop skips them and reads on. A fire is added only
        // once its row is found, which lets the test below use the row without a null check.
        for (int fire : Ints(s->FireArray))
            if (auto f = fire > 0 ? FireData::GetData(fire) : nullptr) {
                fires.insert(fire);
                if (auto b = BulletData::GetData(f->BulletID.Value()))
                    AddBuff(b->CollisionBuffID.Value());
            }
    }

    void AddBuff(int id) {
        // Ids from 20000 to 39999 name a group of buffs, so each candidate is followed and the
        // group id itself is not stored.
        if (id >= 20000 && id <= 39999) {
            if (auto group = A_RandomBuffGroupData::GetData(id))
                for (int each : Leading(group->BuffIDArray))
                    AddBuff(each);
            return;
        }
        auto b = id > 0 && !buffs.count(id) ? BuffData::GetData(id) : nullptr;
        if (!b)
            return;
        // Marked first for the same reason as a skill: the active skill or an attribute can lead
        // back to this buff.
        buffs.insert(id);
        AddSkill(b->ActiveSkillId.Value());
        for (int attr : Ints(b->AttrArray))
            AddAttribute(attr);
    }

    // Keeps no visited mark of its own; AddBuff stops a repeat one step further on.
    void AddAttach(int id) {
        if (auto a = id > 0 ? A_AttachBuffData::GetData(id) : nullptr)
            AddBuff(a->BuffID.Value());
    }

    // The genera whose value is an id lead on to what they name.
    void AddAttribute(int id) {
        auto a = id > 0 && !attributes.count(id) ? A_AttributeData::GetData(id) : nullptr;
        if (!a)
            return;
        attributes.insert(id);
        // Rounded and not truncated, so a value a hair below a whole number, such as 1204.9999,
        // still names 1205. The number means an id only for the genera handled below.
        const int named = static_cast<int>(std::lround(a->Value.Value()));
        switch (a->Genus.Value()) {
        case 19:
            AddBuff(named);
            break;
        case 28:
        case 29:
        case 30:
            AddAttach(named);
            break;
        case 44:
        case 45:
        case 46:
            AddSkill(named);
            break;
        default:
            break;
        }
    }
};

// Uses EXPECT, so a missing text is noted and the caller goes on to its other checks.
void ExpectText(const std::set<std::string> &texts, const std::string &key, const std::string &where) {
    EXPECT_TRUE(texts.count(key)) << where << " names the text \"" << key << "\", which has no LanguageData row";
}

class FightContentTest : public nurotest::HostTest {};

TEST_F(FightContentTest, EveryRosterCreatureHasARowWithAWeaponAndABody) {
    auto weapons = KeySet<WeaponData>();
    auto texts = KeySet<LanguageData>();
    // The armatures built below hang under this one object.
    host::Object *parent = host::Object::Create("BodyCheck");
    // A set, so a creature that stands in many rosters is built and checked once.
    std::set<int> spawned;
    ASSERT_FALSE(ZZZ_EnimyData::GetKeys().empty());
    for (const std::string &key : ZZZ_EnimyData::GetKeys()) {
        auto entry = ZZZ_EnimyData::GetData(key);
        std::vector<int> resolved = ResolveCreature(entry->CreatureID.Value());
        EXPECT_FALSE(resolved.empty()) << "roster " << key << ": pool " << entry->CreatureID.Value() << " is empty";
        for (int id : resolved) {
            // A negative id is a lookup that failed in ResolveCreature; negating it again prints
            // the pool or day id the roster named.
            EXPECT_GT(id, 0) << "roster " << key << ": pool or day id " << -id << " has no row";
            EXPECT_TRUE(CreatureData::GetData(id)) << "roster " << key << ": creature " << id << " has no row";
            // Failed lookups are kept out, since they would be checked as creatures in the second
            // loop.
            if (id > 0)
                spawned.insert(id);
        }
        EXPECT_GT(entry->Num.Value(), 0) << "roster " << key;
    }
    // Heroes are in no roster but need the same body, weapon and texts.
    for (int id : HeroData::GetKeys())
        spawned.insert(id);
    for (int id : spawned) {
        SCOPED_TRACE("creature " + std::to_string(id));
        // A roster creature without a row has been reported in the first loop, so it is not
        // reported twice.
        auto row = CreatureData::GetData(id);
        if (!row)
            continue;
        EXPECT_TRUE(weapons.count(row->DefaultWeaponID.Value())) << "weapon " << row->DefaultWeaponID.Value();
        EXPECT_GE(row->CreatureType.Value(), 0);
        EXPECT_LE(row->CreatureType.Value(), 4);
        EXPECT_GT(row->Mass.Value(), 0.0f);
        EXPECT_GT(row->ViewRange.Value(), 0.0f);
        ExpectText(texts, row->Name, "creature " + std::to_string(id));
        // The row names the rig without its suffix, so a file name X is loaded as X_Data.
        EXPECT_TRUE(host::Armature::Build(row->ArmatureFile + "_Data", row->ArmatureName, parent));
    }
    // Catches what the host logged as an error while the bodies were built. The message is
    // evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Weapons, weapon styles and creatures name skills; a hero shows three skill buttons, so it has three skills.
TEST_F(FightContentTest, EverySkillAWeaponOrCreatureNamesExists) {
    auto skills = KeySet<SkillData>();
    // Zero is a fault here, so a caller whose skill is optional has to leave zeros out before
    // calling.
    auto expectSkill = [&](int id, const std::string &where) {
        EXPECT_GT(id, 0) << where;
        EXPECT_TRUE(skills.count(id)) << where << ": skill " << id << " has no row";
    };
    for (int id : WeaponData::GetKeys()) {
        auto w = WeaponData::GetData(id);
        expectSkill(w->ShortSkillID.Value(), "weapon " + std::to_string(id) + " short");
        expectSkill(w->LongSkillID.Value(), "weapon " + std::to_string(id) + " long");
    }
    for (const std::string &style : WeaponStyleData::GetKeys()) {
        auto s = WeaponStyleData::GetData(style);
        // A drawn weapon takes one base skill of each kind, so neither list may be empty.
        EXPECT_FALSE(Leading(s->ShortSkillIs).empty()) << style;
        EXPECT_FALSE(Leading(s->LongSkills).empty()) << style;
        for (int id : Leading(s->ShortSkillIs))
            expectSkill(id, style + " short");
        for (int id : Leading(s->LongSkills))
            expectSkill(id, style + " long");
    }
    for (int id : CreatureData::GetKeys()) {
        auto c = CreatureData::GetData(id);
        const std::string where = "creature " + std::to_string(id);
        // A creature has at most eight skills, and the two arrays run side by side: entry i of one
        // is the level for entry i of the other.
        EXPECT_LE(c->SkillArray.size(), 8u) << where;
        EXPECT_EQ(c->SkillArray.size(), c->SkillLvArray.size()) << where;
        for (int skill : Ints(c->SkillArray))
            expectSkill(skill, where);
        // Compared with 0 and not tested for being above it, so that a negative id still reaches
        // expectSkill and fails there.
        for (int skill : {c->BirthSkillID.Value(), c->ReliveSkillID.Value(), c->UpdateSkillID.Value()})
            if (skill != 0)
                expectSkill(skill, where + " event skill");
    }
    for (int id : HeroData::GetKeys()) {
        EXPECT_GE(CreatureData::GetData(id)->SkillArray.size(), 3u) << "hero " << id;
    }
    // Named by its number because the loops above would not notice if this row were missing.
    expectSkill(2331, "the room-clear skill");
}

// The fire tree: leading fires above 0, each a root or a child of an earlier one, each with a row.
TEST_F(FightContentTest, EverySkillsFiresExistAndFormATree) {
    auto fires = KeySet<FireData>();
    auto texts = KeySet<LanguageData>();
    for (int id : SkillData::GetKeys()) {
        SCOPED_TRACE("skill " + std::to_string(id));
        auto s = SkillData::GetData(id);
        ExpectText(texts, s->Name, "skill");
        ExpectText(texts, s->Description, "skill");
        EXPECT_GE(s->CD.Value(), 0.0f);
        EXPECT_GE(s->Busy.Value(), 0.0f);
        std::vector<int> fireArray = Ints(s->FireArray), pos = Ints(s->PosArray);
        // The arrays are read by the same index below, so unequal lengths end the test before an
        // entry past the end is touched.
        ASSERT_EQ(fireArray.size(), pos.size());
        for (size_t i = 0; i < fireArray.size(); ++i) {
            if (fireArray[i] == 0)
                continue; // a place left for forging
            EXPECT_TRUE(fires.count(fireArray[i])) << "fire " << fireArray[i] << " has no row";
            EXPECT_GE(pos[i], 0);
            // A position is 0 for a root or the parent's place counted from 1. The entry at index
            // 2 may thus hold 0, 1 or 2, which keeps the parent ahead of its child and rules out
            // circles.
            EXPECT_LE(pos[i], static_cast<int>(i)) << "fire " << fireArray[i] << " hangs on a later fire";
            // Taking 1 off turns the place into an index. Fires {11, 0, 12} at positions {0, 0, 2}
            // fail here: 12 hangs on index 1, which is an empty place.
            if (pos[i] > 0) {
                EXPECT_GT(fireArray[static_cast<size_t>(pos[i] - 1)], 0) << "fire " << fireArray[i] << "'s parent";
            }
        }
    }
}

TEST_F(FightContentTest, EveryFiresBulletsExistAndItsPatternGetsItsParameters) {
    auto bullets = KeySet<BulletData>();
    auto texts = KeySet<LanguageData>();
    for (int id : FireData::GetKeys()) {
        SCOPED_TRACE("fire " + std::to_string(id));
        auto f = FireData::GetData(id);
        ExpectText(texts, f->Name, "fire");
        ExpectText(texts, f->Info, "fire");
        const int strategy = f->StrategyType.Value();
        // The range is checked on its own because ParamsRead gives 0 for an unknown pattern, which
        // the length check would then let through.
        EXPECT_GE(strategy, 0);
        EXPECT_LE(strategy, 19);
        // An array may be longer than the pattern needs but not shorter: pattern 7 reads five
        // parameters, so four fail and six pass.
        EXPECT_GE(static_cast<int>(f->StrategyArray.size()), ParamsRead(strategy)) << "pattern " << strategy;
        // A fire without a bullet is allowed, and the checks on the bullet's row and life are then
        // skipped.
        if (f->BulletID.Value() > 0) {
            EXPECT_TRUE(bullets.count(f->BulletID.Value())) << "bullet " << f->BulletID.Value() << " has no row";
            // Compared with 0 alone, so a negative time is accepted.
            EXPECT_NE(f->BulletLastTime.Value(), 0.0f) << "a bullet that lives no time never hits";
        }
        EXPECT_GT(f->Atkr.Value(), 0.0f);
        // The big hit's factor may equal the normal one but not fall below it, and its chance-like
        // partner BigAtkp has to lie between 0 and 1.
        EXPECT_GE(f->BigAtkr.Value(), f->Atkr.Value());
        EXPECT_GE(f->BigAtkp.Value(), 0.0f);
        EXPECT_LE(f->BigAtkp.Value(), 1.0f);
    }
}

// Every fire pattern the fight knows, and every attribute kind that the fight reads as an id or a rate of its
// own, is used by a row that play reaches: a pattern or kind that only tests use is a feature no player meets.
TEST_F(FightContentTest, EveryPatternAndEveryIdKindIsUsedByARowPlayReaches) {
    Reached reached;
    std::map<int, std::vector<int>> firesOfPattern, attributesOfGenus;
    // Reached stores a fire or an attribute only when its row exists, so the rows can be used here
    // without a check.
    for (int id : reached.fires)
        firesOfPattern[FireData::GetData(id)->StrategyType.Value()].push_back(id);
    for (int id : reached.attributes)
        attributesOfGenus[A_AttributeData::GetData(id)->Genus.Value()].push_back(id);
    EXPECT_TRUE(reached.creatures.count(2016) && reached.creatures.count(2017)) << "the late stages' new enemies";
    // Patterns 0 and 2 are left out of the demand; both read no parameters according to
    // ParamsRead.
    for (int pattern = 1; pattern <= 19; ++pattern)
        if (pattern != 2) {
            // Indexing the map makes an empty list for a pattern that nothing uses, and that empty
            // list is what fails the check.
            EXPECT_FALSE(firesOfPattern[pattern].empty()) << "no reached fire uses pattern " << pattern;
        }
    // Kind 8 is a rate and leads to no other row; the remaining kinds carry the ids that
    // AddAttribute follows.
    const std::map<int, const char *> kinds{
        {8, "life steal"},           {19, "lasting buff"},           {28, "attach on normal hit"},
        {29, "attach on skill hit"}, {30, "attach on own skill"},    {44, "skill when hit"},
        {45, "skill on a kill"},     {46, "skill on a button press"}};
    for (const auto &[genus, what] : kinds) {
        EXPECT_FALSE(attributesOfGenus[genus].empty())
            << "no reached attribute of kind " << genus << " (" << what << ")";
    }
}

// A bullet hits nothing until its "start" animation says how big it is.
TEST_F(FightContentTest, EveryBulletsArtOpensItsHitWindow) {
    host::Object *parent = host::Object::Create("BulletCheck");
    for (int id : BulletData::GetKeys()) {
        SCOPED_TRACE("bullet " + std::to_string(id));
        auto b = BulletData::GetData(id);
        // The name serves twice, as the file in Armatures and as the armature inside it, so an
        // empty one leaves nothing to build.
        ASSERT_FALSE(b->Armature.empty());
        host::Armature *art = host::Armature::Build("Armatures/" + b->Armature + "_Data", b->Armature, parent);
        ASSERT_TRUE(art);
        ASSERT_TRUE(art->HasAnimation("start"));
        bool opens = false;
        // The events are read from the loaded data and not by playing the animation. The file may
        // hold other armatures, so only the one with the bullet's name is searched.
        for (const auto &skeleton : art->Data()->Skeletons())
            if (skeleton.name == b->Armature)
                for (const auto &anim : skeleton.animations)
                    if (anim.name == "start")
                        for (const auto &event : anim.events)
                            opens = opens ||
                                    (event.name == "collision_size" && !event.floats.empty() && event.floats[0] > 0);
        EXPECT_TRUE(opens) << "no collision_size event in \"start\"";
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Every map a room can load imports, has the hero's birth point and the spawn areas of the rosters fought in
// it, and finds its ground pictures in the folder of every theme it is dressed in.
TEST_F(FightContentTest, EveryMapFileLoadsWithItsBirthPointsAndThemePictures) {
    // Both maps are keyed by template path, not by map id, so ids that share a file are gathered
    // into one entry and the file is loaded once.
    std::map<std::string, std::set<int>> themesOfMap, birthsOfMap;
    // Turns a room's map id into the files it can load. From 10001 up it is a pool of candidates,
    // otherwise a single id; an id without a map row adds no path.
    auto mapPaths = [](int mapID) {
        std::vector<int> ids =
            mapID >= 10001 ? Leading(ZZZ_RandomMapID::GetData(mapID)->mapIDArray) : std::vector<int>{mapID};
        std::vector<std::string> paths;
        for (int id : ids) {
            // Id 11 stands for the home city, whose file depends on the star, so it expands to the
            // template of every star in the table.
            if (id == 11)
                for (int star : MainCityTemplatesData::GetKeys())
                    paths.push_back(MainCityTemplatesData::GetData(star)->Templates);
            else if (auto row = ZZZ_MapData::GetData(id))
                paths.push_back(row->Template);
        }
        return paths;
    };
    // Indexing alone adds the path with no themes. A map that no room uses is thus still loaded
    // and checked for its size and floor, but not for pictures or birth points.
    for (int id : ZZZ_MapData::GetKeys())
        themesOfMap[ZZZ_MapData::GetData(id)->Template];
    for (int room : ZZZ_RoomData::GetKeys()) {
        auto r = ZZZ_RoomData::GetData(room);
        for (const std::string &path : mapPaths(r->MapID.Value())) {
            // Rooms that share a map add up: a file used with themes 1 and 2 must find its
            // pictures in both folders.
            themesOfMap[path].insert(r->ThemeID.Value());
            // Birth point 0 is asked for even when the room has no roster, since the hero enters
            // there.
            birthsOfMap[path].insert(0);
            // A roster entry belongs to the room when its tag equals the room's EnimyID, and its
            // birthIndex is then one of the points the map must carry.
            for (const std::string &key : ZZZ_EnimyData::GetKeys())
                if (auto e = ZZZ_EnimyData::GetData(key); e->roomTag.Value() == r->EnimyID.Value())
                    birthsOfMap[path].insert(e->birthIndex.Value());
        }
    }
    // The stars are counted out from 1 to 15, because a loop over the table's own keys could not
    // notice a gap.
    for (int star = 1; star <= 15; ++star) {
        EXPECT_TRUE(MainCityTemplatesData::GetData(star)) << "no home city for star " << star;
    }

    // A map's walls name the game's collision layers, which the room declares before it loads one.
    RoomPhysics::EnsureDeclared();
    ASSERT_FALSE(themesOfMap.empty());
    for (const auto &[path, themes] : themesOfMap) {
        SCOPED_TRACE(path);
        // Goes through the real importer, so the map is tested as the object tree that a room
        // would get.
        host::Object *map = host::TmxImporter::Instantiate(path, nullptr);
        ASSERT_TRUE(map);
        host::TmxMap *tmx = map->GetComponent<host::TmxMap>();
        ASSERT_TRUE(tmx);
        EXPECT_GT(tmx->width, 0);
        EXPECT_GT(tmx->height, 0);
        // A map that no room uses gets an empty set here, so no birth point is asked of it.
        for (int birth : birthsOfMap[path]) {
            EXPECT_TRUE(tmx->FindRect("event/birth" + std::to_string(birth))) << "no event/birth" << birth;
        }
        std::vector<host::TmxRect *> ground = tmx->Rects("m_floor");
        EXPECT_FALSE(ground.empty()) << "nothing to stand on";
        for (int theme : themes) {
            auto t = ZZZ_ThemeData::GetData(theme);
            // A missing theme ends the test, as the folder and the background below are read from
            // its row.
            ASSERT_TRUE(t) << "theme " << theme;
            EXPECT_TRUE(host::Resources::Find(t->ResultBG, {".png", ".jpg"})) << t->ResultBG;
            // These are the groups drawn from the theme's folder. A piece called boulder in a
            // theme with the folder Image/Theme/town needs the picture Image/Theme/town/boulder.
            for (const char *group : {"m_floor", "m_ground", "m_shadow", "m_item"})
                for (host::TmxRect *piece : tmx->Rects(group)) {
                    EXPECT_TRUE(host::Resources::Find(t->Fold + "/" + piece->name, {".png", ".jpg"}))
                        << "theme " << theme << " has no picture " << piece->name;
                }
        }
        // Removed at once, so that the next map is not loaded beside this one and the maps do not
        // pile up over the loop.
        host::Object::DestroyImmediate(map);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

} // namespace
