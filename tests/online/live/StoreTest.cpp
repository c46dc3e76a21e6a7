#include "LiveFixture.h"

#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "host/net/Http.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "kit/popup/PopNoticeModule.h"
#include "online/account/AccountModule.h"
#include "online/account/ChannelSDK.h"
#include "online/account/TolvekAccountModule.h"
#include "online/live/ReplenishmentModule.h"
#include "online/live/StoreModule.h"
#include "online/sdk/AnalyticsFacade.h"
#include "online/server/ServerModule.h"

#include <tsl/ordered_set.h>

using namespace NuroGame;
using livetest::LiveTest;
using json = nlohmann::json;

namespace {

// Counts one notice while it lives.
struct NoticeCount {
    explicit NoticeCount(NoticeID id) : id(id) { NoticeUI::RegisterNotice(id, NoticeCall::Of<&NoticeCount::On>(this)); }
    ~NoticeCount() { NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&NoticeCount::On>(this)); }
    void On(NoticeID, Args *) { ++count; }
    NoticeID id;
    int count = 0;
};

class StoreTest : public LiveTest {
protected:
    StoreTest() {
        store = StoreModule::Instance();
        data->ChangeDiamond(100 - data->Diamond(), CostReason::Un);
        data->ChangeGold(100 - data->Gold(), CostReason::Un);
        opened.clear();
    }
    // The texts of the message boxes opened so far.
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const auto &args : opened)
            if (ArgsTool::Get<int>(&args, 0) == Tools::FRAME_ID_TIPS)
                texts.push_back(ArgsTool::Get<std::string>(&args, 2));
        return texts;
    }
    std::vector<int> Armatures() const {
        std::vector<int> ids;
        for (const auto &args : opened)
            if (ArgsTool::Get<int>(&args, 0) == Tools::FRAME_ID_ARMATURE_FRAME)
                ids.push_back(ArgsTool::Get<int>(&args, 1));
        return ids;
    }
    static int Amount(const ItemObjList &list, int type) {
        int sum = 0;
        for (const auto &item : list)
            if (item && item->itemType == type)
                sum += item->itemValue;
        return sum;
    }

    // The channel stand-in signs in as the fixture's player (which also logs the game in again), so its
    // payments are this account's.
    void SignInWithChannel() {
        // The channel's confirm window is the shipped one.
        host::Resources::SetRoots({tables->Path(), std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources"});
        ChannelSDK::Instance().script.uid = "7";
        TolvekAccountModule::Instance()->ShowLogin();
        SettleChannel();
        ASSERT_EQ(ServerModule::Instance()->Gid, gid);
        data->ChangeDiamond(100 - data->Diamond(), CostReason::Un);
        data->ChangeGold(100 - data->Gold(), CostReason::Un);
        opened.clear();
    }
    // Frames until the channel's and the server's answers are all in.
    void SettleChannel() {
        for (int i = 0; i < 10; ++i) {
            Settle();
            if (host::Http::PendingCount() == 0 && ChannelSDK::Instance().PendingCount() == 0)
                Settle();
        }
    }
    bool PaidOnServer(const std::string &cpId) {
        return server->WithStore([&](devserver::Store &s) { return s.PaidOrderByCpId(cpId).has_value(); });
    }
    bool DeliveredOnServer(const std::string &cpId) {
        return server->WithStore([&](devserver::Store &s) {
            auto order = s.PaidOrderByCpId(cpId);
            return order && order->deliveredAt > 0;
        });
    }

    StoreModule *store = nullptr;
};

TEST_F(StoreTest, RowsAreGroupedByPageAndFoundByProduct) {
    const auto &items = store->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.begin()->first, 1);
    EXPECT_EQ(items.at(1), (std::vector<int>{3, 12, 14}));
    EXPECT_EQ(items.at(2), (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27}));
    EXPECT_EQ(store->GetIndexByPurchaseID("gems_60"), 3) << "the first row selling it";
    EXPECT_EQ(store->GetIndexByPurchaseID("card"), 14);
    EXPECT_EQ(store->GetIndexByPurchaseID("nothing"), -1);
    EXPECT_EQ(store->GetIndexByPurchaseID(""), -1);
}

