#include "Replay.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string &s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Sets a profile value on the local server's data, as its command line does for testers.
int SetValue(const fs::path &data, const std::string &gid, const std::string &key, const std::string &value) {
    fs::path tool = fs::path(NURO_BINARY).parent_path() / "tools/devserver/nuro-devserver";
    std::string cmd = Quote(tool.string()) + " --data " + Quote(data.string()) + " set-value --gid " + Quote(gid) +
                      " --key " + Quote(key) + " --value " + Quote(value) + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Uid(const fs::path &data) {
    std::ifstream in(data / "channel_account.json");
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    return j.is_object() ? j.value("uid", "") : "";
}

std::string Profile(const replay::Run &run, const std::string &key) {
    return run.report["profile"].value(key, "");
}

// A player past the first stage whose stage drops have charged a scroll full: the home city offers the push
// tutorial, the scroll window pushes the scroll, and the next start finds the push in the profile.
TEST(ScrollReplayTest, AFullScrollIsPushedFromTheHomeCityAndTheProfileKeepsIt) {
    nurotest::TempDir data;
    replay::Run first = replay::Play("scroll-first-start", "first-start-to-video.script", data.Path());
    ASSERT_EQ(first.exitCode, 0) << first.report.dump(2);
    ASSERT_EQ(Profile(first, "V0"), "1");
    const std::string gid = Profile(first, "channel_id") + "@" + Uid(data.Path());
    // The charge scroll 601's materials brought; the chest tutorial is behind the player.
    ASSERT_EQ(SetValue(data.Path(), gid, "energy601", "10"), 0);
    ASSERT_EQ(SetValue(data.Path(), gid, "tutorialRecord5", "True"), 0);

    replay::Run push = replay::Play("scroll-push", "scroll-push.script", data.Path());
    ASSERT_EQ(push.exitCode, 0) << push.report.dump(2);
    EXPECT_EQ(push.report["errors"], nlohmann::json::array()) << push.report.dump(2);
    EXPECT_EQ(push.report["missing_pictures"], nlohmann::json::array()) << push.report.dump(2);
    EXPECT_EQ(Profile(push, "tutorialRecord4"), "True") << "the push tutorial was shown";
    // Success pushes the scroll for good; failure spends the full charge.
    const bool pushed = Profile(push, "pushed601") == "1";
    EXPECT_EQ(Profile(push, "energy601"), pushed ? "-1" : "0");
    for (const char *shot : {"city", "tutorial", "keeper", "scrolls", "board", "result", "after"})
        EXPECT_TRUE(fs::exists(push.folder / (std::string(shot) + ".png"))) << shot;

    replay::Run again = replay::Play("scroll-again", "scroll-again.script", data.Path());
    ASSERT_EQ(again.exitCode, 0) << again.report.dump(2);
    EXPECT_EQ(again.report["errors"], nlohmann::json::array()) << again.report.dump(2);
    EXPECT_EQ(Profile(again, "energy601"), Profile(push, "energy601"));
    EXPECT_EQ(Profile(again, "pushed601"), Profile(push, "pushed601"));
}

} // namespace
