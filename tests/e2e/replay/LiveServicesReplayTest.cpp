#include "Replay.h"
#include "support/HostFixture.h"

#include "host/platform/Settings.h"
#include "tools/devserver/lib/Commands.h"
#include "tools/devserver/lib/GameServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// What the operators set up on the local server between the two starts, as its command line would.
void Serve(const std::filesystem::path &data, const std::vector<std::vector<std::string>> &commands) {
    auto settings = host::Settings::LoadOrCreate(host::Settings::DefaultPath(data.string()));
    ASSERT_TRUE(settings);
    devserver::GameServer server(data.string(), *settings);
    ASSERT_TRUE(server.IsOpen());
    for (const auto &command : commands) {
        std::ostringstream out, err;
        int rc = server.WithStore(
            [&](devserver::Store &store) { return devserver::Commands::Run(store, *settings, command, out, err); });
        ASSERT_EQ(rc, 0) << command[0] << ": " << err.str();
    }
}

TEST(LiveServicesReplayTest, CheckInMailGiftCodeActivityAndTheBackKeyOnASecondStart) {
    nurotest::TempDir data;
    // The stand-in channel logs this device in as a known player, so the server can send own mail.
    std::ofstream(data.Path() / "channel_account.json") << R"({"uid": "tester1", "userName": "Tester"})";
    replay::Run first = replay::Play("live-first-login", "live-first-login.script", data.Path());
    ASSERT_EQ(first.exitCode, 0) << first.report.dump(2);
    EXPECT_EQ(first.report["profile"].value("V0", ""), "1");

    Serve(data.Path(), {
                           {"add-mail", "--channel", "994", "--mailid", "welcome", "--name", "Welcome", "--desc",
                            "A gift for every hero.", "--dropid", "90201"},
                           {"add-mail", "--channel", "994", "--mailid", "notes", "--name", "Patch notes", "--desc",
                            "The mailbox is open."},
                           {"add-mail", "--to", "994@tester1", "--mailid", "own1", "--name", "For you", "--desc",
                            "Thanks for playing.", "--dropid", "90202"},
                           {"add-gift", "--code", "GIFT100", "--diamond", "100"},
                           {"add-activity", "--channel", "994", "--path", "activity/spring.png", "--note",
                            "Spring festival\\nDouble gold", "--start", "2020-01-01 00:00:00", "--end",
                            "2099-01-01 00:00:00", "--img-server", "http://127.0.0.1:1/"},
                       });
    // The activity's picture is already in the device's cache, so no download is tried.
    std::filesystem::create_directories(data.Path() / "activity");
    std::filesystem::copy_file(std::filesystem::path(NURO_RESOURCE_DIR) / "Images/tutorial/box1.png",
                               data.Path() / "activity/spring.png");

    replay::Run run = replay::Play("live-services", "live-services.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
    const nlohmann::json &profile = run.report["profile"];
    EXPECT_EQ(profile.value("checkingot0", ""), "1");
    for (const char *state : {"ms0welcome", "ms0notes", "msown1"})
        EXPECT_EQ(profile.value(state, ""), "1") << state;
    // Day 1's 300 gold and the own mail's 1000; the shared mail's 50 diamonds and the gift code's 100.
    EXPECT_EQ(profile.value("gold", ""), "1300");
    EXPECT_EQ(profile.value("diamond", ""), "150");
    for (const char *shot :
         {"checkin", "activity", "mailbox", "mailbox-read", "quit-box", "gift-reward", "home-quit-box"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

// The weekly and monthly cards are bought on the shopkeeper's cards page through the channel's window and
// today's reward of each is claimed from the top bar; a day later on the server's clock the arrival queue
// brings both windows with one day's reward each, and the cards' days are counted from the day they were bought.
TEST(LiveServicesReplayTest, CardsAreBoughtClaimedTodayAndClaimedAgainTheNextDay) {
    nurotest::TempDir data;
    ASSERT_EQ(replay::Play("live-cards-first", "store-first-login.script", data.Path()).exitCode, 0);
    replay::Run bought = replay::Play("live-cards-buy", "live-cards-buy.script", data.Path());
    ASSERT_EQ(bought.exitCode, 0) << bought.report.dump(2);
    EXPECT_EQ(bought.report["errors"], nlohmann::json::array()) << bought.report.dump(2);
    EXPECT_EQ(bought.report["missing_pictures"], nlohmann::json::array()) << bought.report.dump(2);
    const nlohmann::json &first = bought.report["profile"];
    const int day = std::stoi(first.value("weeklyvippick", "0"));
    EXPECT_EQ(std::stoi(first.value("weeklyvipexpire", "0")), day + 6);
    EXPECT_EQ(std::stoi(first.value("vippick", "0")), day);
    EXPECT_EQ(std::stoi(first.value("vipexpire", "0")), day + 29);
    EXPECT_EQ(first.value("gold", ""), "800");

    Serve(data.Path(), {{"shift-clock", "--days", "1"}});
    replay::Run next = replay::Play("live-cards-next-day", "live-cards-next-day.script", data.Path());
    ASSERT_EQ(next.exitCode, 0) << next.report.dump(2);
    EXPECT_EQ(next.report["errors"], nlohmann::json::array()) << next.report.dump(2);
    const nlohmann::json &profile = next.report["profile"];
    EXPECT_EQ(std::stoi(profile.value("weeklyvippick", "0")), day + 1);
    EXPECT_EQ(std::stoi(profile.value("vippick", "0")), day + 1);
    EXPECT_EQ(std::stoi(profile.value("weeklyvipexpire", "0")), day + 6) << "claiming adds no days";
    EXPECT_EQ(profile.value("gold", ""), "1600");
    EXPECT_EQ(profile.value("logindays", ""), "2");
    EXPECT_EQ(profile.value("checkingot1", ""), "1");
    for (const char *shot : {"checkin-day2", "monthly-next-day", "weekly-next-day"})
        EXPECT_TRUE(std::filesystem::exists(next.folder / (std::string(shot) + ".png"))) << shot;
}

// The operators publish an announcement and two mails between two starts: the title shows the announcement,
// the mail detail hands the shared mail's attachment out once and reads the own mail, and the square's notice
// board shows the announcement again.
TEST(LiveServicesReplayTest, AMailIsOpenedReadAndItsAttachmentClaimedOnceAndTheBoardShowsTheNotice) {
    nurotest::TempDir data;
    std::ofstream(data.Path() / "channel_account.json") << R"({"uid": "tester1", "userName": "Tester"})";
    ASSERT_EQ(replay::Play("live-notice-first", "live-first-login.script", data.Path()).exitCode, 0);
    Serve(data.Path(),
          {
              {"set-notice", "--channel", "994", "--title", "Spring update", "--text", "The tower has new floors."},
              {"add-mail", "--channel", "994", "--mailid", "gift", "--name", "A gift", "--desc",
               "Diamonds for every hero.", "--dropid", "90201"},
              {"add-mail", "--to", "994@tester1", "--mailid", "letter", "--name", "A letter", "--desc",
               "Thanks for playing."},
          });
    replay::Run run = replay::Play("live-notice-mail", "live-notice-mail.script", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_EQ(run.report["errors"], nlohmann::json::array()) << run.report.dump(2);
    EXPECT_EQ(run.report["missing_pictures"], nlohmann::json::array()) << run.report.dump(2);
    const nlohmann::json &profile = run.report["profile"];
    EXPECT_EQ(profile.value("ms0gift", ""), "1");
    EXPECT_EQ(profile.value("msletter", ""), "1");
    EXPECT_EQ(profile.value("diamond", ""), "50") << "the attachment once, although the mail was opened twice";
    for (const char *shot :
         {"title-notice", "mail-detail", "mail-attachment", "mail-received", "mail-plain", "noticeboard"})
        EXPECT_TRUE(std::filesystem::exists(run.folder / (std::string(shot) + ".png"))) << shot;
}

} // namespace
