// The shipped hero, talent, weapon, equipment, item and drop rows, read through the packed tables the game
// loads: every id a row names leads somewhere, every name has its texts, and the drops a stage or a chest
// hands out can be granted by the real modules without a single error.
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "gear/equipment/EquipModule.h"
#include "gear/equipment/EquipTools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/heroes/PracticeFrame.h"
#include "gear/heroes/PracticeNewFrame.h"
#include "gear/items/Item.h"
#include "gear/items/ItemModule.h"
#include "gear/talents/SingleHeroTalent.h"
#include "gear/talents/TalentFightModule.h"
#include "gear/talents/TalentModule.h"
#include "gear/talents/TalentTool.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponModule.h"
#include "gear/weapons/WeaponTools.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureSlot.h"
#include "host/codec/Random.h"
#include "host/scene/Templates.h"
#include "host/store/KeyValueStore.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/buffs/A_RandomBuffGroupData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/A_StarPhysicsData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/creatures/RoleLvData.h"
#include "tables/rows/creatures/ZZZ_EnimyData.h"
#include "tables/rows/economy/A_CostData.h"
#include "tables/rows/economy/ItemData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/equipment/A_EquipFightIconData.h"
#include "tables/rows/equipment/A_LevelStarData.h"
#include "tables/rows/equipment/A_ModifyData.h"
#include "tables/rows/equipment/A_StrongData.h"
#include "tables/rows/equipment/A_SuitData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/weapons/PracticeData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleData.h"
#include "tables/rows/weapons/WeaponStyleLevelData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace NuroGame;

namespace {

// The keys go from a vector into a set, so a lookup is a cheap count() and a test can ask for
// every reference of a row whether its target exists. Each call reads the whole key list again,
// which is why the tests keep the result in a local.
template <class Row> std::set<typename Row::KeyType> KeySet() {
    std::vector<typename Row::KeyType> keys = Row::GetKeys();
    return {keys.begin(), keys.end()};
}

std::set<std::string> Texts() {
    return KeySet<LanguageData>();
}

// Records a failure without ending the test, so one run lists every missing text. The caller
// passes its set in, which spares a rebuild for each key, and names the row in where, because the
// key alone would not tell which table to correct.
void ExpectText(const std::set<std::string> &texts, const std::string &key, const std::string &where) {
    EXPECT_TRUE(texts.count(key)) << where << " names the text \"" << key << "\", which has no LanguageData row";
}

// Unwraps the table's Xint values to plain ints, which can be looked up in the key sets, used as
// map keys and printed in failure messages.
std::vector<int> Ids(const std::vector<Xint> &values) {
    std::vector<int> out;
    for (const Xint &v : values)
        out.push_back(v.Value());
    return out;
}

} // namespace

