// The channel's account file and the store's account record: a damaged one never costs the player the
// local save.
#include "online/account/AccountFixture.h"

#include "core/tools/Tools.h"
#include "host/store/DurableFile.h"
#include "online/account/TolvekAccountModule.h"

#include <filesystem>
#include <fstream>

using namespace NuroGame;
using accounttest::Notices;
namespace fs = std::filesystem;

namespace {

class AccountFileTest : public accounttest::AccountTest {
protected:
    // Runs after the base constructor, which has just scripted alice, so the fields have to be
    // emptied here.
    AccountFileTest() {
        // The account of the SDK's own file, not a scripted one.
        ChannelSDK::Instance().script.uid.clear();
        ChannelSDK::Instance().script.userName.clear();
    }
    fs::path AccountPath() const { return dataDir.Path() / "channel_account.json"; }
    // Finds the files by prefix because the name goes on after "damaged-". A directory is listed
    // in no fixed order, so with several files the first one would mean nothing.
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> out;
        for (const auto &entry : fs::directory_iterator(dataDir.Path()))
            if (entry.path().filename().string().starts_with("channel_account.json.damaged-"))
                out.push_back(entry.path());
        return out;
    }
    void Login() {
        TolvekAccountModule::Instance()->ShowLogin();
        Settle();
    }
    // The texts of the message boxes opened so far.
    static std::vector<std::string> Boxes(const Notices &frames) {
        // The window id is entry 0 and the message text entry 2, so arrays shorter than three are
        // passed over before the text is read.
        std::vector<std::string> texts;
        for (const Args &args : frames.calls)
            if (args.size() >= 3 && ArgsTool::Get<int>(&args, 0) == Tools::FRAME_ID_TIPS)
                texts.push_back(ArgsTool::Get<std::string>(&args, 2));
        return texts;
    }
};

