#include "base/registry/RootModule.h"
#include "core/tools/ToolsInGame.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/rows/stages/TowerDayData.h"

#include <gtest/gtest.h>

using namespace NuroGame;

// An empty rotation would divide by zero: it answers day 0 and says why.
class EmptyTowerDays : public nurotest::HostTest {};

TEST_F(EmptyTowerDays, DayIndexIsZeroAndLogged) {
    nurotest::TempDir root;
    nurotest::TableAssets assets(root.Path());
    assets.Write(std::vector<TowerDayData>{});
    assets.Use();
    EXPECT_EQ(ToolsInGame::DayIndex(), 0);
    EXPECT_TRUE(log.HasError("TowerDayData"));
    RootModule::DestroyInstance();
    host::Resources::ResetRoots();
}
