/*
 * Runs the whole synchronisation path once, from the creation of the clock module through an HTTP
 * request to the corrected time and day number, with the device clock set behind the server.
 */
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/time/DayModule.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimeModule.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "online/server/ServerModule.h"
#include "support/HostFixture.h"
#include "tools/devserver/lib/GameServer.h"

using namespace NuroGame;

namespace {

// The clock against the local game server's "time" path, its clock pinned, over real HTTP.
TEST(TimeServerTest, DeviceClockBehindTheServerIsCorrected) {
    nurotest::TempDir dir;
    host::World world(std::make_unique<host::ManualClock>());
    host::Settings settings = host::Settings::Generate();
    host::Settings::SetCurrent(settings);
    devserver::GameServer server(dir.Str(), settings);
    ASSERT_GT(server.Start(0), 0);
    server.SetClock([] { return int64_t{1700000000}; });
    ServerModule::LaunchURL = server.BaseUrl();
    DeviceClock::Pin(int64_t{1699990000} * 1000);

    int updates = 0;
    static const char key = 0;
    NoticeCall call = NoticeCall::Bind(&updates, &key, [&](NoticeID, Args *) { ++updates; });
    // Registered before the clock module is created, because creating it already starts a
    // synchronisation.
    NoticeUI::RegisterNotice(NoticeID::SERVER_TIME_UPDATE, call);
    TimeModule *clock = TimeModule::Instance();
    EXPECT_TRUE(host::Http::RunUntilIdle(10)); // the manual clock stands still: sent and received agree
    EXPECT_EQ(updates, 1);
    // The device reads 1699990000 at both sending and receiving, so the midpoint is the same and
    // the offset is 1700000000 - 1699990000 = 10000 seconds.
    EXPECT_EQ(clock->sc_tick_delta, 10000);
    EXPECT_EQ(clock->NowTickUtc(), 1700000000);
    EXPECT_EQ(DayModule::Instance()->Days(), DayModule::DayOf(1700000000, 8));

    // The callback captures the local counter by reference, so it must be unregistered before the
    // test returns.
    NoticeUI::UnRegisterNotice(NoticeID::SERVER_TIME_UPDATE, call);
    RootModule::DestroyInstance();
    host::Http::CloseConnections();
    DeviceClock::Unpin();
    ServerModule::LaunchURL.clear();
    host::Settings::SetCurrent(std::nullopt);
}

} // namespace