// Walks from each hero to the rows it needs: the creature with the same id, the weapon that
// creature starts with, a physique column and a hero item index. The physique table is measured
// first, because both the heroes and the enemy rosters are then held against its width and its
// number of levels.
TEST(GearContent, HeroesHaveCreaturesWeaponsPhysiquesAndTexts) {
    // The capture is made before the first table is read, so an error logged by any read in this
    // test is still in it at the final check.
    nurotest::LogCapture log;
    auto texts = Texts();
    std::vector<int> heroes = HeroData::GetKeys();
    ASSERT_GE(heroes.size(), 3u);
    auto physique = PhysiqueLevelData::GetKeys();
    ASSERT_FALSE(physique.empty());
    // Levels run from 1 without a gap, and every level holds the same physique columns.
    size_t columns = PhysiqueLevelData::GetData(physique.front())->Atk.size();
    for (size_t i = 0; i < physique.size(); ++i) {
        EXPECT_EQ(physique[i], static_cast<int>(i) + 1);
        auto row = PhysiqueLevelData::GetData(physique[i]);
        for (size_t n :
             {row->Atk.size(), row->Hp.size(), row->Speed.size(), row->KillExp.size(), row->KillTalentExp.size()})
            EXPECT_EQ(n, columns) << "level " << physique[i];
    }
    // A hero item's type is Item::Hero0 plus an index of this table, so a hero whose id appears
    // under no index could not be granted as an item.
    std::set<int> indexed;
    for (int index : HeroIndexCreatureID::GetKeys())
        indexed.insert(HeroIndexCreatureID::GetData(index)->CreatureID.Value());
    auto weapons = KeySet<WeaponData>();
    for (int id : heroes) {
        SCOPED_TRACE(id);
        auto hero = HeroData::GetData(id);
        auto creature = CreatureData::GetData(id);
        // The lines below read through this pointer, so a missing creature ends the whole test
        // here rather than only this hero's turn.
        ASSERT_TRUE(creature);
        EXPECT_EQ(creature->CreatureType.Value(), 0);
        EXPECT_TRUE(weapons.count(creature->DefaultWeaponID.Value()));
        // The index counts columns from 0, so it must stay below the width: with 4 columns the
        // last valid index is 3.
        EXPECT_LT(hero->PhysiqueIndex.Value(), static_cast<int>(columns));
        EXPECT_TRUE(indexed.count(id)) << "no hero item can unlock this hero";
        for (const std::string *key :
             {&creature->Name, &creature->Job, &creature->LikeWeapon, &creature->Info, &creature->Slogan})
            ExpectText(texts, *key, "hero " + std::to_string(id));
    }
    auto config = Configuration::GetData(2);
    ASSERT_TRUE(config);
    auto first = HeroData::GetData(config->FirstHero.Value());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->CostType.Value(), 0) << "the starting hero is free";
    // The rosters fight with physique columns and levels that exist.
    for (const auto &key : ZZZ_EnimyData::GetKeys()) {
        auto enemy = ZZZ_EnimyData::GetData(key);
        EXPECT_LT(enemy->PhysicsID.Value(), static_cast<int>(columns)) << "roster row " << key;
        // Levels count from 1, so the last level equals the number of rows and is allowed here,
        // while the column index above must stay strictly below its count.
        EXPECT_LE(enemy->Level.Value(), static_cast<int>(physique.size())) << "roster row " << key;
    }
    // The message after << is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Checks both kinds of weapon: those with a row of their own, reached by id, and those drawn from
