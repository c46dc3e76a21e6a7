// The live-service windows built from their shipped templates over the real modules, the local server and
// the fixture tables. The language table is empty, so every text shows its key.
#include "LiveFixture.h"

#include "core/config/ConfigModule.h"
#include "core/profile/MailStruct.h"
#include "core/time/DayModule.h"
#include "core/tools/Tools.h"
#include "gear/items/Itemicon.h"
#include "host/platform/AndroidBridge.h"
#include "host/scene/Templates.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/InputField.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "host/widgets/Toggle.h"
#include "online/live/ActivityLogic.h"
#include "online/live/ActivityModule.h"
#include "online/live/CardFrame.h"
#include "online/live/CheckinFrame.h"
#include "online/live/MonthlyModule.h"
#include "online/live/NoticeBoardLogic.h"
#include "online/live/NoticeModule.h"
#include "online/live/PostLogic.h"
#include "online/live/PostModule.h"
#include "online/live/RedeemGiftLogic.h"
#include "online/live/WeeklyModule.h"
#include "online/sdk/AnalyticsFacade.h"
#include "support/TableAssets.h"
#include "tables/rows/economy/ItemData.h"
#include "tables/rows/texts/LanguageData.h"

using namespace NuroGame;
using livetest::LiveTest;
using livetest::NoonOfDay;

namespace {

// Fixture for tests that open whole windows. Open builds a window under the canvas, and the small
// helpers below turn its widgets into plain strings and flags for comparison. What the windows ask
// for is read from the records the base fixture keeps, such as opened, closed and errors.
class LiveWindowTest : public LiveTest {
protected:
    // The base setup has to run first, because the additional tables are written into the
    // directory that tables points at.
    static void SetUpTestSuite() {
        LiveTest::SetUpTestSuite();
        nurotest::TableAssets assets(tables->Path());
        assets.Write<LanguageData>({});
        // The reward cells of the mail detail name their item's icon.
        std::vector<ItemData> items;
        // The two rows are types 0 and 1, so type 0 becomes "item0" with the icon path
        // "Image/Item/item0".
        for (int type : {0, 1}) {
            ItemData row;
            row.typeID = type;
            row.Name = "item" + std::to_string(type);
            row.IconArray = {"Image/Item/" + row.Name};
            items.push_back(row);
        }
        assets.Write<ItemData>(items);
    }
    LiveWindowTest() {
        // Two roots are needed: the fixture directory holds the tables, while the prefabs come
        // from the source tree's shipped resources. The template cache is static, so it is cleared
        // here and again in the destructor to keep one test's templates out of the next.
        host::Resources::SetRoots({tables->Path(), std::filesystem::path(NURO_SOURCE_DIR) / "assets/resources"});
        host::Templates::ClearCache();
        canvas = host::Object::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
    }
    ~LiveWindowTest() override { host::Templates::ClearCache(); }

