/*
 * Writes a complete set of packed tables into one directory, which GearFixtureTest then lists
 * ahead of the shipped resources, so the real modules work on these rows. Rows are filled in
 * memory, one vector per row type, and each vector is written once; the window rows alone are
 * copied from the shipped JSON. The rows refer to each other by id: heroes name weapons and
 * skills, skills name fires, materials and fires point at each other, and equipment names
 * attributes, prices and a drop group. An id changed in one table must follow wherever it is used.
 */
#pragma once
// A small world of gear for the window tests, written as packed tables beside the shipped templates:
//   heroes 6001 (the first, free) and one of every cost type 6002-6009; skills 3101-3103 unlocked at 1, 3, 5;
//   table weapons 1001 (sword, main skill 3001 with fire 101, cooldown 0.4) and 1002 (bow, main skill 3004);
//   materials 701 (fire 111, Num 3, Make 0.3 / 0.6) and 702 (fire 112, Num 2, Make 0.5);
//   equipment 101-104 (one per slot, suit 1, random attribute at position 8 from pool Score 1), 105 (slot 0,
//   no random attribute), repeat drops of group 3 (7 gold);
//   hero 6001's talents 600101-600104 (the first two free at talent level 1, the third after the first),
//   three talent levels, talent lines 0 [0, 2], 1 [0, 1] and 2 [1, 3] as the shipped tree draws them.
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/buffs/A_AttachBuffData.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/buffs/A_SpeciesData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/HeroIndexCreatureID.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/creatures/RoleLvData.h"
#include "tables/rows/drops/A_EquipDropGroupData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/economy/A_CostData.h"
#include "tables/rows/economy/FireToMaterial.h"
#include "tables/rows/economy/ItemData.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/economy/StoreData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/equipment/A_EquipFightIconData.h"
#include "tables/rows/equipment/A_ModifyData.h"
#include "tables/rows/equipment/A_SuitData.h"
#include "tables/rows/fire/FireData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/scrolls/Roguelike_DefaultMaterial.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"
#include "tables/rows/stages/ZZZ_StageNewData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLineData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/texts/LanguageData.h"
#include "tables/rows/texts/SoundData.h"
#include "tables/rows/weapons/PracticeData.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleData.h"
#include "tables/rows/weapons/WeaponStyleLevelData.h"
#include "tables/rows/windows/ColorData.h"
#include "tables/rows/windows/GuideData.h"
#include "tables/rows/windows/ServiceData.h"
#include "tables/rows/windows/StyleData.h"

#include "host/reflect/RecordInfo.h"
#include "tables/framework/TableRegistry.h"

#include <fstream>
#include <string>
#include <vector>

