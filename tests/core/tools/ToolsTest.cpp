/*
 * These tests pin the random, angle, time, text and delayed-callback helpers to literal answers.
 * The random helpers share two pieces of process-wide state, the counter FrameTools::randomindex
 * and the seed of host::Random, so a test that expects repeated draws puts both back first. Checks
 * on reported errors use a LogCapture made inside the test, and it has to exist before the call
 * whose error it looks for. Just the delay test needs a running host, so it alone uses a fixture
 * that can step time.
 */
#include "core/tools/Tools.h"
#include "base/values/Xfloat.h"
#include "core/tools/FrameTools.h"
#include "core/tools/ToolsInGame.h"
#include "host/codec/Random.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"
#include "support/HostFixture.h"

#include <map>

using namespace NuroGame;

namespace {

// The counter is static and other tests move it too, so the expectation is relative to its value
// on entry. The four calls, two of them with an explicit seed, add one each.
TEST(RandomToolsTest, CounterAdvancesOncePerSeededOrClockDraw) {
    int32_t start = FrameTools::randomindex;
    FrameTools::GetRandom(0.0f, 1.0f, 7);
    FrameTools::GetRandom(0, 10, 7);
    FrameTools::GetRandomInt(0, 3);
    FrameTools::RandPick(std::vector<float>{1, 1});
    EXPECT_EQ(FrameTools::randomindex, start + 4);
    // An empty list is answered without a draw.
    EXPECT_EQ(Tools::RandomFromList(std::vector<int>{}, -1), -1);
    EXPECT_EQ(FrameTools::randomindex, start + 4);
    // With one element the answer is 42 whatever is drawn, so no seed is needed.
    EXPECT_EQ(Tools::RandomFromList(std::vector<int>{42}, -1), 42);
}

// A seeded run draws the time-of-day seeded numbers again: the weapons rolled, the enemies and drops picked.
TEST(RandomToolsTest, ASeededHostRepeatsTheClockSeededDraws) {
    // Each round makes one ranged draw and one weighted pick, giving 40 numbers that all depend on
    // the shared counter.
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(FrameTools::GetRandomInt(0, 1000000));
            out.push_back(FrameTools::RandPick(std::vector<float>{1, 1, 1, 1, 1, 1, 1, 1}));
        }
        return out;
    };
    // The counter is saved before the first run because the draws depend on it as well as on the
    // host seed. Reseeding alone would start the second run 40 steps further on.
    const int32_t counter = FrameTools::randomindex;
    host::Random::InitState(5);
    const std::vector<int> first = draws();
    FrameTools::randomindex = counter;
    host::Random::InitState(5);
    EXPECT_EQ(draws(), first);
    host::Random::InitState(6);
    // The counter goes back here too, so the seed 6 is the one thing that differs from the first
    // run.
    FrameTools::randomindex = counter;
    EXPECT_NE(draws(), first);
}

// Both forms of GetRandom and GetRandomInt use half-open ranges: the lower bound can come up, the
// upper cannot. GetRandomInt(0, 4) therefore suits indexing a list of four.
TEST(RandomToolsTest, RangesOfTheDraws) {
    for (int i = 0; i < 500; ++i) {
        float f = FrameTools::GetRandom(2.0f, 3.0f, i);
        EXPECT_TRUE(f >= 2.0f && f < 3.0f);
        int n = FrameTools::GetRandom(5, 8, i);
        EXPECT_TRUE(n >= 5 && n < 8);
        int m = FrameTools::GetRandomInt(0, 4);
        EXPECT_TRUE(m >= 0 && m < 4);
    }
    // An empty range answers its lower bound.
    EXPECT_EQ(FrameTools::GetRandomInt(3, 3), 3);
    // The same seed and counter give the same draw.
    int32_t saved = FrameTools::randomindex;
    int a = FrameTools::GetRandom(0, 1000000, 99);
    FrameTools::randomindex = saved;
    EXPECT_EQ(FrameTools::GetRandom(0, 1000000, 99), a);
}