    // Builds the window's template and hands it its arguments, as the window manager does.
    template <class Logic> Logic *Open(const char *prefab, Args args) {
        // These checks are EXPECT rather than ASSERT because the function returns a value, and a
        // fatal gtest assertion can only be used in a void function. A failure therefore comes
        // back as null, or as a crash if the caller dereferences it without its own check.
        host::Object *o = host::Templates::Instantiate(prefab, canvas);
        EXPECT_NE(o, nullptr) << prefab;
        Logic *logic = o ? o->GetComponent<Logic>() : nullptr;
        EXPECT_NE(logic, nullptr) << prefab;
        // The frame id travels twice, as the first parameter and as argument 0 of the list. The
        // list is this function's own copy, so the pointer handed over is only valid until Open
        // returns.
        if (logic)
            logic->InitWithObjects(ArgsTool::Get<int>(&args, 0), &args);
        Step();
        return logic;
    }
    // The placeholder keeps an unset reference apart from a text that is present but empty.
    static std::string TextOf(const host::Ref<host::Text> &text) { return text ? text->GetText() : "<none>"; }
    // A missing button or image also yields false, so only a true result shows that the widget is
    // there.
    static bool Grey(const host::Ref<host::Button> &button) {
        host::Image *image = button ? button->GetObject()->GetComponent<host::Image>() : nullptr;
        return image && image->grey;
    }
    // Null counts as hidden. Only the object's own active flag is read, not the state of its
    // parents.
    static bool Shown(const host::Ref<host::Object> &o) { return o && o->ActiveSelf(); }
    // The message boxes opened so far: their text keys.
    std::vector<std::string> Tips() const {
        // Argument 0 of an opened window is its frame id; for a message box argument 2 is the text
        // key. Other windows are skipped, and the order of opening is kept.
        std::vector<std::string> out;
        for (const Args &a : opened)
            if (ArgsTool::Get<int>(&a, 0) == Tools::FRAME_ID_TIPS)
                out.push_back(ArgsTool::Get<std::string>(&a, 2));
        return out;
    }
    int Today() { return DayModule::Instance()->Days(); }