// Row 20 costs 10 diamonds for 20 gold, with one extra diamond at its first purchase and the account's
// one-time 50 diamonds; row 21 costs 50 gold for 2 diamonds with its own first bonus only.
TEST_F(StoreTest, FirstPurchaseBonusesComeOnceEach) {
    store->BuyItem(20);
    EXPECT_EQ(data->Diamond(), 100 - 10 + 1 + 50);
    EXPECT_EQ(data->Gold(), 120);
    ASSERT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(Reveals()[0].first, 2);
    EXPECT_EQ(Amount(Reveals()[0].second, 0), 51) << "the diamonds shown as one merged amount";
    EXPECT_EQ(Reveals()[0].second.size(), 2u);
    EXPECT_TRUE(data->SendFirstReward());
    EXPECT_EQ(data->GetBoughtCount(20), 1);

    store->BuyItem(20);
    EXPECT_EQ(data->Diamond(), 141 - 10);
    EXPECT_EQ(data->Gold(), 140);
    EXPECT_EQ(Amount(Reveals()[1].second, 0), 0);

    store->BuyItem(21);
    EXPECT_EQ(data->Gold(), 90);
    EXPECT_EQ(data->Diamond(), 131 + 2 + 1) << "its own first bonus, not the account's again";
    EXPECT_TRUE(Tips().empty());
}

TEST_F(StoreTest, RefusalsChargeNothing) {
    store->BuyItem(25);
    ASSERT_EQ(data->GetBoughtCount(25), 1);
    data->SetMainCityBoxLv(2);
    data->SetPPMaxLevel(3);
    struct Case {
        int row;
        int diamonds, gold;
        const char *tip;
    };
    const Case cases[] = {
        {20, 9, 100, "no_diamond"}, {21, 100, 49, "no_gold"},        {25, 100, 100, "have_bought"},
        {26, 100, 100, "no_tv_ad"}, {22, 100, 100, "box_max_level"}, {23, 100, 100, "ppmax_max_level"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip);
        data->ChangeDiamond(c.diamonds - data->Diamond(), CostReason::Un);
        data->ChangeGold(c.gold - data->Gold(), CostReason::Un);
        opened.clear();
        int bought = data->GetBoughtCount(c.row);
        store->BuyItem(c.row);
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        EXPECT_EQ(data->Diamond(), c.diamonds);
        EXPECT_EQ(data->Gold(), c.gold);
        EXPECT_EQ(data->GetBoughtCount(c.row), bought);
        EXPECT_TRUE(Reveals().empty());
    }
}

TEST_F(StoreTest, TheChestLevelsUpForItsLevelsPrice) {
    ASSERT_EQ(data->MainCityBoxLv(), 1);
    store->BuyItem(22);
    EXPECT_EQ(data->Diamond(), 60) << "level 1's level-up cost, not the row's";
    EXPECT_EQ(data->MainCityBoxLv(), 2);
    EXPECT_EQ(Armatures(), std::vector<int>{1});
    store->BuyItem(22);
    EXPECT_EQ(Tips(), std::vector<std::string>{"box_max_level"});
    EXPECT_EQ(data->MainCityBoxLv(), 2);
}

// The PP cap's pair of rows: from the second level on, the first row sells the second row's offer.
TEST_F(StoreTest, ThePPCapRisesToItsLastLevel) {
    ASSERT_EQ(data->PPMaxLevel(), 1);
    store->BuyItem(23);
    EXPECT_EQ(data->Diamond(), 95);
    EXPECT_EQ(data->PPMaxLevel(), 2);
    store->BuyItem(23);
    EXPECT_EQ(data->Diamond(), 88) << "the second row's price";
    EXPECT_EQ(data->PPMaxLevel(), 3);
    EXPECT_EQ(Armatures(), (std::vector<int>{5, 6}));
    EXPECT_EQ(data->GetBoughtCount(23), 2);
    store->BuyItem(23);
    EXPECT_EQ(Tips(), std::vector<std::string>{"ppmax_max_level"});
    EXPECT_EQ(data->Diamond(), 88);

    // A delivery at the last level shows nothing and raises nothing.
    opened.clear();
    store->GetStoreItem(23);
    EXPECT_EQ(data->PPMaxLevel(), 3);
    EXPECT_TRUE(Armatures().empty());
}

TEST_F(StoreTest, AnUnhandledDeliveryIsPaidButNotDelivered) {
    store->BuyItem(27);
    EXPECT_EQ(data->Diamond(), 99);
    EXPECT_TRUE(Reveals().empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"not_yet"});
    EXPECT_TRUE(log.HasError("物品未识别"));
}