TEST(RandomToolsTest, WeightedPickNeverAnswersPastTheEnd) {
    std::map<int, int> seen;
    // The map counts how often each index comes up. An index of 3, the number of weights, would
    // add a third key and fail the size check below.
    for (int i = 0; i < 2000; ++i)
        seen[FrameTools::RandPick(std::vector<float>{0, 5, 5})]++;
    EXPECT_EQ(seen.count(0), 0u); // weight 0 only on a draw of exactly 0
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_EQ(seen.size(), 2u);

    nurotest::LogCapture log;
    // All-zero weights: every draw falls past the last weight.
    std::vector<float> zeros{0, 0, 0};
    EXPECT_EQ(FrameTools::RandPick(zeros), 0); // r == 0 picks index 0
    // Weights whose running remainder always stays above the next weight make every draw fall through
    // (as rounding does in rare draws): the answer is the last index, never the count.
    std::vector<float> negative{-3, 1};
    // The total is -2. Take a draw of -1: it is above -3, subtracting -3 leaves 2, and 2 is above
    // 1, so no weight claims it and the last index, 1, is answered.
    EXPECT_EQ(FrameTools::RandPick(negative), 1);
    EXPECT_TRUE(log.errors.empty()); // the list form is silent
    EXPECT_EQ(FrameTools::RandPick(std::span<const float>(negative)), 1);
    EXPECT_TRUE(log.HasError("RandomERROR"));
    // HasError would still find the message of the span form, so the log is emptied before the
    // Xfloat form is tried.
    log.Clear();
    EXPECT_EQ(FrameTools::RandPick(std::vector<Xfloat>{Xfloat(-3.0f), Xfloat(1.0f)}), 1);
    EXPECT_TRUE(log.HasError("RandomERROR"));
    log.Clear();
    // An empty list also answers 0, which is no valid index there, so callers must check for
    // emptiness before they use the result.
    EXPECT_EQ(FrameTools::RandPick(std::span<const float>()), 0);
    EXPECT_TRUE(log.HasError("RandomERROR"));
    EXPECT_EQ(FrameTools::RandPick(std::vector<float>{}), 0);
}

TEST(RandomToolsTest, HostGeneratorHelpers) {
    // A fixed seed makes the 200 rounds the same on each run.
    host::Random::InitState(1234);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Tools::RandAction("attack", 1), "attack1");
        // The suffix runs from 1 up to and including the count, not from 0.
        std::string v = Tools::RandAction("idle", 3);
        EXPECT_TRUE(v == "idle1" || v == "idle2" || v == "idle3") << v;
        float h = Tools::RangeNum09_11(100);
        // The bounds are 90 and 110, widened by 0.001 for float rounding.
        EXPECT_TRUE(h >= 90 - 1e-3 && h <= 110 + 1e-3);
        EXPECT_FALSE(Tools::Rand1(0));
        // A chance just above 1 must succeed on every draw, as 0 must fail on every draw.
        EXPECT_TRUE(Tools::Rand1(1.01f));
        // The spread is added to one side: x lies between 10 and 10 + 5, and a spread of 0 leaves
        // y at exactly 20.
        host::Vec2 p = Tools::RandomVec2(10, 20, 5, 0);
        EXPECT_TRUE(p.x >= 10 && p.x <= 15 && p.y == 20);
        int idx = Tools::RandomByListvalue({1, 1});
        EXPECT_TRUE(idx >= 0 && idx <= 2);
    }
}

TEST(RandomToolsTest, DataArrayPicksAndCounts) {
    std::vector<Xint> pool{Xint(3), Xint(8), Xint(0), Xint(9)};
    for (int i = 0; i < 100; ++i) {
        // The answer is an index, not a value. The zero at index 2 ends the usable part, so the 9
        // behind it is never picked.
        int k = ToolsInGame::GetRandomFromDataArray(pool);
        EXPECT_TRUE(k == 0 || k == 1) << k;
    }
    // When the first entry is zero or negative there is nothing to pick and the answer is 0, the
    // same as a pick of the first entry. Callers have to look at the value to tell them apart.
    EXPECT_EQ(ToolsInGame::GetRandomFromDataArray(std::vector<Xint>{Xint(0), Xint(5)}), 0);
    EXPECT_EQ(ToolsInGame::GetRandomFromDataArray(std::vector<int>{-1, 5}), 0);
    EXPECT_EQ(Tools::GetDataArrayCount(std::vector<Xint>{Xint(3), Xint(-1), Xint(0), Xint(7)}), 2);
    EXPECT_EQ(Tools::GetDataArrayCount(std::vector<int>{3, -1, 0, 7}), 2);
    // Text that is no number becomes 0 and keeps its place, so positions still match the source
    // array.
    EXPECT_EQ(Tools::ConvertXintArray({Xint(1), Xint("abc"), Xint(-4)}), (std::vector<int>{1, 0, -4}));
}