namespace geartest {

using namespace NuroGame;

using nurotest::Ints;

constexpr int Knight = 6001;
// Key of the store row through which hero 6007 is sold; the hero's Value holds this key and not an
// amount.
constexpr int StoreHeroRow = 9001;
constexpr int RepeatGroup = 3;
// Attributes: 11 ATK +10, 12 ATK +20 (level 2 row), 13 ATK +5 (star 2 row), 21 HP +50, 31 the suit, 41-43 the
// Score-1 pool, 51 a plain text attribute.
constexpr int AtkAttr = 11, AtkAttr2 = 12, AtkStarAttr = 13, HpAttr = 21, SuitAttr = 31, RandA = 41, RandB = 42,
              RandC = 43;

// A shipped table as it stands (the window rows, which the windows under test are built from).
inline void CopyShippedTable(nurotest::TableAssets &assets, const std::string &table) {
    // The name finds the table's type information, which supplies both the record that reads JSON
    // and the encoder that packs it, so no row type has to be named here.
    const NuroGame::TableInfo *info = NuroGame::TableRegistry::Find(table);
    std::ifstream in(std::filesystem::path(NURO_SOURCE_DIR) / "assets" / "tables" / (table + ".json"));
    // Fails for an unknown table or a file that cannot be opened. ASSERT_TRUE returns from this
    // function alone, so WriteGearTables would go on with its own tables.
    ASSERT_TRUE(info && in) << table;
    nlohmann::json rows = nlohmann::json::parse(in);
    std::vector<std::shared_ptr<void>> made;
    for (const nlohmann::json &row : rows) {
        made.push_back(info->record->Create());
        info->record->FromJson(made.back().get(), row);
    }
    assets.WriteBytes(table, info->encode(made));
}

// Write is given no table name, so the vector's element type settles the table; the empty vectors
// near the end spell out their type for that reason.
inline void WriteGearTables(const std::filesystem::path &root) {
    nurotest::TableAssets a(root);
    CopyShippedTable(a, "FrameTolvekData");
    std::vector<Configuration> config(1);
    config[0].ConfigureID = 2;
    config[0].FirstHero = Xint(Knight);
    config[0].BagWarning = Xint(8);
    config[0].BagHeavy = Xint(12);
    a.Write(config);

    // ---- heroes: cost type n for hero 6000 + n
    std::vector<HeroData> heroes;
    std::vector<HeroIndexCreatureID> index;
    std::vector<CreatureData> creatures;
    // Columns are creature id, cost type, Value and BanAdValue. From 6001 to 6007 the type is the
    // id's last digit less one; 6009 carries type 9, and 6008 has no row. What Value means depends
    // on the type: 300 is an amount for type 1, while type 6 keeps a store row's key there.
    const int costs[][4] = {{6001, 0, 0, 0}, {6002, 1, 300, 0}, {6003, 2, 50, 0},           {6004, 3, 50, 20},
                            {6005, 4, 3, 0}, {6006, 5, 0, 0},   {6007, 6, StoreHeroRow, 0}, {6009, 9, 0, 0}};
    int n = 0;
    for (auto &c : costs) {
        HeroData h;
        h.CreatureID = c[0];
        h.PhysiqueIndex = Xint(0);
        h.CostType = Xint(c[1]);
        h.Value = Xint(c[2]);
        h.BanAdValue = Xint(c[3]);
        heroes.push_back(h);
        HeroIndexCreatureID i;
        // Indexes count the rows from 0 without gaps, so they do not follow the ids: 6007 gets 6
        // and 6009 gets 7.
        i.HeroIndex = n++;
        i.CreatureID = Xint(c[0]);
        index.push_back(i);
        CreatureData cr;
        cr.creatureID = c[0];
        cr.ArmatureFile = "Armatures/creature_body";
        cr.ArmatureName = "creature_body";
        cr.Name = "name" + std::to_string(c[0]);
        cr.Info = "info" + std::to_string(c[0]);
        cr.Job = "job" + std::to_string(c[0]);
        cr.LikeWeapon = "like" + std::to_string(c[0]);
        cr.Graphic = "Image/Hero/knight_full";
        cr.DefaultWeaponID = Xint(c[0] == Knight ? 1001 : 1002);
        // Read in pairs with SkillLvArray, so the two must keep the same length and order: 3102
        // opens at level 3.
        cr.SkillArray = Ints({3101, 3102, 3103});
        cr.SkillLvArray = Ints({1, 3, 5});
        cr.Lv = Xint(1);
        creatures.push_back(cr);
    }
    a.Write(heroes);
    a.Write(index);
    a.Write(creatures);
    std::vector<PhysiqueLevelData> levels;
    // Stats grow with the level, so each level can be told from the next: level 1 has attack 12,
    // health 120 and speed 201, level 6 has 22, 220 and 206.
    for (int lv = 1; lv <= 6; ++lv) {
        PhysiqueLevelData l;
        l.Lv = lv;
        l.Exp = Xint(10);
        l.Atk = Ints({10 + 2 * lv});
        l.Hp = Ints({100 + 20 * lv});
        l.Speed = Ints({200 + lv});
        l.KillExp = Ints({1});
        l.KillTalentExp = Ints({1});
        levels.push_back(l);
    }
    a.Write(levels);
    std::vector<PracticeData> practice;
    for (int lv = 1; lv <= 5; ++lv) {
        PracticeData p;
        p.PracticeLv = lv;
        p.NeexPracticeExp = Xint(10);
        practice.push_back(p);
    }
    a.Write(practice);
    StoreData store;
    store.storeIndex = StoreHeroRow;
    store.ItemID = "hero7";
    store.Page = Xint(-1);
    store.CostType = "money";
    store.Cost = Xint(6);
    store.GotType = "drop";
    a.Write(std::vector<StoreData>{store});

    // ---- skills, fires, weapons
    std::vector<SkillData> skills;
    auto skill = [&](int id, float cd, std::initializer_list<int> fires) {
        SkillData s;
        s.ID = id;
        s.Name = "skill" + std::to_string(id);
        s.Description = "skilldesc" + std::to_string(id);
        s.Icon = "Image/SkillIcon/" + std::to_string(id);
        s.CD = Xfloat(cd);
        s.FireArray = Ints(fires);
        s.PosArray = Ints({0, 0, 0});
        skills.push_back(s);
    };
    // Weapon skills have three fire places, and a 0 is a free one that a forged fire can take.
    // With 101, 0, 0 two more fires fit; the forge test fills both places of such a skill and then
    // sees the forge refuse.
    skill(3001, 0.4f, {101, 0, 0});
    skill(3002, 1.0f, {102, 0, 0});
    skill(3003, 0.5f, {103, 0, 0});
    skill(3004, 0.8f, {104, 0, 0});
    skill(3101, 6, {101});
    skill(3102, 8, {102});
    skill(3103, 9, {103});
    a.Write(skills);
    std::vector<FireData> fires;
    for (int id : {101, 102, 103, 104, 111, 112}) {
        FireData f;
        f.ID = id;
        f.Name = "fire" + std::to_string(id);
        f.Info = "fireinfo" + std::to_string(id);
        f.Icon = "Image/FireIcon/" + std::to_string(id);
        f.Atkr = Xfloat(id == 101 ? 1.5f : 1.0f);
        fires.push_back(f);
    }
    a.Write(fires);
    std::vector<WeaponData> weapons;
    auto weapon = [&](int id, int style, int shortSkill, int longSkill) {
        WeaponData w;
        w.ID = id;
        w.Style = Xint(style);
        w.Level = Xint(1);
        w.Special = Xbool(true);
        w.Atk = Xint(40);
        w.HP = Xint(20);
        w.ShortRangeMax = Xint(150);
        w.LongRangeMax = Xint(id == 1002 ? 600 : 0);
        w.ShortSkillID = Xint(shortSkill);
        w.LongSkillID = Xint(longSkill);
        w.Name = "weapon" + std::to_string(id);
        weapons.push_back(w);
    };
    // The sword's main skill is the short one, 3001, and the bow's is the long one, 3004, so the
    // pair covers both choices.
    weapon(1001, 1, 3001, 3002);
    weapon(1002, 3, 3003, 3004);
    a.Write(weapons);
    std::vector<WeaponStyleData> styles;
    std::vector<WeaponStyleLevelData> spans;
    // Every style uses skills 3001 and 3002, each with one fire and two free places, so the tests
    // can forge onto a dropped weapon whatever its style.
    for (const char *style : {"SWORD", "JPSWORD", "BOW", "CROSSBOW", "MAGICWAND", "LIGHT"}) {
        WeaponStyleData s;
        s.StyleName = style;
        s.ShortSkillIs = Ints({3001});
        s.LongSkills = Ints({3002});
        // The comparison needs a std::string: two char pointers would be compared by address and
        // not by text.
        s.Main = Xint(std::string(style) == "BOW" ? 1 : 0);
        styles.push_back(s);
        for (int lv = 1; lv <= 3; ++lv) {
            WeaponStyleLevelData l;
            // The key joins style and level, such as BOW3. Six styles with three levels each give
            // 18 rows with equal ranges, so a drop's ranges do not depend on its style or level.
            l.StyleID = std::string(style) + std::to_string(lv);
            l.AtkMin = Xint(100);
            l.AtkMax = Xint(200);
            l.HPMin = Xint(10);
            l.HPMax = Xint(20);
            l.RangeShort = Xint(150);
            l.Name = std::string(style) + "-name";
            l.SmallIcon = {"s0", "s1", "s2", "s3"};
            spans.push_back(l);
        }
    }
    a.Write(styles);
    a.Write(spans);
    std::vector<WeaponQuality> qualities;
    // Five edges bound four bands, each starting where the last one ends: quality 1 runs from 0.5
    // to 0.7. Together they cover 0 to 1 without a gap between two qualities.
    const float edges[] = {0.0f, 0.5f, 0.7f, 0.85f, 1.0f};
    for (int q = 0; q < 4; ++q) {
        WeaponQuality w;
        w.ID = q;
        w.Desc = "Q" + std::to_string(q) + " ";
        w.AtkRangeMin = Xfloat(edges[q]);
        w.AtkRangeMax = Xfloat(edges[q + 1]);
        qualities.push_back(w);
    }
    a.Write(qualities);
    std::vector<MaterialData> materials(2);
    materials[0].MaterialID = 701;
    materials[0].Name = "mat701";
    materials[0].info = "matinfo701";
    materials[0].icon = "Image/FireIcon/111";
    materials[0].FireID = Xint(111);
    materials[0].Num = Xint(3);
    // Chances for holding fewer than Num, by count: 1 gives 0.3 and 2 gives 0.6, while 3 is
    // certain and has no entry. The list is thus one shorter than Num, as it is for 702 with Num 2
    // and 0.5 alone.
    materials[0].Make = {Xfloat(0.3f), Xfloat(0.6f)};
    materials[1].MaterialID = 702;
    materials[1].Name = "mat702";
    materials[1].info = "matinfo702";
    materials[1].icon = "Image/FireIcon/112";
    materials[1].Quality = Xint(1);
    materials[1].FireID = Xint(112);
    materials[1].Num = Xint(2);
    materials[1].Make = {Xfloat(0.5f)};
    a.Write(materials);
    // The way back from a fire to its material, needed when a weapon is split. It must mirror
    // FireID above: 111 returns 701 and 112 returns 702.
    std::vector<FireToMaterial> back(2);
    back[0].FireID = 111;
    back[0].MaterialID = Xint(701);
    back[1].FireID = 112;
    back[1].MaterialID = Xint(702);
    a.Write(back);

    // ---- look: qualities' colours and text styles, item rows for every cost a window prices
    std::vector<ColorData> colours;
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 103, 104, 105, 108}) {
        ColorData c;
        c.colorID = id;
        c.ColorSerialNumber = id == 103 ? "FF808080" : "FFFFFFFF";
        // The wrapping carries the row's id, so the colour a window picked can be read from its
        // text.
        c.ColorTextCode = "<c" + std::to_string(id) + ">{0}</c" + std::to_string(id) + ">";
        colours.push_back(c);
    }
    a.Write(colours);
    std::vector<ItemData> items;
    for (int type = 0; type <= 16; ++type) {
        ItemData i;
        i.typeID = type;
        i.Name = "item" + std::to_string(type);
        i.IconArray = {"Image/Item/gold", "Image/Item/gold", "Image/Item/gold"};
        i.TextIcon = "i" + std::to_string(type);
        items.push_back(i);
    }
    a.Write(items);
    std::vector<StyleData> textStyles;
    for (int id = 0; id <= 5; ++id) {
        StyleData st;
        st.styleID = id;
        st.Color = "FFFFFFFF";
        textStyles.push_back(st);
    }
    a.Write(textStyles);
    std::vector<A_CostData> prices;
    auto price = [&](int id, int type, int amount) {
        A_CostData c;
        c.CostID = id;
        // The index in CostArray is the item type and the entry its amount: price 7001 puts 100 at
        // index 1 and leaves the other 14 at 0. The index is not checked, so type has to stay
        // within 0 to 14.
        c.CostArray.assign(15, Xint(0));
        c.CostArray[static_cast<size_t>(type)] = Xint(amount);
        prices.push_back(c);
    };
    price(7001, 1, 100); // gold
    price(7002, 0, 5);   // diamonds
    price(7101, 1, 50);  // talent levels
    a.Write(prices);

    // ---- equipment
    std::vector<A_GenusData> genus(4);
    genus[0].GenusID = 1; // ATK
    genus[0].Desc = "atk+{0}{1}";
    genus[0].Style = A_GenusData::StyleEnum::Value;
    genus[1].GenusID = 17; // HP
    genus[1].Desc = "hp+{0}{1}";
    genus[1].Style = A_GenusData::StyleEnum::Value;
    genus[2].GenusID = 90;
    genus[2].Desc = "suit{0}{1}";
    genus[2].Style = A_GenusData::StyleEnum::SuitID;
    genus[3].GenusID = 91;
    genus[3].Desc = "note{0}";
    genus[3].Style = A_GenusData::StyleEnum::Desc;
    a.Write(genus);
    std::vector<A_AttributeData> attrs;
    // The argument g must be one of the genus ids above. Score decides who joins the random pool:
    // 41 to 43 have 1, the rest have 0 and stay out of it.
    auto attr = [&](int id, int g, float value, int score, int quality = 0) {
        A_AttributeData d;
        d.AttributeID = id;
        d.Genus = Xint(g);
        d.Value = Xfloat(value);
        d.Score = Xint(score);
        d.Quality = Xint(quality);
        d.Desc = "attr" + std::to_string(id);
        d.RandAttrDesc = "rand" + std::to_string(id);
        attrs.push_back(d);
    };
    attr(AtkAttr, 1, 10, 0);
    attr(AtkAttr2, 1, 20, 0);
    attr(AtkStarAttr, 1, 5, 0);
    attr(HpAttr, 17, 50, 0, 1);
    // Value 1 is not a strength here but the SuitID of the suit row below.
    attr(SuitAttr, 90, 1, 0, 2);
    attr(RandA, 1, 3, 1, 3);
    attr(RandB, 17, 30, 1, 3);
    attr(RandC, 1, 4, 1, 3);
    attr(51, 91, 0, 0);
    a.Write(attrs);
    std::vector<A_ModifyData> modifies(2);
    // IndexArray names positions in a piece's AttrArray, and AttributeIDArray what goes there. At
    // level 2 position 0 changes from 11 to 12, so attack goes from 10 to 20; at star 2 the empty
    // position 2 gets 13, another 5.
    modifies[0].ModifyID = 901; // level 2: the first attack attribute becomes the stronger one
    modifies[0].IndexArray = Ints({0});
    modifies[0].AttributeIDArray = Ints({AtkAttr2});
    modifies[1].ModifyID = 902; // star 2: a third attack attribute in position 2
    modifies[1].IndexArray = Ints({2});
    modifies[1].AttributeIDArray = Ints({AtkStarAttr});
    a.Write(modifies);
    std::vector<A_EquipData> equips;
    auto equip = [&](int id, int slot, int quality, bool suit, bool random) {
        A_EquipData e;
        e.EquipID = id;
        e.Name = "equip" + std::to_string(id);
        e.Desc = "equipdesc" + std::to_string(id);
        e.Quality = Xint(quality);
        e.Icon = "Image/Equip/ironguard_" + std::to_string(quality);
        e.Localation = Xint(slot);
        // Ten fixed positions where 0 means empty: 0 and 1 hold attack and health, 4 the suit, 8
        // and 9 the random entries. Position 2 stays empty for the star 2 upgrade to fill.
        e.AttrArray =
            Ints({AtkAttr, HpAttr, 0, 0, suit ? SuitAttr : 0, 0, 0, 0, random ? RandA : 0, random ? RandB : 0});
        // Entry i belongs to level i + 1, so 901 at index 1 takes effect at level 2; UpStarArray
        // works alike for stars. The cost arrays are one shorter, 9 for 10 levels and 4 for 5
        // stars, as the first level is not bought.
        e.UpLvArray = Ints({0, 901, 0, 0, 0, 0, 0, 0, 0, 0});
        e.UpStarArray = Ints({0, 902, 0, 0, 0});
        e.UpLvCostArray = Ints({7001, 7001, 7001, 7001, 7001, 7001, 7001, 7001, 7001});
        e.UpStarCostArray = Ints({7002, 7002, 7002, 7002});
        e.RepeatDropGroupID = Xint(RepeatGroup);
        equips.push_back(e);
    };
    // Pieces 101 to 104 fill the four slots with four different qualities and make up the suit;
    // 105 shares slot 0 with 101, so one slot has two candidates.
    equip(101, 0, 1, true, true);
    equip(102, 1, 2, true, true);
    equip(103, 2, 3, true, true);
    equip(104, 3, 0, true, true);
    equip(105, 0, 2, false, false);
    a.Write(equips);
    std::vector<A_EquipFightIconData> icons;
    for (int slot = 0; slot < 4; ++slot)
        for (int q = 0; q < 4; ++q) {
            A_EquipFightIconData i;
            // Slot and quality share one id: slot 2 at quality 3 is 32. Slots stay below 10, so
            // the 16 ids cannot clash.
            i.EquipFightIconID = slot + q * 10;
            i.Image = "Image/EquipFight/ironguard_" + std::to_string(q);
            icons.push_back(i);
        }
    a.Write(icons);
    A_SuitData suit;
    suit.SuitID = 1;
    suit.Name = "suit1";
    suit.EquipIDArray = Ints({101, 102, 103, 104});
    suit.E2AttrArray = Ints({AtkAttr});
    suit.DescArray = {"tier2", "tier3", "tier4"};
    a.Write(std::vector<A_SuitData>{suit});
    DropGroupNormalData repeat;
    repeat.dropGroupID = RepeatGroup;
    repeat.NormalArray.assign(15, Xint(0));
    // Indexed by item type like CostArray, so index 1 is gold.
    repeat.NormalArray[1] = Xint(7);
    a.Write(std::vector<DropGroupNormalData>{repeat});
    DropGroupSpecialData repeatSpecial;
    repeatSpecial.dropGroupID = RepeatGroup;
    a.Write(std::vector<DropGroupSpecialData>{repeatSpecial});
    a.Write(std::vector<A_EquipDropGroupData>{});

    // ---- talents of hero 6001
    std::vector<TalentData> talents;
    std::vector<TalentLvData> steps;
    std::vector<TalentFightData> effects;
    // The arguments needName and needValue are read in pairs: each named counter must have reached
    // its value. A step taken raises its change counter by 1, which is how one step opens another.
    auto step = [&](int id, std::vector<std::string> needName, std::vector<int> needValue, std::string change) {
        TalentLvData s;
        s.ID = id;
        s.NeedLogicGroupNameArray = std::move(needName);
        for (int v : needValue)
            s.NeedLogicGroupValueArray.emplace_back(v);
        s.ChangeLogicGroupNameArray = {std::move(change)};
        s.ChangeLogicGroupValueArray = Ints({1});
        s.ConditionFormat = "need{0}";
        s.ValueArray = {"x"};
        steps.push_back(s);
    };
    // Steps 10001 to 10003 ask for nothing and raise herolv, the talent level that the talents'
    // own steps wait for.
    for (int k = 1; k <= 3; ++k)
        step(10000 + k, {}, {}, "herolv");
    for (int node = 1; node <= 4; ++node) {
        int id = Knight * 100 + node;
        TalentData t;
        t.ID = id;
        t.Name = "talent" + std::to_string(node);
        t.HeroID = Xint(Knight);
        t.Icon = "Image/Talent/might";
        std::string counter = "t" + std::to_string(node);
        // nodes 1 and 2 need talent level 1, 2 then 3; node 3 needs node 1 at 1; node 4 talent level 3.
        int base = node * 100;
        t.ConditionArray = Ints({base + 1, base + 2, base + 3});
        talents.push_back(t);
        for (int lv = 0; lv < 3; ++lv) {
            if (node <= 2)
                step(base + 1 + lv, {"herolv"}, {lv + 1}, counter);
            else if (node == 3)
                step(base + 1 + lv, {"t1"}, {1}, counter);
            else
                step(base + 1 + lv, {"herolv"}, {3}, counter);
            TalentFightData f;
            // Talent id and level in one key: 600101 at level 2 is 60010102, with two digits kept
            // for the level.
            f.ID = id * 100 + lv + 1;
            f.AttribArray = Ints({AtkAttr});
            f.DescFormat = "fx{0}";
            f.ValueArray = {std::to_string(lv + 1)};
            effects.push_back(f);
        }
    }
    a.Write(talents);
    a.Write(steps);
    a.Write(effects);
    std::vector<RoleLvData> roles;
    for (int lv = 1; lv <= 3; ++lv) {
        RoleLvData r;
        r.ID = lv;
        r.Exp = Xint(10);
        r.CostID = Xint(7101);
        roles.push_back(r);
    }
    a.Write(roles);
    std::vector<TalentLineData> lines(3);
    lines[0].ID = 0;
    lines[0].ItemIndexArray = Ints({0, 2});
    lines[1].ID = 1;
    lines[1].ItemIndexArray = Ints({0, 1});
    lines[2].ID = 2;
    lines[2].ItemIndexArray = Ints({1, 3});
    a.Write(lines);
    ServiceData service;
    service.type_ID = 1;
    service.service_title = "servicetitle";
    service.service_info = "serviceinfo";
    service.service_icon = "Image/Item/gold";
    a.Write(std::vector<ServiceData>{service});

    // Tables the modules read at their start; empty here.
    a.Write(std::vector<A_SpeciesData>{});
    a.Write(std::vector<SoundData>{});
    // The guide steps the shipped window templates carry, never ready here: a tag on a step with no row
    // would log the missing key.
    std::vector<GuideData> guides;
    for (int id :
         {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 201, 202, 203, 204, 301, 302}) {
        GuideData g;
        g.LogicID = id;
        g.ConditionNameArray = {"never_in_these_tests"};
        g.ConditionValueArray = {Xint(1)};
        guides.push_back(g);
    }
    a.Write(guides);
    // Without texts the windows show the keys themselves, which the forge test relies on when it
    // checks the chance.
    a.Write(std::vector<LanguageData>{});
    a.Write(std::vector<A_AttachBuffData>{});
    a.Write(std::vector<BuffData>{});
    a.Write(std::vector<ModifyExcelData>{});
    a.Write(std::vector<Roguelike_ScrollData>{});
    a.Write(std::vector<Roguelike_DefaultMaterial>{});
    a.Write(std::vector<ZZZ_StageNewData>{});
}

} // namespace geartest