    host::Object *canvas = nullptr;
};

// Sets up a player on the third login day with one reward already taken, then checks the drawn
// rows, the refused clicks, a real claim and the info texts in turn. The claim comes after the
// refusals so that the unchanged diamond count can be checked first.
TEST_F(LiveWindowTest, CheckinRowsShowWhichDayIsDueAndFollowTheClaim) {
    data->SetLoginDays(3);
    data->SetLastDay(Today());
    // Check-in days count from zero, so index 1 is the row titled "day2".
    data->SetCheckin(1, true);
    CheckinFrame *window = Open<CheckinFrame>("Prefabs/CheckinFrame", {Tools::FRAME_ID_CHECKIN_FRAME});
    ASSERT_NE(window, nullptr);
    // The row template lives inside the window but stays inactive, which is why rows are collected
    // by their active flag below.
    EXPECT_FALSE(window->itemtemp->GetObject()->ActiveSelf());
    std::vector<CheckinItem *> rows;
    for (CheckinItem *item : window->content->GetComponentsInChildren<CheckinItem>())
        if (item->GetObject()->ActiveSelf())
            rows.push_back(item);
    ASSERT_EQ(rows.size(), 5u) << "one row per calendar day";
    // One entry per row in calendar order: the button's text key, whether it is grey, and whether
    // the received mark shows.
    struct Expect {
        const char *text;
        bool grey, mark;
    } before[] = {
        {"receive", false, false},        // login day 1, not yet claimed
        {"received", true, true},         // claimed
        {"receive", false, false},        // today, the third login day
        {"check_in_to_get", true, false}, // tomorrow
        {"check_in_to_get", true, false},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // Index counts from zero while the title counts from one: row 0 reads "day1".
        EXPECT_EQ(rows[i]->Index(), static_cast<int>(i));
        EXPECT_EQ(TextOf(rows[i]->title), "day" + std::to_string(i + 1));
        EXPECT_EQ(TextOf(rows[i]->getbtntext), before[i].text);
        EXPECT_EQ(Grey(rows[i]->getbtn), before[i].grey);
        EXPECT_EQ(Shown(rows[i]->gotmark), before[i].mark);
    }

    // A day not reached stays clickable and grants nothing; a claimed day grants nothing again.
    int diamonds = data->Diamond();
    rows[3]->getbtn->Click();
    rows[1]->getbtn->Click();
    EXPECT_EQ(data->Diamond(), diamonds);
    EXPECT_TRUE(Reveals().empty());
    rows[0]->getbtn->Click();
    EXPECT_EQ(data->Diamond(), diamonds + 1);
    EXPECT_EQ(TextOf(rows[0]->getbtntext), "received") << "the row redraws on the claim's notice";
    EXPECT_TRUE(Shown(rows[0]->gotmark));
    // Claiming the first day leaves today's reward on offer, so days are claimed one by one.
    EXPECT_EQ(TextOf(rows[2]->getbtntext), "receive");

    // The info button puts its own day's detail into the window's one detail text.
    rows[4]->infobtn->Click();
    EXPECT_EQ(TextOf(window->detail), "info4");
    rows[2]->infobtn->Click();
    EXPECT_EQ(TextOf(window->detail), "info2");
}

// Both cards are open at the same time with different dates, so a window that read the other
// card's days, pick or notice would show a wrong number. Day 105 is today for the first half and
// day 106 for the second.
TEST_F(LiveWindowTest, CardWindowsCountDaysLeftAndRewardsWaitingOfTheirOwnCard) {
    MoveServerTo(NoonOfDay(105));
    // A lapsed monthly card with three days unclaimed, a weekly card with five days left claimed today.
    data->SetVipExpire(102);
    // The last claim was on day 99 and the card ended on day 102, so days 100, 101 and 102 are
    // still owed although today is 105.
    data->SetVipPick(99);
    // The weekly card ends on day 110, giving 110 - 105 = 5 days left, and a pick equal to today
    // means nothing waits.
    data->SetWeeklyVipExpire(110);
    data->SetWeeklyVipPick(105);
    MonthlyFrame *monthly = Open<MonthlyFrame>("Prefabs/MonthlyFrame", {Tools::FRAME_ID_MONTHLY_FRAME});
    WeeklyFrame *weekly = Open<WeeklyFrame>("Prefabs/WeeklyFrame", {Tools::FRAME_ID_WEEKLY_FRAME});
    ASSERT_NE(monthly, nullptr);
    ASSERT_NE(weekly, nullptr);
    EXPECT_FALSE(Shown(monthly->adnode));
    EXPECT_EQ(TextOf(monthly->daysleft), "0") << "a lapsed card shows no days left";
    EXPECT_EQ(TextOf(monthly->waiting), "accumulative_3_days_reward");
    EXPECT_EQ(TextOf(monthly->getbtntext), "receive");
    EXPECT_FALSE(Grey(monthly->getbtn));
    EXPECT_EQ(TextOf(weekly->daysleft), "5");
    EXPECT_EQ(TextOf(weekly->waiting), "accumulative_0_days_reward");
    EXPECT_EQ(TextOf(weekly->getbtntext), "received");
    EXPECT_TRUE(Grey(weekly->getbtn));

    // Nothing waiting is not offered: the weekly button hands nothing out.
    int gold = data->Gold();
    weekly->getbtn->Click();
    EXPECT_TRUE(Reveals().empty());
    EXPECT_EQ(data->Gold(), gold);

    // Three owed days at seven diamonds give 21, handed out in a single reveal with three items.
    int diamonds = data->Diamond();
    monthly->getbtn->Click();
    EXPECT_EQ(data->Diamond(), diamonds + 3 * 7);
    ASSERT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(Reveals()[0].second.size(), 3u);
    // The pick moves to today rather than to the card's last day. Expiry 102 minus pick 105 is -3,
    // which the window must show as 0.
    EXPECT_EQ(data->VipPick(), 105);
    // Claimed past its last day, the card counts below zero; the window says nothing waits.
    EXPECT_EQ(TextOf(monthly->waiting), "accumulative_0_days_reward");
    EXPECT_EQ(TextOf(monthly->getbtntext), "received");
    EXPECT_TRUE(Grey(monthly->getbtn));
    // A second click on the grey button must not open another reveal, so the count stays at one.
    monthly->getbtn->Click();
    EXPECT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(data->WeeklyVipPick(), 105) << "the monthly claim leaves the weekly card alone";

    // The next day the weekly card has one day waiting; its window redraws on its own notice only.
    MoveServerTo(NoonOfDay(106));
    // The monthly notice goes out first to show that it leaves the weekly text as drawn before the
    // day changed. After the weekly notice the numbers become 106 - 105 = 1 waiting and 110 - 106
    // = 4 left.
    NoticeUI::Broadcast(NoticeID::MONTHLY_UPDATE);
    EXPECT_EQ(TextOf(weekly->waiting), "accumulative_0_days_reward");
    NoticeUI::Broadcast(NoticeID::WEEKLY_UPDATE);
    EXPECT_EQ(TextOf(weekly->waiting), "accumulative_1_days_reward");
    EXPECT_EQ(TextOf(weekly->daysleft), "4");
    weekly->getbtn->Click();
    // One waiting day of the weekly card is worth three gold. The base is still the balance read
    // before the refused click, as the monthly claim pays in diamonds.
    EXPECT_EQ(data->Gold(), gold + 3);
    EXPECT_EQ(data->WeeklyVipPick(), 106);

    monthly->close->Click();
    weekly->close->Click();
    // The list is compared in click order, so it also shows that each close button names its own
    // frame.
    EXPECT_EQ(closed, (std::vector<int>{Tools::FRAME_ID_MONTHLY_FRAME, Tools::FRAME_ID_WEEKLY_FRAME}));
}

// Adds the mail steps to the window fixture: fetch the lists, open a detail, count its rewards.
// Mails have to be added before Fetch, since the windows show what the module has received.
class MailWindowTest : public LiveWindowTest {
protected:
    // The request is answered later, so Settle has to run before a test reads a mail or its state.
    PostModule *Fetch() {
        PostModule *post = PostModule::Instance();
        post->RequireMails();
        Settle();
        return post;
    }
    // A detail is addressed by list and position: shared picks the list, and index counts from
    // zero within it, including hidden mails.
    PostDetailFrame *Detail(bool shared, int index) {
        return Open<PostDetailFrame>("Prefabs/PostDetailFrame", {Tools::FRAME_ID_POST_DETAIL_FRAME, shared, index});
    }
    // Only active icons count, so an inactive cell in the reward area does not raise the number.
    static int Icons(PostDetailFrame *detail) {
        int n = 0;
        for (Itemicon *icon : detail->rewardarea->GetComponentsInChildren<Itemicon>())
            n += icon->GetObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(MailWindowTest, TheMailboxListsSharedMailFirstAndRowsOpenTheMailOfTheirOwnList) {
    AddMail(true, "s1", "hidden one", 0);
    AddMail(true, "s2", "shared", 0);
    AddMail(false, "o1", "own", 0);
    PostModule *post = Fetch();
    // Hiding the first shared mail makes the row number differ from the list index, which is what
    // the click check below depends on.
    post->SetMailState(true, "s1", static_cast<int>(MailState::Hide));
    post->SetMailState(false, "o1", static_cast<int>(MailState::Read));
    PostLogic *box = Open<PostLogic>("Prefabs/PostFrame", {Tools::FRAME_ID_POST_FRAME});
    ASSERT_NE(box, nullptr);
    Settle(); // the mailbox asks for the lists again; the replies redraw it
    ASSERT_EQ(box->RowCount(), 2);
    std::vector<PostItem *> rows;
    for (PostItem *item : box->content->GetComponentsInChildren<PostItem>())
        if (item->GetObject()->ActiveSelf())
            rows.push_back(item);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(rows[0]->title), "shared");
    EXPECT_TRUE(Shown(rows[0]->reddot));
    EXPECT_EQ(TextOf(rows[1]->title), "own");
    EXPECT_FALSE(Shown(rows[1]->reddot));
    EXPECT_TRUE(Shown(rows[1]->readlook));
    // The shared row is the first shown but the second of its list.
    rows[0]->button->Click();
    rows[1]->button->Click();
    std::vector<std::pair<bool, int>> details;
    // Each pair is the list flag and the index passed to the detail. Row 0 gives (true, 1) because
    // the hidden mail still occupies index 0; row 1 gives (false, 0).
    for (const Args &a : opened)
        if (ArgsTool::Get<int>(&a, 0) == Tools::FRAME_ID_POST_DETAIL_FRAME)
            details.emplace_back(ArgsTool::Get<bool>(&a, 1), ArgsTool::Get<int>(&a, 2));
    EXPECT_EQ(details, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 0}}));

    // Reading a mail elsewhere takes its red dot away while the mailbox is shown.
    post->SetMailState(true, "s2", static_cast<int>(MailState::Read));
    ASSERT_EQ(box->RowCount(), 2);
    for (PostItem *item : box->content->GetComponentsInChildren<PostItem>())
        if (item->GetObject()->ActiveSelf()) {
            EXPECT_FALSE(Shown(item->reddot)) << TextOf(item->title);
        }
}