// The stored gid belongs to tester1, while the damaged file no longer says whose it is. A login
// under a different gid normally wipes the store, as AnotherReadableAccountStillWipes shows; here
// the record must be rewritten and the save left alone.
TEST_F(AccountFileTest, ADamagedAccountFileIsKeptAsideTheSaveIsKeptAndThePlayerIsTold) {
    // A file cut short (or emptied) by a kill or a full disk while it was written.
    for (std::string damaged : {std::string(R"({"uid": "tes)"), std::string()}) {
        SCOPED_TRACE("file: '" + damaged + "'");
        // A file left from the round before would break the count of exactly one below.
        for (const fs::path &old : Aside())
            fs::remove(old);
        std::ofstream(AccountPath(), std::ios::trunc) << damaged;
        auto &store = host::KeyValueStore::Default();
        store.SetString("gid", "994@tester1");
        store.SetString("RoguelikeRun", "the player's run");
        store.SetInt("MaxPassed", 7);
        // Made before the login, since a recorder hears only what is broadcast while it exists.
        Notices frames(NoticeID::ADD_FRAME);
        Login();

        auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept aside";
        // The fallback is "?" and not an empty string, because in the second round the damaged
        // content is itself empty and an unreadable file would pass for it.
        EXPECT_EQ(host::ReadWholeFile(aside[0].string()).value_or("?"), damaged);
        EXPECT_EQ(store.GetString("RoguelikeRun"), "the player's run") << "the local save is not wiped";
        EXPECT_EQ(store.GetInt("MaxPassed"), 7);
        EXPECT_EQ(store.GetString("gid"), ServerModule::Instance()->Gid);
        auto boxes = Boxes(frames);
        ASSERT_EQ(boxes.size(), 1u) << "the player is told, not only the log";
        EXPECT_NE(boxes[0].find(aside[0].string()), std::string::npos) << boxes[0];
        // The new account was kept whole, for the owner only.
        auto kept = nlohmann::json::parse(host::ReadWholeFile(AccountPath().string()).value_or(""), nullptr, false);
        // Parsing runs without exceptions, so bad text gives a discarded value that is not an
        // object. That test has to come first: value() throws on anything but an object.
        EXPECT_TRUE(kept.is_object() && !kept.value("secret", "").empty());
        // The mask also covers the set-id and sticky bits, so equality means exactly mode 0600.
        EXPECT_EQ(fs::status(AccountPath()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        // The second round starts with new modules and a reset channel, as if the game had been
        // launched again.
        RootModule::DestroyInstance();
        ChannelSDK::Instance().Reset();
    }
}

TEST_F(AccountFileTest, AnAccountRecordOfTheWrongKindWipesNothing) {
    auto &store = host::KeyValueStore::Default();
    // An integer stands where the login expects text. That tells nothing about who owns the save,
    // so it must not be taken for another account's record.
    store.SetInt("gid", 12);
    store.SetString("RoguelikeRun", "the player's run");
    Notices frames(NoticeID::ADD_FRAME);
    Login();
    EXPECT_EQ(store.GetString("RoguelikeRun"), "the player's run");
    EXPECT_EQ(store.GetString("gid"), ServerModule::Instance()->Gid) << "the record is written afresh";
    EXPECT_EQ(Boxes(frames).size(), 1u);
}

// The counterpart of the two tests above: a record that reads well and names someone else does
// wipe the save. The first login is there to create the account file and learn its gid, which the
// second login must arrive at again.
TEST_F(AccountFileTest, AnotherReadableAccountStillWipes) {
    auto &store = host::KeyValueStore::Default();
    Login();
    std::string gid = store.GetString("gid");
    ASSERT_FALSE(gid.empty());
    // Drops the modules but not the store or the account file, so the next login acts as a later
    // start on the same device.
    RootModule::DestroyInstance();

    store.SetString("gid", "994@someone-else");
    store.SetString("RoguelikeRun", "someone else's run");
    Login();
    EXPECT_EQ(store.GetString("RoguelikeRun"), "");
    EXPECT_EQ(store.GetString("gid"), gid);
}

TEST_F(AccountFileTest, AnAccountFileWithAWrongSecretIsNamedToThePlayerAndLeftAsItIs) {
    std::ofstream(AccountPath(), std::ios::trunc) << R"({"uid": "tester7", "userName": "T"})";
    Login(); // registers tester7 and keeps its secret
    RootModule::DestroyInstance();
    std::string wrong = R"({"uid": "tester7", "userName": "T", "secret": "not the secret"})";
    std::ofstream(AccountPath(), std::ios::trunc) << wrong;
    // Made only after the first login, so the count covers the boxes of the second one alone.
    Notices frames(NoticeID::ADD_FRAME);
    Login();
    auto boxes = Boxes(frames);
    ASSERT_EQ(boxes.size(), 1u) << "Start does not just do nothing";
    EXPECT_NE(boxes[0].find(AccountPath().string()), std::string::npos) << boxes[0];
    // Unlike a damaged file, one that reads well but is refused stays in place byte for byte, and
    // no new account replaces it.
    EXPECT_EQ(host::ReadWholeFile(AccountPath().string()).value_or(""), wrong);
    EXPECT_TRUE(ServerModule::Instance()->Gid.empty());
}

// A damaged settings file or local server data: the title names the file instead of blaming the network.
TEST_F(AccountFileTest, ADamagedFileBehindTheServerIsNamedInsteadOfTheNetwork) {
    std::string path = (dataDir.Path() / "settings.json").string();
    // A text key and the argument for its {0}. The field is static, so it is emptied straight
    // after the check or it would carry over into later tests.
    ServerModule::LaunchProblem = {"settings_damaged{0}", path};
    VersionModule::Instance()->CheckVersion();
    ServerModule::LaunchProblem = {};
    // The state is the same as for a network failure; only the problem text tells the two apart.
    EXPECT_EQ(VersionModule::Instance()->State, LoadState::VersionURL_NetFail);
    const std::string &text = VersionModule::Instance()->ProblemText;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
    EXPECT_TRUE(log.HasError(path));
}

} // namespace
