/*
 * Runs the start-up chain from CheckVersion to its end against the local server: version record,
 * configuration, patches, modules, announcement. A test first arranges what the server will
 * answer, through its store, its patch folder or the content address, then calls RunChain and
 * checks the states passed, the files requested and the patches applied. The hotfix state is
 * shared by the process, so the fixture resets it before and after each test. The last test needs
 * no server and checks the version comparison alone.
 */
#include "online/account/AccountFixture.h"

#include "base/registry/RootModule.h"
#include "core/time/TimeModule.h"
#include "host/codec/Base64.h"
#include "host/hotfix/Hotfix.h"
#include "host/hotfix/TestPatchKey.h"
#include "online/live/NoticeModule.h"
#include "online/server/ServerModule.h"
#include "online/startup/PatchModule.h"
#include "online/startup/VersionModule.h"

#include <filesystem>
#include <fstream>

using namespace NuroGame;
using json = nlohmann::json;

namespace {

class VersionChainTest : public accounttest::AccountTest {
protected:
    VersionChainTest() {
        host::Hotfix::Reset();
        // The public half of the fixture's key is installed here and Publish signs with the same
        // key, so a patch verifies when its signature was made over the very bytes served.
        host::Hotfix::SetPublicKey(key.PublicPem());
    }
    ~VersionChainTest() override { host::Hotfix::Reset(); }
    // The announcement the local server hands out for the channel stand-in's channel.
    void SetAnnouncement(const std::string &data) {
        server->WithStore([&](devserver::Store &s) { s.SetMeta("notice:994", data); });
    }

    // Runs the chain to its end and answers every state it passed through, in order.
    std::vector<LoadState> RunChain() {
        VersionModule *version = VersionModule::Instance();
        version->CheckVersion();
        // The list starts with the state CheckVersion leaves behind, before any answer has been
        // handled.
        std::vector<LoadState> seen{version->State};
        // The bound keeps a chain that never settles from hanging the test; the caller then sees
        // an unexpected last state.
        for (int i = 0; i < 400; ++i) {
            host::Http::RunUntilIdle(5);
            Step();
            // The state is sampled once per turn and repeats are skipped, so a state entered and
            // left within one turn does not appear.
            if (version->State != seen.back())
                seen.push_back(version->State);
            int s = static_cast<int>(version->State);
            // States numbered 0 and 3 keep the loop going even with no request pending. Any other
            // state ends it, but not before the pending requests are done.
            if (s != 0 && s != 3 && host::Http::PendingCount() == 0)
                break;
        }
        return seen;
    }
    // Writes a patch and its Base64 signature file beside it. The signed bytes are passed
    // separately, so a test can serve content that differs from what was signed. The patch folder
    // must exist already, since an ofstream creates files but no folders. Both streams are
    // temporaries, closed at the end of their line, so the files are complete on return.
    void Publish(const std::string &file, const std::string &bytes, const std::string &signedBytes) {
        auto dir = std::filesystem::path(server->ContentDir()) / "patch";
        std::ofstream(dir / file, std::ios::binary) << bytes;
        std::ofstream(dir / (file + ".sig")) << host::Base64::Encode(key.Sign(signedBytes));
    }
    void PinContentRoot(const std::string &url) {
        // Starts from the fixture's own settings, which stay unchanged, so a second call replaces
        // the first address instead of building on it.
        json j = settings.Json();
        j["content_url"] = url;
        host::Settings::SetCurrent(host::Settings::FromJson(j));
    }
    // Matches the end of the address, so the plain patch name does not match the -firstpass file.
    // The size check comes first because the subtraction is unsigned and would wrap for an address
    // shorter than the name.
    static bool Requested(const std::vector<std::string> &urls, const std::string &file) {
        for (const auto &u : urls)
            if (u.size() >= file.size() && u.compare(u.size() - file.size(), file.size(), file) == 0)
                return true;
        return false;
    }