// Follows one attachment through its first claim, a second opening and a collect-all. The Read
// state is what tells a claimed mail from an open one, and the balance must rise by four once in
// total.
TEST_F(MailWindowTest, AnAttachmentIsClaimedOnceFromTheDetailAndShownAsReceivedAfter) {
    AddMail(true, "gift", "gift", 104);
    PostModule *post = Fetch();
    // Read before the detail opens, so that the later comparison would catch a grant made by
    // merely showing the mail. Reward 104 is worth four diamonds in the fixture.
    int diamonds = data->Diamond();
    PostDetailFrame *detail = Detail(true, 0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->title), "gift");
    EXPECT_EQ(TextOf(detail->okbtntext), "receive");
    EXPECT_FALSE(Shown(detail->gotmark));
    EXPECT_EQ(Icons(detail), 1);
    EXPECT_EQ(data->Diamond(), diamonds) << "opening only shows the reward";
    // One click grants, opens the reveal, marks the mail as read and closes the window; the checks
    // below cover these four effects.
    detail->okbtn->Click();
    EXPECT_EQ(data->Diamond(), diamonds + 4);
    ASSERT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(Reveals()[0].first, 1);
    EXPECT_EQ(post->GetMailState(true, "gift"), static_cast<int>(MailState::Read));
    EXPECT_EQ(closed, std::vector<int>{Tools::FRAME_ID_POST_DETAIL_FRAME});

    // Opened again: the mark, a fresh preview and a button that only closes.
    PostDetailFrame *again = Detail(true, 0);
    EXPECT_TRUE(Shown(again->gotmark));
    EXPECT_EQ(TextOf(again->okbtntext), "got_it");
    EXPECT_EQ(Icons(again), 1);
    again->okbtn->Click();
    EXPECT_EQ(data->Diamond(), diamonds + 4);
    EXPECT_EQ(Reveals().size(), 1u);
    EXPECT_EQ(closed.size(), 2u);
    // Collecting everything afterwards finds nothing left in it.
    post->CollectAll();
    EXPECT_EQ(data->Diamond(), diamonds + 4);
}

