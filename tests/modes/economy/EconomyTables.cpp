/*
 * Writes the small set of table rows that the economy tests run on, into the folder that their
 * fixture names as the resource root. The numbers here are the ones the tests expect back as
 * prices, intervals, counts and drops, so a change to a row must be matched there. Rows refer to
 * one another by number: a chest level names a drop group, a group names a material draw, and a
 * draw picks among the material indexes.
 */
#include "EconomyFixture.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/windows/ColorData.h"

#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/drops/DropMaterialData.h"
#include "tables/rows/drops/DropMaterialIndexID.h"
#include "tables/rows/economy/A_CostData.h"
#include "tables/rows/economy/A_TimeOnlineData.h"
#include "tables/rows/economy/EverydayCountData.h"
#include "tables/rows/economy/MainBoxData.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/scrolls/Roguelike_DefaultMaterial.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"

using namespace NuroGame;

namespace {

// The fixture tables of this program, written once before any test reads a table.
class EconomyTables : public ::testing::Environment {
public:
    void SetUp() override {
        const auto &p = economytest::EconomyTest::Root().Path();
        std::vector<A_TimeOnlineData> refills;
        // Both refills take kInterval, 100 seconds, which is why a refill that has just started
        // shows as 1:40.
        for (int key : {1, 2}) {
            A_TimeOnlineData row;
            row.key = key;
            row.Interval = economytest::kInterval;
            refills.push_back(row);
        }
        economytest::WriteRows(p, refills);
        EverydayCountData buyPP;
        buyPP.index = 10;
        // Two uses a day: the PP window opens with 2 left and refuses once both are spent.
        buyPP.MaxCount = 2;
        economytest::WriteRows<EverydayCountData>(p, {buyPP});
        std::vector<A_CostData> costs;
        // Cost 6 is 20 diamonds, which takes a PP buyer from 45 to 25; cost 10 is 30, which takes
        // a chest reroll from 40 to 10.
        for (auto [id, diamonds] : std::vector<std::pair<int, int>>{{6, 20}, {10, 30}}) {
            A_CostData row;
            row.CostID = id;
            row.CostArray.assign(15, Xint(0));
            row.CostArray[0] = diamonds;
            costs.push_back(row);
        }
        economytest::WriteRows(p, costs);
        economytest::WriteRows<ModifyExcelData>(p, {});

        // The main chest: level 1 rolls 50 gold and two materials, level 2 80 gold; the first chest 100 gold.
        std::vector<MainBoxData> levels;
        // Level 2 is the last row, so the tests can reach the end of the table after one raise.
        // The cost stands on the row of the level being left: 100 at level 1.
        for (auto [level, cost, quality, group] :
             std::vector<std::tuple<int, int, int, int>>{{1, 100, 1, 501}, {2, 300, 2, 502}}) {
            MainBoxData row;
            row.Level = level;
            row.Cost = cost;
            row.Quality = quality;
            row.DropGroupID = group;
            row.WeaponLv = level;
            levels.push_back(row);
        }
        economytest::WriteRows(p, levels);
        std::vector<DropGroupNormalData> normal;
        std::vector<DropGroupSpecialData> special;
        // The same group number goes into both drop tables, and the two rows together make one
        // drop. Group 501 gives 50 gold and names draw 1; a 0 as material, as in 80006 and 502,
        // leaves gold alone.
        for (auto [group, gold, material] :
             std::vector<std::tuple<int, int, int>>{{80006, 100, 0}, {501, 50, 1}, {502, 80, 0}}) {
            DropGroupNormalData n;
            n.dropGroupID = group;
            n.NormalArray.assign(15, Xint(0));
            n.NormalArray[1] = gold;
            normal.push_back(n);
            DropGroupSpecialData s;
            s.dropGroupID = group;
            s.MaterialDropID = material;
            special.push_back(s);
        }
        economytest::WriteRows(p, normal);
        economytest::WriteRows(p, special);
        DropMaterialData draw;
        draw.Level = 1;
        // Equal bounds fix the number of picks at two, so a seed decides just which materials
        // come, not how many.
        draw.Min = 2;
        draw.Max = 2;
        // One weight per material index, both equal, so either material can be picked, and the
        // same one twice.
        draw.MaterialPArray = {Xfloat(1.0f), Xfloat(1.0f)};
        economytest::WriteRows<DropMaterialData>(p, {draw});
        std::vector<DropMaterialIndexID> materials;
        for (int index : {0, 1}) {
            DropMaterialIndexID m;
            m.MaterialIndex = index;
            // Index 0 becomes material 700 and index 1 becomes 701. The MaterialData rows below
            // must carry the same two ids.
            m.MaterialID = 700 + index;
            materials.push_back(m);
        }
        economytest::WriteRows(p, materials);
        // No scrolls: the rolled materials drop as they are.
        economytest::WriteRows(p, std::vector<Roguelike_ScrollData>{});
        // Granting through the hero reads the attribute rows of what is granted.
        economytest::WriteRows(p, std::vector<A_AttributeData>{});
        economytest::WriteRows(p, std::vector<A_EquipData>{});
        economytest::WriteRows(p, std::vector<ColorData>{});
        // The profile reads its starting hero from the game's configuration row.
        Configuration config;
        config.ConfigureID = 2;
        economytest::WriteRows(p, std::vector<Configuration>{config});
        economytest::WriteRows(p, std::vector<Roguelike_DefaultMaterial>{});
        // What the bag reads when the main chest's materials are granted.
        std::vector<MaterialData> kinds;
        for (int id : {700, 701}) {
            MaterialData m;
            m.MaterialID = id;
            m.Quality = Xint(1);
            kinds.push_back(m);
        }
        economytest::WriteRows(p, kinds);
    }
};

// The initializer runs before main, so the environment is known when the tests start and SetUp
// runs ahead of the first one. GoogleTest takes ownership of the object, so it must not be deleted
// here.
const auto *registered = ::testing::AddGlobalTestEnvironment(new EconomyTables);

} // namespace
