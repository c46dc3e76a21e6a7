/*
 * Checks how announcements are parsed and how gift codes are cleaned and redeemed. The first tests
 * call the parser and the cleaner directly; the fixture tests send the same data through the local
 * server and wait with Settle for the reply. A gift code's outcome shows in the diamonds, the
 * reveal, the closed windows and the recorded errors.
 */
#include "LiveFixture.h"

#include "core/tools/Tools.h"
#include "online/live/NoticeModule.h"
#include "online/live/RedeemGiftLogic.h"

using namespace NuroGame;
using livetest::LiveTest;

namespace {

// The return value says whether the reply had a usable data object; HasHomeNotice says whether
// both title and text were there. An empty data object is therefore accepted but leaves no notice.
TEST(NoticeModuleTest, RepliesBecomeTheAnnouncement) {
    struct Case {
        const char *reply;
        bool ok, has;
        const char *title;
    } cases[] = {
        {R"({"result":1,"data":{"Title":"T","Text":"Body"}})", true, true, "T"},
        {R"({"result":1,"data":{"Title":"T","Text":""}})", true, false, ""}, // half a notice keeps nothing
        {R"({"result":1,"data":{"Text":"only body"}})", true, false, ""},
        {R"({"result":1,"data":{}})", true, false, ""},
        {R"({"result":1,"data":{"Title":5,"Text":"x"}})", true, false, ""},
        {R"({"result":1})", false, false, ""},
        {R"({"result":1,"data":"text"})", false, false, ""},
        {R"([1,2])", false, false, ""},
    };
    nurotest::LogCapture log;
    for (const Case &c : cases) {
        // A fresh module per case keeps an earlier notice from showing up in a later row.
        NoticeModule module;
        EXPECT_EQ(module.SetData(nlohmann::json::parse(c.reply)), c.ok) << c.reply;
        EXPECT_EQ(module.HasHomeNotice(), c.has) << c.reply;
        // After SetData there is a notice object even for a refused reply, with empty fields.
        // Before any reply it is null, as the channel test below checks.
        ASSERT_NE(module.GetNotice(), nullptr);
        EXPECT_EQ(module.GetNotice()->Title, c.title) << c.reply;
        EXPECT_EQ(module.GetNotice()->Text.empty(), !c.has) << c.reply;
    }
    EXPECT_TRUE(log.HasError("公告"));
}

TEST(RedeemGiftCodeTest, BlanksAndBreaksAreRemovedEverywhere) {
    EXPECT_EQ(RedeemGiftLogic::CleanCode(" AB 12\n"), "AB12");
    EXPECT_EQ(RedeemGiftLogic::CleanCode("\tA\r\nB\t"), "AB");
    EXPECT_EQ(RedeemGiftLogic::CleanCode(" \n \r\n"), "");
}

class NoticeGiftTest : public LiveTest {};

TEST_F(NoticeGiftTest, TheChannelAnnouncementIsStored) {
    Command({"set-notice", "--channel", "994", "--title", "Update", "--text", "New tower floors"});
    NoticeModule *notice = NoticeModule::Instance();
    EXPECT_EQ(notice->GetNotice(), nullptr);
    bool parsed = false;
    // The callback writes to a local by reference, so Settle has to deliver the reply before the
    // test returns.
    ServerModule::Instance()->GetNotice(
        994, [&](bool ok, const nlohmann::json &reply) { parsed = ok && notice->SetData(reply); });
    Settle();
    EXPECT_TRUE(parsed);
    EXPECT_TRUE(notice->HasHomeNotice());
    EXPECT_EQ(notice->GetNotice()->Title, "Update");
    EXPECT_EQ(notice->GetNotice()->Text, "New tower floors");
}

// The first redemption pays 30 diamonds and closes the window. Later tries must change neither,
// whatever the reason for the refusal.
TEST_F(NoticeGiftTest, AGiftCodeIsRedeemedOnceAndRefusedAfter) {
    Command({"add-gift", "--code", "AB12", "--diamond", "30"});
    int before = data->Diamond();
    // False means that nothing was left after cleaning and no request went out; true only means
    // sent, not accepted.
    EXPECT_FALSE(RedeemGiftLogic::Submit(" \n"));
    EXPECT_TRUE(RedeemGiftLogic::Submit(" AB 12\n"));
    Settle();
    EXPECT_EQ(data->Diamond(), before + 30);
    ASSERT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(Reveals()[0].first, 6);
    EXPECT_EQ(closed, std::vector<int>{Tools::FRAME_ID_REDEEMGIFT});
    // Used codes are refused with -3 on each repeat, while the unknown code further down gets -4,
    // so the two cases stay distinguishable.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(RedeemGiftLogic::Submit("AB12"));
        Settle();
    }
    EXPECT_EQ(data->Diamond(), before + 30);
    EXPECT_EQ(closed.size(), 1u) << "a refused code leaves the window open";
    ASSERT_EQ(errors.size(), 2u);
    for (const auto &[message, reply] : errors)
        EXPECT_EQ(reply.value("result", 0), -3) << message;
    RedeemGiftLogic::Submit("WRONG");
    Settle();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors.back().second.value("result", 0), -4);
}

} // namespace