    hotfixtest::TestPatchKey key;
};

TEST_F(VersionChainTest, ChainRunsVersionConfigPatchesModulesAndAnnouncementInOrder) {
    auto states = RunChain();
    // Patches and module start show no state of their own here: the configuration state is
    // followed directly by the announcement's result.
    EXPECT_EQ(states, (std::vector<LoadState>{LoadState::VersionURL_Loading, LoadState::GameConfig_Loading,
                                              LoadState::Notice_None}));
    VersionModule *version = VersionModule::Instance();
    EXPECT_FALSE(version->Review);
    EXPECT_EQ(version->URL, base);
    EXPECT_EQ(version->Logid, 1);
    EXPECT_TRUE(ConfigModule::Instance()->Inited());
    EXPECT_TRUE(RootModule::Instance()->HasModule<TimeModule>()); // the modules before login were started
    // The announcement went to the notice board's module: an empty one is no home notice.
    ASSERT_TRUE(RootModule::Instance()->HasModule<NoticeModule>());
    EXPECT_FALSE(NoticeModule::Instance()->HasHomeNotice());

    // Nothing published: all four files were asked for, the shared ones as fallbacks.
    auto &urls = PatchModule::Instance()->requested;
    PatchModule *patch = PatchModule::Instance();
    // File names are made of a prefix and the version: 994 for the channel's own files, 000 for
    // the shared ones, each with a -firstpass counterpart.
    EXPECT_EQ(patch->path, base + "patch/994-1.9.5.patch.bytes");
    EXPECT_EQ(patch->gluePath, base + "patch/994-1.9.5-firstpass.patch.bytes");
    EXPECT_EQ(patch->comPath, base + "patch/000-1.9.5.patch.bytes");
    EXPECT_EQ(patch->comGluePath, base + "patch/000-1.9.5-firstpass.patch.bytes");
    for (const char *file : {"994-1.9.5.patch.bytes", "994-1.9.5-firstpass.patch.bytes", "000-1.9.5.patch.bytes",
                             "000-1.9.5-firstpass.patch.bytes"})
        EXPECT_TRUE(Requested(urls, file)) << file;
}

TEST_F(VersionChainTest, SignedChannelPatchRunsAndItsSharedFileIsNotAsked) {
    const std::string patch = R"(hotfix.replace("Chain.Probe", function() return 42 end))";
    Publish("994-1.9.5.patch.bytes", patch, patch);
    RunChain();
    EXPECT_EQ(host::Hotfix::CallNumber("Chain.Probe"), 42.0);
    auto &urls = PatchModule::Instance()->requested;
    // The fallback is decided for each file separately: the channel's main patch was found, so its
    // shared twin is skipped, while the missing -firstpass file still leads to the shared one.
    EXPECT_FALSE(Requested(urls, "000-1.9.5.patch.bytes"));
    EXPECT_TRUE(Requested(urls, "000-1.9.5-firstpass.patch.bytes"));
    // What was applied is kept inside the data folder.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir.Str()) / "patch" / "994-1.9.5.patch.bytes"));
}

TEST_F(VersionChainTest, TamperedPatchIsRefusedAndTheSharedOneTriedInstead) {
    const std::string good = R"(hotfix.replace("Chain.Probe", function() return 1 end))";
    const std::string evil = R"(hotfix.replace("Chain.Probe", function() return 666 end))";
    // The served bytes are the evil ones but the signature belongs to the good ones, so
    // verification fails. The probe then answers 1 from the shared patch, not 666.
    Publish("994-1.9.5.patch.bytes", evil, good);
    Publish("000-1.9.5.patch.bytes", good, good);
    auto states = RunChain();
    EXPECT_EQ(states.back(), LoadState::Notice_None); // a refused patch never fails the chain
    EXPECT_TRUE(log.HasError("signature does not verify"));
    EXPECT_EQ(host::Hotfix::CallNumber("Chain.Probe"), 1.0);
    EXPECT_EQ(host::Hotfix::Applied(), std::vector<std::string>{"000-1.9.5.patch.bytes"});
}

TEST_F(VersionChainTest, BuildUnderReviewTalksToTheReviewServer) {
    server->WithStore([this](devserver::Store &s) {
        s.SetMeta(
            "version",
            json{{"ReviewChannelVersion", "994@1.9.5"}, {"ReviewURL", base + "review/"}, {"Logid", nullptr}}.dump());
    });
    auto states = RunChain();
    VersionModule *version = VersionModule::Instance();
    EXPECT_TRUE(version->Review);
    EXPECT_EQ(ServerModule::ServerURL(), base + "review/");
    EXPECT_EQ(version->Logid, 0); // no divisor: the sampled log is off
    // The local server has no review instance, so its configuration cannot be fetched.
    EXPECT_EQ(states.back(), LoadState::GameConfig_NetFail);
}

TEST_F(VersionChainTest, VersionRecordFailuresStopTheChain) {
    PinContentRoot(base + "nowhere/");
    EXPECT_EQ(RunChain().back(), LoadState::VersionURL_PraseFail); // a 404 is a download, not a network failure
    EXPECT_FALSE(ConfigModule::Instance()->Inited());
    bool logged = false;
    // The failure must also have reached the event log; rfind with position 0 tests whether the
    // record starts with the prefix.
    for (const auto &r : ServerLogModule::Instance()->Queue())
        logged = logged || r.rfind("VersionModuleUnknownError: ", 0) == 0;
    EXPECT_TRUE(logged);

    // Nothing is expected to listen on this loopback port, so the connection itself fails and the
    // chain ends in the network state, not the parse state.
    PinContentRoot("http://127.0.0.1:1/");
    EXPECT_EQ(RunChain().back(), LoadState::VersionURL_NetFail);
    EXPECT_TRUE(log.HasError("Get RemoteFile Error:"));
}

TEST_F(VersionChainTest, RetryAfterTheAnnouncementStartsTheModulesAgain) {
    SetAnnouncement("[]"); // not an object: the notice module refuses it
    EXPECT_EQ(RunChain().back(), LoadState::Notice_PraseFail);
    // The list of requests grows over runs of the same module. With nothing published both runs
    // ask for the same files, so a full second run exactly doubles the count.
    size_t firstRequests = PatchModule::Instance()->requested.size();
    SetAnnouncement("{}");
    auto states = RunChain();
    EXPECT_EQ(states.front(), LoadState::VersionURL_Loading);
    EXPECT_EQ(states.back(), LoadState::Notice_None);
    EXPECT_EQ(PatchModule::Instance()->requested.size(), 2 * firstRequests);
}

TEST_F(VersionChainTest, AnAnnouncementWithTitleAndTextIsAHomeNotice) {
    SetAnnouncement(R"({"Title":"维护","Text":"今晚十点"})");
    EXPECT_EQ(RunChain().back(), LoadState::Notice_Have);
    // An assertion that stops the test, because the next line dereferences the notice.
    ASSERT_TRUE(NoticeModule::Instance()->GetNotice());
    EXPECT_EQ(NoticeModule::Instance()->GetNotice()->Title, "维护");
}

TEST(VersionNumbers, ComparedPartByPart) {
    // Parts are compared as numbers, so 1.9.5 is older than 1.10.0 although the text "9" sorts
    // after "1". When one version runs out of parts first, it counts as the older: 1.9 is expired
    // against 1.9.0, but not the other way round. Equal versions are not expired.
    struct Case {
        const char *mine, *least;
        bool expired;
    } cases[] = {{"1.9.5", "1.10.0", true}, {"1.10", "1.9.9", false},      {"1.9", "1.9.0", true},
                 {"1.9.0", "1.9", false},   {"2.0.0.1", "2.0.0.1", false}, {"0.1", "0.1.0.0", true}};
    for (const auto &c : cases)
        EXPECT_EQ(VersionModule::IsExpired(c.mine, c.least), c.expired) << c.mine << " vs " << c.least;
    // Refused are a single part, five parts, an empty part in the middle or at the end, letters,
    // and a minus sign.
    for (const char *bad : {"1", "1.2.3.4.5", "1..2", "a.b", "1.2.", "-1.2"})
        EXPECT_THROW(VersionModule::IsExpired(bad, "1.0"), std::invalid_argument) << bad;
}

} // namespace
