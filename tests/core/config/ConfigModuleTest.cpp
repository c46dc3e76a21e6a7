/*
 * Feeds server replies to ConfigModule::SetData, as parsed JSON or as text, and checks which
 * settings come out. Four members are required and the rest fall back to defaults when absent, but
 * a member that is present with the wrong type fails the read. Members are read in a fixed order
 * and take effect one by one, so a failure midway leaves the earlier ones applied and drops
 * OneKey. Text that does not parse is turned away before any of this and changes nothing. A
 * closing test pins constants and scores of ConfigInGame.
 */
#include "core/config/ConfigModule.h"
#include "core/config/ConfigInGame.h"
#include "online/startup/ServerLogModule.h"
#include "support/HostFixture.h"

using namespace NuroGame;
using nlohmann::json;

namespace {

// Tests start from Minimal(), alter a member or two and wrap the result with Reply(), so a failure
// can be traced to the altered member.
class ConfigModuleTest : public nurotest::HostTest {
protected:
    ConfigModule &Config() { return *ConfigModule::Instance(); }
    // The four members a record cannot do without.
    static json Minimal() {
        return {{"uin", "123456"}, {"ioskey", "ios-k"}, {"androidkey", "and-k"}, {"minversion", "1.2.0"}};
    }
    static json Reply(json data) { return {{"code", 0}, {"data", std::move(data)}}; }
};

TEST_F(ConfigModuleTest, MinimalRecordTakesEveryDefault) {
    ASSERT_TRUE(Config().SetData(Reply(Minimal())));
    ConfigModule &c = Config();
    ASSERT_TRUE(c.OneKey());
    EXPECT_EQ(c.OneKey()->QQGroupUin, "123456");
    EXPECT_EQ(c.OneKey()->QQGroupiOSKey, "ios-k");
    EXPECT_EQ(c.OneKey()->QQGroupAndroidKey, "and-k");
    EXPECT_FALSE(c.OneKey()->Show);
    EXPECT_FALSE(c.NeedInviteCode());
    EXPECT_EQ(c.TimeZoneOffset, 8);
    EXPECT_EQ(c.MinVersion(), "1.2.0");
    // Without "nowversion" in the record, the application's own version stands in.
    EXPECT_EQ(c.NowVersion(), ConfigModule::AppVersion());
    EXPECT_EQ(c.MainCityTemplate_suffix(), "");
    EXPECT_FALSE(c.unknown_chucked());
    EXPECT_FALSE(c.unknown_continue());
    EXPECT_EQ(c.unknown_resend(), 0);
    EXPECT_EQ(c.FirstBuyReset(), 0);
    EXPECT_TRUE(c.Inited());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ConfigModuleTest, FullRecordReadsEveryMemberAndIgnoresExtras) {
    json data = Minimal();
    // update() overwrites members that Minimal() already set, so "uin" becomes a number here while
    // the other three required members stay.
    data.update({{"uin", 778899},
                 {"showaddgroup", true},
                 {"needinvitecode", 2},
                 {"timezoneoffset", -5},
                 {"recordrate", 30},
                 {"nowversion", "1.4.2"},
                 {ConfigModule::MainCitySuffixKey, "spring_2"},
                 {"unknown_chucked", true},
                 {"unknown_continue", true},
                 {"unknown_resend", 3},
                 {"FirstBuyReset", 4},
                 {"somethingnew",
                  {{"nested",
                    [] {
                        return json::array({1, 2});
                    }()}}},
                 {"anotherflag", "yes"}});
    ASSERT_TRUE(Config().SetData(Reply(data)));
    ConfigModule &c = Config();
    EXPECT_EQ(c.OneKey()->QQGroupUin, "778899"); // a number is kept as its text
    EXPECT_TRUE(c.OneKey()->Show);
    EXPECT_TRUE(c.NeedInviteCode());
    EXPECT_EQ(c.TimeZoneOffset, -5);
    // "recordrate" is not kept for ConfigModule alone: reading the record pushes it into
    // ServerLogModule.
    EXPECT_EQ(ServerLogModule::Instance()->UpdateRate, 30) << "the client event log sends at the new rate";
    EXPECT_EQ(c.NowVersion(), "1.4.2");
    EXPECT_EQ(c.MainCityTemplate_suffix(), "spring_2");
    EXPECT_TRUE(c.unknown_chucked());
    EXPECT_TRUE(c.unknown_continue());
    EXPECT_EQ(c.unknown_resend(), 3);
    EXPECT_EQ(c.FirstBuyReset(), 4);
    EXPECT_TRUE(c.Inited());
}

// A whole number is accepted, and only one above zero asks for a code: -1 reads fine but needs
// none. A bool, a text or a fraction fails the entire read, so OneKey goes as well.
TEST_F(ConfigModuleTest, InviteCodeIsOnlyForNumbersAboveZero) {
    struct Case {
        json value;
        bool read;
        bool need;
    } cases[] = {{0, true, false},     {3, true, true},     {-1, true, false},
                 {true, false, false}, {"1", false, false}, {1.5, false, false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.value.dump());
        json data = Minimal();
        data["needinvitecode"] = k.value;
        EXPECT_EQ(Config().SetData(Reply(data)), k.read);
        // The cases share one module, and -1 has already set the flag to false before the failing
        // values run. Moving 3 directly before a failing value would make this check depend on
        // what a failed read leaves behind.
        EXPECT_EQ(Config().NeedInviteCode(), k.need);
        EXPECT_EQ(static_cast<bool>(Config().OneKey()), k.read);
    }
}

// A fault stops the read where it is: what came before stays, OneKey goes, Inited keeps its earlier value.
TEST_F(ConfigModuleTest, FailedReadKeepsEarlierStepsAndDropsOneKey) {
    json data = Minimal();
    data.erase("minversion");
    // The offset is read before "minversion", so 9 stays although the record as a whole is
    // refused.
    data["timezoneoffset"] = 9;
    data["unknown_resend"] = 5; // after the failing step: never reached
    EXPECT_FALSE(Config().SetData(Reply(data)));
    EXPECT_FALSE(Config().OneKey());
    EXPECT_EQ(Config().TimeZoneOffset, 9);
    EXPECT_EQ(Config().unknown_resend(), 0);
    EXPECT_FALSE(Config().Inited());
    EXPECT_TRUE(log.HasError("minversion"));

    ASSERT_TRUE(Config().SetData(Reply(Minimal())));
    EXPECT_TRUE(Config().Inited());
    json bad = Minimal();
    // A text where a number belongs, placed in a member read after the required ones, now that a
    // good record has been accepted.
    bad["FirstBuyReset"] = "2";
    EXPECT_FALSE(Config().SetData(Reply(bad)));
    EXPECT_TRUE(Config().Inited()) << "an earlier good record stays in force";
    EXPECT_FALSE(Config().OneKey());
}

TEST_F(ConfigModuleTest, MistypedAndMissingMembersFail) {
    // Both helpers change a fresh minimal record, so no case inherits another's fault.
    auto with = [](const char *key, json value) {
        json d = Minimal();
        d[key] = std::move(value);
        return Reply(d);
    };
    auto without = [](const char *key) {
        json d = Minimal();
        d.erase(key);
        return Reply(d);
    };
    // Values are not converted: the text "8" is no offset and 2.5 is no rate. 5000000000 is
    // refused because a signed 32-bit integer ends at 2147483647. A null counts as present and
    // mistyped, unlike an absent member, which takes its default.
    struct Case {
        const char *name;
        json reply;
    } cases[] = {
        {"no data", json{{"code", 0}}},
        {"data not an object", json{{"data", "uin=1"}}},
        {"reply an array", json::array({Minimal()})},
        {"uin missing", without("uin")},
        {"androidkey missing", without("androidkey")},
        {"showaddgroup a number", with("showaddgroup", 1)},
        {"timezoneoffset a text", with("timezoneoffset", "8")},
        {"recordrate a float", with("recordrate", 2.5)},
        {"unknown_continue a number", with("unknown_continue", 1)},
        {"unknown_resend past 32 bits", with("unknown_resend", 5000000000LL)},
        {"FirstBuyReset null", with("FirstBuyReset", nullptr)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Each case must log its own error, so those of the case before are removed first.
        log.Clear();
        EXPECT_FALSE(Config().SetData(k.reply));
        EXPECT_FALSE(Config().OneKey());
        // Holds for every case because no good record is accepted in this test; after one, Inited
        // would stay true.
        EXPECT_FALSE(Config().Inited());
        EXPECT_FALSE(log.errors.empty());
    }
}

TEST_F(ConfigModuleTest, TextThatIsNotJsonLeavesTheRecordUntouched) {
    // dump() turns the reply into text, so this goes through the parsing path and proves that path
    // accepts a good record before the bad ones are tried.
    ASSERT_TRUE(Config().SetData(Reply(Minimal()).dump()));
    for (const char *text : {"<html><body>502 Bad Gateway</body></html>", "", "{\"data\": {\"uin\": ", "\xff\xfe"}) {
        log.Clear();
        EXPECT_FALSE(Config().SetData(std::string(text)));
        EXPECT_TRUE(log.HasError("not JSON"));
        // OneKey survives here, unlike after a record that parses but has a faulty member, because
        // parsing fails before the read starts.
        ASSERT_TRUE(Config().OneKey());
        EXPECT_EQ(Config().OneKey()->QQGroupUin, "123456");
        EXPECT_TRUE(Config().Inited());
    }
}

// The suffix is appended to template paths, so anything that could move the path is dropped.
TEST_F(ConfigModuleTest, HomeMapSuffixTakesOnlyLettersDigitsAndUnderscore) {
    // One disallowed character drops the whole suffix; it is not trimmed to its valid part, so
    // "a.b" gives "" and not "ab". The number 12 is kept as the text "12".
    struct Case {
        json value;
        std::string kept;
    } cases[] = {{"winter", "winter"},
                 {"_v2", "_v2"},
                 {12, "12"},
                 {"../../secret", ""},
                 {"a/b", ""},
                 {"x y", ""},
                 {"夏", ""},
                 {json::object({{"a", 1}}), ""},
                 {"", ""},
                 {"a.b", ""},
                 {"C:\\evil", ""}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.value.dump());
        log.Clear();
        json data = Minimal();
        data[ConfigModule::MainCitySuffixKey] = k.value;
        EXPECT_TRUE(Config().SetData(Reply(data))) << "a bad suffix is ignored, not fatal";
        EXPECT_EQ(Config().MainCityTemplate_suffix(), k.kept);
        // True when something was given but nothing was kept. "winter" is kept, so false; "a/b"
        // and the object are dropped, so true; an empty text asks for no suffix, so it is false
        // and must log nothing.
        bool unsafe = k.kept.empty() && !(k.value.is_string() && k.value.get<std::string>().empty());
        EXPECT_EQ(log.HasError("home-map suffix"), unsafe);
    }
}

TEST(ConfigInGameTest, TowerScoreAndConstants) {
    EXPECT_EQ(ConfigInGame::GetTowerOneEnimyScore(3, 10), 3000);
    EXPECT_EQ(ConfigInGame::GetTowerOneEnimyScore(3, 4), 680);
    EXPECT_EQ(ConfigInGame::GetTowerOneEnimyScore(0, 0), 0);
    EXPECT_EQ(ConfigInGame::PPMaxCountLevels, (std::vector<int>{20, 30, 50}));
    EXPECT_EQ(ConfigInGame::order_expire_time.TotalHours(), 1.0);
    // The list needs one entry per equipment index, so it has to grow or shrink together with
    // EquipIndexNum.
    EXPECT_EQ(ConfigInGame::equipemptys.size(), static_cast<size_t>(ConfigInGame::EquipIndexNum));
    EXPECT_EQ(ConfigInGame::WeaponQuanlityPercents.back(), 1.0f);
}

} // namespace