// A real-money row: the channel's own window asks, the channel's server tells ours, and only our server's
// confirmation delivers.
TEST_F(StoreTest, AMoneyRowIsPaidInTheChannelsWindowAndDeliveredOnceTheServerConfirms) {
    SignInWithChannel();
    AccountModule *account = AccountModule::Instance();
    NoticeCount waitEnds(NoticeID::BUY_WAIT_END);
    store->BuyItem(14);
    ASSERT_EQ(ChannelSDK::Instance().calls.pays, 1);
    const ChannelSDK::Order order = ChannelSDK::Instance().calls.lastOrder;
    EXPECT_EQ(order.goodsId, "card");
    EXPECT_EQ(order.amount, 30);
    EXPECT_TRUE(order.cpOrderId.starts_with(gid + "-")) << order.cpOrderId;
    EXPECT_EQ(order.extras, R"({"goodsID":"card","name":"card-unit","value":205,"nurogameOrderID":")" +
                                order.cpOrderId + R"(","infirstrechargerange":false})");
    EXPECT_TRUE(account->Have_cp_orderID(order.cpOrderId));
    EXPECT_EQ(StorageModule::LoadStruct<tsl::ordered_set<std::string>>(StorageKey::CpOrderIDs),
              tsl::ordered_set<std::string>{order.cpOrderId});
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(ArgsTool::Get<int>(&opened.back(), 0), Tools::FRAME_ID_IAP_LOADING_FRAME);

    // The window waits for the player; nothing is paid meanwhile.
    ASSERT_TRUE(ChannelSDK::Instance().PayWindowOpen());
    StepSeconds(1);
    Settle();
    EXPECT_FALSE(PaidOnServer(order.cpOrderId));
    EXPECT_EQ(data->Gold(), 100);

    ChannelSDK::Instance().AnswerPayWindow(true);
    SettleChannel();
    EXPECT_FALSE(ChannelSDK::Instance().PayWindowOpen());
    EXPECT_EQ(data->Gold(), 150);
    ASSERT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(data->GetBoughtCount(14), 1);
    EXPECT_FALSE(account->Have_cp_orderID(order.cpOrderId));
    EXPECT_TRUE(StorageModule::LoadStruct<tsl::ordered_set<std::string>>(StorageKey::CpOrderIDs).empty());
    EXPECT_EQ(waitEnds.count, 1);
    EXPECT_TRUE(DeliveredOnServer(order.cpOrderId));
    bool charged = false;
    for (const auto &call : AnalyticsFacade::Calls())
        charged = charged || (call.method == "OnChargeSuccess" && call.text == order.cpOrderId);
    EXPECT_TRUE(charged);

    // Asked again (a re-check at the next arrival), the server still confirms; the game grants nothing more.
    TolvekAccountModule::Instance()->ConfirmPayByCpID(order.cpOrderId, false);
    Settle();
    EXPECT_EQ(data->Gold(), 150);
    EXPECT_EQ(waitEnds.count, 2);
}

// A cancel in the channel's window, or a channel that refuses, closes the waiting window at once, yet the
// server is asked all the same: it alone knows whether the player paid. Here nobody paid, so nothing comes.
TEST_F(StoreTest, ACancelledPaymentIsAskedAboutButNeverGranted) {
    SignInWithChannel();
    for (bool cancelInWindow : {true, false}) {
        SCOPED_TRACE(cancelInWindow);
        if (!cancelInWindow)
            ChannelSDK::Instance().script.payReport = ChannelSDK::Script::PayReport::Failed;
        NoticeCount waitEnds(NoticeID::BUY_WAIT_END);
        store->BuyItem(14);
        const std::string id = ChannelSDK::Instance().calls.lastOrder.cpOrderId;
        if (cancelInWindow)
            ChannelSDK::Instance().AnswerPayWindow(false);
        Step();
        EXPECT_EQ(waitEnds.count, 1) << "before any answer of the server";
        EXPECT_EQ(AccountModule::Instance()->cancelpayorderid, id);
        StepSeconds(2.1);
        Settle();
        EXPECT_FALSE(PaidOnServer(id));
        EXPECT_TRUE(AccountModule::Instance()->Have_cp_orderID(id)) << "young orders wait";
        EXPECT_EQ(data->Gold(), 100);
        // Order ids count whole seconds: the next payment must not reuse this one.
        serverNow += 1;
        DeviceClock::Pin(serverNow * 1000);
    }
}

// The confirmation's answer is lost on its way: the server has marked the order as delivered, the game never
// heard. Asked again (the link's resend, or the next arrival after a restart) it is granted, once.
TEST_F(StoreTest, ALostConfirmationIsAskedAgainAndGrantedOnce) {
    SignInWithChannel();
    ChannelSDK::Instance().script.payReport = ChannelSDK::Script::PayReport::Success;
    host::Http::InjectReplyFault("verify_tx_by_cpid", host::Http::ReplyFault::Drop);
    store->BuyItem(14);
    const std::string id = ChannelSDK::Instance().calls.lastOrder.cpOrderId;
    SettleChannel();
    EXPECT_TRUE(DeliveredOnServer(id));
    EXPECT_EQ(data->Gold(), 100) << "the answer never arrived";
    EXPECT_TRUE(AccountModule::Instance()->Have_cp_orderID(id));

    // The game goes down before it asks again; the next start reads the waiting order back and asks at the
    // home city's arrival.
    host::Http::CancelAll();
    host::Object::DestroyImmediate(AccountModule::Instance()->GetObject());
    ASSERT_TRUE(AccountModule::Instance()->Have_cp_orderID(id));
    NoticeUI::Broadcast(NoticeID::CHECK_ORDERS);
    Settle();
    EXPECT_EQ(data->Gold(), 150);
    EXPECT_FALSE(AccountModule::Instance()->Have_cp_orderID(id));
    NoticeUI::Broadcast(NoticeID::CHECK_ORDERS);
    Settle();
    EXPECT_EQ(data->Gold(), 150) << "nothing waits any more, nothing is asked";
    TolvekAccountModule::Instance()->ConfirmPayByCpID(id, false);
    Settle();
    EXPECT_EQ(data->Gold(), 150) << "a late answer for an order already granted grants nothing";
}