TEST(AngleToolsTest, AnglesAndTurning) {
    struct Turn {
        float a, t, d, want;
    };
    // Each row is current angle, target, largest step and result, in degrees. From 350 to 10 the
    // short way is +20 through 360: a step of 5 gives 355, while a step of 30 stops at the target
    // instead of passing it.
    for (Turn c : {Turn{350, 10, 5, 355}, Turn{350, 10, 30, 10}, Turn{10, 350, 5, 5}, Turn{100, 100, 5, 100},
                   Turn{90, 100, 50, 100}, Turn{100, 40, 20, 80}}) {
        EXPECT_FLOAT_EQ(FrameTools::CalculateNewAngle(c.a, c.t, c.d), c.want) << c.a << "->" << c.t;
    }
    // The arguments are x and y, and the answer lies on the 0 to 360 side: straight down is 270,
    // not -90.
    EXPECT_NEAR(FrameTools::GetAngle(0, -1), 270, 1e-4);
    EXPECT_NEAR(FrameTools::GetAngle(-1, 0), 180, 1e-4);
    EXPECT_NEAR(FrameTools::GetAngle(1, 1), 45, 1e-4);
    EXPECT_NEAR(FrameTools::GetAngle(1, -1), 315, 1e-4);
    // Vertical directions do not count as left, and negative angles are accepted unnormalised: -90
    // behaves like 270, and -180 like 180.
    EXPECT_FALSE(Tools::IsLeft(90));
    EXPECT_FALSE(Tools::IsLeft(270));
    EXPECT_FALSE(Tools::IsLeft(-90));
    EXPECT_TRUE(Tools::IsLeft(180));
    EXPECT_TRUE(Tools::IsLeft(-180));
    EXPECT_FLOAT_EQ(FrameTools::AngleToRadian(180), FrameTools::PI);
}

TEST(TimeToolsTest, ShortTimeAndUnixTime) {
    struct Case {
        host::TimeSpan span;
        const char *text;
    };
    // The spans are days, hours, minutes, seconds. Hours and days appear only when needed, the
    // leading unit of a span under a day is not padded, and with days the hours take two digits:
    // one day and two hours is "1 02:00:00".
    for (Case c : {Case{host::TimeSpan(0, 0, 0, 45), "0:45"}, Case{host::TimeSpan(0, 0, 1, 5), "1:05"},
                   Case{host::TimeSpan(0, 3, 5, 7), "3:05:07"}, Case{host::TimeSpan(1, 2, 0, 0), "1 02:00:00"},
                   Case{host::TimeSpan(), "0:00"}, Case{host::TimeSpan(1, 0, 0, 0), "1 00:00:00"},
                   Case{host::TimeSpan(0, 0, 59, 59), "59:59"}}) {
        EXPECT_EQ(FrameTools::ShortTime(c.span), c.text);
    }
    // -86401 lies before 1970 and off a day boundary, and 4102444800 is beyond a signed 32-bit
    // integer.
    for (int64_t n : {int64_t(0), int64_t(1), int64_t(1700000000), int64_t(-86401), int64_t(4102444800)}) {
        host::DateTime d = Tools::NewDate(n);
        EXPECT_EQ(d.Kind(), host::DateTimeKind::Utc);
        EXPECT_EQ(Tools::GetTimestamp(d), n);
    }
    // The zone is not converted: a local reading gives the unix time of that wall-clock reading in UTC.
    host::DateTime local(2020, 1, 1, 8, 0, 0, 0, host::DateTimeKind::Local);
    // Midnight of that day is 1577836800 in UTC, and the 8 hours add 28800.
    EXPECT_EQ(Tools::GetTimestamp(local), 1577865600);
}

