/*
 * Checks the mail module without windows: fetching, filtering, collecting, hiding and the version
 * lock. Tests add mails on the local server, ask the module for its lists and let the replies
 * arrive before reading anything. Mails sit in a shared and an own list, while their states are
 * kept by mail id in the player's profile. A state moves from NotRead through Read to Hide, and a
 * reward is granted only on the way to Read, which is why collecting twice pays once.
 */
#include "LiveFixture.h"

#include "core/config/ConfigModule.h"
#include "online/live/PostModule.h"

using namespace NuroGame;
using livetest::LiveTest;

namespace {

class MailTest : public LiveTest {
protected:
    // The module is a singleton, so calling this again refreshes the same lists. Without Settle
    // the replies would not have arrived yet.
    PostModule *Fetched() {
        PostModule *post = PostModule::Instance();
        post->RequireMails();
        Settle();
        return post;
    }
    int Diamonds() { return data->Diamond(); }
};

// Registration is at -100 seconds. A mail limited to -200 is dropped, while one limited to exactly
// -100 is kept, so the limit includes its own second.
TEST_F(MailTest, BothListsAreFetchedStoredAndFilteredByRegistration) {
    data->SetRegistTime(serverNow - 100);
    AddMail(true, "1", "for all", 0);
    AddMail(true, "2", "before you came", 0, {"--beforetime", std::to_string(serverNow - 200)});
    AddMail(true, "3", "just in time", 0, {"--beforetime", std::to_string(serverNow - 100)});
    // The bar in the name comes back as a colon, as checked below; names do not survive unchanged.
    AddMail(false, "9", "for you | with a bar", 0);
    PostModule *post = PostModule::Instance();
    // Before the first fetch nothing is kept, and asking for a mail by index gives null.
    EXPECT_FALSE(post->HasKept(true));
    EXPECT_EQ(post->GetMail(true, 0), nullptr);
    post->RequireMails();
    Settle();
    ASSERT_EQ(post->MailNum(true), 2);
    EXPECT_EQ(post->GetMail(true, 0)->name, "for all");
    EXPECT_EQ(post->GetMail(true, 1)->name, "just in time");
    ASSERT_EQ(post->MailNum(false), 1);
    EXPECT_EQ(post->GetMail(false, 0)->name, "for you : with a bar");
    EXPECT_TRUE(data->IsInited("maillist0"));
    EXPECT_TRUE(post->HaveNotRead());
    EXPECT_TRUE(log.errors.empty());
}

// The rewards 101, 102 and 103 are worth 1, 2 and 3 diamonds, six in total. Shared mail 5 must
// contribute nothing and stay unread, while mail 6 has no reward and is still marked as read.
TEST_F(MailTest, CollectAllGrantsOnceOwnMailFirstAndSkipsLowVersion) {
    AddMail(false, "a", "own 1", 101);
    AddMail(false, "b", "own 2", 102);
    AddMail(true, "c", "shared", 103);
    AddMail(true, "5", "needs new app", 109, {"--minversion", "9.9.9"});
    AddMail(true, "6", "no reward", 0);
    PostModule *post = Fetched();
    int before = Diamonds();
    post->CollectAll();
    EXPECT_EQ(Diamonds(), before + 1 + 2 + 3);
    auto reveals = Reveals();
    ASSERT_EQ(reveals.size(), 1u);
    EXPECT_EQ(reveals[0].first, 1);
    ASSERT_EQ(reveals[0].second.size(), 3u);
    // The items carry the values 1, 2 and 3 in the order of granting, so the value alone tells
    // which mail each came from.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(reveals[0].second[i]->itemValue, static_cast<int>(i) + 1) << "own mails first, then shared";
    EXPECT_EQ(post->GetMailState(true, "5"), static_cast<int>(MailState::NotRead));
    EXPECT_EQ(post->GetMailState(true, "6"), static_cast<int>(MailState::Read));
    EXPECT_TRUE(post->HaveNotRead()) << "the low-version mail keeps its badge";

    post->CollectAll();
    EXPECT_EQ(Diamonds(), before + 6) << "claimed mails are not granted again";
    EXPECT_EQ(Reveals().size(), 1u);

    // Only read mails are hidden. Mail 5 was never claimed, so it must survive this step or its
    // reward would be lost to the player.
    post->RemoveRead();
    for (const char *id : {"c", "6"})
        EXPECT_EQ(post->GetMailState(true, id), static_cast<int>(MailState::Hide)) << id;
    EXPECT_EQ(post->GetMailState(false, "a"), static_cast<int>(MailState::Hide));
    EXPECT_EQ(post->GetMailState(true, "5"), static_cast<int>(MailState::NotRead));

    // The states are the player's and go up with the profile.
    StepSeconds(1.0);
    Settle();
    EXPECT_EQ(Stored("ms0c"), "2");
    EXPECT_EQ(Stored("msa"), "2");
}

// The top bar's mail badge asks HaveNotRead: a mail the player is not shown never lights it.
TEST_F(MailTest, TheBadgeCountsOnlyMailThePlayerIsShown) {
    data->SetRegistTime(serverNow - 100);
    AddMail(true, "old", "before you came", 0, {"--beforetime", std::to_string(serverNow - 200)});
    PostModule *post = Fetched();
    EXPECT_EQ(post->MailNum(true), 0);
    EXPECT_FALSE(post->HaveNotRead());
    post->CollectAll();
    EXPECT_EQ(post->GetMailState(true, "old"), static_cast<int>(MailState::NotRead)) << "not collected either";
    AddMail(false, "own", "yours", 0);
    post = Fetched();
    EXPECT_TRUE(post->HaveNotRead());
    post->SetMailState(false, "own", static_cast<int>(MailState::Read));
    EXPECT_FALSE(post->HaveNotRead());
}

// State is looked up by id, so two mails with an empty id cannot be told apart: reading the first
// also reads the second and clears the badge.
TEST_F(MailTest, MailsWithoutIdShareOneState) {
    Command({"add-mail", "--to", gid, "--mailid", "", "--name", "x", "--desc", "d"});
    Command({"add-mail", "--to", gid, "--mailid", "", "--name", "y", "--desc", "d"});
    PostModule *post = Fetched();
    ASSERT_EQ(post->MailNum(false), 2);
    post->SetMailState(false, post->GetMail(false, 0)->MailId(), static_cast<int>(MailState::Read));
    EXPECT_EQ(post->GetMailState(false, post->GetMail(false, 1)->MailId()), static_cast<int>(MailState::Read));
    EXPECT_FALSE(post->HaveNotRead());
}

TEST_F(MailTest, AFailedReplyKeepsWhatWasKept) {
    AddMail(false, "1", "kept", 0);
    PostModule *post = Fetched();
    ASSERT_EQ(post->MailNum(false), 1);
    AddMail(false, "2", "never seen", 0);
    ServerModule::Instance()->Ticket = "stale"; // the own list is refused, the shared one still comes
    post->RequireMails();
    Settle();
    // The server now holds two own mails, but the refused reply must neither empty nor extend the
    // kept list, in the module or in the profile.
    EXPECT_EQ(post->MailNum(false), 1);
    EXPECT_EQ(data->GetMailList(false).size(), 1u);
    EXPECT_FALSE(errors.empty());
}

TEST(MailVersionTest, AttachmentAllowedByMinimumVersion) {
    // The cases below are chosen around this version, so a new app version makes the test stop
    // here instead of failing row by row.
    ASSERT_EQ(ConfigModule::AppVersion(), "1.9.5");
    struct Case {
        const char *extra;
        bool allowed;
    } cases[] = {
        {"mailid:1,", true},          {"mailid:1,minversion:1.9,", true}, {"mailid:1,minversion:1.9.5.1,", false},
        {"minversion:9.9.9,", false}, {"minversion:1.10.0,", false},      {"minversion:1.9.4,", true},
        {"minversion:1.9.5,", true},  {"minversion:banana,", true}, // unreadable requirements lock nothing away
    };
    for (const Case &c : cases) {
        MailStruct mail;
        mail.extra = c.extra;
        EXPECT_EQ(PostModule::AllowAttchment(mail), c.allowed) << c.extra;
    }
}

} // namespace