// a style and a level, reached by a key put together from the two. Both depend on the same set of
// style names.
TEST(GearContent, WeaponsHaveStylesQualitiesAndTexts) {
    nurotest::LogCapture log;
    auto texts = Texts();
    auto styles = KeySet<WeaponStyleData>();
    ASSERT_GE(WeaponData::GetNum(), 8);
    for (int id : WeaponData::GetKeys()) {
        SCOPED_TRACE(id);
        auto row = WeaponData::GetData(id);
        EXPECT_TRUE(WeaponTools::IsIDFromDatasheet(id));
        // The row stores its style as a number, while the style table is keyed by name. StyleKey
        // turns one into the other, so a number without a matching style row shows up here.
        std::string style = WeaponTools::StyleKey(static_cast<WeaponStyle>(row->Style.Value()));
        EXPECT_TRUE(styles.count(style)) << style;
        ExpectText(texts, row->Name, "weapon");
        ExpectText(texts, row->Description, "weapon");
        EXPECT_GT(row->Atk.Value(), 0);
        // A weapon may have only a short or only a long range, so the larger of the two must be
        // positive: 0 and 300 pass, 0 and 0 do not.
        EXPECT_GT(std::max(row->ShortRangeMax.Value(), row->LongRangeMax.Value()), 0);
    }
    for (int q : WeaponQuality::GetKeys())
        ExpectText(texts, WeaponQuality::GetData(q)->Desc, "weapon quality");
    // Drawn weapons of every style at every level the drops use.
    for (const std::string &style : styles) {
        // The key is the style name followed by the level, so a style BOW is looked up as BOW1,
        // BOW2 and BOW3. A new style row needs all three of these.
        for (int level = 1; level <= 3; ++level) {
            auto row = WeaponStyleLevelData::GetData(style + std::to_string(level));
            ASSERT_TRUE(row) << style << level;
            // The attack span must not be empty: 100 to 200 passes, 100 to 100 fails.
            EXPECT_LT(row->AtkMin.Value(), row->AtkMax.Value());
            ExpectText(texts, row->Name, style);
        }
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Runs in two passes that must keep their order. The first goes through the pieces, checks what
// they refer to and notes which suit each one carries; the second goes through the suits and
// compares their piece lists with those notes, so a link written on one side only is caught.
TEST(GearContent, EquipmentAndSuitsReferToRowsThatExist) {
    nurotest::LogCapture log;
    auto texts = Texts();
    auto attributes = KeySet<A_AttributeData>();
    auto genera = KeySet<A_GenusData>();
    auto modifies = KeySet<A_ModifyData>();
    auto costs = KeySet<A_CostData>();
    auto icons = KeySet<A_EquipFightIconData>();
    // A fatal assertion leaves only the function it stands in, here the lambda, so the callers'
    // loops go on to the next attribute. It also guards the second line, which reads through the
    // attribute's row.
    auto checkAttr = [&](int id, const std::string &where) {
        ASSERT_TRUE(attributes.count(id)) << where << ": attribute " << id;
        EXPECT_TRUE(genera.count(A_AttributeData::GetData(id)->Genus.Value())) << where << ": attribute " << id;
    };
    // Piece id to suit id, filled while the pieces are read. A piece without a suit attribute gets
    // no entry.
    std::map<int, int> suitOf;
    for (int id : A_EquipData::GetKeys()) {
        std::string where = "equipment " + std::to_string(id);
        auto row = A_EquipData::GetData(id);
        int slot = row->Localation.Value();
        EXPECT_TRUE(slot >= 0 && slot < EquipModule::SlotCount) << where;
        EXPECT_TRUE(icons.count(EquipTools::EquipFightIconID(slot, row->Quality.Value()))) << where;
        ExpectText(texts, row->Name, where);
        ExpectText(texts, row->Desc, where);
        // Ten positions, 0 where a position is empty; the random ones (8 and 9) are read for every piece.
        EXPECT_GE(row->AttrArray.size(), 10u) << where;
        for (int attr : Ids(row->AttrArray)) {
            if (attr == 0)
                continue;
            checkAttr(attr, where);
            // An attribute of genus 27 carries the suit's id as its value, which is how a piece
            // names its suit. The value is cast to int to be compared with the suit table's keys.
            if (A_AttributeData::GetData(attr)->Genus.Value() == 27)
                suitOf[id] = static_cast<int>(A_AttributeData::GetData(attr)->Value.Value());
        }
        // Level steps and star steps have the same form, so both arrays go through the same
        // checks. The first entry is 0, and a later 0 is a step that changes nothing and is
        // skipped.
        for (const auto *steps : {&row->UpLvArray, &row->UpStarArray}) {
            ASSERT_FALSE(steps->empty()) << where;
            EXPECT_EQ((*steps)[0].Value(), 0) << where << ": level and star 1 are the base";
            for (int modify : Ids(*steps)) {
                if (modify == 0)
                    continue;
                ASSERT_TRUE(modifies.count(modify)) << where << ": modify " << modify;
                for (int attr : Ids(A_ModifyData::GetData(modify)->AttributeIDArray))
                    checkAttr(attr, where);
            }
        }
        // One cost for each step up: the last level and star are reached, never left.
        EXPECT_EQ(row->UpLvCostArray.size() + 1, row->UpLvArray.size()) << where;
        EXPECT_EQ(row->UpStarCostArray.size() + 1, row->UpStarArray.size()) << where;
        for (const auto *array : {&row->UpLvCostArray, &row->UpStarCostArray})
            for (int cost : Ids(*array))
                EXPECT_TRUE(costs.count(cost)) << where << ": cost " << cost;
    }
    ASSERT_GE(A_SuitData::GetNum(), 2);
    for (int id : A_SuitData::GetKeys()) {
        std::string where = "suit " + std::to_string(id);
        auto suit = A_SuitData::GetData(id);
        ExpectText(texts, suit->Name, where);
        for (const std::string &key : suit->DescArray)
            ExpectText(texts, key, where);
        // A set, so two pieces for the same slot count once: four pieces of which two share a slot
        // give a size of 3 and fail the check below.
        std::set<int> slots;
        for (int piece : Ids(suit->EquipIDArray)) {
            ASSERT_TRUE(A_EquipData::GetData(piece)) << where;
            slots.insert(A_EquipData::GetData(piece)->Localation.Value());
            // Indexing the map gives 0 for a piece that noted no suit, so a piece that is listed
            // here but lacks the suit attribute fails the comparison.
            EXPECT_EQ(suitOf[piece], id) << where << ": piece " << piece << " does not carry the suit";
        }
        EXPECT_EQ(slots.size(), 4u) << where << ": one piece for each slot";
        // Unlike the pieces' arrays, the tiers are not filtered for 0, so every entry has to be a
        // real attribute.
        for (const auto *tier : {&suit->E2AttrArray, &suit->E3AttrArray, &suit->E4AttrArray})
            for (int attr : Ids(*tier))
                checkAttr(attr, where);
    }
    for (int id : A_GenusData::GetKeys())
        ExpectText(texts, A_GenusData::GetData(id)->Desc, "genus " + std::to_string(id));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Checks the rows a talent needs on its way up. Each level's row must exist and wait only for
// counters that some level raises, and each learned level must have a fight row whose attributes
// exist. A counter nobody raises would leave the talent locked for good.
TEST(GearContent, EveryTalentCanBeLearnedToItsTopLevel) {
    nurotest::LogCapture log;
    auto texts = Texts();
    auto heroes = KeySet<HeroData>();
    auto attributes = KeySet<A_AttributeData>();
    auto costs = KeySet<A_CostData>();
    // The counters anything raises: talent steps and the hero's talent levels.
    std::set<std::string> raised;
    for (int id : TalentLvData::GetKeys())
        for (const std::string &name : TalentLvData::GetData(id)->ChangeLogicGroupNameArray)
            raised.insert(name);
    std::map<int, int> perHero;
    for (int id : TalentData::GetKeys()) {
        std::string where = "talent " + std::to_string(id);
        auto talent = TalentData::GetData(id);
        EXPECT_TRUE(heroes.count(talent->HeroID.Value())) << where;
        ++perHero[talent->HeroID.Value()];
        ExpectText(texts, talent->Name, where);
        int steps = TalentTool::StepCount(id);
        // Level 0, not yet learned, counts as a step, so 2 is the least that leaves something to
        // learn. With 3 steps the first loop reads the rows of levels 0, 1 and 2, the second the
        // fight rows of levels 1 and 2.
        ASSERT_GE(steps, 2) << where;
        for (int lv = 0; lv < steps; ++lv) {
            auto need = TalentTool::GetTalentLvData(id, lv);
            ASSERT_TRUE(need) << where << " level " << lv;
            ExpectText(texts, need->ConditionFormat, where);
            for (const std::string &name : need->NeedLogicGroupNameArray)
                EXPECT_TRUE(raised.count(name)) << where << " waits for \"" << name << "\", which nothing raises";
        }
        // Starts at 1 because a talent at level 0 is not learned and needs no fight row.
        for (int lv = 1; lv < steps; ++lv) {
            auto fight = TalentFightData::GetData(TalentTool::GetTalentFightID(id, lv));
            ASSERT_TRUE(fight) << where << " level " << lv;
            ExpectText(texts, fight->DescFormat, where);
            for (int attr : Ids(fight->AttribArray))
                EXPECT_TRUE(attributes.count(attr)) << where << ": attribute " << attr;
        }
    }
    // Goes over the heroes rather than over the counts, so a hero without a single talent is read
    // as 0 and fails instead of being passed over.
    for (int hero : heroes)
        EXPECT_GE(perHero[hero], 3) << "hero " << hero << " has no talent tree";
    ASSERT_GT(RoleLvData::GetNum(), 1);
    for (int lv : RoleLvData::GetKeys())
        EXPECT_TRUE(costs.count(RoleLvData::GetData(lv)->CostID.Value())) << "talent level " << lv;
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST(GearContent, EveryItemTypeTheGameGrantsHasARowAndTexts) {
    nurotest::LogCapture log;
    auto texts = Texts();
    std::vector<int> types;
    // Relies on the enumerators from Diamond to Weekly having consecutive values: every number
    // between them is taken as an item type and must have a row.
    for (int t = Item::Diamond; t <= Item::Weekly; ++t)
        types.push_back(t);
    // The hero types come from the index table itself, so a hero added there needs its item row
    // and texts as well.
    for (int index : HeroIndexCreatureID::GetKeys())
        types.push_back(Item::Hero0 + index);
    for (int t : {Item::Weapon, Item::Equip, Item::Material, Item::Scroll})
        types.push_back(t);
    for (int t : types) {
        auto row = ItemData::GetData(t);
        ASSERT_TRUE(row) << "item type " << t;
        ExpectText(texts, row->Name, "item type " + std::to_string(t));
        ExpectText(texts, row->Info, "item type " + std::to_string(t));
        EXPECT_GE(row->IconArray.size(), 3u);
    }
    EXPECT_GE(PracticeData::GetNum(), 10);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The stage and chest groups the modes hand out, rolled and granted by the real modules on a fresh profile.
class GearDropsTest : public nurotest::HostTest {
protected:
    // The store is emptied before a test body asks for any module, so each test meets a fresh
    // profile. The fixed seed makes the drops roll the same way in every run.
    GearDropsTest() {
        host::KeyValueStore::Default().OpenInMemory();
        host::Random::InitState(7);
    }
    // The modules go first and the store is replaced after them, so whatever a module might still
    // write while it is destroyed does not reach the next test's profile.
    ~GearDropsTest() override {
        RootModule::DestroyInstance();
        host::KeyValueStore::Default().OpenInMemory();
    }
};

// Takes a fresh profile, notes its gold, grants many drops and then looks for their traces in each
// module that should have received some: gold, weapon bag, equipment, practice and the current
// hero's level.
TEST_F(GearDropsTest, StageAndChestDropsGrantCleanlyAndFillTheBagAndTheEquipment) {
    HerosModule *heros = HerosModule::Instance();
    ASSERT_TRUE(heros && EquipModule::Instance() && PlayerModule::Instance() && ItemModule::Instance());
    int hero = heros->GetCurrentHero();
    ASSERT_TRUE(heros->HasHero(hero));
    HeroFightDataUI start = heros->GetHeroFightDataUI(hero);
    EXPECT_GT(start.WeaponAtk, 0);
    EXPECT_GT(start.CreatureHp, 0);
    EXPECT_GT(start.AtkRange, 0);

    // The shipped settings start the stage progress at stage 3, but no stage rows are authored yet, and the
    // progress logs the missing row at every drop level it is asked for: start from no stage passed.
    LevelModule::Instance()->SetMaxpassed(0);
    int gold = DataModule::Instance()->Gold();
    // Ten rounds over six groups make 60 grants. The checks below need weapons, equipment and
    // experience to have turned up, which a single roll of a group need not bring, so fewer rounds
    // or another seed can change the outcome.
    for (int round = 0; round < 10; ++round) {
        for (int group : {1001, 1002, 1003, 2001, 2002, 2003}) {
            ItemObjList drops = ItemModule::GetDrops(group, -1);
            ASSERT_FALSE(drops.empty()) << "group " << group;
            ItemModule::GetDropItems(drops, CostReason::Dr);
        }
    }
    EXPECT_GT(DataModule::Instance()->Gold(), gold);
    EXPECT_GT(BagModule::Instance()->GetWeaponBagNumber(), 0);
    // One flag for each equipment slot, all set, so a piece in any slot is enough.
    std::array<bool, EquipModule::SlotCount> all{true, true, true, true};
    EXPECT_FALSE(EquipModule::Instance()->GetEquiplist(all, true).empty());
    EXPECT_GT(PlayerModule::Instance()->Practice(), 1);
    EXPECT_GT(heros->GetHeroLv(hero), 1);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The shipped practice templates give their windows every part they name, and open over the real modules.
TEST_F(GearDropsTest, ThePracticeWindowsTemplatesWireEveryPart) {
    // 3 points stay below the 5 the first level needs, so the level remains 1 and the bar is
    // partly filled. The next line pins the 5, because the texts and the fill expected below are
    // worked out from it.
    PlayerModule::Instance()->AddPractice(3);
    ASSERT_EQ(PlayerModule::Instance()->PracticeExpMax(), 5);
    host::Object *compact = host::Templates::Instantiate("Prefabs/PracticeNewFrame", nullptr);
    ASSERT_TRUE(compact);
    auto *small = compact->GetComponent<PracticeNewFrame>();
    ASSERT_TRUE(small);
    small->InitWithObjects(49, nullptr);
    ASSERT_TRUE(small->close && small->level && small->expBar && small->title && small->info);
    EXPECT_EQ(small->level->GetText(), "Lv.1");
    // BarFull is the fill amount that stands for a full bar, so 3 of 5 points must show as 0.6 of
    // BarFull, not as 0.6 itself.
    EXPECT_FLOAT_EQ(small->expBar->FillAmount(), 3.0f / 5.0f * PracticeNewFrame::BarFull);

    host::Object *full = host::Templates::Instantiate("Prefabs/PracticeFrame", nullptr);
    ASSERT_TRUE(full);
    auto *frame = full->GetComponent<PracticeFrame>();
    ASSERT_TRUE(frame);
    frame->InitWithObjects(16, nullptr);
    // The size is asserted before the loop indexes the buttons.
    ASSERT_EQ(frame->addButtons.size(), 5u);
    for (int i = 0; i < PracticeFrame::max_num; ++i) {
        EXPECT_TRUE(frame->addButtons[i] && frame->removeButtons[i] && frame->icons[i]) << "slot " << i;
        // A newly opened window has nothing placed in its slots, so each one offers its add button
        // and hides its remove button.
        EXPECT_TRUE(frame->addButtons[i]->GetObject()->ActiveSelf());
        EXPECT_FALSE(frame->removeButtons[i]->GetObject()->ActiveSelf());
    }
    EXPECT_TRUE(frame->close && frame->upgrade && frame->autoFill && frame->level && frame->bar && frame->heronode);
    // Pictures still to be drawn are placeholders for now; anything else logged is a fault.
    for (const std::string &e : log.errors)
        EXPECT_NE(e.find("drawn as a placeholder"), std::string::npos) << e;
}

// A hero at the top talent level can spend every point: the trees' requirements open one after another.
TEST_F(GearDropsTest, AtTheTopTalentLevelEveryTalentOfEveryHeroReachesItsTop) {
    for (int hero : HeroData::GetKeys()) {
        SCOPED_TRACE(hero);
        // The number of rows is used as the top level, which holds while the talent levels run
        // from 1 without a gap.
        DataModule::Instance()->SetPlayerTalentLv(hero, RoleLvData::GetNum());
        SingleHeroTalent tree;
        tree.Init(hero);
        ASSERT_FALSE(tree.TalentLevelDic.empty());
        // Repeats whole passes until one raises nothing, because a level gained late in a pass can
        // open a talent that was refused earlier in it. Each pass raises a talent by one level at
        // most, so a talent with two levels needs at least two passes, and one more ends the loop.
        for (bool rose = true; rose;) {
            rose = false;
            // The ids are copied first, since SingleTalentLevelUp changes the tree while the loop
            // is running.
            std::vector<int> ids;
            for (const auto &entry : tree.TalentLevelDic)
                ids.push_back(entry.first);
            for (int id : ids) {
                if (tree.CheckLevelUp(id)) {
                    tree.SingleTalentLevelUp(id);
                    rose = true;
                }
            }
        }
        for (const auto &entry : tree.TalentLevelDic)
            EXPECT_TRUE(TalentTool::MaxLv(entry.first, entry.second))
                << "talent " << entry.first << " stops at " << entry.second;
        // Together with the check above this ties the two tables: the points of the top level are
        // exactly as many as the trees cost, with none missing and none left over.
        EXPECT_EQ(tree.GetLeftPoint(), 0);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Heroes and weapons are drawn by armatures that exist, so a hero takes the field with a body and a blade.
TEST_F(GearDropsTest, HeroesAndWeaponsBuildTheirArmatures) {
    host::Object *parent = host::Object::Create("ArmatureCheck");
    for (int hero : HeroData::GetKeys()) {
        auto row = CreatureData::GetData(hero);
        // The data file's name is the row's ArmatureFile with _Data added, for heroes and weapons
        // alike.
        EXPECT_TRUE(host::Armature::Build(row->ArmatureFile + "_Data", row->ArmatureName, parent)) << "hero " << hero;
    }
    for (int id : WeaponData::GetKeys()) {
        auto row = WeaponData::GetData(id);
        host::Armature *built = host::Armature::Build(row->ArmatureFile + "_Data", row->ArmatureName, parent);
        ASSERT_TRUE(built) << "weapon " << id;
        EXPECT_TRUE(built->HasAnimation("normal1")) << "weapon " << id;
        ASSERT_TRUE(built->GetSlot("weapon_png")) << "weapon " << id;
        char level[8];
        // The blade's pictures are named by level in at least two digits, so level 3 asks for 03.
        // A level without such a picture in the weapon_png slot fails below.
        std::snprintf(level, sizeof level, "%02d", row->Level.Value());
        EXPECT_TRUE(built->GetSlot("weapon_png")->SetDisplayImage(level)) << "weapon " << id;
    }
    for (const std::string &key : WeaponStyleLevelData::GetKeys()) {
        auto row = WeaponStyleLevelData::GetData(key);
        EXPECT_TRUE(host::Armature::Build(row->ArmatureFile + "_Data", row->ArmatureName, parent)) << key;
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Difficulty stars: star 1 plays as authored, every higher star draws enemy boons from groups whose buffs exist
// and last, and the floor panel's notes for a star have rows, pictures named and texts.
TEST(GearContent, StarsAboveTheFirstStrengthenEnemiesAndListTheirNotes) {
    nurotest::LogCapture log;
    auto texts = Texts();
    for (int star : A_LevelStarData::GetKeys()) {
        SCOPED_TRACE(star);
        // Counts the groups over all four physique rows of the star, so one row may be empty as
        // long as another holds a group.
        size_t groups = 0;
        for (int physique = 0; physique < 4; ++physique) {
            // The key joins star and physique: star 2 reads rows 200 to 203.
            auto row = A_StarPhysicsData::GetData(star * 100 + physique);
            ASSERT_TRUE(row);
            for (int group : Ids(row->RandomBuffGroupIDArray)) {
                auto drawn = A_RandomBuffGroupData::GetData(group);
                ASSERT_TRUE(drawn) << "group " << group;
                ASSERT_FALSE(drawn->BuffIDArray.empty());
                for (int buff : Ids(drawn->BuffIDArray)) {
                    auto b = BuffData::GetData(buff);
                    ASSERT_TRUE(b) << "buff " << buff;
                    EXPECT_TRUE(b->IsForever.Value()) << "a strengthening buff " << buff << " must last the fight";
                    ExpectText(texts, b->Name, "buff " + std::to_string(buff));
                }
                ++groups;
            }
        }
        // Comparing the two conditions checks both directions: star 1 must have no group, and
        // every other star must have at least one.
        EXPECT_EQ(groups == 0, star == 1);
        size_t notes = 0;
        for (int id : Ids(A_LevelStarData::GetData(star)->StrongID)) {
            // Ids of 0 or below mark empty positions and do not count as notes.
            if (id <= 0)
                continue;
            auto note = A_StrongData::GetData(id);
            ASSERT_TRUE(note) << "note " << id;
            EXPECT_FALSE(note->Icon.empty());
            ExpectText(texts, note->Desc, "note " + std::to_string(id));
            ++notes;
        }
        EXPECT_EQ(notes == 0, star == 1);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A talent level that names overrides changes the skill rows it names while its hero is the current hero,
// and the rows read as shipped again once the talent is reset.
TEST_F(GearDropsTest, TalentOverridesChangeTheSkillsTheyName) {
    // cd needs levels + 1 entries, because entry 0 is the cooldown as shipped. With 9, 8, 7 and
    // two levels, level 1 must give 8 and level 2 must give 7.
    struct Case {
        int hero, talent, levels, skill;
        std::vector<float> cd; // by level, from 0
    };
    const std::vector<Case> cases = {{6001, 600103, 2, 3102, {9, 8, 7}}, {6002, 600203, 2, 3112, {9, 8, 7}}};
    HerosModule *heros = HerosModule::Instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.talent);
        // The hero is bought before being made current, and the assertion below confirms the
        // switch, since the overrides count only for the current hero.
        heros->buy_hero(c.hero);
        heros->SetSaveCurrentHero(c.hero);
        ASSERT_EQ(heros->GetCurrentHero(), c.hero);
        DataModule::Instance()->SetPlayerTalentLv(c.hero, RoleLvData::GetNum());
        // This is the module's own tree for the hero, not a local one as in the test of the top
        // levels, so raising a talent here acts on the skill rows the game reads.
        SingleHeroTalent *talents = TalentModule::Get(c.hero);
        ASSERT_TRUE(talents);
        SingleHeroTalent &tree = *talents;
        EXPECT_FLOAT_EQ(SkillData::GetData(c.skill)->CD.Value(), c.cd[0]);
        for (int lv = 1; lv <= c.levels; ++lv) {
            tree.SingleTalentLevelUp(c.talent);
            // The row is fetched anew after each step, so the check sees what a caller would get
            // at that moment and not a row held from before.
            EXPECT_FLOAT_EQ(SkillData::GetData(c.skill)->CD.Value(), c.cd[static_cast<size_t>(lv)]) << "level " << lv;
        }
        // Besides being checked itself, the reset takes this hero's overrides back before the next
        // case switches to another hero.
        tree.Reset();
        EXPECT_FLOAT_EQ(SkillData::GetData(c.skill)->CD.Value(), c.cd[0]);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}