TEST(TextToolsTest, EncryptDecryptAndJson) {
    for (std::string text : {"", "hello", "勇者之名", "a:b|c"})
        EXPECT_EQ(Tools::Decrypt(Tools::Encrypt(text)), text);
    // Bad input throws instead of giving an empty string, so callers reading stored text must be
    // ready to catch.
    EXPECT_THROW(Tools::Decrypt("not base64!"), std::exception);

    auto obj = nlohmann::json::parse(R"({"name": "x", "n": "12", "bad": "1x", "f": 1.5, "b": "tRuE", "t": true})");
    EXPECT_EQ(Tools::TryGetFromJson(obj, "name", "def"), "x");
    EXPECT_EQ(Tools::TryGetFromJson(obj, "none", "def"), "def");
    EXPECT_EQ(Tools::TryGetFromJson(obj, "f", ""), "1.5");
    // A number held as text is parsed, so "12" reads as 12.
    EXPECT_EQ(Tools::TryGetFromJson(obj, "n", 7), 12);
    EXPECT_EQ(Tools::TryGetFromJson(obj, "none", 7), 7);
    EXPECT_EQ(Tools::TryGetFromJson(obj, "bad", 7), 0); // present but unparsable: 0, not the default
    EXPECT_FLOAT_EQ(Tools::TryGetFromJson(obj, "f", 9.0f), 1.5f);
    EXPECT_FLOAT_EQ(Tools::TryGetFromJson(obj, "bad", 9.0f), 0.0f);
    EXPECT_TRUE(Tools::TryGetFromJson(obj, "b", false));
    EXPECT_TRUE(Tools::TryGetFromJson(obj, "t", false));
    // The key is present but its text is not "true", so the answer is false and the default of
    // true is ignored.
    EXPECT_FALSE(Tools::TryGetFromJson(obj, "name", true));
    EXPECT_TRUE(Tools::TryGetFromJson(obj, "none", true));
}

TEST(TextToolsTest, KeyValueStrings) {
    EXPECT_EQ(ToolsInGame::getKVString("", "mailid:"), "");
    EXPECT_EQ(ToolsInGame::getKVString("dropid:4,", "mailid:"), "");
    // The key is passed with its colon, and the value runs up to the next comma.
    EXPECT_EQ(ToolsInGame::getKVString("mailid:5,minversion:2,", "minversion:"), "2");
    EXPECT_EQ(ToolsInGame::getKVString("mailid:5,minversion:2,", "mailid:"), "5");
    EXPECT_EQ(ToolsInGame::getKVString("mailid:5,minversion:2", "minversion:"), "2"); // last comma missing
    // A present key with an empty value looks the same as a missing key.
    EXPECT_EQ(ToolsInGame::getKVString("mailid:,x:1,", "mailid:"), "");
}

struct Rec {
    int id = 0;
    std::vector<int> list;
    std::shared_ptr<Rec> child;
};
// Fields missing from the JSON keep their defaults, as in {"id": 5} below. The child is not
// listed, so this conversion does not carry it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Rec, id, list)

TEST(TextToolsTest, DeepCopyAndDataLists) {
    auto original = std::make_shared<Rec>(Rec{1, {1, 2}, nullptr});
    auto copy = Tools::DeepCopy(original);
    // Growing the copy's list would show in the original if the two shared it.
    copy->list.push_back(3);
    copy->id = 9;
    EXPECT_EQ(original->list.size(), 2u);
    EXPECT_EQ(original->id, 1);

    auto list = FrameTools::GetStaticDataList<Rec>(R"([{"id": 3, "list": [4]}, {"id": 5}])");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].list, std::vector<int>{4});
    EXPECT_EQ(list[1].id, 5);
    nurotest::LogCapture log;
    // Malformed JSON gives an empty list and a logged error, not an exception.
    EXPECT_TRUE(FrameTools::GetStaticDataList<Rec>("{oops").empty());
    EXPECT_TRUE(log.HasError("GetStaticDataList"));
}

class DelayTest : public nurotest::HostTest {};

TEST_F(DelayTest, DelayCallbackRunsOnRealTimeAndDiesWithItsObject) {
    host::Object *o = host::Object::Create("o");
    auto *owner = o->AddComponent<host::Component>();
    int fired = 0;
    host::Time::SetTimeScale(0); // paused: real time still runs
    owner->StartRoutine(FrameTools::DelayCallback(0.5f, [&] { ++fired; }));
    // 0.4 seconds is short of the 0.5 wait, and the next 0.2 passes it. The further second shows
    // that the callback runs once and does not repeat.
    StepSeconds(0.4);
    EXPECT_EQ(fired, 0);
    StepSeconds(0.2);
    EXPECT_EQ(fired, 1);
    StepSeconds(1);
    EXPECT_EQ(fired, 1);

    // A wait of 0 still defers to a later frame.
    owner->StartRoutine(FrameTools::DelayCallback(0, [&] { ++fired; }));
    EXPECT_EQ(fired, 1);
    Step();
    EXPECT_EQ(fired, 2);

    owner->StartRoutine(FrameTools::DelayCallback(0.5f, [&] { ++fired; }));
    // The routine belongs to its component, so destroying the object drops the pending callback.
    // Neither o nor owner may be used after this line.
    host::Object::DestroyImmediate(o);
    StepSeconds(1);
    EXPECT_EQ(fired, 2);
}

} // namespace