// Three own mails that grant nothing, for different reasons: no attachment, an app version that is
// too low, and an index with no mail behind it. All three windows close on the button, but only
// the plain mail becomes read.
TEST_F(MailWindowTest, PlainLowVersionAndMissingMailsEachCloseTheirOwnWay) {
    AddMail(false, "plain", "plain", 0);
    // The required 9.9.9 is above the app's version, so the reward is refused until the app is
    // updated.
    AddMail(false, "new", "for a newer app", 105, {"--minversion", "9.9.9"});
    PostModule *post = Fetch();
    int diamonds = data->Diamond();

    PostDetailFrame *plain = Detail(false, 0);
    EXPECT_FALSE(Shown(plain->rewardarea));
    EXPECT_EQ(TextOf(plain->okbtntext), "got_it");
    plain->okbtn->Click();
    EXPECT_EQ(post->GetMailState(false, "plain"), static_cast<int>(MailState::Read));

    PostDetailFrame *locked = Detail(false, 1);
    // The button still offers the reward; the version is checked on the click. The refusal shows a
    // tip and leaves the mail unread, so the reward can be claimed later.
    EXPECT_EQ(TextOf(locked->okbtntext), "receive");
    locked->okbtn->Click();
    EXPECT_EQ(Tips(), std::vector<std::string>{"low_version"});
    EXPECT_EQ(data->Diamond(), diamonds);
    EXPECT_EQ(post->GetMailState(false, "new"), static_cast<int>(MailState::NotRead));

    // The own list has two mails, so index 7 lies past its end. The window then shows the deletion
    // text instead of failing.
    PostDetailFrame *gone = Detail(false, 7);
    EXPECT_EQ(TextOf(gone->desc), "e-mail_deleted");
    EXPECT_FALSE(Shown(gone->rewardarea));
    EXPECT_FALSE(Shown(gone->gotmark));
    EXPECT_EQ(TextOf(gone->okbtntext), "got_it");
    gone->okbtn->Click();
    EXPECT_EQ(closed, std::vector<int>(3, Tools::FRAME_ID_POST_DETAIL_FRAME));
    EXPECT_TRUE(post->HaveNotRead()) << "the low-version mail keeps the badge";
}

