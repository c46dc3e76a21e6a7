/*
 * Checks the activity pop-ups and the ranking lists against the local server that LiveTest runs.
 * Activity tests put rows and pictures on the server with Add() and Picture(), load them with
 * Read(), and learn from Queued() which ones would pop up at the current server time. Rank tests
 * store scores and encoded Status snapshots, then call UpdateTopN() and Settle() before reading
 * the lists. Two plain tests cover date parsing, cache paths and the snapshot's JSON without a
 * server.
 */
#include "LiveFixture.h"

#include "core/time/DayModule.h"
#include "core/tools/Tools.h"
#include "host/codec/Base64.h"
#include "kit/popup/PopNoticeModule.h"
#include "online/live/ActivityModule.h"
#include "online/live/TopNModule.h"

using namespace NuroGame;
using livetest::LiveTest;
using livetest::NoonOfDay;

namespace {

// "2024-05-01 08:30:00" style text of unix seconds (no zone).
std::string DateText(int64_t seconds) {
    // Gives the zero-padded form that ParseDateSeconds reads back to the same number, so a start
    // or end time survives the trip through the server's command.
    host::DateTime t = Tools::NewDate(seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

TEST(ActivityDateTest, DateTextsAndCachePaths) {
    struct Case {
        const char *text;
        // No value means the text must be refused as a whole. The numbers take the text as UTC:
        // 2024-05-01 00:00 is 1714521600, and 8.5 hours (30600 seconds) more give 1714552200.
        std::optional<int64_t> seconds;
    } cases[] = {
        {"1970-01-01 00:00:00", 0},
        {"2024-05-01 08:30:00", 1714552200},
        {"2024/5/1 8:30", 1714552200},
        {"2024-05-01T08:30:15", 1714552215},
        {"2024-02-29", 1709164800},
        {"2023-02-29", std::nullopt},
        {"2024-13-01 00:00", std::nullopt},
        {"2024-05-01 24:00", std::nullopt},
        {"2024-05/01", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
        {"2024-05-01 08:30:00x", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ActivityModule::ParseDateSeconds(c.text), c.seconds) << c.text;
    for (const char *ok : {"a.png", "act/2024/a.png"})
        EXPECT_TRUE(ActivityModule::IsSafeCachePath(ok)) << ok;
    // Refused are the empty path, absolute and drive paths, backslashes, and climbs with "..",
    // even behind a leading folder: act/../../a.png ends up one level above the cache.
    for (const char *bad : {"", "/etc/passwd", "../a.png", "act/../../a.png", "C:/a.png", "a\\..\\b"})
        EXPECT_FALSE(ActivityModule::IsSafeCachePath(bad)) << bad;
}

class ActivityTest : public LiveTest {
protected:
    // Writes straight into the server's content directory, creating subfolders, so the picture
    // must be in place before Read() asks for it.
    void Picture(const std::string &path, const std::string &bytes) {
        auto file = std::filesystem::path(server->ContentDir()) / "images" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void Add(const std::string &path, int64_t start, int64_t end, bool beforeFirstCharge = false) {
        // Channel 994 is the one the fixture's account belongs to. The note holds a backslash and
        // an n, not a line break, and the reading test expects it back in just that form.
        std::vector<std::string> args{"add-activity", "--channel", "994",           "--path", path,         "--note",
                                      "line\\nnext",  "--start",   DateText(start), "--end",  DateText(end)};
        if (beforeFirstCharge)
            args.push_back("--before-first-charge");
        Command(args);
    }
    ActivityModule *Read() {
        ActivityModule *module = ActivityModule::Instance();
        // The cache has to point into this test's temporary directory before RequireActivity,
        // since Settle() is what lets the pictures arrive and be stored there.
        module->localPath = dataDir.Str() + "/cache/";
        module->RequireActivity();
        Settle();
        return module;
    }
    std::vector<int> Queued() {
        std::vector<int> shown;
        PopNoticeModule *pop = PopNoticeModule::Instance();
        // Frames opened earlier in the test are still in the list, so only entries from this
        // position on belong to this run.
        size_t before = opened.size();
        pop->StartShowFrames();
        // Each PopNext stands in for the player closing a pop-up. The loop ends only when the
        // module stops listening, which means its queue has run dry.
        while (pop->Listening()) {
            NoticeUI::Broadcast(NoticeID::PopNext);
        }
        for (size_t i = before; i < opened.size(); ++i) {
            if (ArgsTool::Get<int>(&opened[i], 0) == Tools::FRAME_ID_ACTIVITY_FRAME)
                shown.push_back(ArgsTool::Get<int>(&opened[i], 3, -1));
        }
        return shown;
    }
    int64_t ZoneNow() { return TimeModule::Instance()->NowTick(); }
};

TEST_F(ActivityTest, ActivitiesAreReadWithTheirPicturesCachedOnce) {
    Picture("act/a.png", "PNGBYTES-A");
    int64_t now = ZoneNow();
    Add("act/a.png", now - 10, now + 3600);
    Add("act/a.png", now - 10, now + 3600);
    // With the cache in dataDir/cache/, this path would land on dataDir/escape.png. The activity
    // itself is still listed and counted; it just has no picture.
    Add("../escape.png", now - 10, now + 3600);
    ActivityModule *module = Read();
    ASSERT_TRUE(module->HaveActivity());
    ASSERT_EQ(module->ActivityCount(), 3);
    const auto &list = module->Activities();
    EXPECT_EQ(list[0]->imgNote, "line\\nnext");
    EXPECT_EQ(list[0]->startTime, now - 10);
    ASSERT_NE(list[0]->image, nullptr);
    EXPECT_EQ(*list[0]->image, "PNGBYTES-A");
    ASSERT_NE(list[1]->image, nullptr);
    EXPECT_EQ(list[2]->image, nullptr);
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "escape.png"));
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "cache/act/a.png"));

    // A cached picture is never fetched again: it survives the server losing it.
    std::filesystem::remove(std::filesystem::path(server->ContentDir()) / "images/act/a.png");
    module = Read();
    ASSERT_NE(module->Activities()[0]->image, nullptr);
    EXPECT_EQ(*module->Activities()[0]->image, "PNGBYTES-A");
}

TEST_F(ActivityTest, PopUpsFollowTimeMarksAndTheFirstPurchase) {
    // The indexes follow the order of adding: x is 0, y 1, z 2 and w 3. Both ends are exclusive:
    // x, starting at now, and w, ending at now, are left out, which leaves {1, 2}.
    int64_t now = ZoneNow();
    Add("x.png", now, now + 3600);            // starts exactly now
    Add("y.png", now - 60, now + 3600);       // running
    Add("z.png", now - 60, now + 3600, true); // only before the first purchase
    Add("w.png", now - 3600, now);            // ended exactly now
    ActivityModule *module = Read();
    ASSERT_TRUE(module->HaveActivity());
    EXPECT_EQ(Queued().size(), 0u) << "nothing is queued before ActivityAddFrame";
    module->ActivityAddFrame();
    EXPECT_EQ(Queued(), (std::vector<int>{1, 2}));
    // Three changes at once: the first-purchase flag drops 2, the mark drops 1, and one second
    // more puts the clock past the start of 0.
    data->SetSendFirstReward(true);
    ActivityModule::SetNotToday(1, true);
    MoveServerTo(NoonOfDay(100) + 1);
    module->ActivityAddFrame();
    EXPECT_EQ(Queued(), (std::vector<int>{0})) << "a second later the first has started";
    // Noon minus 11 hours is 13 hours after the first reading, well past the one-hour end of the
    // longest activity.
    MoveServerTo(NoonOfDay(101) - 11 * 3600); // 1 a.m. of the next day
    module->ActivityAddFrame();
    EXPECT_EQ(Queued(), (std::vector<int>{})) << "every activity ended by now";
}

TEST_F(ActivityTest, ANotTodayMarkLastsOneDay) {
    int64_t now = ZoneNow();
    // Ending three days ahead keeps the activity running on both days tested, so only the mark can
    // hide it.
    Add("y.png", now - 60, now + 3 * 86400);
    ActivityModule *module = Read();
    ActivityModule::SetNotToday(0, true);
    module->ActivityAddFrame();
    EXPECT_TRUE(Queued().empty());
    MoveServerTo(NoonOfDay(101));
    module->ActivityAddFrame();
    EXPECT_EQ(Queued(), (std::vector<int>{0}));
    ActivityModule::SetNotToday(0, false);
    EXPECT_EQ(ActivityModule::NotTodayMark(0), "");
}

TEST_F(ActivityTest, AnUnreadableDateStopsTheReading) {
    int64_t now = ZoneNow();
    Add("a.png", now - 60, now + 60);
    Command(
        {"add-activity", "--channel", "994", "--path", "b.png", "--note", "n", "--start", "soon", "--end", "later"});
    ActivityModule *module = Read();
    EXPECT_FALSE(module->HaveActivity());
    // Rows are taken in order: the first is kept, the second fails on "soon", and HaveActivity
    // stays false although the list is not empty.
    EXPECT_EQ(module->ActivityCount(), 1) << "what was read before the fault stays";
    EXPECT_TRUE(log.HasError("soon"));
}

class RankTest : public LiveTest {
protected:
    // Sets both values on the server for any player id, logged in or not; status is expected in
    // the encoded form of Status::Encode.
    void Score(const std::string &who, int64_t score, const std::string &status) {
        Command({"set-value", "--gid", who, "--key", "score", "--value", std::to_string(score)});
        Command({"set-value", "--gid", who, "--key", "status", "--value", status});
    }
};

TEST_F(RankTest, EntriesAreReadAndBadOnesLeaveTheirSlotEmpty) {
    Status first;
    first.NickName = "Ace";
    first.HeroID = 6001;
    first.Floor = 12;
    first.EquipArray = {1, 0, 3, 0};
    first.TalentLvArray = {1, 2};
    Status third = first;
    third.NickName = "Third";
    // Four players in falling score order: ranks 1 and 3 are readable, rank 2 has no status, and
    // rank 4 is valid Base64 around broken JSON.
    Score("994@1", 900, first.Encode());
    Score("994@2", 800, "");
    Score("994@3", 700, third.Encode());
    Score("994@4", 600, host::Base64::Encode("{not json"));
    TopNModule *top = TopNModule::Instance();
    int updates = 0;
    struct Counter : host::Component {
        int *count = nullptr;
        void On(NoticeID, Args *) { ++*count; }
    };
    auto *counter = host::Object::Create("counter")->AddComponent<Counter>();
    // The component writes to a local of this test through the pointer, so the notice is
    // unregistered before the test returns.
    counter->count = &updates;
    NoticeUI::RegisterNotice(NoticeID::TOPN_UPDATED, NoticeCall::Of<&Counter::On>(counter));
    top->UpdateTopN();
    Settle();
    EXPECT_EQ(updates, 2);
    ASSERT_EQ(top->RankNum(), 4);
    ASSERT_NE(top->GetTopRealtimeN(1), nullptr);
    EXPECT_EQ(top->GetTopRealtimeN(1)->gid, "994@1");
    EXPECT_EQ(top->GetTopRealtimeN(1)->score, 900);
    EXPECT_EQ(top->GetTopRealtimeN(1)->status, first);
    // A bad entry keeps its place as null instead of moving the next one up, so rank 3 still finds
    // "Third". Ranks count from 1; 0 and 5 are outside the list and give null too.
    EXPECT_EQ(top->GetTopRealtimeN(2), nullptr);
    EXPECT_EQ(top->GetTopRealtimeN(3)->status.NickName, "Third");
    EXPECT_EQ(top->GetTopRealtimeN(4), nullptr);
    EXPECT_EQ(top->GetTopRealtimeN(5), nullptr);
    EXPECT_EQ(top->GetTopRealtimeN(0), nullptr);
    // The number in the log is the slot counted from 0, so Error1 is rank 2 and Error3 is rank 4.
    EXPECT_TRUE(log.HasError("Rank Error1 e:empty statusjson"));
    EXPECT_TRUE(log.HasError("Rank Error3 e:ToObject error"));
    EXPECT_EQ(top->LastWeekNum(), 0) << "no week has been rotated yet";

    Command({"rotate-week"});
    top->UpdateTopN();
    // Read before Settle(): UpdateTopN clears the old entries at once, so callers must cope with
    // an empty list until the update arrives.
    EXPECT_EQ(top->RankNum(), 0) << "the lists are empty until the replies come";
    Settle();
    EXPECT_EQ(top->GetTopLastWeekN(1)->status, first);
    EXPECT_EQ(top->GetTopLastWeekN(2), nullptr);
    NoticeUI::UnRegisterNotice(NoticeID::TOPN_UPDATED, NoticeCall::Of<&Counter::On>(counter));
}

TEST(RankStatusTest, TheSnapshotKeepsItsMemberOrder) {
    Status s;
    s.NickName = "n";
    s.EquipArray = {5, 0, 0, 0};
    std::string text = s.ToJson();
    // Position 1 is right after the opening brace, so NickName has to be the first member.
    EXPECT_EQ(text.find("\"NickName\""), 1u);
    EXPECT_LT(text.find("\"Comb\""), text.find("\"Weapon_ATK\""));
    EXPECT_LT(text.find("\"EquipStarArray\""), text.find("\"TalentLvArray\""));
    EXPECT_EQ(nlohmann::json::parse(host::Base64::DecodeOrThrow(s.Encode())).get<Status>(), s);
    auto list =
        TopNModule::ReadList(nlohmann::json::parse(R"({"top_n":[{"GID":"a","Score":"x","Status":""}, 5]})"), "top_n");
    // Neither the malformed object nor the bare number 5 shortens the list; both keep a slot.
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], nullptr);
}

} // namespace