// The orders left waiting by an earlier session, re-checked at a home-city arrival.
TEST_F(StoreTest, CheckOrdersConfirmsGrantsAndExpiresTheWaitingOrders) {
    std::string paid = gid + "-" + std::to_string(serverNow - 60);
    std::string stale = gid + "-" + std::to_string(serverNow - 2 * 3600);
    std::string young = gid + "-" + std::to_string(serverNow - 10);
    std::string unreadable = gid + "-notatime";
    StorageModule::SaveStruct(StorageKey::CpOrderIDs, tsl::ordered_set<std::string>{paid, stale, young, unreadable});
    // The account module of the next start reads them back.
    host::Object::DestroyImmediate(AccountModule::Instance()->GetObject());
    AccountModule *account = AccountModule::Instance();
    ASSERT_EQ(account->GetAll_cp_orderID().size(), 4u);
    Command({"pay-order", "--gid", gid, "--cp-id", paid, "--extra",
             json{{"goodsID", "gems_60"}, {"nurogameOrderID", paid}}.dump()});
    NoticeCount pops(NoticeID::PopNext);
    int diamonds = data->Diamond();

    NoticeUI::Broadcast(NoticeID::CHECK_ORDERS);
    EXPECT_EQ(pops.count, 1) << "the pop-up queue moves on at once";
    Settle();
    EXPECT_EQ(data->Diamond(), diamonds + 3) << "row 3, the first selling gems_60";
    EXPECT_EQ(account->GetAll_cp_orderID(), (tsl::ordered_set<std::string>{young, unreadable}));
    EXPECT_EQ(StorageModule::LoadStruct<tsl::ordered_set<std::string>>(StorageKey::CpOrderIDs),
              (tsl::ordered_set<std::string>{young, unreadable}));
    EXPECT_TRUE(log.HasError("e:"));

    // A re-check asks once: paid later, the young order is only granted at the next check.
    Command({"pay-order", "--gid", gid, "--cp-id", young, "--extra", json{{"goodsID", "card"}}.dump()});
    StepSeconds(10);
    Settle();
    EXPECT_EQ(data->Gold(), 100);
    EXPECT_TRUE(account->Have_cp_orderID(young));
    NoticeUI::Broadcast(NoticeID::CHECK_ORDERS);
    Settle();
    EXPECT_EQ(data->Gold(), 150);
    EXPECT_FALSE(account->Have_cp_orderID(young));
}

TEST_F(StoreTest, AnUnreadableExtraKeepsTheOrderWaiting) {
    std::string id = gid + "-" + std::to_string(serverNow);
    AccountModule::Instance()->Add_cp_orderID(id);
    Command({"pay-order", "--gid", gid, "--cp-id", id, "--extra", json{{"value", 5}}.dump()});
    TolvekAccountModule::Instance()->ConfirmPayByCpID(id, false);
    Settle();
    EXPECT_TRUE(AccountModule::Instance()->Have_cp_orderID(id));
    EXPECT_TRUE(Reveals().empty());
    EXPECT_FALSE(errors.empty()) << "reported as an unreadable reply";
}

// The arrival's queue ends with the two checks; with nothing owed and nothing waiting both move it on.
TEST_F(StoreTest, TheArrivalQueueDrains) {
    for (bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        if (waiting)
            AccountModule::Instance()->Add_cp_orderID(gid + "-" + std::to_string(serverNow));
        ReplenishmentModule::Instance();
        PopNoticeModule *pop = PopNoticeModule::Instance();
        pop->AddFrameNotice(Pop(NoticeID::CHECK_Replenishment, Args{}));
        pop->AddFrameNotice(Pop(NoticeID::CHECK_ORDERS, Args{}));
        pop->StartShowFrames();
        Settle();
        Settle();
        EXPECT_EQ(pop->Count(), 0u);
        EXPECT_FALSE(pop->Listening());
    }
}

} // namespace
