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
#include "support/HostFixture.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/TowerEnimyGroupData.h"
#include "tables/rows/creatures/ZZZ_EnimyData.h"
#include "tables/rows/creatures/ZZZ_RandomCreatureID.h"
#include "tables/rows/fire/BulletData.h"
#include "tables/rows/fire/FireData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/maps/MainCityTemplatesData.h"
#include "tables/rows/maps/ZZZ_MapData.h"
#include "tables/rows/maps/ZZZ_RandomMapID.h"
#include "tables/rows/maps/ZZZ_RoomData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponStyleData.h"
#include "world/rooms/RoomPhysics.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace NuroGame;

namespace {

template <class Row> std::set<typename Row::KeyType> KeySet() {
    std::vector<typename Row::KeyType> keys = Row::GetKeys();
    return {keys.begin(), keys.end()};
}

std::vector<int> Ints(const std::vector<Xint> &values) {
    std::vector<int> out;
    for (const Xint &v : values)
        out.push_back(v.Value());
    return out;
}

// The leading candidates of a pool: the run before the first entry of 0 or less.
std::vector<int> Leading(const std::vector<Xint> &values) {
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
    if (id >= 30000 && id <= 59999) {
        auto day = TowerEnimyGroupData::GetData(id);
        if (!day)
            return {-id};
        std::vector<int> out;
        for (int each : Ints(day->RandomCreatureGroupIDArray))
            for (int c : ResolveCreature(each))
                out.push_back(c);
        return out;
    }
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
    static const std::map<int, int> read{{0, 0},  {1, 6},  {2, 0},  {3, 5},  {4, 2},  {5, 6},  {6, 1},
                                         {7, 5},  {8, 3},  {9, 2},  {10, 2}, {11, 1}, {12, 2}, {13, 3},
                                         {14, 3}, {15, 3}, {16, 3}, {17, 1}, {18, 2}, {19, 5}};
    auto it = read.find(strategy);
    return it == read.end() ? 0 : it->second;
}

void ExpectText(const std::set<std::string> &texts, const std::string &key, const std::string &where) {
    EXPECT_TRUE(texts.count(key)) << where << " names the text \"" << key << "\", which has no LanguageData row";
}

class FightContentTest : public nurotest::HostTest {};

TEST_F(FightContentTest, EveryRosterCreatureHasARowWithAWeaponAndABody) {
    auto weapons = KeySet<WeaponData>();
    auto texts = KeySet<LanguageData>();
    host::Object *parent = host::Object::Create("BodyCheck");
    std::set<int> spawned;
    ASSERT_FALSE(ZZZ_EnimyData::GetKeys().empty());
    for (const std::string &key : ZZZ_EnimyData::GetKeys()) {
        auto entry = ZZZ_EnimyData::GetData(key);
        std::vector<int> resolved = ResolveCreature(entry->CreatureID.Value());
        EXPECT_FALSE(resolved.empty()) << "roster " << key << ": pool " << entry->CreatureID.Value() << " is empty";
        for (int id : resolved) {
            EXPECT_GT(id, 0) << "roster " << key << ": pool or day id " << -id << " has no row";
            EXPECT_TRUE(CreatureData::GetData(id)) << "roster " << key << ": creature " << id << " has no row";
            if (id > 0)
                spawned.insert(id);
        }
        EXPECT_GT(entry->Num.Value(), 0) << "roster " << key;
    }
    for (int id : HeroData::GetKeys())
        spawned.insert(id);
    for (int id : spawned) {
        SCOPED_TRACE("creature " + std::to_string(id));
        auto row = CreatureData::GetData(id);
        if (!row)
            continue;
        EXPECT_TRUE(weapons.count(row->DefaultWeaponID.Value())) << "weapon " << row->DefaultWeaponID.Value();
        EXPECT_GE(row->CreatureType.Value(), 0);
        EXPECT_LE(row->CreatureType.Value(), 4);
        EXPECT_GT(row->Mass.Value(), 0.0f);
        EXPECT_GT(row->ViewRange.Value(), 0.0f);
        ExpectText(texts, row->Name, "creature " + std::to_string(id));
        EXPECT_TRUE(host::Armature::Build(row->ArmatureFile + "_Data", row->ArmatureName, parent));
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Weapons, weapon styles and creatures name skills; a hero shows three skill buttons, so it has three skills.
TEST_F(FightContentTest, EverySkillAWeaponOrCreatureNamesExists) {
    auto skills = KeySet<SkillData>();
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
        EXPECT_LE(c->SkillArray.size(), 8u) << where;
        EXPECT_EQ(c->SkillArray.size(), c->SkillLvArray.size()) << where;
        for (int skill : Ints(c->SkillArray))
            expectSkill(skill, where);
        for (int skill : {c->BirthSkillID.Value(), c->ReliveSkillID.Value(), c->UpdateSkillID.Value()})
            if (skill != 0)
                expectSkill(skill, where + " event skill");
    }
    for (int id : HeroData::GetKeys())
        EXPECT_GE(CreatureData::GetData(id)->SkillArray.size(), 3u) << "hero " << id;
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
        ASSERT_EQ(fireArray.size(), pos.size());
        for (size_t i = 0; i < fireArray.size(); ++i) {
            if (fireArray[i] == 0)
                continue; // a place left for forging
            EXPECT_TRUE(fires.count(fireArray[i])) << "fire " << fireArray[i] << " has no row";
            EXPECT_GE(pos[i], 0);
            EXPECT_LE(pos[i], static_cast<int>(i)) << "fire " << fireArray[i] << " hangs on a later fire";
            if (pos[i] > 0)
                EXPECT_GT(fireArray[static_cast<size_t>(pos[i] - 1)], 0) << "fire " << fireArray[i] << "'s parent";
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
        EXPECT_GE(strategy, 0);
        EXPECT_LE(strategy, 19);
        EXPECT_GE(static_cast<int>(f->StrategyArray.size()), ParamsRead(strategy)) << "pattern " << strategy;
        if (f->BulletID.Value() > 0) {
            EXPECT_TRUE(bullets.count(f->BulletID.Value())) << "bullet " << f->BulletID.Value() << " has no row";
            EXPECT_NE(f->BulletLastTime.Value(), 0.0f) << "a bullet that lives no time never hits";
        }
        EXPECT_GT(f->Atkr.Value(), 0.0f);
        EXPECT_GE(f->BigAtkr.Value(), f->Atkr.Value());
        EXPECT_GE(f->BigAtkp.Value(), 0.0f);
        EXPECT_LE(f->BigAtkp.Value(), 1.0f);
    }
}

// A bullet hits nothing until its "start" animation says how big it is.
TEST_F(FightContentTest, EveryBulletsArtOpensItsHitWindow) {
    host::Object *parent = host::Object::Create("BulletCheck");
    for (int id : BulletData::GetKeys()) {
        SCOPED_TRACE("bullet " + std::to_string(id));
        auto b = BulletData::GetData(id);
        ASSERT_FALSE(b->Armature.empty());
        host::Armature *art = host::Armature::Build("Armatures/" + b->Armature + "_Data", b->Armature, parent);
        ASSERT_TRUE(art);
        ASSERT_TRUE(art->HasAnimation("start"));
        bool opens = false;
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
    std::map<std::string, std::set<int>> themesOfMap, birthsOfMap;
    auto mapPaths = [](int mapID) {
        std::vector<int> ids =
            mapID >= 10001 ? Leading(ZZZ_RandomMapID::GetData(mapID)->mapIDArray) : std::vector<int>{mapID};
        std::vector<std::string> paths;
        for (int id : ids) {
            if (id == 11)
                for (int star : MainCityTemplatesData::GetKeys())
                    paths.push_back(MainCityTemplatesData::GetData(star)->Templates);
            else if (auto row = ZZZ_MapData::GetData(id))
                paths.push_back(row->Template);
        }
        return paths;
    };
    for (int id : ZZZ_MapData::GetKeys())
        themesOfMap[ZZZ_MapData::GetData(id)->Template];
    for (int room : ZZZ_RoomData::GetKeys()) {
        auto r = ZZZ_RoomData::GetData(room);
        for (const std::string &path : mapPaths(r->MapID.Value())) {
            themesOfMap[path].insert(r->ThemeID.Value());
            birthsOfMap[path].insert(0);
            for (const std::string &key : ZZZ_EnimyData::GetKeys())
                if (auto e = ZZZ_EnimyData::GetData(key); e->roomTag.Value() == r->EnimyID.Value())
                    birthsOfMap[path].insert(e->birthIndex.Value());
        }
    }
    for (int star = 1; star <= 15; ++star)
        EXPECT_TRUE(MainCityTemplatesData::GetData(star)) << "no home city for star " << star;

    // A map's walls name the game's collision layers, which the room declares before it loads one.
    RoomPhysics::EnsureDeclared();
    ASSERT_FALSE(themesOfMap.empty());
    for (const auto &[path, themes] : themesOfMap) {
        SCOPED_TRACE(path);
        host::Object *map = host::TmxImporter::Instantiate(path, nullptr);
        ASSERT_TRUE(map);
        host::TmxMap *tmx = map->GetComponent<host::TmxMap>();
        ASSERT_TRUE(tmx);
        EXPECT_GT(tmx->width, 0);
        EXPECT_GT(tmx->height, 0);
        for (int birth : birthsOfMap[path])
            EXPECT_TRUE(tmx->FindRect("event/birth" + std::to_string(birth))) << "no event/birth" << birth;
        std::vector<host::TmxRect *> ground = tmx->Rects("m_floor");
        EXPECT_FALSE(ground.empty()) << "nothing to stand on";
        for (int theme : themes) {
            auto t = ZZZ_ThemeData::GetData(theme);
            ASSERT_TRUE(t) << "theme " << theme;
            EXPECT_TRUE(host::Resources::Find(t->ResultBG, {".png", ".jpg"})) << t->ResultBG;
            for (const char *group : {"m_floor", "m_ground", "m_shadow", "m_item"})
                for (host::TmxRect *piece : tmx->Rects(group))
                    EXPECT_TRUE(host::Resources::Find(t->Fold + "/" + piece->name, {".png", ".jpg"}))
                        << "theme " << theme << " has no picture " << piece->name;
        }
        host::Object::DestroyImmediate(map);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

} // namespace
