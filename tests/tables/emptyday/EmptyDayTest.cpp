#include "../framework/TableAssets.h"
#include "support/HostFixture.h"
#include "tables/framework/TableIdRules.h"
#include "tables/rows/stages/TowerDayData.h"

#include <gtest/gtest.h>

using namespace NuroGame;

// An empty rotation would divide by zero: it answers day 0 and says why.
TEST(EmptyTowerDays, DayIndexIsZeroAndLogged) {
    nurotest::TempDir root;
    nurotest::LogCapture log;
    nurotest::TableAssets assets(root.Path());
    assets.Write(std::vector<TowerDayData>{});
    assets.Use();
    EXPECT_EQ(TableIdRules::DayIndex(5), 0);
    EXPECT_TRUE(log.HasError("TowerDayData"));
    host::Resources::ResetRoots();
}