// Opens the board three times, as the announcement and configuration fill up step by step. The
// join button depends on the showaddgroup entry, and the announcement is shown with or without it.
TEST_F(LiveWindowTest, TheNoticeBoardShowsTheAnnouncementAndOffersTheGroupOnlyWhenConfigured) {
    // The bridge and the analytics record calls in static state, so leftovers from earlier tests
    // would spoil the last call and the event count checked below.
    host::AndroidBridge::Reset();
    AnalyticsFacade::Clear();
    // A new window is built for each step, so each check sees the board as it looks when opened
    // under that configuration.
    auto board = [this] { return Open<NoticeBoardLogic>("Prefabs/NoticeBoardFrame", {Tools::FRAME_ID_NOTICEBOARD}); };
    // Before any announcement and any configuration: a bare line break and no join button.
    NoticeBoardLogic *empty = board();
    ASSERT_NE(empty, nullptr);
    // Title and body are joined by a line break, and with both empty only the break is left.
    EXPECT_EQ(TextOf(empty->text), "\n");
    EXPECT_FALSE(empty->joinbtn->GetObject()->ActiveSelf());

    NoticeModule::Instance()->SetData(
        nlohmann::json::parse(R"({"result":1,"data":{"Title":"Update","Text":"New floors"}})"));
    nlohmann::json config = {{"uin", "4455"}, {"ioskey", "ios"}, {"androidkey", "droid"}, {"minversion", "1.0.0"}};
    ASSERT_TRUE(ConfigModule::Instance()->SetData(nlohmann::json{{"code", 0}, {"data", config}}));
    NoticeBoardLogic *hidden = board();
    EXPECT_EQ(TextOf(hidden->text), "Update\nNew floors");
    EXPECT_FALSE(hidden->joinbtn->GetObject()->ActiveSelf()) << "showaddgroup absent";

    config["showaddgroup"] = true;
    ASSERT_TRUE(ConfigModule::Instance()->SetData(nlohmann::json{{"code", 0}, {"data", config}}));
    NoticeBoardLogic *shown = board();
    ASSERT_TRUE(shown->joinbtn->GetObject()->ActiveSelf());
    shown->joinbtn->Click();
    ASSERT_FALSE(host::AndroidBridge::Calls().empty());
    EXPECT_EQ(host::AndroidBridge::Calls().back().argument, "droid") << "the Android client hands over its own key";
    shown->close->Click();
    EXPECT_EQ(closed, std::vector<int>{Tools::FRAME_ID_NOTICEBOARD});
    int events = 0;
    // The board was opened as empty, hidden and shown, hence three events; clicking join and close
    // must not add one of the same name.
    for (const AnalyticsFacade::Call &c : AnalyticsFacade::Calls())
        events += c.method == "OnEvent" && c.text == "noticeboard" ? 1 : 0;
    EXPECT_EQ(events, 3) << "one event each time the board opens";
    // Clears the recorded join call for later tests. A fatal assertion above would skip this line,
    // which the reset at the start makes up for.
    host::AndroidBridge::Reset();
}

