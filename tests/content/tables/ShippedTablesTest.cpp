#include "host/scene/Resources.h"
#include "support/HostFixture.h"
#include "tables/framework/TableRegistry.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace NuroGame;

// The shipped table sources: a missing or unreadable asset fails its first caller in play, so every
// registered table must have a source, a packed asset in the build, and load through its reader.
TEST(ShippedTables, EveryTableHasASourceAndAPackedAssetThatLoads) {
    nurotest::LogCapture log;
    auto tables = TableRegistry::All();
    ASSERT_EQ(tables.size(), 110u);
    int byKind[3] = {};
    for (const TableInfo *table : tables) {
        SCOPED_TRACE(table->name);
        ++byKind[static_cast<int>(table->keyKind)];
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(NURO_SOURCE_DIR) / "assets/tables" /
                                            (table->name + ".json")));
        EXPECT_TRUE(host::Resources::Find("data/" + table->name).has_value());
        EXPECT_NO_THROW(EXPECT_GE(table->count(), 0));
    }
    EXPECT_EQ(byKind[static_cast<int>(TableKeyKind::Int)], 101);
    EXPECT_EQ(byKind[static_cast<int>(TableKeyKind::Text)], 7);
    EXPECT_EQ(byKind[static_cast<int>(TableKeyKind::Float)], 2);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}
