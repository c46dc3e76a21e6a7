#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

using replay::SetServerValues;

// A player with 300 diamonds in the home city: the first courier's gold, a trip cut short, a second courier
// bought and its gold.
TEST(CityReplayTest, CouriersArePickedUpHurriedAndBought) {
    nurotest::TempDir data;
    replay::Run setup = replay::Play("city-setup", "city-setup.script", data.Path());
    ASSERT_EQ(setup.exitCode, 0) << setup.report.dump(2);
    SetServerValues(data.Path(), {{"diamond", "300"}, {"gold", "0"}});
    replay::Run run = replay::Play("courier", "courier.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ExpectClean(run);
    EXPECT_EQ(run.report["profile"].value("gold", ""), "180");
    EXPECT_EQ(run.report["profile"].value("diamond", ""), "195");
    for (const char *shot : {"city", "ready", "travelling", "bought", "second"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace
