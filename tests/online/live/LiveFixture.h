/*
 * Runs the live features against a real game server on loopback, with a logged-in account, a
 * pinned device clock and small tables written for the tests. WriteTables() fills a directory once
 * per suite, and the LiveTest constructor points the resources there, starts the server, logs in
 * and begins recording opened and closed frames. Tests change the server through Command() or
 * MoveServerTo(), trigger the game's modules, and call Settle() so that requests and replies are
 * done before they check anything. The modules and the host's settings are global, so the
 * destructor takes everything down in a fixed order.
 */
#pragma once
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigInGame.h"
#include "core/items/ItemObj.h"
#include "core/profile/DataModule.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimeModule.h"
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "online/account/ChannelSDK.h"
#include "online/account/TolvekAccountModule.h"
#include "online/server/ServerModule.h"
#include "support/HostFixture.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/drops/DropGroupNormalData.h"
#include "tables/rows/drops/DropGroupSpecialData.h"
#include "tables/rows/economy/A_CheckinData.h"
#include "tables/rows/economy/MainBoxData.h"
#include "tables/rows/economy/StoreData.h"
#include "tables/rows/texts/Configuration.h"
#include "tools/devserver/lib/Commands.h"
#include "tools/devserver/lib/GameServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace livetest {

using json = nlohmann::json;

// Unix seconds of noon of a day number (days since 2014-10-25 in the server's zone, +8).
inline int64_t NoonOfDay(int day) {
    // The constant is midnight of day 0 at +8, which is 16:00 UTC on 2014-10-24. Day 100 gives
    // 1414166400 + 8640000 + 43200 = 1422849600, noon of 2015-02-02 in that zone. Noon keeps small
    // shifts of the clock within the same day.
    return int64_t{1414166400} + int64_t{day} * 86400 + 12 * 3600;
}

// The store rows: two rows sell product "gems_60" (the first one is what a confirmed payment of either
// delivers), the chest and PP-cap level-ups, coin rows with first-purchase bonuses, a once-only row, an
// ad row and one whose delivery type the store does not handle.
inline std::vector<NuroGame::StoreData> StoreRows() {
    struct Row {
        int index;
        const char *item, *cost;
        int price;
        const char *got;
        int value;
        // The flags are given by position in the rows below, so one that is set needs all those
        // before it: row 25 writes false, false, true to reach onlyOnce.
        bool firstEffect = false, accountFirst = false, onlyOnce = false;
        const char *payName = "";
    };
    const Row rows[] = {
        {3, "gems_60", "money", 6, "drop", 103},
        {12, "gems_60", "money", 12, "drop", 109},
        {14, "card", "money", 30, "drop", 205},
        {20, "gold_pack", "diamond", 10, "drop", 202, true, true},
        {21, "gem_pack", "gold", 50, "drop", 102, true},
        {22, NuroGame::ConfigInGame::MainBoxLevelUpItemID, "diamond", 0, "mainboxlvup", 0},
        {23, "com.game.vexalo.maxpp1", "diamond", 5, "ppmaxup", 0, false, false, false, "pay_PPMAX1"},
        {24, "com.game.vexalo.maxpp2", "diamond", 7, "ppmaxup", 0, false, false, false, "pay_PPMAX2"},
        {25, "starter", "diamond", 1, "drop", 201, false, false, true},
        {26, "tv", "ad", 0, "drop", 104},
        {27, "vip_pass", "diamond", 1, "vip", 0},
    };
    std::vector<NuroGame::StoreData> store;
    // Rows keep their order in the table. This matters for "gems_60", where row 3 must come before
    // row 12 to be the one found first.
    for (const Row &r : rows) {
        NuroGame::StoreData s;
        s.storeIndex = r.index;
        s.ItemID = r.item;
        // Indexes below 20, the rows paid with money, go on page 1 and the rest on page 2.
        s.Page = NuroGame::Xint(r.index < 20 ? 1 : 2);
        s.Title = std::string("title_") + r.item;
        s.CostType = r.cost;
        s.Cost = NuroGame::Xint(r.price);
        s.GotType = r.got;
        s.GetValue = NuroGame::Xint(r.value);
        s.BoxQuality = NuroGame::Xint(2);
        s.FirstRechargeEffect = NuroGame::Xbool(r.firstEffect);
        // Group 101 is one diamond, so a first-purchase bonus can be told from the row's own
        // delivery; 0 means no extra drop.
        s.FirstRechargeExtraDrop = NuroGame::Xint(r.firstEffect ? 101 : 0);
        s.TotalFirstChargeEffect = NuroGame::Xbool(r.accountFirst);
        s.OnlyOnce = NuroGame::Xbool(r.onlyOnce);
        s.QuickPayItemName = r.payName;
        s.QuickPayUnitName = std::string(r.item) + "-unit";
        store.push_back(s);
    }
    return store;
}

// Drop groups the live features roll: 1xx diamonds, 2xx gold, the two cards' groups.
inline void WriteTables(const std::filesystem::path &root) {
    std::filesystem::create_directories(root / "data");
    auto write = [&root](std::string_view name, const std::string &bytes) {
        // The stream is a temporary, closed at the end of this statement, so each file is complete
        // before anything reads it.
        std::ofstream(root / "data" / std::string(name), std::ios::binary) << bytes;
    };
    std::vector<NuroGame::DropGroupNormalData> normal;
    std::vector<NuroGame::DropGroupSpecialData> special;
    // Adds a group with one fixed reward, so a roll has a known result: type picks one of 15
    // slots, 0 for diamonds and 1 for gold, and must stay below 15. Each id also gets a row in the
    // special table, with nothing but the id set.
    auto group = [&](int id, int type, int amount) {
        NuroGame::DropGroupNormalData n;
        n.dropGroupID = id;
        n.NormalArray.assign(15, NuroGame::Xint(0));
        n.NormalArray[static_cast<size_t>(type)] = NuroGame::Xint(amount);
        normal.push_back(n);
        NuroGame::DropGroupSpecialData s;
        s.dropGroupID = id;
        special.push_back(s);
    };
    for (int i = 1; i <= 9; ++i) {
        // For i = 3 this makes group 103 worth 3 diamonds and group 203 worth 30 gold. The daily
        // tests derive their expected sums from these amounts.
        group(100 + i, 0, i);      // i diamonds
        group(200 + i, 1, i * 10); // 10 i gold
    }
    // Group 90032 is the monthly card's roll of 7 diamonds, and 90034 the weekly card's roll of 3
    // gold.
    group(90032, 0, 7);
    group(90034, 1, 3);
    group(99004, 0, 50); // the account's first-purchase reward
    write(NuroGame::DropGroupNormalData::TableName(), NuroGame::DropGroupNormalData::Encode(normal));
    write(NuroGame::DropGroupSpecialData::TableName(), NuroGame::DropGroupSpecialData::Encode(special));
    std::vector<NuroGame::A_CheckinData> days;
    for (int i = 0; i < 5; ++i) {
        NuroGame::A_CheckinData d;
        d.CheckinID = i;
        d.Title = "day" + std::to_string(i + 1);
        d.Desc = "desc" + std::to_string(i);
        d.Info = "info" + std::to_string(i);
        d.Icon = "Image/checkin/" + std::to_string(i);
        // Ids start at 0 and titles at 1: CheckinID 2 is "day3" and rolls group 103 for 3
        // diamonds.
        d.DropID = 101 + i;
        days.push_back(d);
    }
    write(NuroGame::A_CheckinData::TableName(), NuroGame::A_CheckinData::Encode(days));
    write(NuroGame::StoreData::TableName(), NuroGame::StoreData::Encode(StoreRows()));
    std::vector<NuroGame::MainBoxData> boxes;
    for (int level = 1; level <= 2; ++level) {
        NuroGame::MainBoxData b;
        b.Level = level;
        // Level 1 costs 40 and level 2 costs 80. There is no row for level 3, so 2 is the highest
        // level the table describes.
        b.Cost = NuroGame::Xint(40 * level);
        b.DropGroupID = NuroGame::Xint(101);
        boxes.push_back(b);
    }
    write(NuroGame::MainBoxData::TableName(), NuroGame::MainBoxData::Encode(boxes));
    // An empty list still produces a table file, so the table exists and has no rows.
    write(NuroGame::ModifyExcelData::TableName(), NuroGame::ModifyExcelData::Encode({}));
    // The stage progress that gives a roll its weapon level when the caller names none.
    write(NuroGame::Configuration::TableName(), NuroGame::Configuration::Encode({}));
}

// The live features against the real local server on loopback, logged in, on a pinned clock; the tables
// above are the resources.
class LiveTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        // One directory serves all tests of a suite. The pointer is shared by every class derived
        // from LiveTest, so each suite must free it and set it to null before the next one fills
        // it.
        tables = new nurotest::TempDir();
        WriteTables(tables->Path());
    }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }

    LiveTest() : settings(host::Settings::Generate()) {
        // Roots, stored values and settings are set before any module is created further down, so
        // that no module starts from what an earlier test left behind.
        host::Resources::SetRoots({tables->Path()});
        host::KeyValueStore::Default().DeleteAll();
        host::Settings::SetCurrent(settings);
        serverNow = NoonOfDay(100);
        // The device clock takes milliseconds and stays at noon of day 100; only serverNow moves
        // later.
        NuroGame::DeviceClock::Pin(serverNow * 1000);
        server = std::make_unique<devserver::GameServer>(dataDir.Str(), settings);
        // The clock reads the member on each call, so assigning serverNow is enough to move the
        // server. The lambda holds this, so the server must not outlive the fixture.
        server->SetClock([this] { return serverNow; });
        // The address is read only after the server has started.
        EXPECT_GT(server->Start(0), 0);
        base = server->BaseUrl();
        NuroGame::ServerModule::LaunchURL = base;
        NuroGame::ChannelSDK::Instance().Reset();
        // The account module answers refusals with dialogs; the tests read the refusals themselves.
        NuroGame::TolvekAccountModule::Instance();
        // Set after the account module exists, so that this handler is the one in place. It keeps
        // the message and reply and ignores the retry action, so a refused call is not repeated
        // from here.
        NuroGame::ServerModule::Instance()->SetErrorHandler([this](NuroGame::ServerModule::ErrorType,
                                                                   const std::string &message, const json &reply,
                                                                   NuroGame::ServerModule::RetryAction) {
            errors.push_back({message, reply});
        });
        data = NuroGame::DataModule::Instance();
        // An ASSERT inside Login() only leaves Login(): a failed login marks the test as failed,
        // but the constructor carries on.
        Login("7");
        NuroGame::TimeModule::Instance();
        Settle();
        // Recording starts after login and the first time sync, so frames opened during the setup
        // do not appear in the lists.
        NuroGame::NoticeUI::RegisterNotice(NuroGame::NoticeID::ADD_FRAME,
                                           NuroGame::NoticeCall::Of<&LiveTest::OnAddFrame>(this));
        NuroGame::NoticeUI::RegisterNotice(NuroGame::NoticeID::FRAME_CLOSE,
                                           NuroGame::NoticeCall::Of<&LiveTest::OnFrameClose>(this));
    }
    ~LiveTest() override {
        // The notices refer to this object and go first. Requests are then cancelled before the
        // modules are destroyed, so no reply can reach a module that is gone, and the server goes
        // last because the modules talk to it.
        NuroGame::NoticeUI::UnRegisterNotice(NuroGame::NoticeID::FRAME_CLOSE,
                                             NuroGame::NoticeCall::Of<&LiveTest::OnFrameClose>(this));
        NuroGame::NoticeUI::UnRegisterNotice(NuroGame::NoticeID::ADD_FRAME,
                                             NuroGame::NoticeCall::Of<&LiveTest::OnAddFrame>(this));
        host::Http::CancelAll();
        host::Http::CloseConnections();
        NuroGame::RootModule::DestroyInstance();
        server.reset();
        NuroGame::ServerModule::LaunchURL.clear();
        NuroGame::ChannelSDK::Instance().Reset();
        // The clock, settings, stored values and roots are process-wide; left as they are, they
        // would leak into the next test.
        NuroGame::DeviceClock::Unpin();
        host::Settings::SetCurrent(std::nullopt);
        host::KeyValueStore::Default().DeleteAll();
        host::Resources::ResetRoots();
    }

    void OnAddFrame(NuroGame::NoticeID, NuroGame::Args *args) {
        // Keeps a copy of the arguments, since the tests read them long after the broadcast has
        // ended. A notice without arguments is not recorded.
        if (args)
            opened.push_back(*args);
    }
    void OnFrameClose(NuroGame::NoticeID, NuroGame::Args *args) {
        closed.push_back(NuroGame::ArgsTool::Get<int>(args, 0, -1));
    }
    void Login(const std::string &uid) {
        gid = "994@" + uid;
        std::string ticket;
        auto *link = NuroGame::ServerModule::Instance();
        // The callback writes to a local by reference, so the request has to finish inside the
        // Settle() below, before this method returns.
        link->Login(gid, server->LoginToken(uid), [&ticket](bool ok, const json &reply) {
            if (ok)
                ticket = reply.value("ticket", "");
        });
        Settle();
        ASSERT_FALSE(ticket.empty());
        // The link gets its id and ticket only after a successful reply; requests sent earlier go
        // out without them.
        link->Gid = gid;
        link->Ticket = ticket;
    }
    void Settle() {
        // Finishes the open requests, runs one frame so that the game can act on the replies, then
        // finishes what that frame sent. Work that waits for a timer, such as the delayed uploads,
        // still needs StepSeconds() and another Settle().
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
        Step();
        EXPECT_TRUE(host::Http::RunUntilIdle(10));
    }
    // Moves the server's clock (the device's stays) and lets the game measure it again.
    void MoveServerTo(int64_t unixSeconds) {
        // Must be set before SyncTime(), because the server answers with the time it finds here.
        serverNow = unixSeconds;
        NuroGame::TimeModule::Instance()->SyncTime();
        Settle();
    }
    int Command(std::vector<std::string> args) {
        // Runs on the running server's own store, so the next request sees the change. A command
        // that fails reports its error text but does not stop the test.
        std::stringstream out, err;
        int rc = server->WithStore(
            [&](devserver::Store &store) { return devserver::Commands::Run(store, settings, args, out, err); });
        EXPECT_EQ(rc, 0) << err.str();
        return rc;
    }
    // A mail through the server's command: shared mails go to the channel, the others to this account.
    void AddMail(bool shared, const std::string &id, const std::string &name, int dropid,
                 std::vector<std::string> more = {}) {
        std::vector<std::string> args{"add-mail",
                                      shared ? "--channel" : "--to",
                                      shared ? "994" : gid,
                                      "--mailid",
                                      id,
                                      "--name",
                                      name,
                                      "--desc",
                                      "text of " + name};
        // A dropid of 0 leaves the option out, which makes a mail without a reward; entries in
        // more are appended last, as they are.
        if (dropid)
            args.insert(args.end(), {"--dropid", std::to_string(dropid)});
        args.insert(args.end(), more.begin(), more.end());
        Command(args);
    }
    std::optional<std::string> Stored(const std::string &key) {
        // Reads the server's store directly and not the game's copy, so a match proves that the
        // upload has arrived.
        return server->WithStore([&](devserver::Store &store) { return store.GetValue(gid, key); });
    }
    // The reward reveals opened so far: box style and the list.
    std::vector<std::pair<int, NuroGame::ItemObjList>> Reveals() const {
        // Rebuilt from all recorded frames on each call, so counts add up over a whole test: a
        // second delivery makes the size 2, not 1.
        std::vector<std::pair<int, NuroGame::ItemObjList>> out;
        for (const auto &args : opened) {
            if (NuroGame::ArgsTool::Get<int>(&args, 0) == 68)
                out.emplace_back(NuroGame::ArgsTool::Get<int>(&args, 1),
                                 NuroGame::ArgsTool::Get<NuroGame::ItemObjList>(&args, 2));
        }
        return out;
    }

    static inline nurotest::TempDir *tables = nullptr;
    // Declared before the server, which is built from it, and therefore destroyed after it.
    host::Settings settings;
    std::unique_ptr<devserver::GameServer> server;
    std::string base;
    std::string gid;
    int64_t serverNow = 0;
    NuroGame::DataModule *data = nullptr;
    std::vector<std::pair<std::string, json>> errors;
    // Argument lists in the order the frames were opened; entry 0 of each is the frame id.
    std::vector<NuroGame::Args> opened;
    std::vector<int> closed;
};

} // namespace livetest