// Tries a blank, a wrong and a valid code in the same window, in that order, because a success
// asks for the window to be closed.
TEST_F(LiveWindowTest, TheGiftCodeWindowSendsTheTypedCodeAndStaysOpenForAnotherTry) {
    Command({"add-gift", "--code", "AB12", "--diamond", "30"});
    RedeemGiftLogic *window = Open<RedeemGiftLogic>("Prefabs/RedeemGiftFrame", {Tools::FRAME_ID_REDEEMGIFT});
    ASSERT_NE(window, nullptr);
    int diamonds = data->Diamond();
    // Blanks and line breaks are stripped before sending. Nothing remains of this text, so there
    // is no request and no error either.
    window->input->SetText(" \n ");
    window->okbtn->Click();
    Settle();
    EXPECT_TRUE(errors.empty()) << "a blank code is not sent";
    window->input->SetText("WRONG");
    window->okbtn->Click();
    Settle();
    ASSERT_EQ(errors.size(), 1u);
    // The server answers -4 for a code it does not know.
    EXPECT_EQ(errors[0].second.value("result", 0), -4);
    EXPECT_TRUE(closed.empty()) << "a refused code leaves the window open";
    // Cleaning turns this text into "AB12", the code added above, so pasted blanks do not matter.
    window->input->SetText(" AB 12\n");
    window->okbtn->Click();
    Settle();
    EXPECT_EQ(data->Diamond(), diamonds + 30);
    EXPECT_EQ(closed, std::vector<int>{Tools::FRAME_ID_REDEEMGIFT});
    // The earlier close came from the successful reply; the button adds the second entry by
    // itself.
    window->closebtn->Click();
    EXPECT_EQ(closed.size(), 2u);
}

TEST_F(LiveWindowTest, TheActivityPopUpMarksItsOwnActivityForTheRestOfTheDay) {
    auto picture = std::make_shared<const std::string>("not a picture");
    // After the frame id come the text, the picture bytes and the activity's index, here 2. That
    // index decides which mark the toggle writes.
    ActivityLogic *window = Open<ActivityLogic>(
        "Prefabs/ActivityFrame",
        {Tools::FRAME_ID_ACTIVITY_FRAME, std::string("Spring\\nDouble gold"), ActivityModule::Picture(picture), 2});
    ASSERT_NE(window, nullptr);
    // The argument holds a backslash followed by the letter n, two characters, and the window
    // turns them into a real line break.
    EXPECT_EQ(TextOf(window->note), "Spring\nDouble gold");
    EXPECT_FALSE(window->pic->GetObject()->ActiveSelf()) << "bytes that are no picture leave the frame empty";
    ASSERT_TRUE(window->nottoday);
    EXPECT_FALSE(window->nottoday->IsOn());
    window->nottoday->SetIsOn(true);
    // The mark stores the day number as text rather than a plain flag, which ties it to the day on
    // which it was set.
    EXPECT_EQ(ActivityModule::NotTodayMark(2), std::to_string(Today()));
    EXPECT_EQ(ActivityModule::NotTodayMark(0), "") << "only the window's own activity";
    // Switching the toggle off again empties the mark, so the choice can be taken back while the
    // window is open.
    window->nottoday->SetIsOn(false);
    EXPECT_EQ(ActivityModule::NotTodayMark(2), "");
    window->back->Click();
    EXPECT_EQ(closed, std::vector<int>{Tools::FRAME_ID_ACTIVITY_FRAME});
}

} // namespace
